#pragma once

#include "kit/KitExport.h"

#include <QString>

// The community forum's host. Builds for another forum set it at configure
// time (-DKVT_FORUM_HOST=...); every forum address below follows it.
#ifndef KVT_FORUM_HOST
#define KVT_FORUM_HOST "bbs.kvt2012.net"
#endif
// The game's web host, which serves the notice window's two pages
// (-DKVT_GAME_HOST=...).
#ifndef KVT_GAME_HOST
#define KVT_GAME_HOST "www.xiaoming-game.net"
#endif

// The web addresses both programs open or write into their texts. They are
// fixed in the build: no file or option changes them. Every page lives on the
// community forum of the program's makers, except the microblog and the
// game's notice pages.
namespace Addresses {

// Home page of the community forum.
inline constexpr char ForumHomeAddress[] = "http://" KVT_FORUM_HOST "/";
// The forum's board for the program.
inline constexpr char ProductBoardAddress[] = "http://" KVT_FORUM_HOST "/forum-4-1.html";
// The program's thread with its releases and client updates.
inline constexpr char ProductThreadAddress[] = "http://" KVT_FORUM_HOST "/thread-4-1-1.html";
// The makers' microblog page.
inline constexpr char MicroblogAddress[] = "http://t.kvt2012.net/yancheng";
// The official download page of the database (also written into a new database's header).
inline constexpr char DownloadPageAddress[] = "http://" KVT_FORUM_HOST "/thread-150-1-1.html";
// The page for sharing databases made by others.
inline constexpr char SharingPageAddress[] = "http://" KVT_FORUM_HOST "/thread-239-1-1.html";

// Paths on the forum host of the pages that the built-in browser opens.
inline constexpr char BoardPath[] = "forum-4-1.html";
inline constexpr char SignInPath[] = "plugin.php?identifier=get_money&module=money&action=money_get&hid=5";
inline constexpr char ReleaseThreadPath[] = "thread-4-1-1.html";
inline constexpr char NetworkBookmarksPath[] = "thread-163-1-1.html";
inline constexpr char ChatGroupThreadPath[] = "thread-198-1-1.html";

// The game's home page, whose two pages the notice window shows: a narrow
// title strip and the list of notices.
inline constexpr char GameHomeAddress[] = "http://" KVT_GAME_HOST "/";
inline constexpr char NoticeTitlePath[] = "notice/title.html";
inline constexpr char NoticeListPath[] = "notice/list.html";

// The roots of the pages the built-in browser opens: the forum's and the
// game's home pages as built. Whoever opens those pages owns one (KVT2012's
// ProgramLinks, and KVTweb's browser session, which KVT2012 hands its own);
// a test points its roots at a server of its own, since no test may need the
// internet. Texts shown to the user and written to files keep the constants
// above.
struct KVT_KIT_EXPORT WebRoots {
    QString forum = QString::fromLatin1(ForumHomeAddress);
    QString game = QString::fromLatin1(GameHomeAddress);

    // A page of the forum: the root followed by the path (forumPage("") is
    // the home page).
    QString forumPage(const char* path) const;
    // A page of the game's host, as forumPage is of the forum's.
    QString gamePage(const char* path) const;
};

} // namespace Addresses
