#include "app/Main.h"

#include "app/Program.h"
#include "app/tools/XQzs.h"
#include "common/Addresses.h"
#include "common/Ini.h"
#include "common/SettingsFormat.h"
#include "platform/Environment.h"

// The tool-menu links of Main that open the browser, the notice window and the
// latency test, and the details link of Frame1.

void Main::connectToolHandlers()
{
    connect(L_IE, &Control::Click, this, &Main::L_IE_Click);
    connect(L_XQzs, &Control::Click, this, &Main::L_XQzs_Click);
    connect(L_GG, &Control::Click, this, &Main::L_GG_Click);
    connect(Label_XXZL, &Control::Click, this, &Main::Label_XXZL_Click);
}

void Main::L_IE_Click()
{
    QString address;
    {
        const IniPathScope settings(SettingsFormat::settingsPath());
        address = ReadIni(SettingsFormat::BrowserSection, SettingsFormat::LastAddressKey);
    }
    if (address.isEmpty())
        address = Addresses::ForumPage("");
    ProgramLinks::current().OpenInBrowser(address);
}

void Main::L_GG_Click()
{
    ProgramLinks::current().ShowNotices();
}

void Main::Label_XXZL_Click()
{
    // The default stays in RecordLink for the loaded record, so a share text
    // made later carries it too.
    if (RecordLink.isEmpty())
        RecordLink = Addresses::ForumPage(Addresses::BoardPath);
    ProgramLinks::current().OpenInBrowser(RecordLink);
}

void Main::L_XQzs_Click()
{
    // By its absolute path in the program folder only: never looked up in the
    // current folder or the search path.
    XQzs::start(Environment::current().programFolder() + QStringLiteral("/KVTping.sh"),
                {QStringLiteral("4")});
}
