// The freedesktop form of the .vel4 file association, written for the current user at every
// start-up: a MIME type for *.vel4 and a desktop entry that opens such a file with this program.
// Failures are ignored.
#pragma once

#include <QString>

namespace vellumo {

// Where the two files go under a data folder (XDG_DATA_HOME, usually ~/.local/share).
QString MimePackagePath(const QString& dataFolder);
QString DesktopEntryPath(const QString& dataFolder);

// Their texts, for the program at `executablePath`.
QString MimePackageText();
QString DesktopEntryText(const QString& executablePath);

// Writes the files that are missing or differ and then asks the desktop's caches to take them
// in, when the tools for that are installed. Returns whether a file was (re)written.
bool WriteFileAssociation(const QString& dataFolder, const QString& executablePath);

// Start-up: the user's data folder and this executable.
void RegisterFileAssociation();

}  // namespace vellumo
