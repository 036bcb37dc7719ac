#pragma once

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <functional>

// The probe of the start-up benchmark's child programs. Installed on the
// application before the first window exists, it waits for the first paint
// of a top-level window (or of one window named later), lets the event loop
// finish that frame (the flush to the window system follows the paint), then
// prints one line and ends the program:
//     frame_ns=<CLOCK_MONOTONIC at the frame> vmhwm_kb=<peak resident set> [what describe gives]
// The driver reads the clock before it starts the program, so the difference
// is the time from the program's start to its first frame.
class FrameProbe : public QObject {
public:
    // With a target, only that window's paint counts; without, any top-level window's.
    void setTarget(QWidget* window)
    {
        m_target = window;
        m_watchAny = false;
    }
    void watchAnyWindow() { m_watchAny = true; }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_done)
            return false;
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || !widget->isWindow())
            return false;
        if (m_watchAny || (m_target && widget == m_target.data())) {
            m_done = true;
            m_painted = widget;
            QTimer::singleShot(0, this, &FrameProbe::report);
        }
        return false;
    }

    static long long monotonicNs()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    }

    static long peakResidentKb()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLong();
        return -1;
    }

    // More words for the line, about the window painted.
    std::function<QByteArray(QWidget* window)> describe;

private:
    void report()
    {
        const long long frame = monotonicNs();
        const long peak = peakResidentKb();
        const QByteArray more = describe && m_painted ? ' ' + describe(m_painted) : QByteArray();
        std::printf("frame_ns=%lld vmhwm_kb=%ld%s\n", frame, peak, more.constData());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    QPointer<QWidget> m_target;
    QPointer<QWidget> m_painted;
    bool m_watchAny = false;
    bool m_done = false;
};
