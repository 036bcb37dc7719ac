#include "app/main/Main.h"

// The frame of the four setting panels: the reset before a build starts again
// and the double-click cycle through the panels.

void Main::ResetSettingPanels()
{
    // Panel ㈣ is hidden as well: the one panel on show is ㈠ after a reset,
    // also when a new character is picked in the middle of the teammate lists.
    Frame2->setVisible(true);
    Frame2_2->setVisible(false);
    Frame2_3->setVisible(false);
    Frame2_4->setVisible(false);

    HornMemos = OutfitHornMemos{};

    Frame2->Reset();
    Frame2_2->Reset();
    Frame2_3->Reset();
    Frame2_4->Reset();
}

void Main::KeepFocusFrom(QWidget* control)
{
    QWidget* focused = focusWidget();
    if (focused && focused != this && (focused == control || control->isAncestorOf(focused)))
        setFocus(Qt::OtherFocusReason);
}

// A double-click on the panel on show hides it and shows the next one,
// ㈠ ㈡ ㈢ ㈣ and round again; nothing else changes. The cycle moves the focus
// to no other list: the list open in the panel keeps it out of sight and has
// it again when its panel is on show, unless the user has put it elsewhere.
void Main::SettingPanel_DblClick(int panel)
{
    Frame* hidden = SettingPanels[size_t(panel)];
    Frame* shown = SettingPanels[size_t((panel + 1) % 4)];
    QWidget* focused = focusWidget();
    if (focused && hidden->isAncestorOf(focused)) {
        CycledAwayFocus = focused;
        KeepFocusFrom(hidden);
    }
    hidden->setVisible(false);
    shown->setVisible(true);
    if (CycledAwayFocus && shown->isAncestorOf(CycledAwayFocus)) {
        QWidget* list = CycledAwayFocus;
        CycledAwayFocus = nullptr;
        if (focusWidget() == this && list->isVisibleTo(this) && list->isEnabled())
            list->setFocus(Qt::OtherFocusReason);
    }
}

void Main::Frame2_DblClick()
{
    SettingPanel_DblClick(0);
}

void Main::Frame2_2_DblClick()
{
    SettingPanel_DblClick(1);
}

void Main::Frame2_3_DblClick()
{
    SettingPanel_DblClick(2);
}

void Main::Frame2_4_DblClick()
{
    SettingPanel_DblClick(3);
}
