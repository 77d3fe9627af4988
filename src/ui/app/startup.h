// Start-up, the close question and shutdown of the desktop program.
#pragma once

#include <QString>
#include <QStringList>

namespace vellumo {

struct AppContext;

// The project named on the command line: every argument after the program's own name, joined
// by spaces (the whole command line), surrounding quotes still in place.
QString CommandLineOf(const QStringList& arguments);

// Runs once: display check, settings, the waits and the splash window, the first page, the
// file association and the command line's project. A second instance shows no splash, opens
// no file and closes its main window at the end. Returns whether the program goes on: false
// for a second instance and when the main window was closed during the waits, which ends
// start-up there.
bool StartProgram(AppContext& app, bool firstInstance, const QString& commandLine);

// Asked before the main window closes: true when it may close now. Otherwise FrmQueryQuit asks
// whether to save, and its answers close the main window again.
bool QueryClose(AppContext& app);

// When the main window really closes: the settings are written and a splash window still
// showing goes (a close during start-up ends its wait). The page is not saved.
void Shutdown(AppContext& app);

}  // namespace vellumo
