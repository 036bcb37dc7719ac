#pragma once

#include "bench/support/FirstFrame.h"
#include "bench/support/MonotonicClock.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <functional>

// The probe of the start-up benchmark's child programs. Installed on the
// application before the first window exists, it waits for the first frame
// of a top-level window (or of one window named later: FirstFrame), then
// prints one line and ends the program:
//     frame_ns=<CLOCK_MONOTONIC at the frame> vmhwm_kb=<peak resident set> [what describe gives]
// The driver reads the clock before it starts the program, so the difference
// is the time from the program's start to its first frame.
class FrameProbe : public FirstFrame {
public:
    FrameProbe() : FirstFrame([this](QWidget* window) { report(window); }) {}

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
    void report(QWidget* window)
    {
        const long long frame = monotonicNs();
        const long peak = peakResidentKb();
        const QByteArray more = describe && window ? ' ' + describe(window) : QByteArray();
        std::printf("frame_ns=%lld vmhwm_kb=%ld%s\n", frame, peak, more.constData());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }
};
