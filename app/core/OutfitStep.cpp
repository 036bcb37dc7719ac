/*
 * Runs one wizard step for a picked list against an OutfitPanelSurface. It reads the pick, looks
 * up the walk row for that list and pick, and snapshots all twenty list texts before anything is
 * written. The horn rule may then veto the pick. Otherwise the row's effects reach the surface in
 * a fixed order: bonuses and blink, the own list's state, the result caption, the nested
 * assignment, covered rows, the second list or next list, panels and tip.
 */
#include "app/core/OutfitStep.h"

#include "app/core/OutfitListTexts.h"
#include "app/core/OutfitOptions.h"
#include "app/core/OutfitSecondLists.h"
#include "app/core/OutfitWalk.h"

namespace {

// Makes one listText call per list, in enum order. The horn rule and the bonus loop read other
// lists than the picked one, so they need the whole snapshot.
OutfitListTexts readTexts(const OutfitPanelSurface& panels)
{
    OutfitListTexts texts;
    for (int i = 0; i < OutfitListCount; ++i) {
        const auto list = static_cast<OutfitList>(i);
        texts[list] = panels.listText(list);
    }
    return texts;
}

// Pick uses the stepped list's own text, while Joined reads both lists of the label's row. Both
// take the texts as they stood before this step changed anything.
QString resultCaption(const OutfitWalkRow& row, const OutfitListTexts& texts)
{
    switch (row.resultText) {
    case OutfitResultText::NoChoice:
        return OutfitNoChoice.toString();
    case OutfitResultText::Pick:
        return texts[row.list];
    case OutfitResultText::Joined: {
        const auto& two = OutfitTwoListRowOf(*row.result);
        return OutfitJoinedResult(*row.result, texts[two.first], texts[two.second]);
    }
    }
    return {};
}

} // namespace

OutfitStepResult RunOutfitStep(OutfitList list, OutfitPanelSurface& panels)
{
    // The teammate lists get this guard too, so that no step can move the
    // wizard on without a pick.
    const QString pick = panels.listText(list);
    if (pick.isEmpty())
        return OutfitStepResult::Ignored;

    // Every one of the twenty lists has an Any row or both a NoChoice and an Other row, so any
    // nonempty pick finds a row.
    const OutfitWalkRow& row = OutfitWalkRowFor(list, pick);
    const OutfitListTexts texts = readTexts(panels);

    // The memos are passed by reference, so a dragon-head pick's memo write persists even when the
    // step is refused.
    if (OutfitHornRefused(list, texts, panels.hornMemos())) {
        panels.showMessage(HornRefusalText.toString(), HornRefusalStyle, HornRefusalTitle.toString());
        return OutfitStepResult::Refused;
    }

    // A tested list whose text is not recognised, such as "不选择", adds nothing. A label whose
    // caption is not a number is not written back, so setValueLabel is called only for labels that
    // were raised.
    for (const OutfitList tested : row.bonusesFrom) {
        const auto option = RecogniseOutfitOption(tested, texts[tested]);
        if (!option)
            continue;
        OutfitValueLabel label = panels.valueLabel(option->ability);
        if (ApplyOptionBonus(label, option->amount))
            panels.setValueLabel(option->ability, label);
    }
    if (row.blink)
        panels.startBlink();

    // Hidden only hides, Disabled only disables, and HiddenAndDisabled passes both tests.
    if (row.own != OutfitOwnList::Disabled)
        panels.setListVisible(list, false);
    if (row.own != OutfitOwnList::Hidden)
        panels.setListEnabled(list, false);

    if (row.result) {
        panels.setResultCaption(*row.result, resultCaption(row, texts));
        panels.setResultVisible(*row.result, true);
    }

    // The surface runs the target list's own step inside this call, so that step's effects land
    // before the covered rows, the panel switch and the next list below.
    if (row.assignsNoChoice)
        panels.assignListText(*row.assignsNoChoice, OutfitNoChoice.toString());

    for (const auto label : row.excluded) {
        panels.setResultCaption(label, OutfitNoChoice.toString());
        panels.setResultVisible(label, true);
    }
    for (const auto covered : row.hidden)
        panels.setListVisible(covered, false);

    // The second list gets the pick's items only when fillsOpened is set. Jiaqiangbao2 opens with
    // the items it already holds.
    if (row.opens) {
        if (row.fillsOpened)
            panels.appendListItems(*row.opens, SecondOptionLists(*row.opens, pick));
        panels.setListEnabled(*row.opens, true);
        panels.setListVisible(*row.opens, true);
        panels.focusList(*row.opens);
    }

    for (const auto panel : row.panelsHidden)
        panels.setPanelVisible(panel, false);
    if (row.panelShown)
        panels.setPanelVisible(*row.panelShown, true);

    if (row.next) {
        panels.setListEnabled(*row.next, true);
        panels.focusList(*row.next);
    }

    // An empty tip means the row writes no prompt.
    if (!row.tip.isEmpty())
        panels.writeTip(row.tip);

    return OutfitStepResult::Done;
}
