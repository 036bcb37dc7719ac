// KVT2012's writes while another program holds the lock of its settings file:
// the start-up checks wait a bounded time for each write, with the splash
// handling its events and taking no input, and go on without the write.

#include "app/ProgramLinks.h"
#include "app/Start.h"
#include "common/LockWaitEvents.h"
#include "forms/FormRegistry.h"
#include "forms/Timer.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/GbkFile.h"
#include "tests/support/LockHolder.h"
#include "tests/support/LockWaitClock.h"
#include "tests/support/OffscreenWarnings.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

class TestBusyConfig : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        OffscreenWarnings::silence();
        InstallLockWaitEvents();
    }

    void firstStartWithTheSettingsLocked()
    {
        QTemporaryDir home;
        qputenv("HOME", home.path().toUtf8());
        FakeEnvironment env;
        DialogRecorder dialogs;
        QVERIFY(env.folder().writeGbk("KVTdata.dat", {"[数据信息]", "升级日期=2012-05-20"}));
        int mainShown = 0;
        ProgramLinks links;
        links.ShowMain = [&mainShown] { ++mainShown; };
        LockHolder holder(env.folder().filePath("KVTconfig.ini"));
        QVERIFY(holder.holding());

        QPointer<Start> start = new Start;
        // The fade runs on real timers; the test steps it itself.
        start->Timer1->blockSignals(true);
        start->Timer2->blockSignals(true);
        start->show();
        const auto step = [&start](Timer* timer) {
            QPointer<Timer> guard(timer);
            timer->blockSignals(false);
            const bool ticked = timer->tick();
            if (guard)
                guard->blockSignals(true);
            return ticked;
        };
        while (step(start->Timer1)) {
        }

        LockWaitClock clock;
        int handled = 0;
        bool loadedThroughout = true;
        clock.onPause = [&](int) {
            loadedThroughout = loadedThroughout && start && start->isLoaded();
            if (!start)
                return;
            QMetaObject::invokeMethod(
                start, [&handled] { ++handled; }, Qt::QueuedConnection);
            // The pointer over the splash would start its fade again, and the
            // close box would unload it in the middle of the checks.
            const QPointF at(10, 10);
            QCoreApplication::postEvent(start, new QMouseEvent(QEvent::MouseMove, at, start->mapToGlobal(at),
                                                               Qt::NoButton, Qt::NoButton, Qt::NoModifier));
            QCoreApplication::postEvent(start->windowHandle(), new QCloseEvent);
        };
        dialogs.answerMessage(MsgResult::No);
        while (start && step(start->Timer2)) {
        }

        // Three writes (the new file, the empty version, this version), each
        // refused after its wait: nothing is written, and the start goes on.
        QVERIFY(clock.waited() >= 3 * FileLock::waiting().limit);
        QVERIFY(!env.folder().exists("KVTconfig.ini"));
        QVERIFY(!env.folder().exists("KVTconfig.ini.tmp"));
        QVERIFY(handled >= clock.pauses() - 3);
        QVERIFY(loadedThroughout);
        QVERIFY(start);
        QCOMPARE(start->FadeAlpha, 10);
        QCOMPARE(dialogs.boxes().size(), 1);
        QCOMPARE(dialogs.boxes().at(0).text, QStringLiteral("是否在桌面创建“砚澄”快捷方式？"));
        QCOMPARE(mainShown, 1);

        FormRegistry::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TestBusyConfig)
#include "tst_busyconfig.moc"
