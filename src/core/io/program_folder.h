// Where the program's read-only files (help pages, the example page and its pictures) are, and
// where previews are written.
#pragma once

#include <QString>

namespace vellumo {

// The folder of the read-only program files: beside the executable in the build tree, the
// installed data folder otherwise. Joined to file names with "/".
QString ProgramFolder();

// The user's writable data folder, created when missing; previews are written here, never into
// the program folder, which may be read-only.
QString PreviewFolder();

}  // namespace vellumo
