// Publishing: the page, its style sheet and a copy of every picture put into one folder, laid
// out exactly as the page refers to them, so that the folder can be uploaded as it is. The plan
// says what goes where; pictures that cannot be placed are problems to report, never a reason
// to write nothing.
#pragma once

#include "model/page_document.h"
#include "model/run_state.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace vellumo {

inline const QString kPublishedPageName = QStringLiteral("index.html");
inline const QString kPublishedStyleSheetName = QStringLiteral("style1.css");

// The choices of the Save HTML window, and the style sheet editor's text when its edits are in
// force (its preview links style1.css): a linked style sheet is then that text.
struct PublishChoices {
    bool EmbedStyleSheet = true;
    bool UseWebImagePath = true;
    std::optional<QString> EditedStyleSheet;
};

// A picture that is not in the folder where the page looks for it, or a file that could not
// be written.
struct PublishProblem {
    enum class Kind {
        NoPicture,      // an image box (or the background) without a picture file
        Missing,        // the picture file is not there
        OutsideFolder,  // the page refers to it outside the folder
        NoFileName,     // the page's address names a folder, not a file
        SharedName,     // a different picture already has that name
        PageFileName,   // the name is that of index.html or the linked style1.css
        InsideAFile,    // the address goes through a folder named like another file of the page
        NameOfAFolder,  // the name is that of a folder that holds another picture
        Unreadable,     // the picture file could not be read
        WriteFailed,    // a file or folder of the published folder could not be written
        NotAPlainFile,  // a link or special file in the folder is in the way; left as it is
    };
    Kind What = Kind::Missing;
    QString Subject;    // the image box's name; empty for the background or a page file
    QString Reference;  // the address as the page writes it; NotAPlainFile: the output's name
    QString Path;       // the picture file, the file that could not be written, or the entry
                        // in the way
    QString Other;      // SharedName: the box that has the name; Unreadable, WriteFailed: why;
                        // InsideAFile, NameOfAFolder: the other file's name in the folder
    friend bool operator==(const PublishProblem&, const PublishProblem&) = default;
};

// One line for the user, naming the picture and what is wrong.
QString DescribeProblem(const PublishProblem& problem);

struct PublishedFile {
    QString RelativePath;
    QByteArray Bytes;
};

struct PictureCopy {
    QString RelativePath;  // where the page looks for it
    QString Source;        // the picture file on this computer
    QString Subject;       // the first box that shows it; empty for the background
};

struct PublishPlan {
    std::vector<PublishedFile> Pages;   // index.html, then style1.css when it is linked
    std::vector<PictureCopy> Pictures;  // one per name in the folder
    std::vector<PublishProblem> Problems;
};

// index.html holds the bytes Save HTML writes for the same choices, except that the background
// picture is referred to by its name beside the page (Save HTML gives its full local address,
// which a web server cannot serve). Pictures of the example page are taken from
// `programFolder`.
PublishPlan PlanPublish(const PageDocument& doc, const RunState& run, const PublishChoices& choices,
                        const QString& programFolder);

}  // namespace vellumo
