// The command line of vellumo-export.
#pragma once

#include <QString>
#include <QStringList>

namespace vellumo::cli {

// Exit codes of the exporter.
enum ExitCode : int {
    kExitOk = 0,
    kExitUnreadableProject = 1,
    kExitUsage = 2,
    kExitWriteFailed = 3,
};

struct ExportOptions {
    QString ProjectPath;
    QString OutputPath;  // empty: standard output
    QString StyleSheetOutputPath;
    bool LinkStyleSheet = false;
    bool LocalImages = false;
};

// What the command line asks for: an export, the help or version text, or a usage error.
struct ParsedCommandLine {
    enum class Action { Export, ShowHelp, ShowVersion, UsageError } Action = Action::Export;
    ExportOptions Options;
    QString Error;  // for UsageError
    QString HelpText;
};

ParsedCommandLine ParseExportCommandLine(const QStringList& arguments);

}  // namespace vellumo::cli
