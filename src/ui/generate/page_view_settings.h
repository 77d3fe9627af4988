// What the Page View keeps across runs, in the program's settings store beside the start-up
// values (a group of its own).
#pragma once

#include <QRect>

namespace vellumo {

struct PageViewSettings {
    bool Open = false;
    bool FitWidth = false;
    QRect Frame;  // the window with its frame, in the main window's inner area; empty: not yet
};

PageViewSettings ReadPageViewSettings();
void WritePageViewSettings(const PageViewSettings& settings);

}  // namespace vellumo
