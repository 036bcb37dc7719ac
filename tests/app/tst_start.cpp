/*
 * Tests the splash form Start: its design values, the fade-in and fade-out that its two timers
 * drive, how the pointer changes the opacity and the link's look, and the checks the last fade-out
 * step runs. Those checks cover the missing-database warning, the stored version in KVTconfig.ini,
 * the About update notes and the desktop shortcut. Tests step the timers by hand with tick()
 * instead of waiting on real time, so each run is exact. init gives every test a fresh fake
 * program folder, dialog recorder and temporary HOME. Dialog answers must be queued before the
 * splash reaches its last step, since the boxes come up inside that step.
 */
#include "app/About.h"
#include "app/ProgramLinks.h"
#include "app/ProgramResources.h"
#include "app/Start.h"
#include "common/Addresses.h"
#include "forms/Colors.h"
#include "forms/FormRegistry.h"
#include "forms/Label.h"
#include "forms/Timer.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/GbkFile.h"
#include "tests/support/OffscreenWarnings.h"
#include "tests/support/Pointer.h"
#include "tests/support/TextFit.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/stat.h>

namespace {

// Exact text of the box shown when KVTdata.dat is absent; missingDatabase checks that it is the
// first box, before the shortcut question.
const QString Warning = QStringLiteral(
    "软件目录下缺失数据库文件“KVTdata.dat”！请检查！\r\n★特别提示：请勿直接在WinRAR里运行本程序！");
const QString WarningTitle = QStringLiteral("砚澄将无法正常运行啦：");
// Asked on a first start and after an update; a Yes answer writes the launcher and the icon, and a
// No answer writes nothing.
const QString Question = QStringLiteral("是否在桌面创建“砚澄”快捷方式？");
const QString QuestionTitle = QStringLiteral("首次使用砚澄提示：");

// Searches every loaded form for an About through qobject_cast and returns null when there is
// none; tests use this to tell whether the update notes were shown.
About* loadedAbout()
{
    for (Form* form : FormRegistry::loaded())
        if (auto* about = qobject_cast<About*>(form))
            return about;
    return nullptr;
}

} // namespace

// Its members are held through unique_ptr so that init can build new ones and cleanup can destroy
// them in a fixed order for each test.
class TestStart : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramLinks> m_links;
    std::unique_ptr<FakeEnvironment> m_env;
    std::unique_ptr<DialogRecorder> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_home;
    // Counts calls of the ShowMain link; each finished or closed splash is expected to bring it to
    // exactly 1.
    int m_mainShown = 0;

    // The splash is created with new and never deleted here; its own unload, or cleanup's
    // unloadAll followed by the deferred-delete flush, disposes of it.
    Start* openSplash()
    {
        auto* start = new Start;
        start->show();
        return start;
    }

    // Steps the fade-in to its end; returns the number of steps.
    int fadeIn(Start* start)
    {
        int steps = 0;
        // The cap of 1000 ends the loop if tick() kept returning true, so a fade that never
        // finishes makes a comparison fail instead of hanging the run.
        while (start->Timer1->tick() && steps < 1000)
            ++steps;
        return steps;
    }

    // Steps the fade-out to its end (checks and unload included).
    int fadeOut(QPointer<Start> start)
    {
        int steps = 0;
        // The QPointer check comes first, so the loop stops once the splash object has been
        // deleted.
        while (start && start->Timer2->tick() && steps < 1000)
            ++steps;
        return steps;
    }

    void writeDatabase()
    {
        // A minimal database whose date firstStart expects to find in the About form's Label8.
        QVERIFY(m_env->folder().writeGbk("KVTdata.dat", {"[数据信息]", "升级日期=2012-05-20"}));
    }

    // HOME is the temporary folder and init unsets XDG_DESKTOP_DIR, so the desktop resolves to
    // Desktop under HOME.
    QString desktopFile() const { return m_home->path() + QStringLiteral("/Desktop/砚澄.desktop"); }

private slots:
    void initTestCase() { OffscreenWarnings::silence(); }

    void init()
    {
        m_env = std::make_unique<FakeEnvironment>();
        m_dialogs = std::make_unique<DialogRecorder>();
        m_home = std::make_unique<QTemporaryDir>();
        // Points HOME and XDG_CONFIG_HOME into the throwaway folder so that the launcher and any
        // per-user files land there and never outside the test.
        qputenv("HOME", m_home->path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_home->path() + QStringLiteral("/.config")).toUtf8());
        qunsetenv("XDG_DESKTOP_DIR");
        m_mainShown = 0;
        m_links = std::make_unique<ProgramLinks>();
        // ShowMain is replaced by a counter, so Main is never built here.
        m_links->ShowMain = [this] { ++m_mainShown; };
    }

    void cleanup()
    {
        // Forms are unloaded and their deferred deletes flushed while m_links still exists,
        // because closing a splash calls ShowMain.
        FormRegistry::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_links.reset();
        // Every queued answer must have been used; a leftover answer means an expected box never
        // came.
        QCOMPARE(m_dialogs->pendingAnswers(), 0);
        m_dialogs.reset();
        m_env.reset();
        m_home.reset();
    }

    void designAndLoad()
    {
        QPointer<Start> start = openSplash();
        QCOMPARE(start->caption(), QStringLiteral("KVT2012 启动中"));
        QCOMPARE(start->borderStyle(), Form::BorderStyle::None);
        QVERIFY(start->windowFlags().testFlag(Qt::Tool)); // no taskbar button
        QVERIFY(start->keepOnTop());
        QCOMPARE(start->size(), QSize(131, 63));
        QCOMPARE(start->backColor(), Colors::rgb(0, 192, 192));
        QVERIFY(start->hasPicture());
        QCOMPARE(ProgramResources::splashPicture().size(), QSize(130, 60));
        QCOMPARE(start->Qiandao->caption(), QStringLiteral("立马签到"));
        QCOMPARE(start->Qiandao->foreColor(), Colors::rgb(255, 0, 0));
        QCOMPARE(start->Qiandao->pos(), QPoint(80, 47));
        QVERIFY(start->Qiandao->autoSize());
        // An interval of 1 only matters to real timers; every test here calls tick() itself.
        QCOMPARE(start->Timer1->interval(), 1);
        QCOMPARE(start->Timer2->interval(), 1);
        QVERIFY(start->Timer1->isEnabled());
        QVERIFY(!start->Timer2->isEnabled());
        // Loaded: layered at opacity 0; the version is the build's.
        QCOMPARE(start->FadeAlpha, 0);
        // FadeAlpha is the stored target and fadeAlpha() is the opacity actually applied; the
        // pointer tests show that the two can differ.
        QCOMPARE(start->fadeAlpha(), 0);
        QCOMPARE(VersionText, QStringLiteral("2.5"));
        QCOMPARE(m_mainShown, 0);
    }

    // Its link shows whole, inside the window, in the fonts installed here.
    void textsShowWhole()
    {
        QPointer<Start> start = openSplash();
        QVERIFY(TextFit::showsTextsWhole(start));
    }

    // +1 per step up to 255, then -1 per step down to 10; the last step runs
    // the checks and unloads the splash, whose unload shows Main.
    void fadeSequence()
    {
        writeDatabase();
        QVERIFY(m_env->folder().writeGbk("KVTconfig.ini", {"[kvt]", "fver=2.5"}));
        QPointer<Start> start = openSplash();
        int steps = 0;
        while (start->Timer1->tick()) {
            ++steps;
            // Each fade-in step raises the opacity by one: 255 steps take it from 0 to 255, and
            // the next tick() returns false.
            QCOMPARE(start->fadeAlpha(), steps);
            QVERIFY(steps <= 255);
        }
        QCOMPARE(steps, 255);
        QVERIFY(start->Timer2->isEnabled());

        int alpha = 255;
        // The fade-out runs from 255 down to 11 in 244 steps; during these the splash stays loaded
        // and Main is not yet shown.
        while (start->FadeAlpha > 11) {
            QVERIFY(start->Timer2->tick());
            QCOMPARE(start->fadeAlpha(), --alpha);
        }
        QCOMPARE(alpha, 11);
        QVERIFY(start->isLoaded());
        QCOMPARE(m_mainShown, 0);
        // The step from 11 to 10 is the last one: it stops Timer2, runs the checks, unloads the
        // splash and calls ShowMain. No box appears because the database exists and the settings
        // already hold 2.5.
        QVERIFY(start->Timer2->tick());
        QCOMPARE(start->fadeAlpha(), 10);
        QVERIFY(!start->Timer2->isEnabled());
        QVERIFY(!start->isLoaded());
        QCOMPARE(m_mainShown, 1);
        QCOMPARE(m_dialogs->boxes().size(), 0);
        // The splash is deleted through a deferred delete, so the QPointer becomes null only after
        // the posted DeferredDelete events are sent.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!start);
    }

    // The pointer sets the opacity to 250 without applying it; the next step
    // applies 250 plus or minus one.
    void pointerDuringFadeIn()
    {
        QPointer<Start> start = openSplash();
        for (int i = 0; i < 100; ++i)
            QVERIFY(start->Timer1->tick());
        // Worked example: after 100 steps the opacity is 100. The move sets FadeAlpha to 250 and
        // leaves 100 applied; the next tick applies 251, and four more steps reach 255.
        Pointer::move(start, QPoint(10, 10));
        QCOMPARE(start->FadeAlpha, 250);
        QCOMPARE(start->fadeAlpha(), 100);
        QVERIFY(start->Timer1->tick());
        QCOMPARE(start->fadeAlpha(), 251);
        QCOMPARE(fadeIn(start), 4);
        QCOMPARE(start->fadeAlpha(), 255);
        QVERIFY(start->Timer2->isEnabled());
    }

    void pointerDuringFadeOutRestartsIt()
    {
        writeDatabase();
        QVERIFY(m_env->folder().writeGbk("KVTconfig.ini", {"[kvt]", "fver=2.5"}));
        QPointer<Start> start = openSplash();
        fadeIn(start);
        // Fades out down to 100. A move over the link resets the target to 250, so the next tick
        // applies 249 and the fade-out starts over.
        while (start->FadeAlpha > 100)
            QVERIFY(start->Timer2->tick());
        Pointer::move(start->Qiandao);
        QCOMPARE(start->FadeAlpha, 250);
        QCOMPARE(start->fadeAlpha(), 100);
        QVERIFY(start->Timer2->tick());
        QCOMPARE(start->fadeAlpha(), 249);
        // A second move during the new fade-out starts it over again.
        for (int i = 0; i < 50; ++i)
            QVERIFY(start->Timer2->tick());
        // After the 50 further ticks the opacity is 199; this move resets the target to 250 once
        // more. fadeOut then counts the 240 steps that apply 249 through 10, the last of which
        // unloads the splash.
        Pointer::move(start, QPoint(10, 10));
        QCOMPARE(start->FadeAlpha, 250);
        QCOMPARE(fadeOut(start), 240); // 249 ... 10
        QVERIFY(!start || !start->isLoaded());
        QCOMPARE(m_mainShown, 1);
    }

    // Red without underline over the window, blue underlined over the link.
    void linkLook()
    {
        QPointer<Start> start = openSplash();
        Pointer::move(start->Qiandao);
        QVERIFY(start->Qiandao->fontUnderline());
        QCOMPARE(start->Qiandao->foreColor(), Colors::rgb(0, 0, 255));
        Pointer::move(start, QPoint(10, 10));
        QVERIFY(!start->Qiandao->fontUnderline());
        QCOMPARE(start->Qiandao->foreColor(), Colors::rgb(255, 0, 0));
        Pointer::move(start->Qiandao);
        QVERIFY(start->Qiandao->fontUnderline());
        QCOMPARE(start->Qiandao->foreColor(), Colors::rgb(0, 0, 255));
        // The click opens nothing yet, and the splash goes on fading.
        Pointer::click(start->Qiandao);
        QVERIFY(m_env->openedUrls().isEmpty());
        QVERIFY(start->isLoaded());
        QVERIFY(start->Timer1->isEnabled());
    }

    // Closed before the fade ended: Main still shows, and no check runs (no
    // warning about the missing database, no settings file).
    void closedBeforeFadeEnd_data()
    {
        QTest::addColumn<int>("fadeInSteps");
        QTest::addColumn<int>("fadeOutSteps");
        // Rows: closed before any step, halfway through the fade-in, and 100 steps into the
        // fade-out.
        QTest::newRow("at once") << 0 << 0;
        QTest::newRow("fading in") << 120 << 0;
        QTest::newRow("fading out") << 255 << 100;
    }
    void closedBeforeFadeEnd()
    {
        QFETCH(int, fadeInSteps);
        QFETCH(int, fadeOutSteps);
        QPointer<Start> start = openSplash();
        for (int i = 0; i < fadeInSteps; ++i)
            QVERIFY(start->Timer1->tick());
        for (int i = 0; i < fadeOutSteps; ++i)
            QVERIFY(start->Timer2->tick());
        // Closing must still show Main exactly once, stop both timers so that tick() refuses to
        // step, and run none of the checks.
        QVERIFY(start->close());
        QCOMPARE(m_mainShown, 1);
        QVERIFY(!start->Timer1->isRunning());
        QVERIFY(!start->Timer2->isRunning());
        QVERIFY(!start->Timer1->tick());
        QVERIFY(!start->Timer2->tick());
        QCOMPARE(m_dialogs->boxes().size(), 0);
        QVERIFY(!m_env->folder().exists("KVTconfig.ini"));
        QVERIFY(!loadedAbout());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!start);
        // Checked again after deletion: deleting the splash does not call ShowMain a second time.
        QCOMPARE(m_mainShown, 1);
    }

    // First start on the machine: the settings file is created, fver becomes
    // this version, the update notes show and the shortcut is made on Yes.
    void firstStart()
    {
        writeDatabase();
        // Queued before opening, because the question is asked during the last fade-out step.
        m_dialogs->answerMessage(MsgResult::Yes);
        QPointer<Start> start = openSplash();
        fadeIn(start);
        fadeOut(start);
        QCOMPARE(m_mainShown, 1);

        QCOMPARE(m_env->folder().readBytes("KVTconfig.ini"), GbkFile::lines({"[kvt]", "fver=2.5"}));

        About* about = loadedAbout();
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QCOMPARE(about->caption(), QStringLiteral("更新提示 - KVT2012"));
        QCOMPARE(about->Label1->caption(), QStringLiteral("本次更新："));
        QCOMPARE(about->Queding->caption(), QStringLiteral("已 阅"));
        QCOMPARE(about->Label8->caption(), QStringLiteral("(主程序版本V2.5 数据库日期2012-05-20)"));

        QCOMPARE(m_dialogs->boxes().size(), 1);
        const DialogRecorder::Box box = m_dialogs->boxes().at(0);
        QCOMPARE(box.text, Question);
        QCOMPARE(box.title, QuestionTitle);
        QCOMPARE(box.style.buttons, MsgButtons::YesNo);
        QCOMPARE(box.style.icon, MsgIcon::Question);
        QCOMPARE(box.style.defaultButton, 1);

        const QString folder = m_env->folder().path();
        // The Comment value holds a literal backslash-n (written \\n in C++) followed by
        // Addresses::ForumHomeAddress; Exec, Path and Icon all point into the program folder.
        const QByteArray expected = QByteArray("[Desktop Entry]\n"
                                               "Type=Application\n"
                                               "Name=砚澄\n"
                                               "Comment=霄溟砚澄2012版\\n") +
                                    Addresses::ForumHomeAddress + "\n" + "Exec=" + folder.toUtf8() +
                                    "/KVT2012\n" + "Path=" + folder.toUtf8() + "\n" +
                                    "Icon=" + folder.toUtf8() + "/KVT2012.png\n" + "Terminal=false\n";
        QFile launcher(desktopFile());
        QVERIFY(launcher.open(QIODevice::ReadOnly));
        QCOMPARE(launcher.readAll(), expected);
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(desktopFile()).constData(), &status), 0);
        // Only the permission bits are compared; the launcher has to be executable, 0755.
        QCOMPARE(status.st_mode & 07777, mode_t(0755));
        // The icon the launcher names is there, the program's own.
        QCOMPARE(m_env->folder().readBytes("KVT2012.png"), ProgramResources::programIconPng());
        QVERIFY(!ProgramResources::programIconPng().isEmpty());
    }

    void shortcutDeclined()
    {
        writeDatabase();
        m_dialogs->answerMessage(MsgResult::No);
        QPointer<Start> start = openSplash();
        fadeIn(start);
        fadeOut(start);
        QCOMPARE(m_dialogs->boxes().size(), 1);
        QVERIFY(!QFile::exists(desktopFile()));
        // Declining creates nothing: no launcher, no Desktop folder and no copied icon.
        QVERIFY(!QDir(m_home->path() + QStringLiteral("/Desktop")).exists());
        QVERIFY(!m_env->folder().exists("KVT2012.png"));
        QCOMPARE(m_mainShown, 1);
    }

    // A launcher that cannot be written shows nothing; start-up goes on.
    void shortcutCannotBeWritten()
    {
        writeDatabase();
        // A regular file named blocker makes blocker/Desktop impossible to create, so writing the
        // launcher fails; only the question box is expected.
        QVERIFY(m_env->folder().writeBytes("blocker", "a file, not a folder"));
        qputenv("XDG_DESKTOP_DIR", m_env->folder().filePath("blocker/Desktop").toUtf8());
        m_dialogs->answerMessage(MsgResult::Yes);
        QPointer<Start> start = openSplash();
        fadeIn(start);
        fadeOut(start);
        QCOMPARE(m_dialogs->boxes().size(), 1);
        QVERIFY(!start || !start->isLoaded());
        QCOMPARE(m_mainShown, 1);
        qunsetenv("XDG_DESKTOP_DIR");
    }

    // The stored version and this version (2.5) are both read as the number
    // at the start of the text; only a smaller stored number is an update.
    void storedVersion_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<bool>("update");
        QTest::newRow("equal") << QStringList{"[kvt]", "fver=2.5"} << false;
        // Worked examples: "2.50" reads as 2.5, equal to this version, so it is no update; "2.4"
        // reads below 2.5, so it is an update; "abc" also counts as an update.
        QTest::newRow("equal with a trailing zero") << QStringList{"[kvt]", "fver=2.50"} << false;
        QTest::newRow("greater whole number") << QStringList{"[kvt]", "fver=3"} << false;
        QTest::newRow("greater minor") << QStringList{"[kvt]", "fver=2.6"} << false;
        QTest::newRow("inner blanks ignored") << QStringList{"[kvt]", "fver=2 . 5"} << false;
        QTest::newRow("number then letters") << QStringList{"[kvt]", "fver=2.5beta"} << false;
        QTest::newRow("older") << QStringList{"[kvt]", "fver=2.4"} << true;
        QTest::newRow("default") << QStringList{"[kvt]", "fver=1.0"} << true;
        QTest::newRow("not a number") << QStringList{"[kvt]", "fver=abc"} << true;
        QTest::newRow("negative") << QStringList{"[kvt]", "fver=-3"} << true;
        QTest::newRow("empty value") << QStringList{"[kvt]", "fver="} << true;
        QTest::newRow("no key") << QStringList{"[kvt]"} << true;
        QTest::newRow("other sections kept") << QStringList{"[wza]", "a1=x", "[kvt]", "fver=2.0"} << true;
    }
    void storedVersion()
    {
        QFETCH(QStringList, settings);
        QFETCH(bool, update);
        writeDatabase();
        QVERIFY(m_env->folder().writeGbk("KVTconfig.ini", settings));
        // Only an update asks the shortcut question, so No is queued only for those rows; any
        // unused answer would fail cleanup.
        if (update)
            m_dialogs->answerMessage(MsgResult::No);
        QPointer<Start> start = openSplash();
        fadeIn(start);
        fadeOut(start);
        QCOMPARE(m_mainShown, 1);

        if (!update) {
            QCOMPARE(m_env->folder().readBytes("KVTconfig.ini"), GbkFile::lines(settings));
            QCOMPARE(m_dialogs->boxes().size(), 0);
            QVERIFY(!loadedAbout());
            return;
        }
        // The empty key is removed by its read, "1.0" stored, then this version.
        QStringList expected = settings;
        // For "fver=" and "fver=2.0" the last line is replaced with fver=2.5; for "no key" the
        // line is appended after [kvt]. Other sections stay as they were.
        if (expected.last().startsWith(QStringLiteral("fver=")))
            expected.last() = QStringLiteral("fver=2.5");
        else
            expected.append(QStringLiteral("fver=2.5"));
        QCOMPARE(m_env->folder().readBytes("KVTconfig.ini"), GbkFile::lines(expected));
        QVERIFY(loadedAbout());
        QCOMPARE(m_dialogs->boxes().size(), 1);
        QCOMPARE(m_dialogs->boxes().at(0).text, Question);
    }

    // The warning comes first and start-up goes on: the settings checks
    // still run (here a first start, so the shortcut is offered after it).
    void missingDatabase()
    {
        // The two answers are used in order: Ok for the warning, then No for the shortcut
        // question.
        m_dialogs->answerMessage(MsgResult::Ok);
        m_dialogs->answerMessage(MsgResult::No);
        QPointer<Start> start = openSplash();
        fadeIn(start);
        fadeOut(start);
        QCOMPARE(m_dialogs->boxes().size(), 2);
        const DialogRecorder::Box warning = m_dialogs->boxes().at(0);
        QCOMPARE(warning.text, Warning);
        QCOMPARE(warning.title, WarningTitle);
        QCOMPARE(warning.style.buttons, MsgButtons::Ok);
        QCOMPARE(warning.style.icon, MsgIcon::Exclamation);
        QCOMPARE(m_dialogs->boxes().at(1).text, Question);
        QCOMPARE(m_env->folder().readBytes("KVTconfig.ini"), GbkFile::lines({"[kvt]", "fver=2.5"}));
        // The update notes read no date from the missing database, and create no file.
        QCOMPARE(loadedAbout()->Label8->caption(), QStringLiteral("(主程序版本V2.5 数据库日期)"));
        // Reading the database date for the notes must not create the file.
        QVERIFY(!m_env->folder().exists("KVTdata.dat"));
        QCOMPARE(m_mainShown, 1);
    }

    void missingDatabaseOnly()
    {
        // Settings already at 2.5, so the only box is the warning.
        QVERIFY(m_env->folder().writeGbk("KVTconfig.ini", {"[kvt]", "fver=2.5"}));
        m_dialogs->answerMessage(MsgResult::Ok);
        QPointer<Start> start = openSplash();
        fadeIn(start);
        fadeOut(start);
        QCOMPARE(m_dialogs->boxes().size(), 1);
        QCOMPARE(m_dialogs->boxes().at(0).text, Warning);
        QCOMPARE(m_mainShown, 1);
    }

    // The splash at full opacity as drawn: the picture from the top-left
    // corner, the background colour in the strip it leaves, the red link over it.
    void drawing()
    {
        QPointer<Start> start = openSplash();
        QVERIFY(QTest::qWaitForWindowExposed(start));
        fadeIn(start);
        QCOMPARE(start->fadeAlpha(), 255);
        const QImage image = start->grab().toImage();

        const QImage picture = ProgramResources::splashPicture().toImage();
        // The picture is 130x60 inside a 131x63 window, so column 130 and row 61 fall outside it
        // and show the back colour.
        QCOMPARE(image.pixelColor(2, 2), picture.pixelColor(2, 2));
        QCOMPARE(image.pixelColor(130, 10), Colors::rgb(0, 192, 192));
        QCOMPARE(image.pixelColor(10, 61), Colors::rgb(0, 192, 192));
        int red = 0;
        const QRect link = start->Qiandao->geometry();
        for (int y = link.top(); y <= link.bottom(); ++y)
            for (int x = link.left(); x <= link.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Counts clearly red pixels inside the link's rectangle; more than 30 shows that
                // the red caption was drawn, whatever the font and its antialiasing.
                red += c.red() > 180 && c.green() < 120 && c.blue() < 120;
            }
        QVERIFY(red > 30);
    }
};

QTEST_MAIN(TestStart)
#include "tst_start.moc"
