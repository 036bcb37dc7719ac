#include "forms/Timer.h"

Timer::Timer(QObject* parent) : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
}

void Timer::setInterval(int milliseconds)
{
    const bool changed = milliseconds != m_interval;
    m_interval = std::max(0, milliseconds);
    if (changed && m_timer.isActive())
        m_timer.stop();
    sync();
}

void Timer::setEnabled(bool on)
{
    m_enabled = on;
    sync();
}

void Timer::sync()
{
    if (!isRunning()) {
        m_timer.stop();
        return;
    }
    m_timer.setInterval(m_interval);
    if (!m_timer.isActive())
        m_timer.start();
}

bool Timer::tick()
{
    if (!isRunning())
        return false;
    emit Elapsed();
    return true;
}
