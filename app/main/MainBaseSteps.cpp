#include "app/main/Main.h"

#include "app/core/BaseSteps.h"
#include "app/core/OutfitControls.h"
#include "app/main/MainOutfitPanels.h"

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
        captions[i] = main.Frame4->AbilityValueLabels[i]->caption();
    return captions;
}

void write(Main& main, const StepValues& values)
{
    for (std::size_t i = 0; i < values.captions.size(); ++i)
        main.Frame4->AbilityValueLabels[i]->setCaption(values.captions[i]);
    main.Frame4->Zonghe->setCaption(values.sum);
}

// A list that FillOutfitLists appends to, by the control name the option
// table uses.
DropDownList* outfitList(const Main& main, QStringView name)
{
    for (int i = 0; i < OutfitListCount; ++i) {
        const auto list = static_cast<OutfitList>(i);
        if (QLatin1StringView(OutfitListName(list)) == name)
            return OutfitListControl(main, list);
    }
    return nullptr;
}

} // namespace

void Main::connectBaseStepHandlers()
{
    connect(Frame2->ZYe, &DropDownList::Click, this, &Main::ZYe_Click);
    connect(Frame2->Dji, &DropDownList::Click, this, &Main::Dji_Click);
    connect(Frame2->Sgao, &DropDownList::Click, this, &Main::Sgao_Click);
    connect(Frame2->Xlian, &DropDownList::Click, this, &Main::Xlian_Click);
    connect(Frame2->Vip, &DropDownList::Click, this, &Main::Vip_Click);
}

// Position: the build starts again from the stored record.
void Main::ZYe_Click()
{
    const QString position = Frame2->ZYe->text();
    if (position.isEmpty())
        return;
    HideAbilities();
    ResetSettingPanels();
    Frame2->Dji->setEnabled(true);
    Frame2->Dji->setFocus();
    if (const auto levels = BaseSettings::LevelItems(position)) {
        Frame2->Dji->clear();
        Frame2->Dji->addItems(*levels);
    }
    LoadCharacterRecord();
    const StepValues values =
        BaseSettings::PositionStep(captionsOf(*this), position, Frame1->Zhiye->caption());
    for (std::size_t i = 0; i < values.captions.size(); ++i)
        Frame4->AbilityValueLabels[i]->setCaption(values.captions[i]);
    Frame6->Tip->setCaption(BaseSettings::TipAfterPosition());
    Frame6->RestartTicker();
    // The sum comes last, after the message line, as the step is ordered.
    Frame4->Zonghe->setCaption(values.sum);
}

// Level: settles the height, offers the trainings and adds the level's amounts.
void Main::Dji_Click()
{
    const QString level = Frame2->Dji->text();
    if (level.isEmpty())
        return;
    const BaseSettings::HeightSettlement height =
        BaseSettings::SettleHeight(RecordSpecial, Frame1->Shengao->caption());
    if (height.heightCase == BaseSettings::HeightCase::Choose) {
        Frame2->Sgao->setEnabled(true);
        Frame2->Sgao->clear();
        Frame2->Sgao->addItems(height.heightItems);
        Frame2->Dji->setEnabled(false);
        Frame6->Tip->setCaption(height.tip);
        Frame6->RestartTicker();
        Frame2->Sgao->setFocus();
    } else {
        Frame2->Sgao->clear();
        Frame2->Sgao->addItems(height.heightItems);
        // Runs Sgao_Click here and now: it pads the captions before the level
        // amounts below, so a value still under 10 after them shows no zero.
        Frame2->Sgao->setText(height.selectedHeight);
        Frame2->Dji->setEnabled(false);
        Frame2->Xlian->setEnabled(true);
        Frame6->Tip->setCaption(height.tip);
        Frame6->RestartTicker();
        Frame2->Xlian->setFocus();
        ShowAbilities();
    }
    if (const auto trainings = BaseSettings::TrainingItems(level)) {
        Frame2->Xlian->clear();
        Frame2->Xlian->addItems(*trainings);
    }
    write(*this, BaseSettings::LevelAmounts(captionsOf(*this), level, Frame2->ZYe->text()));
}

// Height: picked by the user for a height of "可设置", else assigned by Dji_Click.
void Main::Sgao_Click()
{
    const QString height = Frame2->Sgao->text();
    if (height.isEmpty())
        return;
    write(*this, BaseSettings::HeightStep(captionsOf(*this), height));
    Frame2->Xlian->setEnabled(true);
    Frame2->Sgao->setEnabled(false);
    Frame6->Tip->setCaption(BaseSettings::TipAfterHeight());
    Frame6->RestartTicker();
    Frame2->Xlian->setFocus();
    ShowAbilities();
}

// Training: adds the training's amounts and offers the VIP choice.
void Main::Xlian_Click()
{
    const QString training = Frame2->Xlian->text();
    if (training.isEmpty())
        return;
    const StepValues values = BaseSettings::TrainingStep(captionsOf(*this), training);
    for (std::size_t i = 0; i < values.captions.size(); ++i)
        Frame4->AbilityValueLabels[i]->setCaption(values.captions[i]);
    Frame2->Xlian->setEnabled(false);
    Frame2->Vip->setEnabled(true);
    Frame2->Vip->clear();
    Frame2->Vip->addItems(BaseSettings::VipItems());
    Frame6->Tip->setCaption(BaseSettings::TipAfterTraining());
    Frame6->RestartTicker();
    Frame2->Vip->setFocus();
    Frame4->Zonghe->setCaption(values.sum);
}

// VIP: the last step of panel ㈠; opens panel ㈡ and fills the option lists.
void Main::Vip_Click()
{
    const QString vip = Frame2->Vip->text();
    if (vip.isEmpty())
        return;
    write(*this, BaseSettings::VipStep(captionsOf(*this), vip));
    Frame2->Vip->setEnabled(false);
    Frame6->Tip->setCaption(BaseSettings::TipAfterVip());
    Frame6->RestartTicker();
    Frame2->setVisible(false);
    Frame2_2->setVisible(true);
    Frame2_3->setVisible(false);
    Frame2_2->Youxie1->setEnabled(true);
    Frame2_2->Youxie1->setFocus();
    FillOutfitLists();
}

// Appends the options of the level in Dji; clears, enables and selects nothing.
void Main::FillOutfitLists()
{
    for (const BaseSettings::OutfitListItems& entry : BaseSettings::OutfitLists(Frame2->Dji->text())) {
        if (DropDownList* list = outfitList(*this, entry.list))
            list->addItems(entry.items);
    }
}
