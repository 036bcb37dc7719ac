/*
 * Builds the borderless notes window from one twip layout table, fills its labels and read-only
 * text box, and wires their events. The single program-wide window comes from instance(), which
 * the two show functions share. showDocumentation first changes three captions. On load the window
 * is made topmost and fully transparent, placed near the lower-right corner of the primary screen,
 * and given its version line; Timer1 then raises its opacity step by step. Either close label
 * switches to Timer2, which lowers the opacity and unloads the window at the end. Mouse moves
 * light up the close label or the button frame, and a move over the window itself resets both.
 */
#include "app/About.h"

#include "app/ProgramLinks.h"
#include "app/ProgramResources.h"
#include "common/Addresses.h"
#include "common/Ini.h"
#include "database/DatabaseFormat.h"
#include "forms/Colors.h"
#include "forms/FormStyle.h"
#include "forms/Label.h"
#include "forms/LayoutTable.h"
#include "forms/Line.h"
#include "forms/SingleWindow.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "platform/Environment.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>

namespace {

// The window's back colour, also the close label's resting background, which Form_MouseMove puts
// back.
const QColor WindowColour = Colors::rgb(108, 193, 255);
// The classic system colour of an active window's border, which the close
// label takes as its background under the pointer.
const QColor ActiveBorderColour = Colors::rgb(180, 180, 180);
const QString ContactAddress = QStringLiteral("yancheng@kvt2012.net");

// Holds the one window; instance() asks it for a loaded window and gets a new one after an unload.
SingleWindow<About> programInstance;

const QColor White = Colors::rgb(255, 255, 255);
const QColor Black = Colors::rgb(0, 0, 0);
const QColor Shadow = Colors::rgb(64, 64, 64);

// The lines come first, so the labels are drawn over them: Line1 to Line4
// are the button frame around "已 阅", Line5 to Line8 the window's edge.
// clang-format off
const LayoutTable WindowLayout = {
    LayoutLine{"Line1", "", 4220, 3240, 4920, 3240, White},
    LayoutLine{"Line3", "", 4220, 3240, 4220, 3545, White},
    LayoutLine{"Line2", "", 4220, 3540, 4920, 3540, Black},
    LayoutLine{"Line4", "", 4920, 3255, 4920, 3555, Black},
    LayoutLine{"Line6", "", 0,    0,    5040, 0,    White},
    LayoutLine{"Line5", "", 0,    0,    0,    3720, White},
    LayoutLine{"Line7", "", 5030, 10,   5030, 3660, Shadow},
    LayoutLine{"Line8", "", 10,   3650, 5040, 3650, Shadow},
    {"Label1",  "", 120,  150,  975,  180},
    {"Label8",  "", 1120, 150,  720,  180},
    {"Guanbi",  "", 4665, 100,  285,  240},
    {"Text1",   "", 120,  480,  4815, 2655},
    {"Label6",  "", 120,  3300, 900,  180},
    {"Label3",  "", 1220, 3300, 900,  180},
    {"Label2",  "", 2320, 3300, 720,  180},
    {"Label4",  "", 3240, 3300, 720,  180},
    {"Queding", "", 4330, 3300, 510,  180},
    LayoutTimer{"Timer1", 1, true},  // fade-in step
    LayoutTimer{"Timer2", 1, false}, // fade-out step
};
// clang-format on

} // namespace

About::About()
{
    setObjectName(QStringLiteral("About"));
    setCaption(QStringLiteral("更新提示 - KVT2012"));
    setBorderStyle(BorderStyle::None);
    setClientSizeTwips(5040, 3660);
    setBackColor(WindowColour);
    setWindowIcon(ProgramResources::programIcon());

    // The table must be in use before the first add, so each control finds its row by name.
    useLayout(WindowLayout);
    Line1 = add<Line>("Line1");
    Line3 = add<Line>("Line3");
    Line2 = add<Line>("Line2");
    Line4 = add<Line>("Line4");
    // The button frame stays hidden until the pointer is over Queding.
    for (Line* line : {Line1, Line2, Line3, Line4})
        line->setVisible(false);
    Line6 = add<Line>("Line6");
    Line5 = add<Line>("Line5");
    Line7 = add<Line>("Line7");
    Line8 = add<Line>("Line8");

    Label1 = add<Label>("Label1");
    Label1->setCaption(QStringLiteral("本次更新："));
    Label1->setForeColor(Colors::rgb(0, 64, 0));
    Label1->setFontBold(true);
    Label8 = add<Label>("Label8");
    Label8->setCaption(QStringLiteral("版本信息"));
    Label8->setForeColor(Colors::rgb(255, 0, 0));

    Guanbi = add<Label>("Guanbi");
    Guanbi->setCaption(QStringLiteral("×"));
    Guanbi->setForeColor(Colors::rgb(192, 255, 255));
    Guanbi->setAlignment(Qt::AlignHCenter);
    Guanbi->setFontSize(12);
    Guanbi->setFontBold(true);
    Guanbi->setBackColor(WindowColour);

    Text1 = add<QPlainTextEdit>("Text1");
    Text1->setFont(FormStyle::font());
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Base, Colors::rgb(204, 232, 207));
    palette.setColor(QPalette::Text, Colors::rgb(0, 0, 0));
    Text1->setPalette(palette);
    // A pointer over the text box is its own: it neither resets the close
    // label nor hides the button frame, as a move over the window would.
    Text1->viewport()->setMouseTracking(true);
    Text1->setPlainText(notesText());

    Label6 = add<Label>("Label6");
    Label6->setCaption(QStringLiteral("更新客户端"));
    Label6->setForeColor(Colors::rgb(0, 64, 64));
    Label3 = add<Label>("Label3");
    Label3->setCaption(QStringLiteral("维护数据库"));
    Label3->setForeColor(Colors::rgb(0, 0, 255));
    Label2 = add<Label>("Label2");
    Label2->setCaption(QStringLiteral("产品论坛"));
    Label2->setForeColor(Colors::rgb(192, 64, 0));
    Label4 = add<Label>("Label4");
    Label4->setCaption(QStringLiteral("收听微博"));
    Label4->setForeColor(Colors::rgb(255, 0, 0));
    for (Label* link : {Label6, Label3, Label2, Label4})
        link->setFontUnderline(true);
    Label4->setToolTip(QStringLiteral("联系我们：") + ContactAddress);
    Queding = add<Label>("Queding");
    Queding->setCaption(QStringLiteral("已 阅"));
    Queding->setForeColor(Colors::rgb(0, 64, 0));
    Queding->setAlignment(Qt::AlignHCenter);
    Queding->setFontBold(true);

    Timer1 = add<Timer>("Timer1");
    Timer2 = add<Timer>("Timer2");
    // The labels are as wide as their captions.
    for (Label* label : {Label1, Label8, Guanbi, Label6, Label3, Label2, Label4, Queding})
        label->setAutoSize(true);
    applyLayout();

    // Events are connected last, after every control exists and is laid out.
    connect(Timer1, &Timer::Elapsed, this, &About::Timer1_Timer);
    connect(Timer2, &Timer::Elapsed, this, &About::Timer2_Timer);
    connect(Queding, &Control::Click, this, &About::Queding_Click);
    connect(Guanbi, &Control::Click, this, &About::Guanbi_Click);
    connect(Guanbi, &Control::MouseMove, this, &About::Guanbi_MouseMove);
    connect(Queding, &Control::MouseMove, this, &About::Queding_MouseMove);
    connect(this, &Control::MouseMove, this, &About::Form_MouseMove);
    connect(Label2, &Control::Click, this, &About::Label2_Click);
    connect(Label3, &Control::Click, this, &About::Label3_Click);
    connect(Label4, &Control::Click, this, &About::Label4_Click);
    connect(Label6, &Control::Click, this, &About::Label6_Click);
}

About* About::instance()
{
    // A window that was unloaded is only waiting to be deleted: the next
    // showing loads a new one (new place, new version line, new fade-in).
    return programInstance.load();
}

void About::showUpdateNotes()
{
    About* about = instance();
    about->show();
    about->raise();
}

// The instance is reused while loaded, so these captions stay for later showUpdateNotes calls
// until the window is unloaded and a new one is made.
void About::showDocumentation()
{
    About* about = instance();
    about->Label1->setCaption(QStringLiteral("说明文档："));
    about->Queding->setCaption(QStringLiteral("确 定"));
    about->setCaption(QStringLiteral("关于 - KVT2012"));
    about->show();
    about->raise();
    // Only this entry activates the window; the update notes are shown and raised without taking
    // focus.
    about->activateWindow();
}

void About::installProgramHooks(ProgramLinks& links)
{
    links.ShowAbout = &About::showDocumentation;
}

// For example, version "2.5" and date "2012-06-18" give "(主程序版本V2.5 数据库日期2012-06-18)".
QString About::versionLine(const QString& version, const QString& databaseDate)
{
    return QStringLiteral("(主程序版本V") + version + QStringLiteral(" 数据库日期") + databaseDate +
           QStringLiteral(")");
}

QString About::notesText()
{
    const QString rule = QStringLiteral("_______________________________________");
    const QStringList lines = {
        QStringLiteral("2012-06-18 → V2.5"),
        QStringLiteral("1. 新增“能力对比”：五套能力并排对比并自动保存；"),
        QStringLiteral("2. 新增“组队助手”：六名玩家随机分成两队；"),
        QStringLiteral("3. 新增“升级助手”：算出升到50级的经验和天数；"),
        QStringLiteral("4. 加入发型、装饰和队友加成，同一能力只加一个角；"),
        QStringLiteral("5. 修正部分角色设定身高后能力值有误的问题。"),
        rule,
        QStringLiteral("砚澄（KVT2012）是《霄溟》角色能力计算器，主要功能："),
        QStringLiteral("1. 基础能力：按职业、等级、身高、训练和VIP计算；"),
        QStringLiteral("2. 附加能力：服装、加强包、发型、装饰和队友加成；"),
        QStringLiteral("3. 分享对比：复制能力分享文字，五套能力并排对比；"),
        QStringLiteral("4. 实用助手：升级、技能、组队、选区助手和公告；"),
        QStringLiteral("5. 网页浏览：内置浏览器，带十个本地书签。"),
        rule,
        QStringLiteral("关于砚澄："),
        QStringLiteral("制作：砚澄制作组"),
        QStringLiteral("联系邮箱：") + ContactAddress,
        QStringLiteral("社区论坛：") + QLatin1String(Addresses::ForumHomeAddress),
        QStringLiteral("产品版块：") + QLatin1String(Addresses::ProductBoardAddress),
        QStringLiteral("官方微博：") + QLatin1String(Addresses::MicroblogAddress),
    };
    // Lines are joined with single newlines, with none after the last line.
    return lines.join(QLatin1Char('\n'));
}

// Opacity starts at 0 so the window appears from nothing, and FadeAlpha starts at 10, so Timer1's
// first tick shows 12. That is the same level at which Timer2 ends a fade-out.
void About::Form_Load()
{
    setKeepOnTop(true);
    setFadeAlpha(0);
    FadeAlpha = 10;

    // 210 twips from the right edge of the screen, 610 above its bottom edge.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // The screen's right edge in twips, less the window's outer width and a 210-twip margin,
        // gives the left edge.
        const int left = Twips::fromPixels(area.x() + area.width()) - outerWidthTwips() - 210;
        const int top = Twips::fromPixels(area.y() + area.height()) - outerHeightTwips() - 610;
        moveTwips(left, top);
    }

    const IniFile database(DatabaseFormat::databasePath());
    const QString date = ReadIni(database, DatabaseFormat::InfoSection, DatabaseFormat::InfoDateKey);
    Label8->setCaption(versionLine(VersionText, date));
}

void About::Timer1_Timer()
{
    // From 10 in steps of 2, the fade-in stops at 232 after 111 ticks.
    FadeAlpha += 2;
    setFadeAlpha(FadeAlpha);
    if (FadeAlpha >= 232)
        Timer1->setEnabled(false);
}

void About::Timer2_Timer()
{
    // From a full 232, 110 ticks reach 12. A fade-out started early goes down from wherever the
    // fade-in had got to.
    FadeAlpha -= 2;
    setFadeAlpha(FadeAlpha);
    // A close before the first fade-in tick starts from 10: the first step gives 8, and the window
    // unloads at once.
    if (FadeAlpha <= 12) {
        Timer2->setEnabled(false);
        unload();
    }
}

void About::StartFadeOut()
{
    // Timer1 is stopped first so the two steps never pull FadeAlpha both ways at once.
    Timer1->setEnabled(false);
    Timer2->setEnabled(true);
}

void About::Queding_Click()
{
    StartFadeOut();
}

void About::Guanbi_Click()
{
    StartFadeOut();
}

void About::ShowButtonFrame(bool shown)
{
    for (Line* line : {Line1, Line2, Line3, Line4})
        line->setVisible(shown);
}

void About::Guanbi_MouseMove()
{
    // The highlight stays until a move over the window's own area resets it in Form_MouseMove.
    Guanbi->setForeColor(Colors::rgb(255, 0, 0));
    Guanbi->setBackColor(ActiveBorderColour);
}

void About::Queding_MouseMove()
{
    ShowButtonFrame(true);
}

void About::Form_MouseMove()
{
    Guanbi->setForeColor(Colors::rgb(255, 255, 255));
    Guanbi->setBackColor(WindowColour);
    // Moves over the window's bare area undo both hover looks.
    ShowButtonFrame(false);
}

void About::Label2_Click()
{
    Environment::current().openUrl(QUrl(QLatin1String(Addresses::ProductBoardAddress)));
}

void About::Label6_Click()
{
    Environment::current().openUrl(QUrl(QLatin1String(Addresses::ProductThreadAddress)));
}

void About::Label4_Click()
{
    Environment::current().openUrl(QUrl(QLatin1String(Addresses::MicroblogAddress)));
}

// The database editor beside the program, by its absolute path only, so no
// other program of that name is ever started in its place.
void About::Label3_Click()
{
    const QString editor = Environment::current().programFolder() + QStringLiteral("/KVTdata");
    // If the editor does not start, the main window is left as it is.
    if (!Environment::current().startProgram(editor, {}))
        return;
    // The state bits are combined, so a maximized main window is minimized without losing that
    // flag. There is nothing to minimize when no main window is loaded.
    if (Form* main = ProgramLinks::current().MainWindow())
        main->setWindowState(main->windowState() | Qt::WindowMinimized);
}
