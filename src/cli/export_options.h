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
    kExitPicturesNotPublished = 4,  // --publish: the rest is written
};

// Names standard output where a file name is asked for.
inline const QString kStandardOutputName = QStringLiteral("-");

struct ExportOptions {
    QString ProjectPath;
    QString OutputPath = kStandardOutputName;
    QString StyleSheetOutputPath;  // empty: no style sheet file
    bool LinkStyleSheet = false;
    bool LocalImages = false;
    bool ModernPage = false;  // the HTML5 page that fits phones
    bool CentrePage = false;  // only with ModernPage
    QString PublishFolder;    // empty: no publishing; otherwise the page goes nowhere else
};

// What the command line asks for: an export, the help or version text, or a usage error.
struct ParsedCommandLine {
    enum class Action { Export, ShowHelp, ShowVersion, UsageError } Action = Action::Export;
    ExportOptions Options;
    QString Error;  // for UsageError
    QString HelpText;
};

// Also refuses outputs that cannot be meant: an empty name, the project file itself (however its
// name is written), both outputs in one file or both on standard output, a published folder
// together with another output.
ParsedCommandLine ParseExportCommandLine(const QStringList& arguments);

}  // namespace vellumo::cli
