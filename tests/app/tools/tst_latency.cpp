/*
 * Tests the window XQzs that Main's L_XQzs link opens. Each test writes a shell script into the
 * FakeEnvironment folder, clicks the link on a Main created just for that click, and finds the
 * XQzs among FormRegistry's loaded forms. It checks that output shows while the script runs, that
 * unloading the window stops the script and its children, that texts fit, and that nothing opens
 * when the script is missing, not executable or cannot start. Each test function gets a new
 * environment and a new dialog recorder, and cleanup unloads all forms and deletes them before
 * dropping both.
 */
#include "app/main/Main.h"
#include "app/tools/XQzs.h"
#include "forms/FormRegistry.h"
#include "forms/LayoutTable.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/OffscreenWarnings.h"
#include "tests/support/TextFit.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <memory>

namespace {

// Gone, or a zombie waiting for its reaper.
bool processGone(const QByteArray& pid)
{
    // On Linux, the state letter in /proc/<pid>/stat follows the ")" that closes the command name.
    // A missing file means the process is gone, and a zombie, state Z, no longer runs, so both
    // count as gone.
    QFile stat(QStringLiteral("/proc/") + QString::fromLatin1(pid) + QStringLiteral("/stat"));
    return !stat.open(QIODevice::ReadOnly) || stat.readAll().contains(") Z ");
}

} // namespace

// The latency test: Main's "选区助手" runs KVTping.sh of the program folder
// in a window that shows what it prints.
class TestLatency : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeEnvironment> m_env;
    std::unique_ptr<DialogRecorder> m_dialogs;

    // The owner needs execute permission, since nothingHappens shows that a script without it
    // opens no window.
    void writeScript(const QByteArray& text)
    {
        const QString path = m_env->folder().filePath(QStringLiteral("KVTping.sh"));
        QVERIFY(m_env->folder().writeBytes(QStringLiteral("KVTping.sh"), text));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    XQzs* latencyWindow() const
    {
        for (Form* form : FormRegistry::loaded())
            if (auto* window = qobject_cast<XQzs*>(form))
                return window;
        return nullptr;
    }

    // The Main is destroyed when this returns. The tests then look the window up in FormRegistry,
    // so the XQzs has to outlive the Main.
    void clickLink()
    {
        Main main;
        main.show();
        QTest::mouseClick(main.Frame3->L_XQzs, Qt::LeftButton);
    }

private slots:
    void initTestCase() { OffscreenWarnings::silence(); }
    void init()
    {
        m_env = std::make_unique<FakeEnvironment>();
        m_dialogs = std::make_unique<DialogRecorder>();
    }
    void cleanup()
    {
        FormRegistry::unloadAll();
        // Forms deleted later are destroyed here, before the environment they used is reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_dialogs.reset();
        m_env.reset();
    }

    void showsTheOutputAsItComes()
    {
        // The script prints its arguments, then waits for a file that the test
        // makes only after the first line was shown.
        const QString go = m_env->folder().filePath(QStringLiteral("go"));
        // The script prints its first argument. The expected text "count 4" shows the window
        // passes 4 as that argument. It then polls for the go file every 0.05 s.
        writeScript("#!/bin/sh\necho \"count $1\"\nwhile [ ! -e '" + go.toUtf8() +
                    "' ]; do sleep 0.05; done\necho 完毕\n");
        clickLink();
        XQzs* window = latencyWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->caption(), QStringLiteral("选区助手 - KVT2012"));
        QVERIFY(LayoutTable::problemsOf(window).isEmpty());
        QCOMPARE(window->Process->program(), m_env->folder().filePath(QStringLiteral("KVTping.sh")));
        // This line must appear while the script is still blocked on go, which proves output is
        // shown as it arrives, not when the script exits.
        QTRY_COMPARE_WITH_TIMEOUT(window->Text1->toPlainText(), QStringLiteral("count 4\n"), 30000);
        QFile(go).open(QIODevice::WriteOnly);
        QTRY_COMPARE_WITH_TIMEOUT(window->Text1->toPlainText(), QStringLiteral("count 4\n完毕\n"), 30000);
        QCOMPARE(m_dialogs->boxes().size(), 0);
    }

    void closingEndsTheScript()
    {
        const QString pidFile = m_env->folder().filePath(QStringLiteral("pid"));
        // Starts sleep 600 in the background, writes its pid to the file, prints 开始 and waits for
        // the child.
        writeScript("#!/bin/sh\nsleep 600 &\necho $! > '" + pidFile.toUtf8() + "'\necho 开始\nwait\n");
        clickLink();
        XQzs* window = latencyWindow();
        QVERIFY(window);
        // 开始 is printed after the pid is written, so once it shows, the pid file is complete.
        QTRY_COMPARE_WITH_TIMEOUT(window->Text1->toPlainText(), QStringLiteral("开始\n"), 30000);
        QFile file(pidFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray child = file.readAll().trimmed();
        // The process pointer is kept so its state can be checked after the window unloads.
        QProcess* process = window->Process;
        QVERIFY(window->unload());
        // The script has stopped as soon as unload returns. The sleep it started is only waited
        // for, up to 30 s.
        QCOMPARE(process->state(), QProcess::NotRunning);
        // What the script started goes too.
        QTRY_VERIFY_WITH_TIMEOUT(processGone(child), 30000);
    }

    // The output box lies inside the window; its lines scroll.
    void textsShowWhole()
    {
        XQzs window;
        QVERIFY(TextFit::showsTextsWhole(&window));
    }

    void nothingHappens_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("executable");
        QTest::addRow("no script") << QByteArray() << false;
        QTest::addRow("not executable") << QByteArray("#!/bin/sh\necho x\n") << false;
        QTest::addRow("cannot start (no such interpreter)")
            << QByteArray("#!/nonexistent/sh\necho x\n") << true;
    }

    // An empty script means no file is written at all. In every row, neither a window nor a
    // message box appears.
    void nothingHappens()
    {
        QFETCH(QByteArray, script);
        QFETCH(bool, executable);
        if (!script.isEmpty()) {
            QVERIFY(m_env->folder().writeBytes(QStringLiteral("KVTping.sh"), script));
            if (executable)
                QVERIFY(QFile::setPermissions(m_env->folder().filePath(QStringLiteral("KVTping.sh")),
                                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        clickLink();
        QVERIFY(!latencyWindow());
        QCOMPARE(m_dialogs->boxes().size(), 0);
    }
};

QTEST_MAIN(TestLatency)
#include "tst_latency.moc"
