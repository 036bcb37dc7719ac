#include "app/Main.h"

#include "app/ClassListReader.h"
#include "app/ClipboardCopy.h"
#include "app/Program.h"
#include "app/core/MessageTexts.h"
#include "app/core/Ticker.h"
#include "common/Ini.h"
#include "database/DatabaseFormat.h"
#include "forms/Dialogs.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/Timer.h"
#include "forms/Twips.h"

// The message line: Tip inside the borderless strip Frame6, which Timer1
// moves as a whole from right to left. The strip's left edge and width are
// the ticker's whole state.

namespace {

const MsgStyle kInformation{MsgButtons::Ok, MsgIcon::Information, 1};

} // namespace

void Main::connectMessageLineHandlers()
{
    connect(Timer1, &Timer::Elapsed, this, &Main::Timer1_Timer);

    // Pause over the strip's own interior, resume over the window's own
    // background. The kit raises MouseMove only for the control under the
    // pointer, so a move over Tip or over any other control does neither.
    connect(Frame6, &Control::MouseMove, this, &Main::Frame6_MouseMove);
    connect(this, &Control::MouseMove, this, &Main::Form_MouseMove);

    connect(Tip, &Control::MouseDown, this, &Main::Tip_MouseDown);
    connect(Tip, &Control::MouseMove, this, &Main::Tip_MouseMove);

    for (int row = 0; row < static_cast<int>(RowNameLabels.size()); ++row)
        connect(RowNameLabels[static_cast<size_t>(row)], &Control::Click, this,
                [this, row] { AbilityName_Click(row); });

    connect(Label_FZNL, &Control::Click, this, &Main::Label_FZNL_Click);
    connect(L_SET, &Control::Click, this, &Main::L_SET_Click);
}

void Main::RestartTicker()
{
    Timer1->setEnabled(false);
    Twips::setLeft(Frame6, TickerStartLeft(outerWidthTwips()));
    // Tip is auto size, so its width already fits the new caption.
    Twips::setWidth(Frame6, Twips::width(Tip));
    Timer1->setEnabled(true);
}

void Main::Timer1_Timer()
{
    Twips::setLeft(Frame6, TickerNextLeft(Twips::left(Frame6), Twips::width(Frame6), outerWidthTwips()));
}

void Main::Frame6_MouseMove()
{
    Timer1->setEnabled(false);
}

void Main::Form_MouseMove()
{
    Timer1->setEnabled(true);
}

void Main::Tip_MouseDown(Qt::MouseButton button)
{
    Tip->setFontBold(true);

    if (button == Qt::LeftButton) {
        if (const std::optional<QString> refusal = ClassListRefusal(Zhiye->caption(), Xingbie->caption())) {
            Dialogs::current().message(*refusal, kInformation, MainBoxTitle());
            Tip->setFontBold(false);
            return;
        }
        const QString position = ClassListPosition(Zhiye->caption(), RecordRecommendedPosition);
        Dialogs::current().message(ClassListText(position, ReadClassList(Database(), position)), kInformation,
                                   MainBoxTitle());
        Tip->setFontBold(false);
    } else if (button == Qt::RightButton) {
        // Whether or not a character is loaded; the version tag goes only to
        // the clipboard, never into Tip.
        CopyToClipboard(TipCopyText(Tip->caption(), VersionText), TipCopiedMessage());
        Tip->setFontBold(false);
    }
    // Any other button leaves the text bold until the next left or right press.
}

void Main::Tip_MouseMove()
{
    Tip->setToolTip(TipToolTip(Tip->caption()));
}

void Main::AbilityName_Click(int row)
{
    Tip->setCaption(AbilityExplanations().at(static_cast<size_t>(row)).text);
    RestartTicker();
}
