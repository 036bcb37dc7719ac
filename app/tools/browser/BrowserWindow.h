#pragma once

#include "forms/Form.h"

#include <array>

class QAction;
class QMenu;
class QMenuBar;
class QWebEngineView;
class Timer;

// The browser window: a browser control under a menu bar of browser commands
// and ten local bookmarks kept in KVTconfig.ini (section wzi). The program
// keeps one shared window that every web link addresses (Browser::
// sharedWindow); further windows of the class are the popups that pages ask
// for, alike in all but that no link addresses them.
//
// The menu entries are QActions named as designed (ieShuqian, ieWLSQ,
// ieURL1..ieURL10, ieEdit, ieURL, step5, ieBack, ...), so tests find them by
// name. The browser control fills the client area below the menu bar.
class IE : public Form {
    Q_OBJECT
public:
    IE();

    QWebEngineView* IE1;
    Timer* Timer1; // 500 ms: the caption rule

    QMenuBar* MenuBar;
    QMenu* ieShuqianMenu;
    QAction* ieShuqian;
    QAction* ieWLSQ;
    QAction* step0;
    std::array<QAction*, 10> ieURL; // ieURL1 .. ieURL10
    QAction* step4;
    QAction* ieEdit;
    QAction* ieURL_;
    QAction* step5;
    QAction* ieBack;
    QAction* ieForward;
    QAction* step1;
    QAction* ieRefresh;
    QAction* ieStop;
    QAction* step2;
    QAction* ieHome;
    QAction* ieQiandao;
    QAction* step3;
    QAction* ieUpdate;
    QAction* ieAbout;

    // Navigates IE1 when the address may be opened (common/WebAddress.h);
    // any other address leaves the page as it was.
    void Navigate(const QString& address);
    // The current page's title and address, as the caption and the bookmark
    // editor take them.
    QString LocationName() const;
    QString LocationURL() const;

    // Fills the bookmark entries from name1..name10: a name that reads empty
    // hides its entry; it never shows one.
    void LoadBookmarkMenu();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void Timer1_Timer();
    void IE1_CommandStateChange();
    void ieWLSQ_Click();
    void ieURLn_Click(int n);
    void ieURL_Click();
};
