#include "app/main/Main.h"

#include "app/ClassListReader.h"
#include "app/ClipboardCopy.h"
#include "app/ProgramLinks.h"
#include "app/core/MessageTexts.h"
#include "common/Ini.h"
#include "database/DatabaseFormat.h"
#include "forms/Dialogs.h"
#include "forms/Label.h"

// The message line's handlers that read other parts: the class list and
// the copy behind Tip's clicks, and the abilities' explanations. The ticker
// itself is the strip's (MessageStrip.h).

namespace {

const MsgStyle InformationStyle{MsgButtons::Ok, MsgIcon::Information, 1};

} // namespace

void Main::connectMessageHandlers()
{
    // The ticker resumes over the window's own background. The kit raises
    // MouseMove only for the control under the pointer, so a move over any
    // control does not.
    connect(this, &Control::MouseMove, Frame6, &MessageStrip::ResumeTicker);

    connect(Frame6->Tip, &Control::MouseDown, this, &Main::Tip_MouseDown);

    for (int row = 0; row < static_cast<int>(Frame4->RowNameLabels.size()); ++row)
        connect(Frame4->RowNameLabels[static_cast<size_t>(row)], &Control::Click, this,
                [this, row] { AbilityName_Click(row); });

    connect(Frame4->Label_FZNL, &Control::Click, this, &Main::Label_FZNL_Click);
}

void Main::Tip_MouseDown(Qt::MouseButton button)
{
    Frame6->Tip->setFontBold(true);

    if (button == Qt::LeftButton) {
        if (const std::optional<QString> refusal =
                ClassListRefusal(Frame1->Zhiye->caption(), Frame1->Xingbie->caption())) {
            Dialogs::current().message(*refusal, InformationStyle, MainBoxTitle());
            Frame6->Tip->setFontBold(false);
            return;
        }
        const QString position = ClassListPosition(Frame1->Zhiye->caption(), RecordRecommendedPosition);
        Dialogs::current().message(ClassListText(position, ReadClassList(Database(), position)),
                                   InformationStyle, MainBoxTitle());
        Frame6->Tip->setFontBold(false);
    } else if (button == Qt::RightButton) {
        // Whether or not a character is loaded; the version tag goes only to
        // the clipboard, never into Tip.
        CopyToClipboard(TipCopyText(Frame6->Tip->caption(), VersionText), TipCopiedMessage());
        Frame6->Tip->setFontBold(false);
    }
    // Any other button leaves the text bold until the next left or right press.
}

void Main::AbilityName_Click(int row)
{
    Frame6->Tip->setCaption(AbilityExplanations().at(static_cast<size_t>(row)).text);
    Frame6->RestartTicker();
}
