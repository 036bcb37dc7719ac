/*
 * Exports one function-local BrowserTools object; each call of the exported entry first points the
 * browser session's About and main-window hooks at that object's callbacks, then hands the object
 * out.
 */
#include "app/tools/BrowserTools.h"
#include "app/tools/browser/BrowserSession.h"
#include "app/tools/browser/NoticeWindow.h"

namespace {

class Tools final : public BrowserTools {
public:
    void openInBrowser(const QString& address) override { Browser::openInBrowser(address); }
    void showNotices() override { WZGG::showInstance(); }
    void endProgram() override { Browser::endProgram(); }
};

Tools& tools()
{
    static Tools instance;
    return instance;
}

} // namespace

extern "C" Q_DECL_EXPORT BrowserTools* kvtBrowserTools()
{
    Browser::setShowAbout([] {
        if (tools().showAbout)
            tools().showAbout();
    });
    // The callback is checked on each call rather than when the hook is set, so one given later
    // still takes effect, and an unset one yields nullptr.
    Browser::setMainWindow([]() -> Form* { return tools().mainWindow ? tools().mainWindow() : nullptr; });
    return &tools();
}
