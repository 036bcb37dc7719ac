#pragma once

#include "common/Addresses.h"

#include <QString>
#include <functional>

class QWebEngineDownloadRequest;
class QWebEngineNewWindowRequest;
class QWebEnginePage;
class QObject;
class QWebEngineProfile;

// What the web windows share: the one persistent web profile, the shared
// browser window that every opener addresses, the program's one bookmark
// editor, and the end of them all. A further window with web views of its
// own (the notice window) reaches the same profile and the shared window
// through here.
namespace Browser {

class Downloads;
class Edit;
class IE;

// The persistent profile of every web view: cookies and cache in the folder
// KVTbrowser/ of the program folder, so logins survive a restart. Made on
// first use.
QWebEngineProfile* profile();

// The shared browser window, created and loaded (not shown) when there is
// none, as every use of the shared reference does.
IE* sharedWindow();
// The shared browser window when there is one, else nullptr.
IE* existingSharedWindow();
// A browser window's close forgets it when it is the shared one.
void forgetSharedWindow(const IE* window);

// OpenInBrowser: the shared window, shown modeless with no owner, then
// navigated to the address (when the address may be opened).
void openInBrowser(const QString& address);

// A new browser window for a page's new-window request: loaded and shown.
IE* openPopupWindow();

// Every download of the pages: the browser window of the page that asked
// (another window's page hands it to the shared browser window) offers it to
// the user (IE::OfferDownload). A download that the engine asks for again
// after a break comes under its number and goes on, unasked, where the user
// chose (Downloads).
void offerDownload(QWebEngineDownloadRequest* request);
// Starts a download that the user chose to save at the path. When it ends, a
// message box says where the file is, or that it failed, whether or not its
// window is still open.
void acceptDownload(QWebEngineDownloadRequest* request, const QString& path);
// The downloads of the profile, made with it.
Downloads* downloads();

// A window with web views of its own hands a page's new-window requests to
// the shared browser window with this: the requested address opens there,
// after the pages it showed, and the window is shown; the page that asked
// gets no window of its own.
void routeNewWindowsToShared(QWebEnginePage* page);

// The bookmark editor: shown modeless, created and loaded on the first
// showing; closed without saving by a browser window's close.
void showBookmarkEditor();
void closeBookmarkEditor();

// The roots of the forum's and the game's pages that the web windows open:
// as built, until the program that started KVTweb hands over its own.
const Addresses::WebRoots& roots();
void setRoots(Addresses::WebRoots roots);

// The About window in its documentation view, through the program's hook.
void setShowAbout(std::function<void()> show);
void showAbout();

// The program's main window minimised, and given back its normal state,
// through the program's hooks: the main window may live in another process.
void setMainWindowHooks(std::function<void()> minimise, std::function<void()> restore);
void minimiseMainWindow();
void restoreMainWindow();

// Every web window (web views in it) registers here when it is made, so the
// end of the program can delete it before the profile.
void addWebWindow(QObject* window);
// Deletes every web window still there, then the profile.
void endProgram();

} // namespace Browser
