// The recovery copy of the page: a project file in the user's writable data folder, and beside
// it the page's own file (empty for a page that has none) and whether a plain Save went there.
// The program keeps its copy while the page has changes that were not saved and removes it when
// it ends normally, so finding one at start-up means a run ended without that chance. A copy
// found at start-up is the person's until they answer for it, so a run keeps its own copy under
// the first name that is free: "recovery", then "recovery-2", "recovery-3" and so on.
#pragma once

#include "io/text_file.h"
#include "model/page_document.h"

#include <QString>

#include <optional>
#include <vector>

namespace vellumo {

struct RecoveryCopy {
    QString PagePath;      // the project file to read
    QString OriginFile;    // the companion file naming the page's own file
    QString OriginalPath;  // the page's own file when it was copied; empty when none
    bool SaveEnabled = false;  // whether "S&ave" wrote to OriginalPath without asking
};

// The files of copy `number` (1, 2, ...) in `folder`; the origin fields are empty.
RecoveryCopy RecoveryCopyIn(const QString& folder, int number = 1);

// The files of the first copy in `folder` that does not exist yet.
RecoveryCopy UnusedRecoveryCopyIn(const QString& folder);

// Writes the page and then its origin (copy.OriginalPath, copy.SaveEnabled) to copy's files,
// each replaced atomically: a write cut short at any point leaves the previous copy or the new
// one whole. The folder is made when missing.
WriteResult WriteRecoveryCopy(const PageDocument& doc, const RecoveryCopy& copy);

// Every copy runs left behind in `folder`, in the order of their names.
std::vector<RecoveryCopy> FindRecoveryCopies(const QString& folder);
// The first of them, when there is one.
std::optional<RecoveryCopy> FindRecoveryCopy(const QString& folder);

void RemoveRecoveryCopy(const RecoveryCopy& copy);

// A copy the reader rejected is kept under another name (returned) for the person to look at,
// and no longer offered.
QString SetRecoveryCopyAside(const RecoveryCopy& copy, const QString& folder,
                             const QString& stamp);

// Removes the temporary files of copy writes that a crash cut short; returns how many.
int RemoveUnfinishedRecoveryWrites(const QString& folder);

}  // namespace vellumo
