// vellumo-dtp: the desktop program. Everything lives in the UI library; this starts it with the
// whole command line, which may name a project file.
#include "app/desktop_program.h"
#include "app/startup.h"
#include "canvas/web_fonts.h"

#include <QApplication>

#include <csignal>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char* argv[])
{
    // A write past the file size limit then fails with a reason the program reports (and the
    // previous file stays), instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"Vellumo DTP"_s);
    QGuiApplication::setDesktopFileName(u"vellumo-dtp"_s);
    vellumo::InstallWebFontSubstitutes();

    vellumo::DesktopProgram program;
    // A second instance, or a program closed during its start-up, has closed its window
    // already and ends here.
    if (!program.Start(vellumo::CommandLineOf(QApplication::arguments()))) {
        return 0;
    }
    return QApplication::exec();
}
