#include "app/main/MainLayout.h"

#include "app/main/AbilityBoard.h"
#include "app/main/BasePanel.h"
#include "app/main/CharacterBox.h"
#include "app/main/ClothingPanel.h"
#include "app/main/ExtrasPanel.h"
#include "app/main/MessageStrip.h"
#include "app/main/SoftwareLinks.h"
#include "app/main/TeamPanel.h"
#include "app/main/ToolLinks.h"

namespace {

// Name, container, Left, Top, Width, Height (twips): the parts, in the
// window's stacking order; the four setting panels share one place. Then the
// window's own timers: name, interval (ms), on from the start.
const LayoutTable WindowRows = {
    // 15 twips taller than designed (255): the message line takes a line of
    // the window font, 16 pixels, below its 2-pixel top margin.
    {"Frame6", "", -10, 6640, 4740, 270},
    {"Frame5", "", 2490, 5760, 2055, 640},
    {"Frame3", "", 200, 5040, 2055, 1360},
    {"Frame4", "", 2490, 200, 2055, 5450},
    {"Frame1", "", 200, 200, 2055, 2340},
    {"Frame2", "", SettingPanelLeft, SettingPanelTop, SettingPanelWidth, SettingPanelHeight},
    {"Frame2_4", "", SettingPanelLeft, SettingPanelTop, SettingPanelWidth, SettingPanelHeight},
    {"Frame2_3", "", SettingPanelLeft, SettingPanelTop, SettingPanelWidth, SettingPanelHeight},
    {"Frame2_2", "", SettingPanelLeft, SettingPanelTop, SettingPanelWidth, SettingPanelHeight},
    LayoutTimer{"Timer2", 10, true},    // fade-in step
    LayoutTimer{"Timer3", 1, false},    // fade-out step on closing
    LayoutTimer{"Timer4", 200, false},  // blink step of changed values
    LayoutTimer{"Timer5", 1300, false}, // end of the blink
};

} // namespace

const LayoutTable& MainLayout()
{
    static const LayoutTable table = LayoutTable::joined(
        {&WindowRows, &MessageStrip::layout(), &SoftwareLinks::layout(), &ToolLinks::layout(),
         &AbilityBoard::layout(), &CharacterBox::layout(), &BasePanel::layout(), &ClothingPanel::layout(),
         &ExtrasPanel::layout(), &TeamPanel::layout()});
    return table;
}

const std::vector<MainPlace>& MainPlaces()
{
    return MainLayout().places();
}
