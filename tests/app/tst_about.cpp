/*
 * Drives the About window, as update notes and as documentation, through fakes. Each test gets a
 * fresh ProgramLinks, a fake environment recording opened addresses and started programs, a dialog
 * recorder and a GBK database file. cleanup unloads every form and flushes deferred deletes before
 * dropping them. The window is opened through About's static show functions and found through
 * About::instance, so tests can check that a second showing reuses the loaded window and a showing
 * after unload builds a new one. Timers are stepped by hand with tick, and the pointer is moved
 * and clicked through the test support, so fades, hover looks and links run without waiting.
 */
#include "app/About.h"
#include "app/ProgramLinks.h"
#include "common/Addresses.h"
#include "forms/Colors.h"
#include "forms/FormRegistry.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/GbkFile.h"
#include "tests/support/MainStandIn.h"
#include "tests/support/OffscreenWarnings.h"
#include "tests/support/Pointer.h"
#include "tests/support/TextFit.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <memory>

namespace {

// Steps a timer until tick returns false and returns the count of ticks that returned true; the
// cap of 1000 ends a timer that never stops.
int run(Timer* timer)
{
    int steps = 0;
    while (timer->tick() && steps < 1000)
        ++steps;
    return steps;
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramLinks> m_hooks;
    std::unique_ptr<FakeEnvironment> m_env;
    std::unique_ptr<DialogRecorder> m_dialogs;
    QPointer<MainStandIn> m_main;

    // The window is shown through the static entry and then fetched, so tests see it exactly as
    // the rest of the program would.
    About* openUpdateNotes()
    {
        About::showUpdateNotes();
        About* about = About::instance();
        return about;
    }

    void showMain()
    {
        m_main = new MainStandIn;
        m_main->show();
        // Through this hook About finds Main, to minimise it when the database editor starts.
        m_hooks->MainWindow = [this]() -> Form* { return m_main; };
    }

private slots:
    void initTestCase() { OffscreenWarnings::silence(); }

    void init()
    {
        m_hooks = std::make_unique<ProgramLinks>();
        m_env = std::make_unique<FakeEnvironment>();
        m_dialogs = std::make_unique<DialogRecorder>();
        // The default database for every test, with an upgrade date, so the version line has a
        // date unless a test replaces the file.
        QVERIFY(
            m_env->folder().writeGbk("KVTdata.dat", {"[数据信息]", "升级日期=2012-05-20", "修改者=砚澄"}));
    }

    void cleanup()
    {
        // Forms are unloaded and their deferred deletions flushed before the fakes they were built
        // against are reset.
        FormRegistry::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_dialogs.reset();
        m_env.reset();
        m_hooks.reset();
    }

    void design()
    {
        About* about = openUpdateNotes();
        QCOMPARE(about->caption(), QStringLiteral("更新提示 - KVT2012"));
        QCOMPARE(about->borderStyle(), Form::BorderStyle::None);
        QVERIFY(!about->windowFlags().testFlag(Qt::Tool)); // on the taskbar, with its caption
        QVERIFY(about->keepOnTop());
        // Sizes in pixels; the positions checked below are in twips.
        QCOMPARE(about->size(), QSize(336, 244));
        QCOMPARE(about->backColor(), Colors::rgb(108, 193, 255));

        struct Expected {
            Label* label;
            QString caption;
            QColor colour;
            bool bold;
            bool underline;
        };
        const QList<Expected> labels{
            {about->Label1, QStringLiteral("本次更新："), Colors::rgb(0, 64, 0), true, false},
            {about->Guanbi, QStringLiteral("×"), Colors::rgb(192, 255, 255), true, false},
            {about->Label6, QStringLiteral("更新客户端"), Colors::rgb(0, 64, 64), false, true},
            {about->Label3, QStringLiteral("维护数据库"), Colors::rgb(0, 0, 255), false, true},
            {about->Label2, QStringLiteral("产品论坛"), Colors::rgb(192, 64, 0), false, true},
            {about->Label4, QStringLiteral("收听微博"), Colors::rgb(255, 0, 0), false, true},
            {about->Queding, QStringLiteral("已 阅"), Colors::rgb(0, 64, 0), true, false},
        };
        for (const Expected& e : labels) {
            QCOMPARE(e.label->caption(), e.caption);
            QCOMPARE(e.label->foreColor(), e.colour);
            QCOMPARE(e.label->fontBold(), e.bold);
            QCOMPARE(e.label->fontUnderline(), e.underline);
            // Every label sizes itself to its caption, which the textsShowWhole test relies on.
            QVERIFY(e.label->autoSize());
        }
        QCOMPARE(about->Guanbi->fontSize(), 12.0);
        QCOMPARE(about->Guanbi->backColor(), Colors::rgb(108, 193, 255));
        QVERIFY(!about->Label4->toolTip().isEmpty());
        QCOMPARE(Twips::left(about->Queding), 4330);
        QCOMPARE(Twips::top(about->Label3), 3300);

        QVERIFY(about->Text1->isReadOnly());
        QCOMPARE(Twips::geometry(about->Text1), QRect(120, 480, 4815, 2655));
        QCOMPARE(about->Text1->palette().color(QPalette::Base), Colors::rgb(204, 232, 207));
        // The notes box shows exactly the text About builds.
        QCOMPARE(about->Text1->toPlainText(), About::notesText());
        // Three parts: the changes of this version, the program, the makers.
        const QStringList lines = About::notesText().split(QLatin1Char('\n'));
        QVERIFY(lines.first().endsWith(QStringLiteral(" → V2.5")));
        // Two lines made only of underscores divide the three parts.
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^_+$"))).size(), 2);

        // Line1 to Line4 are hidden at rest and shown only on hover; Line5 to Line8 are always
        // shown.
        for (Line* line : {about->Line1, about->Line2, about->Line3, about->Line4})
            QVERIFY(line->isHidden());
        for (Line* line : {about->Line5, about->Line6, about->Line7, about->Line8})
            QVERIFY(!line->isHidden());
    }

    // Every text shows whole in the fonts installed here, the version line
    // with the database's date among them.
    void textsShowWhole()
    {
        About* about = openUpdateNotes();
        QVERIFY(about);
        // Every text fits the size the form gives it, judged with the fonts installed here.
        QVERIFY(TextFit::showsTextsWhole(about));
    }

    // The version line with the database's date, or nothing after "数据库日期".
    void versionLine_data()
    {
        QTest::addColumn<QStringList>("database");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("databaseAfter");
        const QStringList dated{"[数据信息]", "升级日期=2012-05-20"};
        QTest::newRow("dated") << dated << QStringLiteral("(主程序版本V2.5 数据库日期2012-05-20)") << dated;
        const QStringList undated{"[数据信息]", "修改者=砚澄"};
        QTest::newRow("no date") << undated << QStringLiteral("(主程序版本V2.5 数据库日期)") << undated;
        // A read without default removes a key whose value is empty.
        QTest::newRow("empty date") << QStringList{"[数据信息]", "升级日期=", "修改者=砚澄"}
                                    << QStringLiteral("(主程序版本V2.5 数据库日期)")
                                    << QStringList{"[数据信息]", "修改者=砚澄"};
        // With no file at all, reading must not create one.
        QTest::newRow("no database") << QStringList{} << QStringLiteral("(主程序版本V2.5 数据库日期)")
                                     << QStringList{};
    }
    void versionLine()
    {
        QFETCH(QStringList, database);
        QFETCH(QString, caption);
        QFETCH(QStringList, databaseAfter);
        // The file init wrote is removed first, so the no-database row really has none.
        QFile::remove(m_env->folder().filePath("KVTdata.dat"));
        if (!database.isEmpty())
            QVERIFY(m_env->folder().writeGbk("KVTdata.dat", database));
        About* about = openUpdateNotes();
        QCOMPARE(about->Label8->caption(), caption);
        QCOMPARE(about->Label8->foreColor(), Colors::rgb(255, 0, 0));
        // An empty expectation means the file must not exist afterwards.
        if (databaseAfter.isEmpty())
            QVERIFY(!m_env->folder().exists("KVTdata.dat"));
        else
            QCOMPARE(m_env->folder().readBytes("KVTdata.dat"), GbkFile::lines(databaseAfter));
    }

    // 210 twips from the screen's right edge, 610 above its bottom edge.
    void placement()
    {
        About* about = openUpdateNotes();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // 5040 by 3660 twips is the window's own 336 by 244 pixels, so the margin lies between its
        // far corner and the screen edges.
        const int left = Twips::fromPixels(screen.width()) - 5040 - 210;
        const int top = Twips::fromPixels(screen.height()) - 3660 - 610;
        QCOMPARE(about->pos(), screen.topLeft() + QPoint(Twips::toPixels(left), Twips::toPixels(top)));
    }

    // +2 per step from 10 up to 232 (111 steps); a close starts -2 per step
    // from the opacity reached, and the window unloads at 12 or less.
    void fades()
    {
        QPointer<About> about = openUpdateNotes();
        // Before any tick the fade field holds its start value 10 while the applied opacity still
        // reads 0.
        QCOMPARE(about->FadeAlpha, 10);
        QCOMPARE(about->fadeAlpha(), 0);
        QVERIFY(about->Timer1->isEnabled());
        QVERIFY(!about->Timer2->isEnabled());
        QCOMPARE(about->Timer1->interval(), 1);
        QCOMPARE(about->Timer2->interval(), 1);
        // (232 - 10) / 2 = 111 ticks, after which the fade-in timer stops itself.
        QCOMPARE(run(about->Timer1), 111);
        QCOMPARE(about->fadeAlpha(), 232);
        QVERIFY(!about->Timer1->isEnabled());

        Pointer::click(about->Queding);
        QVERIFY(about->Timer2->isEnabled());
        QVERIFY(about->Timer2->tick());
        // The first fade-out tick takes 232 down to 230.
        QCOMPARE(about->fadeAlpha(), 230);
        // (230 - 12) / 2 = 109 further ticks until the unload at 12.
        QCOMPARE(run(about->Timer2), 109);
        QCOMPARE(about->fadeAlpha(), 12);
        QVERIFY(!about->isLoaded());
        // The unload deletes the window only when deferred deletions run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!about);
    }

    void closeWhileFadingIn_data()
    {
        QTest::addColumn<QString>("closer");
        QTest::newRow("已 阅") << QStringLiteral("Queding");
        QTest::newRow("×") << QStringLiteral("Guanbi");
    }
    void closeWhileFadingIn()
    {
        QFETCH(QString, closer);
        QPointer<About> about = openUpdateNotes();
        for (int i = 0; i < 20; ++i)
            QVERIFY(about->Timer1->tick());
        // Twenty ticks from 10 give 10 + 2 × 20 = 50.
        QCOMPARE(about->fadeAlpha(), 50);
        // Either closer stops the fade-in and fades out from where it stood, so (50 - 12) / 2 = 19
        // ticks.
        Pointer::click(about->findChild<Label*>(closer));
        QVERIFY(!about->Timer1->isEnabled());
        QCOMPARE(run(about->Timer2), 19); // 48 ... 12
        QCOMPARE(about->fadeAlpha(), 12);
        QVERIFY(!about->isLoaded());
    }

    void pointerLooks()
    {
        About* about = openUpdateNotes();
        // From the background first: a move to where the pointer already is raises nothing.
        Pointer::move(about, QPoint(3, 3));
        Pointer::move(about->Guanbi);
        QCOMPARE(about->Guanbi->foreColor(), Colors::rgb(255, 0, 0));
        QCOMPARE(about->Guanbi->backColor(), Colors::rgb(180, 180, 180));
        // Hovering Queding shows the four hidden lines around it.
        Pointer::move(about->Queding);
        for (Line* line : {about->Line1, about->Line2, about->Line3, about->Line4})
            QVERIFY(!line->isHidden());
        // Over the text box nothing changes.
        Pointer::move(about->Text1);
        QCOMPARE(about->Guanbi->foreColor(), Colors::rgb(255, 0, 0));
        QVERIFY(!about->Line1->isHidden());
        // Back on the background every hover look is undone.
        Pointer::move(about, QPoint(3, 3));
        QCOMPARE(about->Guanbi->foreColor(), Colors::rgb(255, 255, 255));
        QCOMPARE(about->Guanbi->backColor(), Colors::rgb(108, 193, 255));
        for (Line* line : {about->Line1, about->Line2, about->Line3, about->Line4})
            QVERIFY(line->isHidden());
    }

    // Each link hands its address to the default handler; the window stays.
    void links_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("address");
        QTest::newRow("产品论坛") << QStringLiteral("Label2")
                                  << QString::fromLatin1(Addresses::ProductBoardAddress);
        QTest::newRow("更新客户端") << QStringLiteral("Label6")
                                    << QString::fromLatin1(Addresses::ProductThreadAddress);
        QTest::newRow("收听微博") << QStringLiteral("Label4")
                                  << QString::fromLatin1(Addresses::MicroblogAddress);
    }
    void links()
    {
        QFETCH(QString, link);
        QFETCH(QString, address);
        About* about = openUpdateNotes();
        Pointer::click(about->findChild<Label*>(link));
        // Exactly one address is opened, and nothing is started as a program.
        QCOMPARE(m_env->openedUrls(), QList<QUrl>{QUrl(address)});
        QVERIFY(m_env->startedPrograms().isEmpty());
        QVERIFY(about->isLoaded());
        // A link does not start the fade-out, so the window stays.
        QVERIFY(!about->Timer2->isEnabled());
    }

    void linkWithoutHandler()
    {
        // The opener reports failure; the click still tries exactly once and the window stays,
        // with no message box checked.
        m_env->setOpenUrlResult(false);
        About* about = openUpdateNotes();
        Pointer::click(about->Label2);
        QCOMPARE(m_env->openedUrls().size(), 1);
        QVERIFY(about->isLoaded());
    }

    // KVTdata by its path in the program folder, without arguments; Main is
    // minimised only when it started.
    void databaseEditor_data()
    {
        QTest::addColumn<bool>("started");
        QTest::newRow("started") << true;
        QTest::newRow("cannot start") << false;
    }
    void databaseEditor()
    {
        QFETCH(bool, started);
        showMain();
        m_env->setStartProgramResult(started);
        About* about = openUpdateNotes();
        Pointer::click(about->Label3);
        QCOMPARE(m_env->startedPrograms().size(), 1);
        // The editor is started from the program folder by its name, with no extension.
        QCOMPARE(m_env->startedPrograms().at(0).path, m_env->folder().filePath("KVTdata"));
        QCOMPARE(m_env->startedPrograms().at(0).arguments, QStringList());
        // Main is minimised only when the start succeeded.
        QCOMPARE(m_main->windowState().testFlag(Qt::WindowMinimized), started);
        QVERIFY(about->isLoaded());
        QVERIFY(about->isVisible());
        // No message box appears, even when the start fails.
        QCOMPARE(m_dialogs->boxes().size(), 0);
    }

    void databaseEditorWithoutMain()
    {
        // The MainWindow hook is unset here, and the start still happens.
        About* about = openUpdateNotes();
        Pointer::click(about->Label3);
        QCOMPARE(m_env->startedPrograms().size(), 1);
        QVERIFY(about->isLoaded());
    }

    // Main's link and the browser's menu come in through ProgramLinks::ShowAbout.
    void documentation()
    {
        // Installing the hooks sets ShowAbout, the entry Main's link and the browser's menu use.
        About::installProgramHooks(*m_hooks);
        m_hooks->ShowAbout();
        QPointer<About> about = About::instance();
        QVERIFY(about->isVisible());
        QCOMPARE(about->Label1->caption(), QStringLiteral("说明文档："));
        QCOMPARE(about->Queding->caption(), QStringLiteral("确 定"));
        QCOMPARE(about->caption(), QStringLiteral("关于 - KVT2012"));
        // Only one form is loaded.
        QCOMPARE(FormRegistry::loaded().size(), 1);

        // Shown again while loaded: the same window, neither moved nor faded in again.
        for (int i = 0; i < 30; ++i)
            QVERIFY(about->Timer1->tick());
        // The window is moved so that a second placement would show.
        about->move(about->pos() + QPoint(-40, -20));
        const QPoint placed = about->pos();
        m_hooks->ShowAbout();
        QCOMPARE(About::instance(), about.data());
        QCOMPARE(about->pos(), placed);
        // The fade is neither restarted nor advanced by the second showing.
        QCOMPARE(about->FadeAlpha, 70);
        QVERIFY(about->Timer1->isEnabled());
        QCOMPARE(FormRegistry::loaded().size(), 1);
    }

    // Shown at start-up as the update notes, then from Main's link: the same
    // window switches to the documentation captions.
    void updateNotesThenDocumentation()
    {
        QPointer<About> about = openUpdateNotes();
        QCOMPARE(about->Label1->caption(), QStringLiteral("本次更新："));
        About::showDocumentation();
        // The same loaded window only changes its captions.
        QCOMPARE(About::instance(), about.data());
        QCOMPARE(about->Label1->caption(), QStringLiteral("说明文档："));
        QCOMPARE(about->Queding->caption(), QStringLiteral("确 定"));
        QCOMPARE(about->caption(), QStringLiteral("关于 - KVT2012"));
    }

    // After it was unloaded the next showing loads it afresh: design captions
    // before the caller's, a new version line and a new fade-in.
    void loadedAfresh()
    {
        QPointer<About> first = openUpdateNotes();
        About::showDocumentation();
        // The fade-in runs out and the close fade runs out, so the first window is unloaded but
        // not yet deleted.
        run(first->Timer1);
        Pointer::click(first->Guanbi);
        run(first->Timer2);
        QVERIFY(!first->isLoaded());

        QVERIFY(m_env->folder().writeGbk("KVTdata.dat", {"[数据信息]", "升级日期=2012-07-01"}));
        // A new window is built although the old one still awaits deletion.
        About* second = openUpdateNotes(); // before the first is even deleted
        QVERIFY(second != first.data());
        QCOMPARE(second->Label1->caption(), QStringLiteral("本次更新："));
        QCOMPARE(second->caption(), QStringLiteral("更新提示 - KVT2012"));
        QCOMPARE(second->Label8->caption(), QStringLiteral("(主程序版本V2.5 数据库日期2012-07-01)"));
        QCOMPARE(second->FadeAlpha, 10);
        QVERIFY(second->Timer1->isEnabled());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Deleting the old window must not take the new one out of About::instance.
        QVERIFY(!first);
        QCOMPARE(About::instance(), second);
        QVERIFY(second->isVisible());
    }

    // The window as the update notes, as drawn.
    void drawing()
    {
        About* about = openUpdateNotes();
        // The window is waited for until exposed, so the grab shows it as drawn.
        QVERIFY(QTest::qWaitForWindowExposed(about));
        const QImage image = about->grab().toImage();

        QCOMPARE(image.size(), QSize(336, 244));
        // The raised edge: white at the top and left, dark grey at the right and bottom.
        QCOMPARE(image.pixelColor(100, 0), Colors::rgb(255, 255, 255));
        QCOMPARE(image.pixelColor(0, 100), Colors::rgb(255, 255, 255));
        QCOMPARE(image.pixelColor(335, 100), Colors::rgb(64, 64, 64));
        QCOMPARE(image.pixelColor(100, 243), Colors::rgb(64, 64, 64));
        // The notes are drawn on their pale green, and the version line in red.
        QCOMPARE(image.pixelColor(about->Text1->x() + 2, about->Text1->y() + 2), Colors::rgb(204, 232, 207));
        int red = 0;
        const QRect line = about->Label8->geometry();
        for (int y = line.top(); y <= line.bottom(); ++y)
            for (int x = line.left(); x <= line.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // A pixel counts as red when its red channel is high and its green and blue
                // channels are low; the bool adds as 0 or 1.
                red += c.red() > 180 && c.green() < 120 && c.blue() < 120;
            }
        // More than 100 such pixels means the version text itself is drawn in red.
        QVERIFY(red > 100);
    }
};

// Unlike the line protocol test, this one needs an application object, since it builds widgets.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
