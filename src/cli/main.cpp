// vellumo-export: writes the HTML page of a Vellumo DTP project without opening a window.
#include "cli/export_options.h"
#include "cli/export_run.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo::cli;

namespace {

// A closed standard output stays unwritable: /dev/null opened for reading takes its number, so
// that no file opened later gets descriptor 1 and receives the page, and writing fails.
void HoldClosedStandardOutput()
{
    if (fcntl(STDOUT_FILENO, F_GETFD) != -1) {
        return;
    }
    const int placeholder = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (placeholder >= 0 && placeholder != STDOUT_FILENO) {
        dup2(placeholder, STDOUT_FILENO);
        close(placeholder);
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    HoldClosedStandardOutput();
    // A closed pipe or a file size limit is a failed write to report, not the end of the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"vellumo-export"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(VELLUMO_VERSION));

    QTextStream errors(stderr);
    // Unbuffered, so that every write reaches the system here and its failure is seen.
    QFile standardOutput;
    if (!standardOutput.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered,
                             QFileDevice::DontCloseHandle)) {
        errors << u"vellumo-export: standard output is not writable\n"_s;
        return kExitWriteFailed;
    }
    const ParsedCommandLine command = ParseExportCommandLine(QCoreApplication::arguments());
    switch (command.Action) {
    case ParsedCommandLine::Action::ShowHelp:
        return WriteToStandardOutput(standardOutput, command.HelpText.toLocal8Bit(),
                                     u"the help text"_s, errors);
    case ParsedCommandLine::Action::ShowVersion:
        return WriteToStandardOutput(
            standardOutput,
            (u"vellumo-export (Vellumo DTP) "_s + QCoreApplication::applicationVersion() + u'\n')
                .toLocal8Bit(),
            u"the version"_s, errors);
    case ParsedCommandLine::Action::UsageError:
        errors << u"vellumo-export: "_s << command.Error << "\n\n" << command.HelpText;
        return kExitUsage;
    case ParsedCommandLine::Action::Export:
        break;
    }
    return RunExport(command.Options, standardOutput, errors);
}
