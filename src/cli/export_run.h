// The export itself: project in, page (and optionally style sheet) out.
#pragma once

#include "cli/export_options.h"

#include <QIODevice>
#include <QTextStream>

namespace vellumo::cli {

// Reads the project and writes the page as Save HTML would for the same choices. Messages go
// to `errors`; the page goes to `pageOut` when no output file is named. Returns the exit code.
int RunExport(const ExportOptions& options, QIODevice& pageOut, QTextStream& errors);

}  // namespace vellumo::cli
