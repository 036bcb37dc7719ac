/*
 * Connects each of the twenty outfit and teammate lists to its own click handler, and each handler
 * runs one step of the outfit wizard for its list. The step's rules live in RunOutfitStep; it
 * reaches Main's controls only through a MainOutfitPanels adapter made for that click, so whatever
 * must last from one step to the next is kept in Main itself.
 */
#include "app/Main.h"

#include "app/panels/MainOutfitPanels.h"
#include "app/core/OutfitStep.h"

// The outfit wizard of panels ㈡ to ㈣: each handler carries out its list's
// row of the walk (OutfitWalk.h), the one-horn rule included.

namespace {

// The adapter is built for this one step and discarded after it; state such as the horn memos
// stays in Main, where hornMemos finds it.
void runStep(Main& main, OutfitList list)
{
    MainOutfitPanels panels(main);
    RunOutfitStep(list, panels);
}

} // namespace

// Every handler below is the same one-line call with its own list's enum value.
void Main::Youxie1_Click()
{
    runStep(*this, OutfitList::Youxie1);
}

void Main::Youxie2_Click()
{
    runStep(*this, OutfitList::Youxie2);
}

void Main::Wuxie_Click()
{
    runStep(*this, OutfitList::Wuxie);
}

void Main::Shangyi1_Click()
{
    runStep(*this, OutfitList::Shangyi1);
}

void Main::Shangyi2_Click()
{
    runStep(*this, OutfitList::Shangyi2);
}

void Main::Xiayi1_Click()
{
    runStep(*this, OutfitList::Xiayi1);
}

void Main::Xiayi2_Click()
{
    runStep(*this, OutfitList::Xiayi2);
}

void Main::Xiezi1_Click()
{
    runStep(*this, OutfitList::Xiezi1);
}

void Main::Xiezi2_Click()
{
    runStep(*this, OutfitList::Xiezi2);
}

void Main::Jiaqiangbao1_Click()
{
    runStep(*this, OutfitList::Jiaqiangbao1);
}

void Main::Jiaqiangbao2_Click()
{
    runStep(*this, OutfitList::Jiaqiangbao2);
}

void Main::Xinshouzhuang_Click()
{
    runStep(*this, OutfitList::Xinshouzhuang);
}

void Main::Faxing_Click()
{
    runStep(*this, OutfitList::Faxing);
}

void Main::Toubeibu_Click()
{
    runStep(*this, OutfitList::Toubeibu);
}

void Main::Shoujianbu_Click()
{
    runStep(*this, OutfitList::Shoujianbu);
}

void Main::Tuijiaobu_Click()
{
    runStep(*this, OutfitList::Tuijiaobu);
}

void Main::DuiyouA1_Click()
{
    runStep(*this, OutfitList::DuiyouA1);
}

void Main::DuiyouA2_Click()
{
    runStep(*this, OutfitList::DuiyouA2);
}

void Main::DuiyouB1_Click()
{
    runStep(*this, OutfitList::DuiyouB1);
}

void Main::DuiyouB2_Click()
{
    runStep(*this, OutfitList::DuiyouB2);
}

// Each list's Click goes to the handler of the same name; a list added to OutfitList needs its row
// in kLists, a handler and a line here.
void Main::connectOutfitHandlers()
{
    connect(Youxie1, &DropDownList::Click, this, &Main::Youxie1_Click);
    connect(Youxie2, &DropDownList::Click, this, &Main::Youxie2_Click);
    connect(Wuxie, &DropDownList::Click, this, &Main::Wuxie_Click);
    connect(Shangyi1, &DropDownList::Click, this, &Main::Shangyi1_Click);
    connect(Shangyi2, &DropDownList::Click, this, &Main::Shangyi2_Click);
    connect(Xiayi1, &DropDownList::Click, this, &Main::Xiayi1_Click);
    connect(Xiayi2, &DropDownList::Click, this, &Main::Xiayi2_Click);
    connect(Xiezi1, &DropDownList::Click, this, &Main::Xiezi1_Click);
    connect(Xiezi2, &DropDownList::Click, this, &Main::Xiezi2_Click);
    connect(Jiaqiangbao1, &DropDownList::Click, this, &Main::Jiaqiangbao1_Click);
    connect(Jiaqiangbao2, &DropDownList::Click, this, &Main::Jiaqiangbao2_Click);
    connect(Xinshouzhuang, &DropDownList::Click, this, &Main::Xinshouzhuang_Click);
    connect(Faxing, &DropDownList::Click, this, &Main::Faxing_Click);
    connect(Toubeibu, &DropDownList::Click, this, &Main::Toubeibu_Click);
    connect(Shoujianbu, &DropDownList::Click, this, &Main::Shoujianbu_Click);
    connect(Tuijiaobu, &DropDownList::Click, this, &Main::Tuijiaobu_Click);
    connect(DuiyouA1, &DropDownList::Click, this, &Main::DuiyouA1_Click);
    connect(DuiyouA2, &DropDownList::Click, this, &Main::DuiyouA2_Click);
    connect(DuiyouB1, &DropDownList::Click, this, &Main::DuiyouB1_Click);
    connect(DuiyouB2, &DropDownList::Click, this, &Main::DuiyouB2_Click);
}
