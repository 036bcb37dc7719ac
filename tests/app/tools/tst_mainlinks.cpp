#include "app/ProgramLinks.h"
#include "app/ProgramStart.h"
#include "app/main/Main.h"
#include "app/tools/SJzs.h"
#include "app/tools/ZDzs.h"
#include "forms/FormRegistry.h"
#include "forms/Label.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/GbkFile.h"
#include "tests/support/OffscreenWarnings.h"
#include "tests/support/Pointer.h"

#include <QPointer>
#include <QTest>
#include <memory>

// Main's tool-menu links to the levelling calculator and the team assistant,
// and Main's shutdown, which unloads them so that they keep their values.
class TestMainLinks : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramLinks> m_links;
    std::unique_ptr<FakeEnvironment> m_env;
    std::unique_ptr<DialogRecorder> m_dialogs;
    QPointer<Main> m_main;

    // The windows this test opens, by the object name of their class.
    static Form* loadedTool(const QString& name)
    {
        if (name == QLatin1String("SJzs"))
            return SJzs::loadedInstance();
        return ZDzs::loadedInstance();
    }

private slots:
    void initTestCase() { OffscreenWarnings::silence(); }

    void init()
    {
        m_env = std::make_unique<FakeEnvironment>();
        m_dialogs = std::make_unique<DialogRecorder>();
        // The hooks as the program wires them at its start.
        m_links = std::make_unique<ProgramLinks>();
        InstallProgramHooks(*m_links);
        m_links->ShowMain();
        m_main = qobject_cast<Main*>(m_links->MainWindow());
        QVERIFY(m_main);
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
    }

    void cleanup()
    {
        // Main refuses a close until it has faded out.
        if (m_main)
            m_main->FadeOutDone = true;
        FormRegistry::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(FormRegistry::loaded().isEmpty());
        m_dialogs.reset();
        m_env.reset();
        m_links.reset();
    }

    void linkOpensItsWindow_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("window");
        QTest::newRow("升级助手") << "L_SJzs"
                                  << "SJzs";
        QTest::newRow("组队助手") << "L_ZDzs"
                                  << "ZDzs";
    }
    void linkOpensItsWindow()
    {
        QFETCH(QString, link);
        QFETCH(QString, window);
        auto* label = m_main->findChild<Label*>(link);
        QVERIFY(label);
        QCOMPARE(loadedTool(window), nullptr);

        Pointer::click(label);
        QPointer<Form> tool = loadedTool(window);
        QVERIFY(tool);
        QCOMPARE(tool->objectName(), window);
        QVERIFY(tool->isVisible());
        QVERIFY(m_main->windowState() & Qt::WindowMinimized);

        // A second click shows the same window; it is not loaded again.
        emit label->Click();
        QCOMPARE(loadedTool(window), tool.data());
        QCOMPARE(FormRegistry::loaded().count(tool.data()), 1);

        QVERIFY(tool->close());
        QVERIFY(!(m_main->windowState() & Qt::WindowMinimized));
    }

    // Main's close fades out, then unloads every window: the tool windows
    // write their values on the way.
    void shutdownUnloadsTheToolWindows()
    {
        emit m_main->Frame3->L_SJzs->Click();
        emit m_main->Frame3->L_ZDzs->Click();
        SJzs* levelling = SJzs::loadedInstance();
        ZDzs* team = ZDzs::loadedInstance();
        QVERIFY(levelling && team);
        levelling->Text_Srjy->setText(QStringLiteral("28560"));
        for (TextBox* box : team->NameBoxes)
            box->setText(QStringLiteral("球员"));

        QVERIFY(!m_main->unload());
        for (int i = 0; i < 1000 && m_main->Timer3->tick(); ++i) {
        }
        QVERIFY(m_main->FadeOutDone);
        QCOMPARE(FormRegistry::loaded(), QList<Form*>());
        const QString names = QStringLiteral("=球员");
        // The profile layer writes values without the blanks at their ends:
        // the two empty result lines of two blanks each are stored empty.
        QCOMPARE(
            m_env->folder().readBytes(QStringLiteral("KVTconfig.ini")),
            GbkFile::lines({"[wzt]", "dy1" + names, "dy2" + names, "dy3" + names, "dy4" + names,
                            "dy5" + names, "dy6" + names, "dw1=", "dw2=", "[wzu]", "exp=28560", "speed=1"}));
    }
};

QTEST_MAIN(TestMainLinks)
#include "tst_mainlinks.moc"
