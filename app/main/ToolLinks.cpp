/*
 * Builds the tool menu frame: six links in two columns with a grey line between them, each opening
 * a tool when clicked. The links share one look through LinkLook, and moving the pointer over the
 * frame's interior sets all six back to the regular look. Most clicks forward to ProgramLinks; the
 * selection tool starts a script from the program folder, and the browser link opens the last
 * address stored in the settings.
 */
#include "app/main/ToolLinks.h"

#include "app/ProgramLinks.h"
#include "app/main/LinkLooks.h"
#include "app/tools/XQzs.h"
#include "common/Addresses.h"
#include "common/Ini.h"
#include "common/SettingsFormat.h"
#include "forms/Colors.h"
#include "forms/Label.h"
#include "forms/LayoutTable.h"
#include "forms/Line.h"
#include "platform/Environment.h"

namespace {

// clang-format off
const LayoutTable PartLayout = {
    // Between the two columns.
    LayoutLine{"Line2", "Frame3", 1020, 330, 1020, 1240, Colors::rgb(192, 192, 192)},
    {"L_SJzs", "Frame3", 180, 350, 735, 180},  {"L_XQzs", "Frame3", 1180, 350, 735, 180},
    {"L_JNzs", "Frame3", 180, 690, 735, 180},  {"L_IE", "Frame3", 1180, 690, 735, 180},
    {"L_ZDzs", "Frame3", 180, 1030, 735, 180}, {"L_GG", "Frame3", 1180, 1030, 735, 180},
};
// clang-format on

} // namespace

const LayoutTable& ToolLinks::layout()
{
    return PartLayout;
}

ToolLinks::ToolLinks(QWidget* window) : MainPart(window, "Frame3", QStringLiteral("实用功能"))
{
    useLayout(layout());
    // The line first, so the links lie over it.
    add<Line>("Line2");
    L_SJzs = add<Label>("L_SJzs");
    L_SJzs->setCaption(QStringLiteral("升级助手"));
    L_XQzs = add<Label>("L_XQzs");
    L_XQzs->setCaption(QStringLiteral("选区助手"));
    L_JNzs = add<Label>("L_JNzs");
    L_JNzs->setCaption(QStringLiteral("技能助手"));
    L_IE = add<Label>("L_IE");
    L_IE->setCaption(QStringLiteral("网页浏览"));
    L_ZDzs = add<Label>("L_ZDzs");
    L_ZDzs->setCaption(QStringLiteral("组队助手"));
    L_GG = add<Label>("L_GG");
    L_GG->setCaption(QStringLiteral("霁原公告"));
    // Centred captions in auto-size labels; each label also gets the shared standard link look.
    for (Label* link : {L_SJzs, L_XQzs, L_JNzs, L_IE, L_ZDzs, L_GG}) {
        link->setAlignment(Qt::AlignHCenter);
        link->setAutoSize(true);
        LinkLook::standard().attach(link);
    }

    connect(this, &Control::MouseMove, this, &ToolLinks::Frame3_MouseMove);
    connect(L_SJzs, &Control::Click, this, &ToolLinks::L_SJzs_Click);
    connect(L_XQzs, &Control::Click, this, &ToolLinks::L_XQzs_Click);
    connect(L_JNzs, &Control::Click, this, &ToolLinks::L_JNzs_Click);
    connect(L_IE, &Control::Click, this, &ToolLinks::L_IE_Click);
    connect(L_ZDzs, &Control::Click, this, &ToolLinks::L_ZDzs_Click);
    connect(L_GG, &Control::Click, this, &ToolLinks::L_GG_Click);
}

void ToolLinks::Frame3_MouseMove()
{
    // The order differs from the constructor's; only the set of six matters here.
    for (Label* link : {L_SJzs, L_JNzs, L_XQzs, L_ZDzs, L_IE, L_GG})
        LinkLooks::Regular.applyTo(link);
}

void ToolLinks::L_SJzs_Click()
{
    // The tool windows themselves live behind ProgramLinks; this frame only forwards the click.
    ProgramLinks::current().ShowSJzs();
}

void ToolLinks::L_XQzs_Click()
{
    // By its absolute path in the program folder only: never looked up in the
    // current folder or the search path.
    XQzs::start(Environment::current().programFolder() + QStringLiteral("/KVTping.sh"),
                {QStringLiteral("4")});
}

void ToolLinks::L_JNzs_Click()
{
    ProgramLinks::current().ShowSkills();
}

void ToolLinks::L_IE_Click()
{
    // The settings file is read in its own scope, so its IniFile is gone before the browser is
    // opened.
    QString address;
    {
        const IniFile settings(SettingsFormat::settingsPath());
        address = ReadIni(settings, SettingsFormat::BrowserSection, SettingsFormat::LastAddressKey);
    }
    // With no stored address, the default is built from ProgramLinks' Roots.
    if (address.isEmpty())
        address = SettingsFormat::lastAddressDefault(ProgramLinks::current().Roots);
    ProgramLinks::current().OpenInBrowser(address);
}

void ToolLinks::L_ZDzs_Click()
{
    ProgramLinks::current().ShowZDzs();
}

void ToolLinks::L_GG_Click()
{
    ProgramLinks::current().ShowNotices();
}
