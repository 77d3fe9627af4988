// Waits that keep processing window events (the start-up pause, the splash window, the save
// indicator), and the one hold that doesn't (the scrollbar dialog's flash). Tests shorten them
// through one switch, or run them on a stepped clock that keeps their real durations.
#pragma once

#include <cstdint>
#include <functional>

namespace vellumo {

// Waits `milliseconds` while processing events, or until `stop` says so (checked after each
// batch of events). `onTick`, when given, receives the milliseconds left.
void WaitProcessingEvents(int milliseconds, const std::function<bool()>& stop = {},
                          const std::function<void(int)>& onTick = {});

// Holds the program for `milliseconds` without processing any event (the scrollbar dialog's
// flash): what was painted before stays on screen and nothing answers meanwhile.
void HoldWithoutEvents(int milliseconds);

// The length of a wait of `milliseconds` under the test setting below, for waits that Qt keeps
// (a progress window's delay before it shows).
int WaitLength(int milliseconds);

// Test-only: every wait lasts `percent` percent of its duration (100 is the real time).
void SetWaitScaleForTests(int percent);

// Test-only: while one exists, the waits keep their real durations (whatever the scale) but run
// on this clock instead of the machine's. Each time round a wait's event loop moves it on by one
// 10 ms step, and a hold by its whole duration at once, without sleeping. A test so sees every
// wait's course in order and at once, whatever the speed of the machine.
class SteppedWaitClock {
  public:
    SteppedWaitClock();
    ~SteppedWaitClock();
    SteppedWaitClock(const SteppedWaitClock&) = delete;
    SteppedWaitClock& operator=(const SteppedWaitClock&) = delete;

    // Milliseconds the waits have taken since the clock was made; the waits move it on.
    std::int64_t Now() const { return now_; }
    void Advance(std::int64_t milliseconds);

    // Called after each step with the new time, once the wait has shown what is left and
    // before it decides whether it is over.
    std::function<void(std::int64_t)> OnStep;

  private:
    std::int64_t now_ = 0;
};

}  // namespace vellumo
