#pragma once

#include "app/tools/BrowserTools.h"

// The web windows of this process behind the seam of KVT2012's windows:
// KVTweb serves KVT2012's requests with it, and the web windows' tests and
// the screenshot program open the windows through it in their own process.
// One at a time: it points the windows' hooks (the About window, the main
// window) at its own while it lives.
class WebWindows final : public BrowserTools {
public:
    WebWindows();
    ~WebWindows() override;
    WebWindows(const WebWindows&) = delete;
    WebWindows& operator=(const WebWindows&) = delete;

    void openInBrowser(const QString& address) override;
    void showNotices() override;
    void endProgram() override;
};
