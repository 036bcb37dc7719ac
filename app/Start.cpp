#include "app/Start.h"

#include "app/About.h"
#include "app/ProgramLinks.h"
#include "app/ProgramResources.h"
#include "app/core/Numbers.h"
#include "common/Addresses.h"
#include "common/Ini.h"
#include "common/SettingsFormat.h"
#include "database/DatabaseFormat.h"
#include "forms/Colors.h"
#include "forms/Dialogs.h"
#include "forms/Label.h"
#include "forms/LayoutTable.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "platform/DesktopShortcut.h"
#include "platform/Environment.h"

#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>

namespace {

const QColor LinkRed = Colors::rgb(255, 0, 0);
const QColor LinkBlue = Colors::rgb(0, 0, 255);

const LayoutTable WindowLayout = {
    {"Qiandao", "", 1200, 705, 735, 180},
    LayoutTimer{"Timer1", 1, true},  // fade-in step
    LayoutTimer{"Timer2", 1, false}, // fade-out step
};

} // namespace

Start::Start()
{
    setObjectName(QStringLiteral("Start"));
    setCaption(QStringLiteral("KVT2012 启动中"));
    setBorderStyle(BorderStyle::None);
    setShowInTaskbar(false);
    // 15 twips taller than designed (930): the link at the foot takes a
    // line of the window font, whose last row would pass the edge.
    setClientSizeTwips(1965, 945);
    setBackColor(Colors::rgb(0, 192, 192));
    setPicture(ProgramResources::splashPicture());
    setWindowIcon(ProgramResources::programIcon());

    useLayout(WindowLayout);
    Qiandao = add<Label>("Qiandao");
    Qiandao->setCaption(QStringLiteral("立马签到"));
    Qiandao->setForeColor(LinkRed);
    Qiandao->setAlignment(Qt::AlignHCenter);
    Qiandao->setAutoSize(true);
    Timer1 = add<Timer>("Timer1");
    Timer2 = add<Timer>("Timer2");
    applyLayout();

    connect(Timer1, &Timer::Elapsed, this, &Start::Timer1_Timer);
    connect(Timer2, &Timer::Elapsed, this, &Start::Timer2_Timer);
    connect(this, &Control::MouseMove, this, &Start::Form_MouseMove);
    connect(Qiandao, &Control::MouseMove, this, &Start::Qiandao_MouseMove);
    connect(Qiandao, &Control::Click, this, &Start::Qiandao_Click);
}

void Start::Form_Load()
{
    setKeepOnTop(true);
    FadeAlpha = 0;
    setFadeAlpha(FadeAlpha);
}

void Start::Form_Unload(bool& cancel)
{
    Q_UNUSED(cancel); // the close is never refused
    // Closed before the fade ended, the splash must not come back to run the
    // checks from a timer step still due before its deletion.
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    ProgramLinks::current().ShowMain();
}

void Start::Timer1_Timer()
{
    FadeAlpha += 1;
    setFadeAlpha(FadeAlpha);
    if (FadeAlpha >= 255) {
        Timer1->setEnabled(false);
        Timer2->setEnabled(true);
    }
}

void Start::Timer2_Timer()
{
    FadeAlpha -= 1;
    setFadeAlpha(FadeAlpha);
    if (FadeAlpha <= 10) {
        Timer2->setEnabled(false);
        // The checks' message boxes run the event loop: the splash may be
        // closed (and deleted) while one is open.
        QPointer<Start> self(this);
        RunStartupChecks();
        if (self)
            unload();
    }
}

void Start::Form_MouseMove()
{
    Qiandao->setFontUnderline(false);
    Qiandao->setForeColor(LinkRed);
    FadeAlpha = 250;
}

void Start::Qiandao_MouseMove()
{
    Qiandao->setFontUnderline(true);
    Qiandao->setForeColor(LinkBlue);
    FadeAlpha = 250;
}

void Start::Qiandao_Click()
{
    ProgramLinks::current().OpenInBrowser(ProgramLinks::current().Roots.forumPage(Addresses::SignInPath));
}

namespace {

// The start-up checks skip a step that fails and run the next one. A settings
// file that cannot be written (a read-only program folder) reads back empty,
// and every start then takes the path of a first start of a new version; the
// write's result has nothing to change there.
void WriteSkippingFailure(const IniFile& settings, const QString& section, const QString& key,
                          const QString& value)
{
    [[maybe_unused]] const IniResult skippedWhenRefused = WriteIni(settings, section, key, value);
}

} // namespace

void Start::RunStartupChecks()
{
    const QString folder = Environment::current().programFolder();

    if (!QFileInfo(DatabaseFormat::databasePath()).isFile()) {
        MsgStyle style;
        style.buttons = MsgButtons::Ok;
        style.icon = MsgIcon::Exclamation;
        Dialogs::current().message(QStringLiteral("软件目录下缺失数据库文件“KVTdata.dat”！请检查！\r\n"
                                                  "★特别提示：请勿直接在WinRAR里运行本程序！"),
                                   style, QStringLiteral("砚澄将无法正常运行啦："));
    }

    const QString& section = SettingsFormat::ProgramSection;
    const QString& key = SettingsFormat::VersionKey;
    const IniFile settings(SettingsFormat::settingsPath());
    if (!QFileInfo::exists(settings.path()))
        WriteSkippingFailure(settings, section, key, SettingsFormat::FirstVersion);
    if (ReadIni(settings, section, key).isEmpty())
        WriteSkippingFailure(settings, section, key, SettingsFormat::FirstVersion);

    // Both read as the number at the start of the text: a stored 2.50 is
    // this version 2.5, and a text that is no number counts as 0.
    if (LenientNumber(VersionText) > LenientNumber(ReadIni(settings, section, key))) {
        WriteSkippingFailure(settings, section, key, VersionText);
        About::showUpdateNotes();
        MsgStyle style;
        style.buttons = MsgButtons::YesNo;
        style.icon = MsgIcon::Question;
        if (Dialogs::current().message(QStringLiteral("是否在桌面创建“砚澄”快捷方式？"), style,
                                       QStringLiteral("首次使用砚澄提示：")) == MsgResult::Yes)
            CreateDesktopShortcut();
    }
}

void Start::CreateDesktopShortcut()
{
    const QString folder = Environment::current().programFolder();
    const QString icon = folder + QLatin1Char('/') + ProgramResources::IconFileName;
    // The build puts the icon beside the program; a copy of the program
    // without it gets one from the program itself.
    if (!QFileInfo::exists(icon)) {
        QSaveFile file(icon);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(ProgramResources::programIconPng());
            file.commit();
        }
    }

    DesktopShortcut shortcut;
    shortcut.name = QStringLiteral("砚澄");
    shortcut.program = folder + QStringLiteral("/KVT2012");
    shortcut.workingFolder = folder;
    shortcut.iconPath = icon;
    shortcut.description = QStringLiteral("霄溟砚澄2012版\r\n") + QLatin1String(Addresses::ForumHomeAddress);
    // A launcher that cannot be written is the procedure's last step failing:
    // as every failing step of the start-up checks, it is skipped without a
    // word and start-up goes on.
    [[maybe_unused]] const bool skippedWhenRefused = shortcut.save(DesktopShortcut::desktopFolder());
}
