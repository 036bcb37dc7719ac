#pragma once

#include "kit/KitExport.h"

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
// Enabling a timer that already runs does not restart its count. tick()
// raises one Elapsed at once, as the real timeout would, and only while the
// timer is on, so a test can step a fade or a blink tick by tick:
//     while (form->Timer2->tick()) {}
//
// Tests never wait for a timer, and no timer may move a window behind a
// test's back however slow the machine: every test program holds the timers
// from its start (tests/support does it for each of them), and then no timer
// counts real time at all; Elapsed comes from tick() alone. The programs
// never hold them.
class KVT_KIT_EXPORT Timer : public QObject {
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

    // Whether real time is counting towards the next tick: running and not held.
    bool isCounting() const { return m_clock.isActive(); }

    // Holds (or releases) every timer of the process. Meant to be set once,
    // before the first timer is made; a timer already counting stops raising
    // Elapsed by itself when the hold comes.
    static void setHeld(bool held);
    static bool isHeld();

signals:
    void Elapsed();

private:
    void sync();
    void clockTimeout();

    // A child named "clock", so a test of the timer itself can stand in for
    // its expiry without waiting.
    QTimer m_clock;
    int m_interval = 0;
    bool m_enabled = false;
};
