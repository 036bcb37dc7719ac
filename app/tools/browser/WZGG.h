#pragma once

#include "forms/Form.h"

class Label;
class Line;
class QWebEngineView;

namespace Browser {

// The notice window: a borderless window with two pages of the game's web
// site, a narrow title strip (GG1) across its top and the list of the
// game's notices (GG2) below it, and a bottom strip with the community link
// (Label2) and a close label (Queding).
//
// One program-wide instance, created and loaded on first use (Main's link
// 霁原公告) and forgotten when it unloads, so every opening after a close is
// a new window that loads both pages again. Its load minimises Main; only
// its close label gives Main back its normal state. A page of either view
// that asks for a new window opens in the shared browser window instead,
// after the pages that window showed.
class WZGG : public Form {
    Q_OBJECT
public:
    WZGG();

    // Loads a new instance when none is loaded, then shows and activates it.
    static void showInstance();
    // The loaded instance, or nullptr.
    static WZGG* loadedInstance();

    QWebEngineView* GG1; // the title strip
    QWebEngineView* GG2; // the notice list
    Line* Line9;         // the frame of the bottom strip: top,
    Line* Line10;        // bottom,
    Line* Line11;        // left
    Line* Line12;        // and right
    Label* Label2;       // the community link
    Label* Queding;      // 关 闭
    Line* Line1;         // the raised frame around Queding, under the pointer:
    Line* Line2;         // white top and left (Line1, Line3),
    Line* Line3;         // black bottom and right (Line2, Line4)
    Line* Line4;

    // The community's name and the forum's host in capitals, and the tool
    // tip of that link.
    static QString communityCaption();
    static QString communityToolTip();

protected:
    void Form_Load() override;

private:
    void Label2_Click();
    void Queding_Click();
    void Label2_MouseMove();
    void Queding_MouseMove();
    void Form_MouseMove();
    void ShowButtonFrame(bool shown);
};

} // namespace Browser
