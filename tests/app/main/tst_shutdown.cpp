#include "app/ProgramLinks.h"
#include "app/main/Main.h"
#include "forms/FormRegistry.h"
#include "tests/support/MainShutdown.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace {

// What the windows' own unloads did, in order.
QStringList unloads;

// Main as it is, with its unload written down when it goes ahead.
class RecordedMain : public Main {
protected:
    void Form_Unload(bool& cancel) override
    {
        Main::Form_Unload(cancel);
        if (!cancel)
            unloads << QStringLiteral("Main");
    }
};

// Another window of the program: a tool window loaded after Main, or the
// About window or the browser loaded before it. Its unload may close
// another window, as the browser's closes its bookmark editor.
class OtherWindow : public Form {
public:
    explicit OtherWindow(const QString& name) { setObjectName(name); }
    QPointer<Form> closesOnUnload;

protected:
    void Form_Unload(bool&) override
    {
        unloads << objectName();
        if (closesOnUnload)
            closesOnUnload->unload();
    }
};

// The opacities of the fade steps until the timer stops.
QList<int> stepAll(Main* main, Timer* timer)
{
    QList<int> alphas;
    while (timer->tick() && alphas.size() < 1000)
        alphas << main->fadeAlpha();
    return alphas;
}

QList<int> range(int from, int to, int step)
{
    QList<int> values;
    for (int v = from; step > 0 ? v <= to : v >= to; v += step)
        values << v;
    return values;
}

} // namespace

// Fading in after the load, the refused close with its fade-out, and the
// unloading of every window from the last loaded to the first.
class TestShutdown : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void fadesInFromTen();
    void closeIsRefusedUntilFadedOut();
    void closeDuringTheFadeIn();
    void secondCloseStartsTheFadeOutAgain();
    void unloadsFromTheLastLoadedToTheFirst();
    void windowClosedByAnothersUnloadIsSkipped();
    void programEndsAfterTheSweep();
    void programHooksShowTheOneMainWindow();

private:
    QPointer<RecordedMain> m_main;
};

void TestShutdown::init()
{
    unloads.clear();
    m_main = new RecordedMain;
}

void TestShutdown::cleanup()
{
    delete m_main.data();
    for (Form* form : FormRegistry::loaded())
        delete form;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(FormRegistry::loaded().size(), 0);
}

void TestShutdown::fadesInFromTen()
{
    m_main->load();
    QCOMPARE(m_main->fadeAlpha(), 10);
    QVERIFY(m_main->Timer2->isRunning());
    // 15, 20, ..., 255: 49 steps, the last one exactly opaque.
    QCOMPARE(stepAll(m_main, m_main->Timer2), range(15, 255, 5));
    QVERIFY(!m_main->Timer2->isRunning());
    QCOMPARE(m_main->windowOpacity(), 1.0);
}

void TestShutdown::closeIsRefusedUntilFadedOut()
{
    m_main->load();
    stepAll(m_main, m_main->Timer2);

    QVERIFY(!m_main->unload());
    QVERIFY(m_main->isLoaded());
    QCOMPARE(m_main->FadeOutDone, false);
    QCOMPARE(m_main->fadeAlpha(), 255);
    QVERIFY(m_main->Timer3->isRunning());
    QVERIFY(unloads.isEmpty());

    // 250, 245, ..., 10: still there, every further step closer to transparent.
    for (int alpha : range(250, 10, -5)) {
        QVERIFY(m_main->Timer3->tick());
        QCOMPARE(m_main->fadeAlpha(), alpha);
        QVERIFY(m_main->isLoaded());
        QCOMPARE(m_main->FadeOutDone, false);
    }
    // The fiftieth step reaches 5: the window is unloaded at that opacity.
    QVERIFY(m_main->Timer3->tick());
    QCOMPARE(m_main->fadeAlpha(), 5);
    QCOMPARE(m_main->FadeOutDone, true);
    QVERIFY(!m_main->isLoaded());
    QVERIFY(!m_main->Timer3->isRunning());
    QCOMPARE(unloads, QStringList{"Main"});
    QVERIFY(FormRegistry::loaded().isEmpty());
}

void TestShutdown::closeDuringTheFadeIn()
{
    m_main->load();
    for (int i = 0; i < 3; ++i)
        QVERIFY(m_main->Timer2->tick());
    QCOMPARE(m_main->fadeAlpha(), 25);

    QVERIFY(!m_main->unload());
    // The fade-in stops; only the fade-out changes the opacity from now on.
    QVERIFY(!m_main->Timer2->isRunning());
    QCOMPARE(m_main->fadeAlpha(), 255);
    QCOMPARE(stepAll(m_main, m_main->Timer3), range(250, 5, -5));
    QVERIFY(!m_main->isLoaded());
}

void TestShutdown::secondCloseStartsTheFadeOutAgain()
{
    m_main->load();
    QVERIFY(!m_main->unload());
    for (int i = 0; i < 10; ++i)
        QVERIFY(m_main->Timer3->tick());
    QCOMPARE(m_main->fadeAlpha(), 205);

    QVERIFY(!m_main->unload());
    QCOMPARE(m_main->fadeAlpha(), 255);
    QVERIFY(m_main->isLoaded());
    QCOMPARE(stepAll(m_main, m_main->Timer3).size(), 50);
    QVERIFY(!m_main->isLoaded());
    QCOMPARE(unloads, QStringList{"Main"});
}

void TestShutdown::unloadsFromTheLastLoadedToTheFirst()
{
    // The About window shown at start-up, loaded before Main; two tool windows opened from Main.
    auto* about = new OtherWindow(QStringLiteral("About"));
    about->load();
    m_main->load();
    auto* levelling = new OtherWindow(QStringLiteral("SJzs"));
    levelling->load();
    auto* teams = new OtherWindow(QStringLiteral("ZDzs"));
    teams->show();

    QVERIFY(!m_main->unload());
    QVERIFY(unloads.isEmpty());
    stepAll(m_main, m_main->Timer3);

    QCOMPARE(unloads, (QStringList{"ZDzs", "SJzs", "Main", "About"}));
    QVERIFY(FormRegistry::loaded().isEmpty());
}

// The sweep works on the windows loaded when it starts. A window whose
// unload closes another (here one loaded before Main) leaves the list
// shorter than it was; the sweep still reaches every window, once each.
void TestShutdown::windowClosedByAnothersUnloadIsSkipped()
{
    auto* browser = new OtherWindow(QStringLiteral("IE"));
    browser->load();
    m_main->load();
    auto* levelling = new OtherWindow(QStringLiteral("SJzs"));
    levelling->load();
    auto* editor = new OtherWindow(QStringLiteral("Edit"));
    editor->load();
    editor->closesOnUnload = browser;

    QVERIFY(!m_main->unload());
    stepAll(m_main, m_main->Timer3);

    QCOMPARE(unloads, (QStringList{"Edit", "IE", "SJzs", "Main"}));
    QVERIFY(FormRegistry::loaded().isEmpty());
}

void TestShutdown::programEndsAfterTheSweep()
{
    // The start-up may turn Qt's own end after the last window off, and a
    // loaded window that is not shown would not count for it anyway: the
    // program must end by itself.
    QApplication::setQuitOnLastWindowClosed(false);
    auto* hidden = new OtherWindow(QStringLiteral("WZGG"));
    m_main->show();
    hidden->load();

    QCOMPARE(CloseMainAndRunToEnd(m_main), 0);
    QCOMPARE(unloads, (QStringList{"WZGG", "Main"}));
}

void TestShutdown::programHooksShowTheOneMainWindow()
{
    ProgramLinks links;
    Main::installProgramHooks(links);
    QCOMPARE(links.MainWindow(), nullptr);

    links.ShowMain();
    QPointer<Form> first = links.MainWindow();
    QVERIFY(qobject_cast<Main*>(first.data()));
    QVERIFY(first->isLoaded());
    QVERIFY(first->isVisible());
    QCOMPARE(first->fadeAlpha(), 10);

    links.ShowMain();
    QCOMPARE(links.MainWindow(), first.data());
    // Main once, and the portrait window that its load showed.
    QCOMPARE(FormRegistry::loaded().size(), 2);
    QCOMPARE(FormRegistry::loaded().first(), first.data());
    QCOMPARE(FormRegistry::loaded().last()->objectName(), QStringLiteral("XsTx"));

    // Once it has closed, there is no main window until the next showing loads a new one.
    auto* shown = qobject_cast<Main*>(first.data());
    QVERIFY(!shown->unload());
    stepAll(shown, shown->Timer3);
    QCOMPARE(links.MainWindow(), nullptr);

    links.ShowMain();
    Form* second = links.MainWindow();
    QVERIFY(second);
    QVERIFY(second != first.data());
    QVERIFY(second->isVisible());
}

QTEST_MAIN(TestShutdown)
#include "tst_shutdown.moc"
