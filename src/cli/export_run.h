// The export itself: project in, page (and optionally style sheet) out.
#pragma once

#include "cli/export_options.h"

#include <QIODevice>
#include <QTextStream>

namespace vellumo::cli {

// Reads the project and writes the page as Save HTML would for the same choices, or publishes
// it into options.PublishFolder. Messages go to `errors`; an output named "-" goes to
// `standardOutput`. Returns the exit code.
int RunExport(const ExportOptions& options, QIODevice& standardOutput, QTextStream& errors);

// Writes `bytes` (the page, the help text) to standard output; a failed or short write is
// reported on `errors` as `what` and gives kExitWriteFailed.
int WriteToStandardOutput(QIODevice& standardOutput, const QByteArray& bytes, const QString& what,
                          QTextStream& errors);

}  // namespace vellumo::cli
