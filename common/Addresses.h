#pragma once

// The web addresses both programs open or write into their texts. They are
// fixed in the build: no file or option changes them. Every page lives on the
// community forum of the program's makers, except the microblog.
namespace Addresses {

// Home page of the community forum.
inline constexpr char ForumHomeAddress[] = "http://bbs.kvt2012.net/";
// The forum's board for the program.
inline constexpr char ProductBoardAddress[] = "http://bbs.kvt2012.net/forum-4-1.html";
// The program's thread with its releases and client updates.
inline constexpr char ProductThreadAddress[] = "http://bbs.kvt2012.net/thread-4-1-1.html";
// The makers' microblog page.
inline constexpr char MicroblogAddress[] = "http://t.kvt2012.net/yancheng";
// The forum's daily sign-in page.
inline constexpr char SignInPageAddress[] =
    "http://bbs.kvt2012.net/plugin.php?identifier=sign&module=sign&action=index&hid=1";
// The official download page of the database (also written into a new database's header).
inline constexpr char DownloadPageAddress[] = "http://bbs.kvt2012.net/thread-150-1-1.html";
// The page for sharing databases made by others.
inline constexpr char SharingPageAddress[] = "http://bbs.kvt2012.net/thread-239-1-1.html";

} // namespace Addresses
