#include "app/Main.h"

#include "app/core/BaseSteps.h"
#include "app/core/OutfitControls.h"
#include "app/panels/MainOutfitPanels.h"

#include <QStringView>

// The five steps of panel ㈠ and the filling of the option lists of panels ㈡
// to ㈣. What they compute comes from BaseSteps.h; these handlers read the
// controls, write the results back and move the wizard on (enable, focus,
// show, prompt).

namespace {

using BaseSettings::AbilityCaptions;
using BaseSettings::StepValues;

AbilityCaptions captionsOf(const Main& main)
{
    AbilityCaptions captions;
    for (std::size_t i = 0; i < captions.size(); ++i)
        captions[i] = main.AbilityValueLabels[i]->caption();
    return captions;
}

void write(Main& main, const StepValues& values)
{
    for (std::size_t i = 0; i < values.captions.size(); ++i)
        main.AbilityValueLabels[i]->setCaption(values.captions[i]);
    main.Zonghe->setCaption(values.sum);
}

// A list that FillOutfitLists appends to, by the control name the option
// table uses.
DropDownList* outfitList(const Main& main, QStringView name)
{
    for (int i = 0; i < kOutfitListCount; ++i) {
        const auto list = static_cast<OutfitList>(i);
        if (QLatin1StringView(OutfitListName(list)) == name)
            return OutfitListControl(main, list);
    }
    return nullptr;
}

} // namespace

void Main::connectBaseSettingsHandlers()
{
    connect(ZYe, &DropDownList::Click, this, &Main::ZYe_Click);
    connect(Dji, &DropDownList::Click, this, &Main::Dji_Click);
    connect(Sgao, &DropDownList::Click, this, &Main::Sgao_Click);
    connect(Xlian, &DropDownList::Click, this, &Main::Xlian_Click);
    connect(Vip, &DropDownList::Click, this, &Main::Vip_Click);
}

// Position: the build starts again from the stored record.
void Main::ZYe_Click()
{
    const QString position = ZYe->text();
    if (position.isEmpty())
        return;
    HideAbilities();
    ResetSettingPanels();
    Dji->setEnabled(true);
    Dji->setFocus();
    if (const auto levels = BaseSettings::LevelItems(position)) {
        Dji->clear();
        Dji->addItems(*levels);
    }
    LoadCharacterRecord();
    const StepValues values = BaseSettings::PositionStep(captionsOf(*this), position, Zhiye->caption());
    for (std::size_t i = 0; i < values.captions.size(); ++i)
        AbilityValueLabels[i]->setCaption(values.captions[i]);
    Tip->setCaption(BaseSettings::TipAfterPosition());
    RestartTicker();
    // The sum comes last, after the message line, as the step is ordered.
    Zonghe->setCaption(values.sum);
}

// Level: settles the height, offers the trainings and adds the level's amounts.
void Main::Dji_Click()
{
    const QString level = Dji->text();
    if (level.isEmpty())
        return;
    const BaseSettings::HeightSettlement height =
        BaseSettings::SettleHeight(RecordSpecial, Shengao->caption());
    if (height.heightCase == BaseSettings::HeightCase::Choose) {
        Sgao->setEnabled(true);
        Sgao->clear();
        Sgao->addItems(height.heightItems);
        Dji->setEnabled(false);
        Tip->setCaption(height.tip);
        RestartTicker();
        Sgao->setFocus();
    } else {
        Sgao->clear();
        Sgao->addItems(height.heightItems);
        // Runs Sgao_Click here and now: it pads the captions before the level
        // amounts below, so a value still under 10 after them shows no zero.
        Sgao->setText(height.selectedHeight);
        Dji->setEnabled(false);
        Xlian->setEnabled(true);
        Tip->setCaption(height.tip);
        RestartTicker();
        Xlian->setFocus();
        ShowAbilities();
    }
    if (const auto trainings = BaseSettings::TrainingItems(level)) {
        Xlian->clear();
        Xlian->addItems(*trainings);
    }
    write(*this, BaseSettings::LevelAmounts(captionsOf(*this), level, ZYe->text()));
}

// Height: picked by the user for a height of "可设置", else assigned by Dji_Click.
void Main::Sgao_Click()
{
    const QString height = Sgao->text();
    if (height.isEmpty())
        return;
    write(*this, BaseSettings::HeightStep(captionsOf(*this), height));
    Xlian->setEnabled(true);
    Sgao->setEnabled(false);
    Tip->setCaption(BaseSettings::TipAfterHeight());
    RestartTicker();
    Xlian->setFocus();
    ShowAbilities();
}

// Training: adds the training's amounts and offers the VIP choice.
void Main::Xlian_Click()
{
    const QString training = Xlian->text();
    if (training.isEmpty())
        return;
    const StepValues values = BaseSettings::TrainingStep(captionsOf(*this), training);
    for (std::size_t i = 0; i < values.captions.size(); ++i)
        AbilityValueLabels[i]->setCaption(values.captions[i]);
    Xlian->setEnabled(false);
    Vip->setEnabled(true);
    Vip->clear();
    Vip->addItems(BaseSettings::VipItems());
    Tip->setCaption(BaseSettings::TipAfterTraining());
    RestartTicker();
    Vip->setFocus();
    Zonghe->setCaption(values.sum);
}

// VIP: the last step of panel ㈠; opens panel ㈡ and fills the option lists.
void Main::Vip_Click()
{
    const QString vip = Vip->text();
    if (vip.isEmpty())
        return;
    write(*this, BaseSettings::VipStep(captionsOf(*this), vip));
    Vip->setEnabled(false);
    Tip->setCaption(BaseSettings::TipAfterVip());
    RestartTicker();
    Frame2->setVisible(false);
    Frame2_2->setVisible(true);
    Frame2_3->setVisible(false);
    Youxie1->setEnabled(true);
    Youxie1->setFocus();
    FillOutfitLists();
}

// Appends the options of the level in Dji; clears, enables and selects nothing.
void Main::FillOutfitLists()
{
    for (const BaseSettings::OutfitListItems& entry : BaseSettings::OutfitLists(Dji->text())) {
        if (DropDownList* list = outfitList(*this, entry.list))
            list->addItems(entry.items);
    }
}
