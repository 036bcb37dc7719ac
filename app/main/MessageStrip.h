#pragma once

#include "app/main/MainPart.h"

class Form;
class LayoutTable;
class Timer;

// Frame6: the message line. Tip inside a borderless strip that Timer1 moves
// as a whole from right to left across the foot of the window; the strip's
// left edge and width are the ticker's whole state.
class MessageStrip : public MainPart {
    Q_OBJECT
public:
    explicit MessageStrip(Form* window);

    // The rows that place Tip inside the strip, and the ticker's timer.
    static const LayoutTable& layout();

    Label* Tip;    // the message line
    Timer* Timer1; // 20 ms: ticker step

    // Every writer of Tip calls it: the strip starts again from the right,
    // as wide as the new caption.
    void RestartTicker();
    // One ticker step: the strip 15 twips further left, wrapping.
    void Timer1_Timer();
    // Pointer over the strip's own interior (not over Tip): the ticker pauses.
    void Frame6_MouseMove();
    // Pointer over the window's own background (not over a control): it resumes.
    void ResumeTicker();
    void Tip_MouseMove();

private:
    Form* m_window;
};
