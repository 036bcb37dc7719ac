#include "app/About.h"
#include "app/ProgramLinks.h"
#include "app/Start.h"
#include "app/XsTx.h"
#include "app/compare/Nldb.h"
#include "app/main/Main.h"
#include "app/tools/JNzs.h"
#include "app/tools/SJzs.h"
#include "app/tools/WebProgram.h"
#include "app/tools/ZDzs.h"
#include "app/tools/browser/BrowserSession.h"
#include "app/tools/browser/WebWindows.h"
#include "common/Addresses.h"
#include "dbtool/KVT_data.h"
#include "forms/CommandButton.h"
#include "forms/Dialogs.h"
#include "forms/DropDownList.h"
#include "forms/EditableCombo.h"
#include "forms/FormRegistry.h"
#include "forms/FormStyle.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/OffscreenWarnings.h"
#include "tests/support/Pointer.h"
#include "tests/support/WebServer.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

#include <cstdio>
#include <stdexcept>

// Draws the windows of both programs to PNG files in the folder given, to
// look at after a change:
//
//     kvt_screenshots /tmp/kvt-windows
//
// Every window runs over a copy of the example database in a temporary
// program folder, on a fixed date, with the form kit's timers ticked by hand:
// the same tree draws the same pictures. A message box is printed and
// answered OK, so a picture never waits for a user.

namespace {

const QString Examples = QStringLiteral(KVT_EXAMPLES_DIR);

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const QString& what)
{
    throw Failure(what.toStdString());
}

// Prints each box and answers OK (or Cancel for an input box).
class PrintedDialogs final : public Dialogs {
public:
    PrintedDialogs() { Dialogs::install(this); }
    ~PrintedDialogs() override { Dialogs::install(nullptr); }
    PrintedDialogs(const PrintedDialogs&) = delete;
    PrintedDialogs& operator=(const PrintedDialogs&) = delete;

    MsgResult message(const QString& text, const MsgStyle&, const QString& title) override
    {
        std::fprintf(stderr, "message box \"%s\": %s\n", qPrintable(title), qPrintable(text));
        return MsgResult::Ok;
    }
    std::optional<QString> input(const QString& prompt, const QString& title, const QString&) override
    {
        std::fprintf(stderr, "input box \"%s\": %s\n", qPrintable(title), qPrintable(prompt));
        return std::nullopt;
    }
    void beep() override {}
};

// A program folder with the example database, its portraits and settings
// that say the program has run before (no first-start question).
class ExampleFolder {
public:
    ExampleFolder() : m_env(QDate(2012, 10, 20))
    {
        copy(QStringLiteral("KVTdata.dat"));
        QDir().mkpath(m_env.folder().filePath(QStringLiteral("KVTimages")));
        const QDir portraits(Examples + QStringLiteral("/KVTimages"));
        for (const QString& name : portraits.entryList(QDir::Files))
            copy(QStringLiteral("KVTimages/") + name);
        if (!m_env.folder().writeGbk(QStringLiteral("KVTconfig.ini"),
                                     {QStringLiteral("[kvt]"), QStringLiteral("fver=2.5")}))
            fail(QStringLiteral("cannot write the settings file"));
    }
    ~ExampleFolder()
    {
        FormRegistry::unloadAll();
        // A second round for the windows that go when another is deleted
        // (Main's portrait window).
        for (int round = 0; round < 2; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ExampleFolder(const ExampleFolder&) = delete;
    ExampleFolder& operator=(const ExampleFolder&) = delete;

private:
    void copy(const QString& name)
    {
        const QString target = m_env.folder().filePath(name);
        if (!QFile::copy(Examples + u'/' + name, target) ||
            !QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            fail(QStringLiteral("cannot copy %1 from %2").arg(name, Examples));
    }

    FakeEnvironment m_env;
    PrintedDialogs m_dialogs;
};

class Pictures {
public:
    explicit Pictures(QString folder) : m_folder(std::move(folder)) {}

    void save(const QImage& image, const QString& name) const
    {
        const QString path = QDir(m_folder).filePath(name);
        if (!image.save(path))
            fail(QStringLiteral("cannot write %1").arg(path));
        std::printf("%s\n", qPrintable(path));
    }
    void save(QWidget* window, const QString& name) const { save(window->grab().toImage(), name); }

private:
    QString m_folder;
};

void show(QWidget* window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        fail(QStringLiteral("%1 was not shown").arg(window->objectName()));
}

void runOut(Timer* timer)
{
    for (int i = 0; i < 1000 && timer->tick(); ++i) {
    }
}

// A user's pick in a list of Main: the list must be on show and enabled, and offer the text.
void pick(Main* main, DropDownList* list, const char* text)
{
    const QString item = QString::fromUtf8(text);
    if (!list->isVisibleTo(main) || !list->isEnabled())
        fail(QStringLiteral("%1 cannot be picked in now").arg(list->objectName()));
    if (!list->setText(item))
        fail(QStringLiteral("%1 does not offer %2").arg(list->objectName(), item));
}

void pick(Main* main, const char* listName, const char* text)
{
    auto* list = main->findChild<DropDownList*>(QString::fromLatin1(listName));
    if (!list)
        fail(QStringLiteral("Main has no list %1").arg(QString::fromLatin1(listName)));
    pick(main, list, text);
}

// The database editor on the example: a character with a team and a class,
// then the skill editor on its first entry.
void editor(const Pictures& pictures)
{
    ExampleFolder folder;
    auto* window = new KVT_data;
    show(window);
    window->xingming->setText(QStringLiteral("安珀"));
    window->xingming_Click();
    pictures.save(window, QStringLiteral("kvtdata_characters.png"));

    window->qiehuan->click();
    window->jinengmingcheng->setText(window->jinengmingcheng->itemText(0));
    window->jinengmingcheng_Click();
    pictures.save(window, QStringLiteral("kvtdata_skills.png"));
}

// The splash at full opacity.
void splash(const Pictures& pictures)
{
    ProgramLinks links;
    ExampleFolder folder;
    links.ShowMain = [] {};
    auto* start = new Start;
    show(start);
    runOut(start->Timer1);
    pictures.save(start, QStringLiteral("splash.png"));
}

// The About window as the update notes.
void about(const Pictures& pictures)
{
    ExampleFolder folder;
    About::showUpdateNotes();
    About* window = About::instance();
    if (!window)
        fail(QStringLiteral("the update notes did not open"));
    show(window);
    pictures.save(window, QStringLiteral("about.png"));
}

// Main with 小岳 of the example loaded and the portrait window beside it,
// then a whole build to its end: panel ㈡'s garments (main_outfit.png, the
// raised values red), the decorations, and the final values.
void mainWindow(const Pictures& pictures)
{
    ExampleFolder folder;
    QPointer<Main> main = new Main;
    show(main);
    runOut(main->Timer2);
    pick(main, main->Frame1->Qiudui, "风暴队");
    pick(main, main->Frame1->Xingming, "小岳");
    // What the level step does last: the values on show.
    main->ShowAbilities();
    runOut(main->Timer5);
    const QImage mainImage = main->grab().toImage();
    pictures.save(mainImage, QStringLiteral("main_character.png"));

    XsTx* portrait = main->PortraitWindow;
    if (!portrait)
        fail(QStringLiteral("the portrait window did not open"));
    show(portrait);
    const QImage portraitImage = portrait->grab().toImage();
    pictures.save(portraitImage, QStringLiteral("portrait.png"));

    // Both as they stand on the screen.
    const QRect mainPlace = main->frameGeometry();
    const QRect portraitPlace = portrait->frameGeometry();
    const QRect both = mainPlace.united(portraitPlace).adjusted(-10, -10, 10, 10);
    QImage desk(both.size(), QImage::Format_RGB32);
    desk.fill(QColor(90, 90, 110));
    QPainter painter(&desk);
    painter.drawImage(portraitPlace.topLeft() - both.topLeft(), portraitImage);
    painter.drawImage(main->geometry().topLeft() - both.topLeft(), mainImage);
    painter.end();
    pictures.save(desk, QStringLiteral("main_beside_portrait.png"));

    pick(main, main->Frame2->ZYe, "C");
    pick(main, main->Frame2->Dji, "45级");
    pick(main, main->Frame2->Xlian, "训练Ⅳ");
    pick(main, main->Frame2->Vip, "VIP");
    runOut(main->Timer5);
    const std::pair<const char*, const char*> clothing[] = {
        {"Youxie1", "不选择"}, {"Wuxie", "不选择"},  {"Shangyi1", "中投+7"}, {"Shangyi2", "近投+2"},
        {"Xiayi1", "篮板+9"},  {"Xiayi2", "抢断+3"}, {"Xiezi1", "跑动+9"},   {"Xiezi2", "弹跳+3"},
    };
    for (const auto& [list, text] : clothing)
        pick(main, list, text);
    runOut(main->Timer5);
    main->Frame2_3->setVisible(false);
    main->Frame2_2->setVisible(true);
    pictures.save(main, QStringLiteral("main_outfit.png"));
    main->Frame2_2->setVisible(false);
    main->Frame2_3->setVisible(true);

    const std::pair<const char*, const char*> decorations[] = {
        {"Jiaqiangbao1", "三分+2"}, {"Jiaqiangbao2", "抢断+2"}, {"Xinshouzhuang", "不选择"},
        {"Faxing", "中投+3"},       {"Toubeibu", "中投+3"},     {"Shoujianbu", "中投+3"},
        {"Tuijiaobu", "中投+3"},    {"DuiyouA1", "中投角"},     {"DuiyouA2", "不选择"},
        {"DuiyouB1", "不选择"},     {"DuiyouB2", "不选择"},
    };
    for (const auto& [list, text] : decorations)
        pick(main, list, text);
    runOut(main->Timer5);
    pictures.save(main, QStringLiteral("main_build.png"));
    // Main refuses to close until it has faded out; the pictures need none.
    main->FadeOutDone = true;
}

// Main with a finished build and the comparison window beside it, holding
// that build and a second one imported right after its level step, with a
// few cells and a header marked.
void comparison(const Pictures& pictures)
{
    ProgramLinks links;
    ExampleFolder folder;
    Main::installProgramHooks(links);
    Nldb::installProgramHooks(links);
    links.ShowMain();
    QPointer<Main> main = qobject_cast<Main*>(links.MainWindow());
    if (!main)
        fail(QStringLiteral("Main did not open"));
    show(main);
    runOut(main->Timer2);
    pick(main, main->Frame1->Qiudui, "风暴队");
    pick(main, main->Frame1->Xingming, "小岳");
    pick(main, main->Frame2->ZYe, "C");
    pick(main, main->Frame2->Dji, "45级");
    pick(main, main->Frame2->Xlian, "训练Ⅳ");
    pick(main, main->Frame2->Vip, "VIP");
    runOut(main->Timer5);

    links.ShowComparison();
    Nldb* window = Nldb::firstWindow();
    if (!window)
        fail(QStringLiteral("the comparison window did not open"));
    show(window);
    window->ComDR[0]->click();
    pick(main, main->Frame1->Xingming, "维拉");
    pick(main, main->Frame2->ZYe, "SG");
    pick(main, main->Frame2->Dji, "31级");
    runOut(main->Timer5);
    window->ComDR[1]->click();

    window->GridLabel_MouseDown(window->Cells[6][0], Qt::LeftButton);
    window->GridLabel_MouseDown(window->Cells[6][1], Qt::RightButton);
    window->GridLabel_MouseDown(window->Cells[15][1], Qt::LeftButton);
    window->GridLabel_MouseDown(window->Cells[15][1], Qt::MiddleButton);
    window->GridLabel_MouseDown(window->Headers[18], Qt::MiddleButton);
    const QImage windowImage = window->grab().toImage();
    pictures.save(windowImage, QStringLiteral("comparison.png"));

    // Both as they stand on the screen (the offscreen screen is narrow, so
    // the window stands left of Main).
    const QImage mainImage = main->grab().toImage();
    const QRect both = main->frameGeometry().united(window->frameGeometry()).adjusted(-10, -10, 10, 10);
    QImage desk(both.size(), QImage::Format_RGB32);
    desk.fill(QColor(90, 90, 110));
    QPainter painter(&desk);
    painter.drawImage(window->geometry().topLeft() - both.topLeft(), windowImage);
    painter.drawImage(main->geometry().topLeft() - both.topLeft(), mainImage);
    painter.end();
    pictures.save(desk, QStringLiteral("comparison_beside_main.png"));
    // Main refuses to close until it has faded out; the picture needs none.
    main->FadeOutDone = true;
}

// The skills reference opened over Main with 罗德维克 on SF: the SF lists
// with a skill's details, the link strip half-way, then at its end.
void skills(const Pictures& pictures)
{
    ProgramLinks links;
    ExampleFolder folder;
    Main::installProgramHooks(links);
    JNzs::installProgramHooks(links);
    links.ShowMain();
    QPointer<Main> main = qobject_cast<Main*>(links.MainWindow());
    if (!main)
        fail(QStringLiteral("Main did not open"));
    show(main);
    pick(main, main->Frame1->Qiudui, "烈焰队");
    pick(main, main->Frame1->Xingming, "罗德维克");
    pick(main, main->Frame2->ZYe, "SF");
    links.ShowSkills();
    JNzs* window = JNzs::loadedInstance();
    if (!window)
        fail(QStringLiteral("the skills reference did not open"));
    show(window);
    window->Skill->setCurrentRow(1);
    for (int i = 0; i < 180; ++i)
        window->Timer1->tick();
    pictures.save(window, QStringLiteral("skills.png"));
    runOut(window->Timer1);
    pictures.save(window, QStringLiteral("skills_link.png"));
    main->FadeOutDone = true;
}

// The browser window on a local page, and the bookmark editor opened from
// it with two bookmarks stored. The web engine cannot run under the
// sanitizers: a sanitized build draws neither.
void browser(const Pictures& pictures)
{
    ProgramLinks links;
#if defined(__SANITIZE_ADDRESS__)
    Q_UNUSED(pictures);
    std::printf("browser pictures: not in a sanitized build (the web engine cannot run there)\n");
#else
    FakeEnvironment env(QDate(2012, 10, 20));
    PrintedDialogs dialogs;
    if (!env.folder().writeGbk(QStringLiteral("KVTconfig.ini"),
                               {"[wzi]", "name1=论坛首页",
                                QStringLiteral("url1=http://") + QLatin1String(KVT_FORUM_HOST) + "/",
                                "name2=更新",
                                QStringLiteral("url2=http://") + QLatin1String(KVT_FORUM_HOST) +
                                    QStringLiteral("/thread-4-1-1.html")}))
        fail(QStringLiteral("cannot write the settings"));
    WebServer server;
    server.setPage(
        QStringLiteral("/"),
        WebServer::titled(QStringLiteral("砚澄论坛"),
                          QStringLiteral("<ul><li><a href=\"/forum-4-1.html\">KVT2012 讨论区</a></li>"
                                         "<li><a href=\"/thread-4-1-1.html\">更新发布</a></li></ul>")));
    Browser::setRoots({server.root(), QString::fromLatin1(Addresses::GameHomeAddress)});
    WebWindows windows;
    WebProgram::connectProgramHooks(links, windows);
    links.OpenInBrowser(server.root());
    Form* window = nullptr;
    for (Form* form : FormRegistry::loaded())
        if (form->objectName() == QLatin1String("IE"))
            window = form;
    if (!window)
        fail(QStringLiteral("the browser window did not open"));
    auto* view = window->findChild<QWebEngineView*>(QStringLiteral("IE1"));
    if (view->title() != QLatin1String("砚澄论坛")) {
        QEventLoop loop;
        QObject::connect(view, &QWebEngineView::titleChanged, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // The page is drawn a moment after it loaded: a few frames' time.
    QTest::qWait(1000);
    window->findChild<Timer*>(QStringLiteral("Timer1"))->tick();
    pictures.save(window, QStringLiteral("browser.png"));
    window->findChild<QAction*>(QStringLiteral("ieEdit"))->trigger();
    for (Form* form : FormRegistry::loaded())
        if (form->objectName() == QLatin1String("Edit")) {
            show(form);
            pictures.save(form, QStringLiteral("bookmark_editor.png"));
        }
    FormRegistry::unloadAll();
    windows.endProgram();
    Browser::setRoots({});
#endif
}

// The levelling calculator as it first opens (no stored values: the rate
// box shows 1), then at Lv.45 and with an experience typed in by hand.
void levelling(const Pictures& pictures)
{
    ExampleFolder folder;
    SJzs::showInstance();
    SJzs* window = SJzs::loadedInstance();
    if (!window)
        fail(QStringLiteral("the levelling calculator did not open"));
    show(window);
    pictures.save(window, QStringLiteral("levelling_first.png"));
    if (!window->Combo_LV->setText(QStringLiteral("Lv.45")))
        fail(QStringLiteral("the level list does not offer Lv.45"));
    window->Text_Sjsd->setText(QStringLiteral("2000"));
    pictures.save(window, QStringLiteral("levelling_lv45.png"));
    window->Combo_LV->setText(QStringLiteral("手动输入经验值"));
    window->Text_Srjy->setText(QStringLiteral("5800000"));
    pictures.save(window, QStringLiteral("levelling_manual.png"));
}

// The team assistant with six names, before and after a deal.
void team(const Pictures& pictures)
{
    ExampleFolder folder;
    ZDzs::showInstance();
    ZDzs* window = ZDzs::loadedInstance();
    if (!window)
        fail(QStringLiteral("the team assistant did not open"));
    show(window);
    const char* names[] = {"小岳", "安珀", "阿杰", "大熊", "   ", "小岳"};
    for (size_t i = 0; i < window->NameBoxes.size(); ++i)
        window->NameBoxes[i]->setText(QString::fromUtf8(names[i]));
    pictures.save(window, QStringLiteral("team_names.png"));
    window->Command2->click();
    pictures.save(window, QStringLiteral("team_dealt.png"));
}

// The notice window on two local pages in the look of the game's: the
// title strip and the list of notices, then with the pointer over its close
// label. A sanitized build draws neither (the web engine).
void notices(const Pictures& pictures)
{
    ProgramLinks links;
#if defined(__SANITIZE_ADDRESS__)
    Q_UNUSED(pictures);
    std::printf("notice pictures: not in a sanitized build (the web engine cannot run there)\n");
#else
    FakeEnvironment env(QDate(2012, 10, 20));
    PrintedDialogs dialogs;
    WebServer server;
    const QString style = QStringLiteral("<style>body{margin:0;font:12px/15px sans-serif;background:#2a0a2a;"
                                         "color:#f0d0f0}a{color:#ffe080;text-decoration:none}"
                                         "li{margin:6px 0}</style>");
    server.setPage(
        QStringLiteral("/notice/title.html"),
        QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>公告标题</title>%1"
                       "</head><body style=\"background:#5a105a;padding:3px 8px;overflow:hidden\"><b>霄溟 · "
                       "官方公告</b></body></html>")
            .arg(style)
            .toUtf8());
    QString list;
    const char* const items[] = {"10月20日 停机维护公告", "新角色“风行者”上线", "秋季联赛报名开始",
                                 "客户端更新说明", "关于外挂处罚的公告"};
    for (const char* item : items)
        list += QStringLiteral("<li><a href=\"/n.html\" target=\"_blank\">") + QString::fromUtf8(item) +
                QStringLiteral("</a></li>");
    server.setPage(
        QStringLiteral("/notice/list.html"),
        QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>公告列表</title>%1"
                       "</head><body><ul style=\"padding:8px 24px\">%2</ul></body></html>")
            .arg(style, list)
            .toUtf8());
    Browser::setRoots({server.root(), server.root()});
    WebWindows windows;
    WebProgram::connectProgramHooks(links, windows);
    links.ShowNotices();
    Form* window = nullptr;
    for (Form* form : FormRegistry::loaded())
        if (form->objectName() == QLatin1String("WZGG"))
            window = form;
    if (!window)
        fail(QStringLiteral("the notice window did not open"));
    show(window);
    for (const char* name : {"GG1", "GG2"}) {
        auto* view = window->findChild<QWebEngineView*>(QLatin1String(name));
        if (view->title().startsWith(QStringLiteral("公告")))
            continue;
        QEventLoop loop;
        QObject::connect(view, &QWebEngineView::titleChanged, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // The pages are drawn a moment after they loaded: a few frames' time.
    QTest::qWait(1000);
    pictures.save(window, QStringLiteral("notices.png"));
    Pointer::move(window->findChild<QWidget*>(QStringLiteral("Queding")));
    pictures.save(window, QStringLiteral("notices_close.png"));
    FormRegistry::unloadAll();
    windows.endProgram();
    Browser::setRoots({});
#endif
}

} // namespace

int main(int argc, char* argv[])
{
    // Drawn off screen unless told otherwise: nothing shows on the desktop,
    // and no desktop is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // The font and the widget style that both programs install at their start.
    FormStyle::install(app);
    OffscreenWarnings::silence();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws the windows of KVT2012 and KVTdata to PNG files in the folder given."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("where the pictures go"));
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const QString folder = parser.positionalArguments().constFirst();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make the folder %s\n", qPrintable(folder));
        return 1;
    }

    // The pictures show chosen moments: the timers tick only when ticked here.
    Timer::setHeld(true);
    const Pictures pictures(folder);
    try {
        editor(pictures);
        splash(pictures);
        about(pictures);
        mainWindow(pictures);
        skills(pictures);
        browser(pictures);
        levelling(pictures);
        team(pictures);
        comparison(pictures);
        notices(pictures);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "kvt_screenshots: %s\n", failure.what());
        return 1;
    }
    return 0;
}
