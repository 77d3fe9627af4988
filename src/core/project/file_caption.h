// The main window caption that names the open project file.
#pragma once

#include "model/run_state.h"

#include <QString>

namespace vellumo {

// "Vellumo DTP V4 - " and the path; a path of 75 characters or more is shortened to its first 30
// characters, "...." and its last 42 characters.
QString CaptionBaseForFile(const QString& path);

// Sets CaptionBase, and with it the main window caption, for the file.
void SetFileCaption(RunState& run, const QString& path);

}  // namespace vellumo
