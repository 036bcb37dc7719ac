#include "app/main/MessageStrip.h"

#include "app/core/MessageTexts.h"
#include "app/core/Ticker.h"
#include "forms/Colors.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/LayoutTable.h"
#include "forms/Timer.h"
#include "forms/Twips.h"

namespace {

// clang-format off
const LayoutTable PartLayout = {
    {"Tip", "Frame6", 0, 30, 720, 180},
    LayoutTimer{"Timer1", 20, false},
};
// clang-format on

} // namespace

const LayoutTable& MessageStrip::layout()
{
    return PartLayout;
}

MessageStrip::MessageStrip(Form* window) : MainPart(window, "Frame6", QString()), m_window(window)
{
    setBorder(false);

    useLayout(layout());
    Tip = add<Label>("Tip");
    Tip->setCaption(QStringLiteral("说明文档"));
    Tip->setAutoSize(true);
    Tip->setForeColor(Colors::rgb(192, 0, 0));
    Tip->setToolTip(QStringLiteral("左击可查看职业汇总；右击可复制滚动信息。"));

    Timer1 = add<Timer>("Timer1");
    connect(Timer1, &Timer::Elapsed, this, &MessageStrip::Timer1_Timer);

    // The kit raises MouseMove only for the control under the pointer, so a
    // move over Tip neither pauses nor resumes.
    connect(this, &Control::MouseMove, this, &MessageStrip::Frame6_MouseMove);
    connect(Tip, &Control::MouseMove, this, &MessageStrip::Tip_MouseMove);
}

void MessageStrip::RestartTicker()
{
    Timer1->setEnabled(false);
    Twips::setLeft(this, TickerStartLeft(m_window->outerWidthTwips()));
    // Tip is auto size, so its width already fits the new caption.
    Twips::setWidth(this, Twips::width(Tip));
    Timer1->setEnabled(true);
}

void MessageStrip::Timer1_Timer()
{
    Twips::setLeft(this, TickerNextLeft(Twips::left(this), Twips::width(this), m_window->outerWidthTwips()));
}

void MessageStrip::Frame6_MouseMove()
{
    Timer1->setEnabled(false);
}

void MessageStrip::ResumeTicker()
{
    Timer1->setEnabled(true);
}

void MessageStrip::Tip_MouseMove()
{
    Tip->setToolTip(TipToolTip(Tip->caption()));
}
