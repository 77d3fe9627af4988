// Where a page published into a folder looks for a picture: an image source or a style sheet
// address read the way a browser reads it against the folder of the page, so that the copy is
// put exactly where the browser will ask for it.
#pragma once

#include <QString>
#include <QStringView>

namespace vellumo {

struct FolderPlace {
    enum class Kind {
        Inside,         // RelativePath names a file inside the folder
        OutsideFolder,  // an address with a scheme or drive, an absolute path, or ".." above it
        NoFile,         // nothing, or a folder ("images/")
    };
    Kind What = Kind::NoFile;
    QString RelativePath;  // "/"-separated, percent-decoded, without "." and ".." segments
};

// `reference` as written in the page. Like a browser: tabs and line breaks are dropped, spaces
// around it trimmed, "\" read as "/", a query or fragment ignored, segments percent-decoded,
// "." skipped and ".." going up one folder.
FolderPlace PlaceInFolder(QStringView reference);

}  // namespace vellumo
