/*
 * Tests the form base class and the registry of loaded forms: the fixed look and centring of a
 * first show, where a framed window first appears on screen, placement in twips, the one-time load
 * hook, unloads a window may refuse, fade alpha, stay-on-top and outer size. A small Window
 * subclass writes each load and unload hook into a shared journal, runs optional scripted
 * callbacks and refuses its unload when asked. init clears the journal. cleanup first lifts every
 * refusal so unloadAll can empty the registry, then runs deferred deletes and checks that nothing
 * stays loaded. The registry tests check that forms are listed in load order and unloaded from
 * last to first, including forms hidden, unloaded or deleted along the way.
 */
#include "forms/Colors.h"
#include "forms/Form.h"
#include "forms/FormRegistry.h"
#include "forms/Twips.h"
#include "tests/support/X11Frames.h"

#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

namespace {

// Every Window appends here, so the order of entries is the order the hooks ran across windows.
QStringList journal;

// A window that writes its hooks into the journal and whose unload the test
// can script.
class Window : public Form {
public:
    // The name serves both as the object name and as the tag written into the journal.
    explicit Window(const QString& name) : m_name(name) { setObjectName(name); }

    // Counts Form_Load calls, which lets a test show that repeated shows or loads run the hook
    // only once.
    int loads = 0;
    bool visibleAtLoad = false;
    // Copied into cancel at the end of Form_Unload, so a refusing window stays loaded until a test
    // or cleanup sets this back to false.
    bool refuse = false;
    std::function<void()> onLoad;
    std::function<void()> onUnload;

protected:
    // The hook records whether the window was already visible, then runs onLoad, which a test may
    // use to centre the window or to show another one.
    void Form_Load() override
    {
        ++loads;
        visibleAtLoad = isVisible();
        journal << QStringLiteral("load ") + m_name;
        if (onLoad)
            onLoad();
    }
    // The journal entry is written before onUnload runs, so a window this hook unloads shows up
    // after it in the journal.
    void Form_Unload(bool& cancel) override
    {
        journal << QStringLiteral("unload ") + m_name;
        if (onUnload)
            onUnload();
        // Set last, after the hook, so a callback that unloads or deletes another window cannot
        // skip the refusal.
        cancel = refuse;
    }

private:
    QString m_name;
};

// Unloaded forms are deleted later, so tests call this to make those deletions happen before
// checking a QPointer.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The window base class and the registry of loaded windows.
class TestForm : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void classicWindowLook();
    void firstShowIsCentred();
    void framedWindowIsCentredByItsFrame_data();
    void framedWindowIsCentredByItsFrame();
    void placedWindowIsNotCentred();
    void loadRunsOnceBeforeTheFirstShow();
    void unloadTheWindowMayRefuse_data();
    void unloadTheWindowMayRefuse();
    void fadeAlpha_data();
    void fadeAlpha();
    void keepOnTop();
    void outerSizeInTwips();
    void pictureAndPrintedText();
    void registryKeepsLoadOrder();
    void unloadAllGoesFromLastToFirst();
    void unloadAllSkipsWindowsAlreadyGone_data();
    void unloadAllSkipsWindowsAlreadyGone();
    void unloadAllLeavesARefusingWindow();
};

void TestForm::init()
{
    journal.clear();
}

void TestForm::cleanup()
{
    // A window left refusing would make unloadAll fail and leak into the next test, so every
    // refusal is lifted first.
    for (Form* form : FormRegistry::loaded()) {
        if (auto* w = dynamic_cast<Window*>(form))
            w->refuse = false;
    }
    FormRegistry::unloadAll();
    flushDeletes();
    // The registry must be empty at the end, whatever the test did.
    QVERIFY(FormRegistry::loaded().isEmpty());
}

void TestForm::classicWindowLook()
{
    auto* main = new Window(QStringLiteral("Main"));
    main->setCaption(QStringLiteral("砚澄"));
    main->setClientSizeTwips(4710, 6900);
    main->setBackColor(Colors::rgb(204, 232, 207));
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));

    // 4710 by 6900 twips at 15 twips per pixel gives 314 by 460; equal minimum and maximum sizes
    // make the window fixed.
    QCOMPARE(main->size(), QSize(314, 460));
    QCOMPARE(main->minimumSize(), QSize(314, 460));
    QCOMPARE(main->maximumSize(), QSize(314, 460));
    const Qt::WindowFlags flags = main->windowFlags();
    // The fixed look keeps minimise and close but has no maximise button.
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(main->windowTitle(), QStringLiteral("砚澄"));
    // A pixel near the corner shows the background colour filling the client area.
    QCOMPARE(main->grab().toImage().pixelColor(5, 5), QColor(204, 232, 207));
}

void TestForm::firstShowIsCentred()
{
    auto* window = new Window(QStringLiteral("SJzs"));
    window->setClientSizeTwips(4710, 6900);
    window->show();
    const QRect screen = window->screen()->geometry();
    QCOMPARE(window->frameGeometry().center().x(), screen.center().x());
    // The vertical check allows one pixel, since integer halving of an odd leftover can land
    // either side of the screen centre.
    QVERIFY(qAbs(window->frameGeometry().center().y() - screen.center().y()) <= 1);
    // A window shown again keeps the place it had.
    window->move(10, 20);
    window->hide();
    window->show();
    QCOMPARE(window->pos(), QPoint(10, 20));
}

// Centred is the whole window in the middle of the screen, title bar and
// borders included. Under a window manager (tests/CMakeLists.txt runs this
// under openbox too) the frame is its making: the window shows at once where
// it stays, never first a title bar off. Centred at load (as Main is, before
// it shows) or at the first show alike.
void TestForm::framedWindowIsCentredByItsFrame_data()
{
    QTest::addColumn<Form::BorderStyle>("border");
    QTest::addColumn<bool>("atLoad");
    QTest::addColumn<bool>("laidOut");
    QTest::newRow("fixed single, at the first show") << Form::BorderStyle::FixedSingle << false << false;
    QTest::newRow("fixed single, at load") << Form::BorderStyle::FixedSingle << true << false;
    QTest::newRow("fixed dialog") << Form::BorderStyle::FixedDialog << false << false;
    QTest::newRow("sizable") << Form::BorderStyle::Sizable << false << false;
    // As the browser: a menu bar over a control that fills the rest, which
    // Qt lays out once more as the window shows.
    QTest::newRow("sizable, a menu bar laid out over a control")
        << Form::BorderStyle::Sizable << false << true;
    QTest::newRow("no border") << Form::BorderStyle::None << false << false;
}

void TestForm::framedWindowIsCentredByItsFrame()
{
    QFETCH(Form::BorderStyle, border);
    QFETCH(bool, atLoad);
    QFETCH(bool, laidOut);
    auto* window = new Window(QStringLiteral("SJzs"));
    window->setCaption(QStringLiteral("升级助手 - KVT2012"));
    window->setBorderStyle(border);
    // Odd in pixels both ways: 639 by 407.
    window->setClientSizeTwips(9585, 6105);
    // The layout row adds a menu bar and a filling widget; the client height in twips leaves out
    // the menu bar's height at 639 pixels wide, and the resize adds that height back in pixels.
    if (laidOut) {
        auto* menu = new QMenuBar(window);
        for (const char* entry : {"★ 书签", "访问 …", "后退", "前进", "刷新", "停止", "☆ 主页", "※ 签到"})
            menu->addAction(QString::fromUtf8(entry));
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setMenuBar(menu);
        layout->addWidget(new QWidget(window));
        window->setClientSizeTwips(9585, 6105 - Twips::fromPixels(menu->heightForWidth(639)));
        window->resize(window->width(), window->height() + menu->heightForWidth(639));
    }
    if (atLoad)
        window->onLoad = [window] { window->centreOnScreen(); };
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Where the window shows as soon as it is on show, read from the window
    // system: a window placed by a wrong frame and moved once the real one
    // is known would show first where it was put.
    const QRect frame = X11Frames::frameOf(window);
    const QRect screen = window->screen()->geometry();
    // The expected top left is the screen origin plus half the spare room, with integer division:
    // for a 1920 wide screen and a 641 wide frame that is 1279 / 2, so 639.
    QCOMPARE(frame.topLeft(), QPoint(screen.x() + (screen.width() - frame.width()) / 2,
                                     screen.y() + (screen.height() - frame.height()) / 2));
    // Only without the layout does the client keep exactly 639 by 407, 9585 and 6105 twips over
    // 15.
    if (!laidOut)
        QCOMPARE(window->size(), QSize(639, 407));
    // With a window manager running and a border, the frame must be taller than the client, so a
    // title bar was counted in the centring.
    if (X11Frames::windowManagerRuns() && border != Form::BorderStyle::None)
        QVERIFY(frame.height() > window->height());
}

// A form given a position before its first show keeps it rather than being centred.
void TestForm::placedWindowIsNotCentred()
{
    auto* portrait = new Window(QStringLiteral("XsTx"));
    portrait->setBorderStyle(Form::BorderStyle::None);
    portrait->setShowInTaskbar(false);
    portrait->setClientSizeTwips(3000, 3000);
    portrait->moveTwips(1500, 300);
    portrait->show();
    // 1500 and 300 twips over 15 are 100 and 20 pixels, and reading the left back in twips gives
    // 1500 again.
    QCOMPARE(portrait->pos(), QPoint(100, 20));
    QCOMPARE(portrait->leftTwips(), 1500);
    QVERIFY(portrait->windowFlags().testFlag(Qt::FramelessWindowHint));
    // No border makes the window frameless, and leaving it out of the taskbar makes it a tool
    // window.
    QCOMPARE(portrait->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
}

// Loading happens at the first show, once only; a later show or an explicit load() does not run
// the hook again.
void TestForm::loadRunsOnceBeforeTheFirstShow()
{
    auto* window = new Window(QStringLiteral("ZDzs"));
    QVERIFY(!window->isLoaded());
    window->show();
    QVERIFY(window->isLoaded());
    QCOMPARE(window->loads, 1);
    // The load hook runs before the window becomes visible.
    QVERIFY(!window->visibleAtLoad);
    window->hide();
    window->show();
    window->load();
    QCOMPARE(window->loads, 1);
}

void TestForm::unloadTheWindowMayRefuse_data()
{
    QTest::addColumn<bool>("throughCloseBox");
    QTest::newRow("unload()") << false;
    QTest::newRow("the close box") << true;
}

// Both paths, unload() and the close box through close(), must honour a refusal and then succeed
// once it is lifted.
void TestForm::unloadTheWindowMayRefuse()
{
    QFETCH(bool, throughCloseBox);
    QPointer<Window> main = new Window(QStringLiteral("Main"));
    main->show();
    main->refuse = true;

    // Each path returns false when the window refuses.
    const bool gone = throughCloseBox ? main->close() : main->unload();
    QVERIFY(!gone);
    // Deferred deletes run here to show that a refused unload schedules no deletion: the pointer
    // stays set and the window stays loaded, visible and registered.
    flushDeletes();
    QVERIFY(main);
    QVERIFY(main->isLoaded());
    QVERIFY(main->isVisible());
    QCOMPARE(FormRegistry::loaded(), QList<Form*>{main});

    main->refuse = false;
    // Once refuse is lifted the same call succeeds, hides the window and takes it off the
    // registry; the journal then holds one load and two unload entries.
    QVERIFY(throughCloseBox ? main->close() : main->unload());
    QVERIFY(!main->isVisible());
    QVERIFY(FormRegistry::loaded().isEmpty());
    QCOMPARE(journal, (QStringList{QStringLiteral("load Main"), QStringLiteral("unload Main"),
                                   QStringLiteral("unload Main")}));
    // The accepted unload deletes the window only later, so the QPointer clears once deferred
    // deletes run.
    flushDeletes();
    QVERIFY(!main);
}

// Pairs of the alpha set and the alpha kept: values inside 0 to 255 are kept as they are and
// values outside are clamped to the nearer end.
void TestForm::fadeAlpha_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("kept");
    QTest::newRow("transparent") << 0 << 0;
    QTest::newRow("fade start") << 10 << 10;
    QTest::newRow("almost opaque") << 250 << 250;
    QTest::newRow("opaque") << 255 << 255;
    // Minus 5 becomes 0 and 260 becomes 255.
    QTest::newRow("below 0") << -5 << 0;
    QTest::newRow("above 255") << 260 << 255;
}

void TestForm::fadeAlpha()
{
    QFETCH(int, set);
    QFETCH(int, kept);
    auto* window = new Window(QStringLiteral("Start"));
    QCOMPARE(window->fadeAlpha(), 255);
    window->show();
    window->setFadeAlpha(set);
    QCOMPARE(window->fadeAlpha(), kept);
    // The window opacity follows the kept alpha over 255, so 10 gives about 0.039.
    QCOMPARE(window->windowOpacity(), kept / 255.0);
}

void TestForm::keepOnTop()
{
    auto* about = new Window(QStringLiteral("About"));
    about->show();
    // Setting window flags in Qt hides a shown widget, so the test checks visibility after each
    // change as well as the flag.
    about->setKeepOnTop(true);
    QVERIFY(about->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(about->isVisible());
    about->setKeepOnTop(false);
    QVERIFY(!about->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(about->isVisible());
}

void TestForm::outerSizeInTwips()
{
    auto* editor = new Window(QStringLiteral("KVT_data"));
    editor->setClientSizeTwips(8910, 8550);
    editor->show();
    // The difference between frame and client size is the decoration size, measured once the
    // window is shown.
    const QSize frame = editor->frameGeometry().size() - editor->size();
    editor->setOuterWidthTwips(4500);
    QCOMPARE(editor->outerWidthTwips(), 4500);
    // An outer width of 4500 twips is 300 pixels, so the client width is 300 minus the decoration
    // width.
    QCOMPARE(editor->width(), 300 - frame.width());
    editor->setOuterHeightTwips(7200);
    QCOMPARE(editor->outerHeightTwips(), 7200);
    // Setting the outer height to 7200 twips, 480 pixels, must leave the width as it was.
    QCOMPARE(editor->width(), 300 - frame.width());
}

// A set picture paints the client area; clearPicture() does not clear text printed after it, and
// setting a picture again does clear that text.
void TestForm::pictureAndPrintedText()
{
    auto* portrait = new Window(QStringLiteral("XsTx"));
    portrait->setClientSizeTwips(3000, 3000);
    QPixmap picture(50, 50);
    picture.fill(Qt::blue);
    portrait->setPicture(picture);
    portrait->show();
    QCOMPARE(portrait->grab().toImage().pixelColor(10, 10), QColor(Qt::blue));

    // The printed text outlives the second clearPicture(), so two identical lines are recorded.
    portrait->clearPicture();
    portrait->printText(QStringLiteral("无头像，请检查客户端完整性！"));
    portrait->clearPicture();
    portrait->printText(QStringLiteral("无头像，请检查客户端完整性！"));
    QCOMPARE(portrait->printedText(), QStringList(2, QStringLiteral("无头像，请检查客户端完整性！")));
    QVERIFY(!portrait->hasPicture());
    // Setting a picture again leaves the printed text empty.
    portrait->setPicture(picture);
    QCOMPARE(portrait->printedText(), QStringList());
}

// A window is registered when it loads, before its load hook runs, so a window its hook shows
// comes after it in the registry.
void TestForm::registryKeepsLoadOrder()
{
    auto* start = new Window(QStringLiteral("Start"));
    auto* main = new Window(QStringLiteral("Main"));
    auto* portrait = new Window(QStringLiteral("XsTx"));
    // The portrait is shown from main's load hook, so it is loaded while main is loading.
    main->onLoad = [portrait] { portrait->show(); };
    start->show();
    main->show();
    QCOMPARE(FormRegistry::loaded(), (QList<Form*>{start, main, portrait}));
}

// unloadAll() takes forms from the most recently loaded to the first, hidden ones included, and
// returns true when all of them went.
void TestForm::unloadAllGoesFromLastToFirst()
{
    for (const char* name : {"Start", "About", "Main", "XsTx", "Nldb"})
        (new Window(QString::fromLatin1(name)))->show();
    // A hidden form is still loaded, so unloadAll() must still unload it.
    FormRegistry::loaded().at(1)->hide(); // loaded, no longer shown
    FormRegistry::loaded().at(3)->hide(); // a loaded window that is not shown
    journal.clear();
    QVERIFY(FormRegistry::unloadAll());
    // The reverse of the load order: Nldb, loaded last, goes first.
    QCOMPARE(journal, (QStringList{QStringLiteral("unload Nldb"), QStringLiteral("unload XsTx"),
                                   QStringLiteral("unload Main"), QStringLiteral("unload About"),
                                   QStringLiteral("unload Start")}));
    QVERIFY(FormRegistry::loaded().isEmpty());
}

void TestForm::unloadAllSkipsWindowsAlreadyGone_data()
{
    QTest::addColumn<bool>("deleteAtOnce");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("closed by another's unload")
        << false
        << QStringList{QStringLiteral("unload IE"), QStringLiteral("unload Edit"),
                       QStringLiteral("unload Main")};
    QTest::newRow("deleted by another's unload")
        << true << QStringList{QStringLiteral("unload IE"), QStringLiteral("unload Main")};
}

// The browser loads last, so unloadAll() starts with it, and its unload hook gets rid of the
// editor before the loop reaches the editor.
void TestForm::unloadAllSkipsWindowsAlreadyGone()
{
    QFETCH(bool, deleteAtOnce);
    QFETCH(QStringList, expected);
    auto* main = new Window(QStringLiteral("Main"));
    auto* browser = new Window(QStringLiteral("IE"));
    auto* editor = new Window(QStringLiteral("Edit"));
    main->show();
    editor->show();
    // Showing the browser after the editor puts it after the editor in the registry, so it unloads
    // first.
    browser->show(); // loaded after the bookmark editor, unloads it
    QPointer<Window> editorAlive(editor);
    // Either the editor is unloaded through its own hook, which writes its journal entry, or it is
    // deleted outright, so its hook never runs; either way unloadAll() must not touch it again.
    browser->onUnload = [editor, deleteAtOnce] {
        if (deleteAtOnce)
            delete editor;
        else
            editor->unload();
    };
    journal.clear();

    // Afterwards the editor must be destroyed in both rows, once deferred deletes have run.
    QVERIFY(FormRegistry::unloadAll());
    QCOMPARE(journal, expected);
    flushDeletes();
    QVERIFY(!editorAlive);
}

// Main refuses its close until its fade-out has finished.
void TestForm::unloadAllLeavesARefusingWindow()
{
    auto* main = new Window(QStringLiteral("Main"));
    auto* tool = new Window(QStringLiteral("SJzs"));
    main->show();
    tool->show();
    main->refuse = true;
    // The tool unloads first and main then refuses, so unloadAll() returns false and only main
    // stays registered and on show.
    QVERIFY(!FormRegistry::unloadAll());
    QCOMPARE(FormRegistry::loaded(), QList<Form*>{main});
    QVERIFY(main->isVisible());
}

QTEST_MAIN(TestForm)
#include "tst_form.moc"
