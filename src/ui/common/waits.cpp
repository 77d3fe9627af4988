/*
 * Runs timed waits that either turn a local event loop or sleep the thread, both scaled by a test
 * percentage held in a function-local static. While a SteppedWaitClock exists, its constructor
 * registers it in a second static and the waits read that clock instead of the machine's and
 * ignore the scale. A wait's loop moves that clock on 10 ms per timer round, and a hold moves it
 * by its whole duration at once.
 */
#include "common/waits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace vellumo {
namespace {

constexpr int kTickMs = 10;

int& WaitScale()
{
    static int percent = 100;
    return percent;
}

SteppedWaitClock*& SteppedClock()
{
    static SteppedWaitClock* clock = nullptr;
    return clock;
}

// Example: with the scale at 50 a 300 ms wait lasts 150 ms; under a stepped clock it stays 300.
qint64 ScaledDuration(int milliseconds)
{
    if (SteppedClock() != nullptr) {
        return milliseconds;
    }
    return qint64(milliseconds) * WaitScale() / 100;
}

}  // namespace

void WaitProcessingEvents(int milliseconds, const std::function<bool()>& stop,
                          const std::function<void(int)>& onTick)
{
    const qint64 duration = ScaledDuration(milliseconds);
    SteppedWaitClock* stepped = SteppedClock();
    const qint64 start = stepped != nullptr ? stepped->Now() : 0;
    QElapsedTimer clock;
    clock.start();
    const auto elapsed = [&] {
        // Under the stepped clock, elapsed time counts only from this wait's start, so earlier
        // waits' steps do not shorten it.
        return stepped != nullptr ? stepped->Now() - start : clock.elapsed();
    };
    QEventLoop loop;
    QTimer tick;
    // On the stepped clock a step follows each batch of events.
    tick.setInterval(stepped != nullptr ? 0 : kTickMs);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (stepped != nullptr) {
            stepped->Advance(kTickMs);
        }
        // The time left is clamped at zero for onTick, so a last step past the end reports 0,
        // never a negative.
        const qint64 left = duration - elapsed();
        if (onTick) {
            onTick(static_cast<int>(std::max<qint64>(left, 0)));
        }
        if (stepped != nullptr && stepped->OnStep) {
            stepped->OnStep(stepped->Now());
        }
        if (left <= 0 || (stop && stop())) {
            loop.quit();
        }
    });
    tick.start();
    // A zero duration (scale 0, for example) never enters the loop, so the wait returns at once.
    if (duration > 0) {
        loop.exec();
    }
}

void HoldWithoutEvents(int milliseconds)
{
    const qint64 duration = ScaledDuration(milliseconds);
    if (SteppedWaitClock* stepped = SteppedClock()) {
        stepped->Advance(duration);
        if (stepped->OnStep) {
            stepped->OnStep(stepped->Now());
        }
    } else if (duration > 0) {
        QThread::msleep(static_cast<unsigned long>(duration));
    }
}

int WaitLength(int milliseconds)
{
    return static_cast<int>(ScaledDuration(milliseconds));
}

void SetWaitScaleForTests(int percent)
{
    WaitScale() = percent;
}

SteppedWaitClock::SteppedWaitClock()
{
    SteppedClock() = this;
}

SteppedWaitClock::~SteppedWaitClock()
{
    SteppedClock() = nullptr;
}

void SteppedWaitClock::Advance(std::int64_t milliseconds)
{
    now_ += milliseconds;
}

}  // namespace vellumo
