#include "app/main/Main.h"

#include "app/core/OutfitStep.h"
#include "app/main/MainOutfitPanels.h"

// The outfit wizard of panels ㈡ to ㈣: one handler for the twenty lists
// carries out the picked list's row of the walk (OutfitWalk.h), the one-horn
// rule included.

void Main::OutfitList_Click(OutfitList list)
{
    MainOutfitPanels panels(*this);
    RunOutfitStep(list, panels);
}

void Main::connectOutfitHandlers()
{
    for (int i = 0; i < OutfitListCount; ++i) {
        const auto list = static_cast<OutfitList>(i);
        connect(OutfitListControl(*this, list), &DropDownList::Click, this,
                [this, list] { OutfitList_Click(list); });
    }
}
