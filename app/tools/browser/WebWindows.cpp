#include "app/tools/browser/WebWindows.h"

#include "app/tools/browser/BrowserSession.h"
#include "app/tools/browser/WZGG.h"

WebWindows::WebWindows()
{
    // Through this object's hooks as they stand at each call: the program
    // may set them after this.
    Browser::setShowAbout([this] {
        if (showAbout)
            showAbout();
    });
    Browser::setMainWindowHooks(
        [this] {
            if (minimiseMainWindow)
                minimiseMainWindow();
        },
        [this] {
            if (restoreMainWindow)
                restoreMainWindow();
        });
}

WebWindows::~WebWindows()
{
    Browser::setShowAbout({});
    Browser::setMainWindowHooks({}, {});
}

void WebWindows::openInBrowser(const QString& address)
{
    Browser::openInBrowser(address);
}

void WebWindows::showNotices()
{
    Browser::WZGG::showInstance();
}

void WebWindows::endProgram()
{
    Browser::endProgram();
}
