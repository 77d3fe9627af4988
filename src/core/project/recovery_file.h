// The recovery copy of the page: a project file in the user's writable data folder, and beside
// it the path of the page's own file (empty for a page that has none). The program keeps it while
// the page has changes that were not saved and removes it when it ends normally, so finding one
// at start-up means the last run ended without that chance.
#pragma once

#include "io/text_file.h"
#include "model/page_document.h"

#include <QString>

#include <optional>

namespace vellumo {

struct RecoveryCopy {
    QString PagePath;      // the project file to read
    QString OriginalPath;  // the page's own file when it was copied; empty when none
};

// The recovery copy's files in `folder` (which is created when missing).
RecoveryCopy RecoveryCopyIn(const QString& folder);

// Writes the page and then the name of its own file, each replaced atomically: a write cut
// short at any point leaves the previous copy or the new one whole.
WriteResult WriteRecoveryCopy(const PageDocument& doc, const QString& originalPath,
                              const QString& folder);

// The copy a run left behind, when there is one.
std::optional<RecoveryCopy> FindRecoveryCopy(const QString& folder);

void RemoveRecoveryCopy(const QString& folder);

// A copy the reader rejected is kept under another name (returned) for the person to look at,
// and no longer offered.
QString SetRecoveryCopyAside(const QString& folder, const QString& stamp);

}  // namespace vellumo
