#include "app/Main.h"
#include "app/Program.h"
#include "app/ProgramStart.h"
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
    std::unique_ptr<ProgramLinks> links;
    std::unique_ptr<FakeEnvironment> env;
    std::unique_ptr<DialogRecorder> dialogs;
    QPointer<Main> main;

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
        env = std::make_unique<FakeEnvironment>();
        dialogs = std::make_unique<DialogRecorder>();
        // The hooks as the program wires them at its start.
        links = std::make_unique<ProgramLinks>();
        InstallProgramHooks(*links);
        links->ShowMain();
        main = qobject_cast<Main*>(links->MainWindow());
        QVERIFY(main);
        QVERIFY(QTest::qWaitForWindowExposed(main));
    }

    void cleanup()
    {
        // Main refuses a close until it has faded out.
        if (main)
            main->FadeOutDone = true;
        FormRegistry::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(FormRegistry::loaded().isEmpty());
        dialogs.reset();
        env.reset();
        links.reset();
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
        auto* label = main->findChild<Label*>(link);
        QVERIFY(label);
        QCOMPARE(loadedTool(window), nullptr);

        Pointer::click(label);
        QPointer<Form> tool = loadedTool(window);
        QVERIFY(tool);
        QCOMPARE(tool->objectName(), window);
        QVERIFY(tool->isVisible());
        QVERIFY(main->windowState() & Qt::WindowMinimized);

        // A second click shows the same window; it is not loaded again.
        emit label->Click();
        QCOMPARE(loadedTool(window), tool.data());
        QCOMPARE(FormRegistry::loaded().count(tool.data()), 1);

        QVERIFY(tool->close());
        QVERIFY(!(main->windowState() & Qt::WindowMinimized));
    }

    // Main's close fades out, then unloads every window: the tool windows
    // write their values on the way.
    void shutdownUnloadsTheToolWindows()
    {
        emit main->L_SJzs->Click();
        emit main->L_ZDzs->Click();
        SJzs* levelling = SJzs::loadedInstance();
        ZDzs* team = ZDzs::loadedInstance();
        QVERIFY(levelling && team);
        levelling->Text_Srjy->setText(QStringLiteral("28560"));
        for (TextBox* box : team->NameBoxes)
            box->setText(QStringLiteral("球员"));

        QVERIFY(!main->unload());
        for (int i = 0; i < 1000 && main->Timer3->tick(); ++i) {
        }
        QVERIFY(main->FadeOutDone);
        QCOMPARE(FormRegistry::loaded(), QList<Form*>());
        const QString names = QStringLiteral("=球员");
        // The profile layer writes values without the blanks at their ends:
        // the two empty result lines of two blanks each are stored empty.
        QCOMPARE(
            env->folder().readBytes(QStringLiteral("KVTconfig.ini")),
            GbkFile::lines({"[wzt]", "dy1" + names, "dy2" + names, "dy3" + names, "dy4" + names,
                            "dy5" + names, "dy6" + names, "dw1=", "dw2=", "[wzu]", "exp=28560", "speed=1"}));
    }
};

QTEST_MAIN(TestMainLinks)
#include "tst_mainlinks.moc"
