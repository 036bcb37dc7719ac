/*
 * Wraps a QTimer as the classic timer. sync() keeps the clock going only while the timer runs and
 * no process-wide hold is set, and every Elapsed comes through tick().
 */
#include "forms/Timer.h"

namespace {

// One flag for every Timer in the process.
bool held = false;

} // namespace

Timer::Timer(QObject* parent) : QObject(parent), m_clock(this)
{
    m_clock.setObjectName(QStringLiteral("clock"));
    m_clock.setTimerType(Qt::PreciseTimer);
    connect(&m_clock, &QTimer::timeout, this, &Timer::clockTimeout);
}

void Timer::setHeld(bool on)
{
    held = on;
}

bool Timer::isHeld()
{
    return held;
}

void Timer::setInterval(int milliseconds)
{
    const bool changed = milliseconds != m_interval;
    m_interval = std::max(0, milliseconds);
    // Stopping on a change makes sync() restart the clock, so the new interval counts from now.
    if (changed && m_clock.isActive())
        m_clock.stop();
    sync();
}

void Timer::setEnabled(bool on)
{
    m_enabled = on;
    sync();
}

void Timer::sync()
{
    if (!isRunning() || held) {
        m_clock.stop();
        return;
    }
    m_clock.setInterval(m_interval);
    if (!m_clock.isActive())
        m_clock.start();
}

void Timer::clockTimeout()
{
    // A hold set while the clock counts stops it here, at its next timeout, with no Elapsed.
    if (held) {
        m_clock.stop();
        return;
    }
    tick();
}

bool Timer::tick()
{
    if (!isRunning())
        return false;
    emit Elapsed();
    return true;
}
