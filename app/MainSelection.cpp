/*
 * Connects the double-click of each of the four setting panels to its own handler in Main.
 */
#include "app/Main.h"

void Main::connectSelectionHandlers()
{
    connect(Frame2, &Control::DblClick, this, &Main::Frame2_DblClick);
    connect(Frame2_2, &Control::DblClick, this, &Main::Frame2_2_DblClick);
    connect(Frame2_3, &Control::DblClick, this, &Main::Frame2_3_DblClick);
    connect(Frame2_4, &Control::DblClick, this, &Main::Frame2_4_DblClick);
}
