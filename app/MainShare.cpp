#include "app/Main.h"

#include "app/ClipboardCopy.h"
#include "app/Program.h"
#include "app/core/ShareText.h"
#include "common/Addresses.h"
#include "forms/DropDownList.h"
#include "forms/Label.h"

// The two copies to the clipboard: the card of the build on show
// (Label_FZNL) and the recommendation of the program (L_SET). Both read the
// window as it stands at the click and change nothing.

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
    f.Xingming = Xingming->text();
    f.ZYe = ZYe->text();
    f.Sgao = Sgao->text();
    f.Dji = Dji->text();
    f.Xlian = Xlian->text();
    f.Vip = Vip->text();

    f.Youxie = resultOf(Youxie);
    f.Wuxie = optionOf(Wuxie);
    f.Shangyi = resultOf(Shangyi);
    f.Xiayi = resultOf(Xiayi);
    f.Xiezi = resultOf(Xiezi);

    f.Jiaqiangbao = resultOf(Jiaqiangbao);
    f.Xinshouzhuang = optionOf(Xinshouzhuang);
    f.Faxing = optionOf(Faxing);
    f.Toubeibu = optionOf(Toubeibu);
    f.Shoujianbu = optionOf(Shoujianbu);

    f.Tuijiaobu = optionOf(Tuijiaobu);
    f.DuiyouA1 = optionOf(DuiyouA1);
    f.DuiyouA2 = optionOf(DuiyouA2);
    f.DuiyouB1 = optionOf(DuiyouB1);
    f.DuiyouB2 = optionOf(DuiyouB2);

    for (size_t i = 0; i < f.abilities.size(); ++i)
        f.abilities[i] = {AbilityValueLabels[i]->caption(), AbilityMarkLabels[i]->caption()};
    f.Zonghe = {Zonghe->caption(), ZH->caption()};

    f.RecordRecommendedPosition = RecordRecommendedPosition;
    f.RecordLink = RecordLink;
    f.VersionText = VersionText;

    CopyToClipboard(ShareText(f, QString::fromUtf8(Addresses::MicroblogAddress),
                              QString::fromUtf8(Addresses::ForumHomeAddress)),
                    ShareCopiedMessage());
}

void Main::L_SET_Click()
{
    CopyToClipboard(RecommendationText(QString::fromUtf8(Addresses::ProductThreadAddress)),
                    RecommendationCopiedMessage());
}
