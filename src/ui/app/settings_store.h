// The per-user settings store of the desktop program: application "Vellumo DTP", group
// "Startup" (and the colour mixer's recent colours in a group of their own), read once at
// start-up and written once at exit.
#pragma once

#include <QSettings>
#include <QString>

#include <memory>

namespace vellumo {

struct AppContext;

std::unique_ptr<QSettings> OpenSettingsStore();

// Start-up: the six values into the run state, the zoom read in the user's number format.
void ReadSettingsAtStartup(AppContext& app);

// Exit: the six values from the run state. A store that cannot be written is shown to the
// user with its file and the reason; returns whether the values were stored.
bool WriteSettingsAtExit(AppContext& app);

inline const QString kSettingsFailedTitle = QStringLiteral("Settings Not Saved");

}  // namespace vellumo
