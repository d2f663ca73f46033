#include "Clock.h"

#include <QElapsedTimer>

#include <utility>

namespace {
QDateTime fixed;
bool steadyStopped = false;
qint64 steadyHeld = 0;
std::function<qint64()> steadySource;
qint64 sinceStart()
{
    // Started once, whichever thread reads first.
    static const QElapsedTimer steady = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return steady.elapsed();
}
}

QDateTime Now() { return fixed.isValid() ? fixed : QDateTime::currentDateTime(); }
void setFixedNow(const QDateTime &when) { fixed = when; }

qint64 steadyClockMs()
{
    if (steadySource) return steadySource();
    return steadyStopped ? steadyHeld : sinceStart();
}
void setSteadyClockSource(std::function<qint64()> source) { steadySource = std::move(source); }
void setSteadyClockStopped(bool stopped)
{
    // Held at the reading of the moment it stops; running again, it goes on from the real clock.
    if (stopped && !steadyStopped) steadyHeld = sinceStart();
    steadyStopped = stopped;
}
void advanceSteadyClock(qint64 ms)
{
    if (steadyStopped) steadyHeld += ms;
}
