#include "app/Main.h"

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

    for (DropDownList* list : {Dji, Sgao, Xlian, Vip}) {
        list->setEnabled(false);
        list->clear();
    }

    for (DropDownList* list : {Youxie1, Wuxie, Shangyi1, Xiayi1, Xiezi1})
        list->setEnabled(false);
    // The second lists keep their enabled state; the result labels keep their captions.
    for (DropDownList* list : {Youxie1, Shangyi1, Xiayi1, Xiezi1})
        list->setVisible(true);
    for (DropDownList* list : {Youxie2, Shangyi2, Xiayi2, Xiezi2})
        list->setVisible(false);
    for (Label* result : {Youxie, Shangyi, Xiayi, Xiezi})
        result->setVisible(false);
    for (DropDownList* list : {Youxie1, Youxie2, Wuxie, Shangyi1, Shangyi2, Xiayi1, Xiayi2, Xiezi1, Xiezi2})
        list->clear();

    Jiaqiangbao1->setVisible(true);
    Jiaqiangbao2->setVisible(false);
    Jiaqiangbao->setVisible(false);
    for (DropDownList* list : {Jiaqiangbao1, Jiaqiangbao2, Xinshouzhuang, Faxing, Toubeibu, Shoujianbu}) {
        list->setEnabled(false);
        list->clear();
    }
    for (DropDownList* list : {Tuijiaobu, DuiyouA1, DuiyouA2, DuiyouB1, DuiyouB2}) {
        list->setEnabled(false);
        list->clear();
    }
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
