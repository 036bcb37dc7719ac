#pragma once

#include <QObject>
#include <QTimer>

// The classic timer: runs while it is enabled and its interval is above 0,
// raising Elapsed every interval on the window's thread.
//
//     Timer2 = new Timer(this);
//     Timer2->setInterval(10);
//     Timer2->setEnabled(true);
//     connect(Timer2, &Timer::Elapsed, this, &Main::Timer2_Timer);
//
// Enabling a timer that already runs does not restart its count. Tests never
// wait for a timer: tick() raises one Elapsed at once, as the real timeout
// would, and only while the timer is on, so a test can step a fade or a blink
// tick by tick:
//     while (form->Timer2->tick()) {}
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);

    int interval() const { return m_interval; }
    void setInterval(int milliseconds);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on);

    // Whether the timer would tick: enabled with an interval above 0.
    bool isRunning() const { return m_enabled && m_interval > 0; }

    // One tick now when the timer runs; false (and nothing raised) when it does not.
    bool tick();

signals:
    void Elapsed();

private:
    void sync();

    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = false;
};
