#include "common/waits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace vellumo {
namespace {

int& WaitScale()
{
    static int percent = 100;
    return percent;
}

}  // namespace

void WaitProcessingEvents(int milliseconds, const std::function<bool()>& stop,
                          const std::function<void(int)>& onTick)
{
    const qint64 duration = qint64(milliseconds) * WaitScale() / 100;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const qint64 left = duration - clock.elapsed();
        if (onTick) {
            onTick(static_cast<int>(std::max<qint64>(left, 0)));
        }
        if (left <= 0 || (stop && stop())) {
            loop.quit();
        }
    });
    tick.start();
    if (duration > 0) {
        loop.exec();
    }
}

void HoldWithoutEvents(int milliseconds)
{
    const qint64 duration = qint64(milliseconds) * WaitScale() / 100;
    if (duration > 0) {
        QThread::msleep(static_cast<unsigned long>(duration));
    }
}

void SetWaitScaleForTests(int percent)
{
    WaitScale() = percent;
}

}  // namespace vellumo
