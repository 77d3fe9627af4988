// Waits that keep processing window events (the start-up pause, the splash window, the save
// indicator), and the one hold that doesn't (the scrollbar dialog's flash). Tests shorten them
// through one switch; the real durations are tested once.
#pragma once

#include <functional>

namespace vellumo {

// Waits `milliseconds` while processing events, or until `stop` says so (checked after each
// batch of events). `onTick`, when given, receives the milliseconds left.
void WaitProcessingEvents(int milliseconds, const std::function<bool()>& stop = {},
                          const std::function<void(int)>& onTick = {});

// Holds the program for `milliseconds` without processing any event (the scrollbar dialog's
// flash): what was painted before stays on screen and nothing answers meanwhile.
void HoldWithoutEvents(int milliseconds);

// Test-only: every wait lasts `percent` percent of its duration (100 is the real time).
void SetWaitScaleForTests(int percent);

}  // namespace vellumo
