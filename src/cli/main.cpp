// vellumo-export: writes the HTML page of a Vellumo DTP project without opening a window.
#include "cli/export_options.h"
#include "cli/export_run.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;
using namespace vellumo::cli;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"vellumo-export"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(VELLUMO_VERSION));

    QTextStream out(stdout);
    QTextStream errors(stderr);
    const ParsedCommandLine command = ParseExportCommandLine(QCoreApplication::arguments());
    switch (command.Action) {
    case ParsedCommandLine::Action::ShowHelp:
        out << command.HelpText;
        return kExitOk;
    case ParsedCommandLine::Action::ShowVersion:
        out << u"vellumo-export (Vellumo DTP) "_s << QCoreApplication::applicationVersion() << '\n';
        return kExitOk;
    case ParsedCommandLine::Action::UsageError:
        errors << u"vellumo-export: "_s << command.Error << "\n\n" << command.HelpText;
        return kExitUsage;
    case ParsedCommandLine::Action::Export:
        break;
    }
    QFile pageOut;
    if (!pageOut.open(stdout, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        errors << u"vellumo-export: standard output is not writable\n"_s;
        return kExitWriteFailed;
    }
    return RunExport(command.Options, pageOut, errors);
}
