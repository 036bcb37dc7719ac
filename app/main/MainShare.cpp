#include "app/main/Main.h"

#include "app/ClipboardCopy.h"
#include "app/ProgramLinks.h"
#include "app/core/ShareText.h"
#include "common/Addresses.h"
#include "forms/DropDownList.h"
#include "forms/Label.h"

// The card of the build on show to the clipboard (Label_FZNL): it reads
// every part as it stands at the click and changes nothing.

namespace {

// A result label's own Visible property, not whether its panel is on show:
// the reset hides the label and leaves the previous build's caption in it.
ShareResultLabel resultOf(const Label* label)
{
    return {label->caption(), !label->isHidden()};
}

// Still enabled means not taken: the wizard disables every one-step list it
// accepts, and a refused horn leaves its list open with the refused text.
ShareOptionList optionOf(const DropDownList* list)
{
    return {list->text(), list->isEnabled()};
}

} // namespace

void Main::Label_FZNL_Click()
{
    ShareTextFields f;
    f.Xingming = Frame1->Xingming->text();
    f.ZYe = Frame2->ZYe->text();
    f.Sgao = Frame2->Sgao->text();
    f.Dji = Frame2->Dji->text();
    f.Xlian = Frame2->Xlian->text();
    f.Vip = Frame2->Vip->text();

    f.Youxie = resultOf(Frame2_2->Youxie);
    f.Wuxie = optionOf(Frame2_2->Wuxie);
    f.Shangyi = resultOf(Frame2_2->Shangyi);
    f.Xiayi = resultOf(Frame2_2->Xiayi);
    f.Xiezi = resultOf(Frame2_2->Xiezi);

    f.Jiaqiangbao = resultOf(Frame2_3->Jiaqiangbao);
    f.Xinshouzhuang = optionOf(Frame2_3->Xinshouzhuang);
    f.Faxing = optionOf(Frame2_3->Faxing);
    f.Toubeibu = optionOf(Frame2_3->Toubeibu);
    f.Shoujianbu = optionOf(Frame2_3->Shoujianbu);

    f.Tuijiaobu = optionOf(Frame2_4->Tuijiaobu);
    f.DuiyouA1 = optionOf(Frame2_4->DuiyouA1);
    f.DuiyouA2 = optionOf(Frame2_4->DuiyouA2);
    f.DuiyouB1 = optionOf(Frame2_4->DuiyouB1);
    f.DuiyouB2 = optionOf(Frame2_4->DuiyouB2);

    for (size_t i = 0; i < f.abilities.size(); ++i)
        f.abilities[i] = {Frame4->AbilityValueLabels[i]->caption(), Frame4->AbilityMarkLabels[i]->caption()};
    f.Zonghe = {Frame4->Zonghe->caption(), Frame4->ZH->caption()};

    f.RecordRecommendedPosition = RecordRecommendedPosition;
    f.RecordLink = RecordLink;
    f.VersionText = VersionText;

    CopyToClipboard(ShareText(f, QString::fromUtf8(Addresses::MicroblogAddress),
                              QString::fromUtf8(Addresses::ForumHomeAddress)),
                    ShareCopiedMessage());
}
