/*
 * Holds the wizard's walk table: for each list, rows that say which class of pick they serve and
 * what the step then does. buildTable writes the rows with a chaining builder derived from
 * OutfitWalkRow, each call setting one group of fields. The table is built once and returned by
 * reference. OutfitWalkRowFor sorts a pick into Any, NoChoice, PlusFive or Other and returns the
 * list's matching row, which RunOutfitStep then applies.
 */
#include "app/core/OutfitWalk.h"

#include "app/core/OutfitOptions.h"

namespace {

using L = OutfitList;
using P = OutfitPick;
using R = OutfitResultLabel;
using T = OutfitResultText;
using F = OutfitPanel;

// Builds a row the way the chain reads: step, list, pick, then what follows.
struct Row : OutfitWalkRow {
    // Sets only step, list and pick. Every other field keeps the value OutfitWalkRow gives it
    // until a builder call changes it.
    Row(int stepNumber, L ownList, P picked)
    {
        step = stepNumber;
        list = ownList;
        pick = picked;
    }
    // Each builder call returns *this so calls can chain. Calling the same setter again replaces
    // the earlier value.
    Row& tests(std::vector<L> lists)
    {
        bonusesFrom = std::move(lists);
        return *this;
    }
    Row& blinks()
    {
        blink = true;
        return *this;
    }
    Row& ownHidden()
    {
        own = OutfitOwnList::Hidden;
        return *this;
    }
    Row& ownDisabled()
    {
        own = OutfitOwnList::Disabled;
        return *this;
    }
    Row& ownHiddenAndDisabled()
    {
        own = OutfitOwnList::HiddenAndDisabled;
        return *this;
    }
    // The text kind picks the caption: NoChoice writes "不选择", Pick the list's own text, and Joined
    // both picks of the label's row.
    Row& shows(R label, T text)
    {
        result = label;
        resultText = text;
        return *this;
    }
    Row& assignsNoChoiceTo(L target)
    {
        assignsNoChoice = target;
        return *this;
    }
    // Each label here is captioned "不选择" and shown, and each list here is hidden. This is how a
    // set stands in for the garment rows it covers.
    Row& covers(std::vector<R> labels, std::vector<L> lists)
    {
        excluded = std::move(labels);
        hidden = std::move(lists);
        return *this;
    }
    // The step appends SecondOptionLists' items before enabling, showing and focusing the second
    // list. opensFilledAlready opens the list without appending anything.
    Row& opensFilled(L second)
    {
        opens = second;
        fillsOpened = true;
        return *this;
    }
    Row& opensFilledAlready(L second)
    {
        opens = second;
        fillsOpened = false;
        return *this;
    }
    Row& then(L target)
    {
        next = target;
        return *this;
    }
    // The listed panels are hidden before the shown panel appears. Steps 15 and 20 use this
    // directly; the clothing rows use it through showsDecorationPanel.
    Row& switchesPanel(std::vector<F> hide, F show)
    {
        panelsHidden = std::move(hide);
        panelShown = show;
        return *this;
    }
    Row& writesTip(QStringView text)
    {
        tip = text.toString();
        return *this;
    }
    // The switch from panel ㈡ to panel ㈢ that ends the clothing rows.
    Row& showsDecorationPanel()
    {
        // Hides Frame2 and Frame2_2, shows Frame2_3, enables and focuses Jiaqiangbao1, and writes
        // the decoration prompt. Step 2 and every ending of steps 8 and 9 use it.
        return switchesPanel({F::Frame2, F::Frame2_2}, F::Frame2_3)
            .then(L::Jiaqiangbao1)
            .writesTip(OutfitDecorationPrompt);
    }
};

// Each (list, pick) pair appears once, and findRow returns the first match. Rows are stored as
// plain OutfitWalkRow values; Row adds no fields, so nothing is lost in the copy.
std::vector<OutfitWalkRow> buildTable()
{
    // Example: "中投+5" on Shangyi1 takes the PlusFive row, adds 5 and shows the pick. "中投+7" takes
    // the Other row and opens Shangyi2 filled with "灌篮+2" and "近投+2"; step 5 then adds both picks.
    return {
        // 1 set with shoes, first attribute: adds nothing itself
        Row(1, L::Youxie1, P::NoChoice).ownHidden().shows(R::Youxie, T::NoChoice).then(L::Wuxie),
        Row(1, L::Youxie1, P::Other).ownHidden().opensFilled(L::Youxie2),
        // 2 set with shoes, second attribute: both attributes, and the set covers the garments
        Row(2, L::Youxie2, P::Any)
            .tests({L::Youxie1, L::Youxie2})
            .blinks()
            .ownHidden()
            .shows(R::Youxie, T::Joined)
            .assignsNoChoiceTo(L::Wuxie)
            .covers({R::Shangyi, R::Xiayi, R::Xiezi}, {L::Shangyi1, L::Shangyi2, L::Xiayi1, L::Xiezi1})
            .showsDecorationPanel(),
        // 3 set without shoes: a set covers top and bottom
        Row(3, L::Wuxie, P::NoChoice).ownDisabled().then(L::Shangyi1),
        Row(3, L::Wuxie, P::Other)
            .tests({L::Wuxie})
            .blinks()
            .ownDisabled()
            .covers({R::Shangyi, R::Xiayi}, {L::Shangyi1, L::Xiayi1})
            .then(L::Xiezi1),
        // 4, 5 top
        Row(4, L::Shangyi1, P::NoChoice).ownHidden().shows(R::Shangyi, T::NoChoice).then(L::Xiayi1),
        Row(4, L::Shangyi1, P::PlusFive)
            .tests({L::Shangyi1})
            .blinks()
            .ownHidden()
            .shows(R::Shangyi, T::Pick)
            .then(L::Xiayi1),
        Row(4, L::Shangyi1, P::Other).ownHidden().opensFilled(L::Shangyi2),
        Row(5, L::Shangyi2, P::Any)
            .tests({L::Shangyi1, L::Shangyi2})
            .blinks()
            .ownHidden()
            .shows(R::Shangyi, T::Joined)
            .then(L::Xiayi1),
        // 6, 7 bottom
        Row(6, L::Xiayi1, P::NoChoice).ownHidden().shows(R::Xiayi, T::NoChoice).then(L::Xiezi1),
        Row(6, L::Xiayi1, P::PlusFive)
            .tests({L::Xiayi1})
            .blinks()
            .ownHidden()
            .shows(R::Xiayi, T::Pick)
            .then(L::Xiezi1),
        Row(6, L::Xiayi1, P::Other).ownHidden().opensFilled(L::Xiayi2),
        Row(7, L::Xiayi2, P::Any)
            .tests({L::Xiayi1, L::Xiayi2})
            .blinks()
            .ownHidden()
            .shows(R::Xiayi, T::Joined)
            .then(L::Xiezi1),
        // 8, 9 shoes: every way of finishing them leaves the clothing panel
        Row(8, L::Xiezi1, P::NoChoice).ownHidden().shows(R::Xiezi, T::NoChoice).showsDecorationPanel(),
        Row(8, L::Xiezi1, P::PlusFive)
            .tests({L::Xiezi1})
            .blinks()
            .ownHidden()
            .shows(R::Xiezi, T::Pick)
            .showsDecorationPanel(),
        Row(8, L::Xiezi1, P::Other).ownHidden().opensFilled(L::Xiezi2),
        Row(9, L::Xiezi2, P::Any)
            .tests({L::Xiezi1, L::Xiezi2})
            .blinks()
            .ownHidden()
            .shows(R::Xiezi, T::Joined)
            .showsDecorationPanel(),
        // 10, 11 enhancement pack: its second list was filled with the first lists
        Row(10, L::Jiaqiangbao1, P::NoChoice)
            .ownHidden()
            .shows(R::Jiaqiangbao, T::NoChoice)
            .then(L::Xinshouzhuang),
        Row(10, L::Jiaqiangbao1, P::Other).ownHiddenAndDisabled().opensFilledAlready(L::Jiaqiangbao2),
        Row(11, L::Jiaqiangbao2, P::Any)
            .tests({L::Jiaqiangbao1, L::Jiaqiangbao2})
            .blinks()
            .ownHidden()
            .shows(R::Jiaqiangbao, T::Joined)
            .then(L::Xinshouzhuang),
        // 12 to 20: one-list rows keep their pick, disabled
        Row(12, L::Xinshouzhuang, P::NoChoice).ownDisabled().then(L::Faxing),
        Row(12, L::Xinshouzhuang, P::Other).tests({L::Xinshouzhuang}).blinks().ownDisabled().then(L::Faxing),
        Row(13, L::Faxing, P::NoChoice).ownDisabled().then(L::Toubeibu),
        Row(13, L::Faxing, P::Other).tests({L::Faxing}).blinks().ownDisabled().then(L::Toubeibu),
        Row(14, L::Toubeibu, P::NoChoice).ownDisabled().then(L::Shoujianbu),
        Row(14, L::Toubeibu, P::Other).tests({L::Toubeibu}).blinks().ownDisabled().then(L::Shoujianbu),
        // 15 leaves panel ㈢ for ㈣ and keeps the decoration prompt
        Row(15, L::Shoujianbu, P::NoChoice)
            .ownDisabled()
            .switchesPanel({F::Frame2_3}, F::Frame2_4)
            .then(L::Tuijiaobu),
        Row(15, L::Shoujianbu, P::Other)
            .tests({L::Shoujianbu})
            .blinks()
            .ownDisabled()
            .switchesPanel({F::Frame2_3}, F::Frame2_4)
            .then(L::Tuijiaobu),
        Row(16, L::Tuijiaobu, P::NoChoice).ownDisabled().then(L::DuiyouA1),
        Row(16, L::Tuijiaobu, P::Other).tests({L::Tuijiaobu}).blinks().ownDisabled().then(L::DuiyouA1),
        Row(17, L::DuiyouA1, P::NoChoice).ownDisabled().then(L::DuiyouA2),
        Row(17, L::DuiyouA1, P::Other).tests({L::DuiyouA1}).blinks().ownDisabled().then(L::DuiyouA2),
        Row(18, L::DuiyouA2, P::NoChoice).ownDisabled().then(L::DuiyouB1),
        Row(18, L::DuiyouA2, P::Other).tests({L::DuiyouA2}).blinks().ownDisabled().then(L::DuiyouB1),
        Row(19, L::DuiyouB1, P::NoChoice).ownDisabled().then(L::DuiyouB2),
        Row(19, L::DuiyouB1, P::Other).tests({L::DuiyouB1}).blinks().ownDisabled().then(L::DuiyouB2),
        // 20 ends the wizard on panel ㈠, also on "不选择"
        Row(20, L::DuiyouB2, P::NoChoice)
            .ownDisabled()
            .switchesPanel({F::Frame2_4}, F::Frame2)
            .writesTip(OutfitFinalPrompt),
        Row(20, L::DuiyouB2, P::Other)
            .tests({L::DuiyouB2})
            .blinks()
            .ownDisabled()
            .switchesPanel({F::Frame2_4}, F::Frame2)
            .writesTip(OutfitFinalPrompt),
    };
}

// Searches the table linearly and returns null when the list has no row of that pick class.
// Callers allow null only for Any and PlusFive.
const OutfitWalkRow* findRow(OutfitList list, OutfitPick pick)
{
    for (const auto& row : OutfitWalkTable())
        if (row.list == list && row.pick == pick)
            return &row;
    return nullptr;
}

} // namespace

// A function-local static built on first call, so the references and row pointers handed out stay
// valid for the rest of the program.
const std::vector<OutfitWalkRow>& OutfitWalkTable()
{
    static const std::vector<OutfitWalkRow> table = buildTable();
    return table;
}

// An Any row wins before the text is examined, so a second list takes the same row even on "不选择".
// Only Shangyi1, Xiayi1 and Xiezi1 have a PlusFive row, which needs the pick recognised by that
// list with amount 5. For example, "灌篮+5" matches on Shangyi1, but on Xiayi1 it is unknown and
// falls to Other.
const OutfitWalkRow& OutfitWalkRowFor(OutfitList list, const QString& pick)
{
    if (const auto* row = findRow(list, OutfitPick::Any))
        return *row;
    // Every list without an Any row has a NoChoice row, so this lookup always finds one.
    if (pick == OutfitNoChoice)
        return *findRow(list, OutfitPick::NoChoice);
    if (const auto* row = findRow(list, OutfitPick::PlusFive)) {
        const auto option = RecogniseOutfitOption(list, pick);
        if (option && option->amount == 5)
            return *row;
    }
    // Every list without an Any row has an Other row; a text the list does not
    // know takes it too (the set's and the garments' picks then open an empty
    // second list).
    return *findRow(list, OutfitPick::Other);
}
