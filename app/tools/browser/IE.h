#pragma once

#include "common/SettingsFormat.h"
#include "forms/Form.h"

#include <QList>
#include <array>
#include <functional>

class IniFile;
class QAction;
class QMenu;
class QMenuBar;
class QWebEngineDownloadRequest;
class QWebEngineView;
class Timer;

namespace Browser {

// The browser window: a browser control under a menu bar of browser commands
// and ten local bookmarks kept in KVTconfig.ini (section wzi). The program
// keeps one shared window that every web link addresses (Browser::
// sharedWindow); further windows of the class are the popups that pages ask
// for, alike in all but that no link addresses them.
//
// The menu entries are QActions named as designed (ieShuqian, ieWLSQ,
// ieURL1..ieURL10, ieEdit, ieURL, step5, ieBack, ...), so tests find them by
// name. The browser control fills the client area below the menu bar.
//
// Boxes that belong to a window (its pages' dialogs, the save box of a
// download) hold only that window, and never its close: see RunOverWindow.
// Downloads of its pages are saved where the user chooses, and their
// progress follows the caption.
class IE : public Form {
    Q_OBJECT
public:
    IE();

    QWebEngineView* IE1; // the web view
    Timer* Timer1;       // 500 ms: the caption rule

    QMenuBar* MenuBar;    // the menu bar
    QMenu* ieShuqianMenu; // "★ 书签": the bookmarks menu (书签)
    QAction* ieShuqian;   // the bookmarks menu's entry in the menu bar
    QAction* ieWLSQ;      // "∷ 网络书签 ∷": the web bookmarks page (网络书签)
    QAction* step0;       // divider
    std::array<QAction*, SettingsFormat::BookmarkCount> ieURL; // ieURL1 .. ieURL10
    QAction* step4;                                            // divider
    QAction* ieEdit;    // "☆ 管理本地书签 ☆": the local bookmark editor Edit
    QAction* ieURL_;    // "访问 …": opens a typed address (ieURL holds the bookmarks)
    QAction* step5;     // divider
    QAction* ieBack;    // "← 后退"
    QAction* ieForward; // "→ 前进"
    QAction* step1;     // divider
    QAction* ieRefresh; // "○  刷新"
    QAction* ieStop;    // "●  停止"
    QAction* step2;     // divider
    QAction* ieHome;    // "☆ 主页": the forum's home page
    QAction* ieQiandao; // "※ 签到": the daily check-in (签到)
    QAction* step3;     // divider
    QAction* ieUpdate;  // "√ 更新": the forum's release thread
    QAction* ieAbout;   // "＠ 关于": the About window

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

    // The bookmarks' names as their entries show them: each read back, and
    // read again when it is not empty (the read of an empty one removes its
    // key).
    using BookmarkNames = std::array<QString, SettingsFormat::BookmarkCount>;
    static BookmarkNames ReadBookmarkNames(const IniFile& settings);
    // Whether an entry with a name is shown (the bookmark editor's apply), or
    // keeps whether it shows (the load, which never shows one).
    enum class NamedEntries { Shown, LeftAsTheyAre };
    // Captions each bookmark entry with its name; an entry whose name is
    // empty is hidden.
    void ShowBookmarkNames(const BookmarkNames& names, NamedEntries named);

    // A window that a page's new-window request opened (a popup). Only such a
    // window may be closed by its page (window.close()): the shared window is
    // the program's, which its links address.
    bool OpenedByPage = false;

    // Runs a box that belongs to this window: while it is up, the page and
    // the menus take no input, yet this window (like every other) can still
    // be closed, and its close rejects the box. The box runs a loop of its
    // own inside the call; the window outlives that loop, however it was
    // closed meanwhile, since a page's dialog runs inside the engine's call
    // on that very page.
    void RunOverWindow(const std::function<void()>& box);

    // A download that a page of this window asked for: the save box starts
    // in the user's download folder with the server's file name, and only a
    // path that the user chose is written (Browser::acceptDownload); a cancel,
    // or the window's close while the box is up, drops the download. A
    // chosen place where no file can be made fails the download at once.
    void OfferDownload(QWebEngineDownloadRequest* request);
    // Shows the progress of an accepted download of this window's pages.
    void FollowDownload(QWebEngineDownloadRequest* request);
    // The downloads of this window still running, as the caption shows them:
    // "下载“a.zip”：45%" (or the bytes so far when the size is unknown),
    // "下载 2 个文件：45%"; empty when none runs. A download that ended
    // (told by its box) is not among them.
    QString DownloadProgress() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    int m_boxesUp = 0;
    QList<quint32> m_downloads; // by number, as Browser::Downloads has them

    void Timer1_Timer();
    void IE1_CommandStateChange();
    void ieWLSQ_Click();
    void ieURLn_Click(int n);
    void ieURL_Click();
};

} // namespace Browser
