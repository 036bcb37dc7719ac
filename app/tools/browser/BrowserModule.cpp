#include "app/tools/BrowserTools.h"
#include "app/tools/browser/BrowserSession.h"

namespace {

class Tools final : public BrowserTools {
public:
    void openInBrowser(const QString& address) override { Browser::openInBrowser(address); }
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
    return &tools();
}
