#include "app/ProgramLinks.h"
#include "app/tools/WebProgram.h"
#include "app/tools/weblines/WebLines.h"
#include "common/Addresses.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/MainStandIn.h"

#include "forms/Timer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <unistd.h>

// KVT2012's side of KVTweb, against small shell programs that stand in for
// it in the program folder: what the program does when the web windows
// cannot open, and that the lines it exchanges reach the right places. The
// real KVTweb is tested from the web build (tests/app/tools/browser/kvtweb).
namespace {

// Generous: only a guard against a hang, on a loaded machine.
constexpr int ProcessWait = 60000;

const QString BoxTitle = QStringLiteral("砚澄提示：");
const QString MissingText = QStringLiteral("软件目录下缺失网页程序“KVTweb”！网页窗口无法打开，请检查！");
const QString NotStartableText = QStringLiteral("网页程序“KVTweb”无法运行！网页窗口无法打开，请检查！");
const QString RootText = QStringLiteral("网页窗口无法以 root 身份打开！请以普通用户身份运行砚澄。");

// What KVTweb of this build says first (a printf format).
const QByteArray Greeting = QByteArray("hello ") + WebLines::Interface + "\\n";

// Runs only when its command line names this build's interface, as KVTweb
// does; keeps every line it is sent in the file "requests" beside it, answers
// a request for a window as KVTweb does once it has shown it, and ends on
// "end" or at the end of its input; first it says the greeting, then the
// messages given.
QByteArray echoingStandIn(const QByteArray& firstMessages = QByteArray(),
                          const QByteArray& greeting = Greeting)
{
    return "#!/bin/sh\n"
           "[ \"$1\" = '--interface=" +
           QByteArray(WebLines::Interface) +
           "' ] || exit 2\n"
           "printf '" +
           greeting + firstMessages +
           "'\n"
           "while IFS= read -r line; do\n"
           "  printf '%s\\n' \"$line\" >> \"${0%/*}/requests\"\n"
           "  case \"$line\" in\n"
           "    open\\ *|notices) echo shown ;;\n"
           "    end) sleep 1; : > \"${0%/*}/ended\"; exit 0 ;;\n"
           "  esac\n"
           "done\n";
}

// The start of a stand-in that keeps its process id in the file "pid"
// beside it, so a test can tell whether it still runs.
const QByteArray KeepsItsId = "#!/bin/sh\necho $$ > \"${0%/*}/pid\"\n";

// Says the greeting, then takes the roots and one request and answers it
// with the messages given and "shown"; then it stops answering (as one
// that hangs) or dies, as the end given says.
QByteArray answersOnceThen(const QByteArray& messages, const QByteArray& end)
{
    return KeepsItsId + "printf '" + Greeting +
           "'\n"
           "read line; read line\n"
           "printf '" +
           messages + "shown\\n'\n" + end + "\n";
}

const QByteArray Hangs = "exec sleep 600";
// Dies (as a crash would) once the test leaves the file "die" beside it.
const QByteArray DiesWhenTold = "while [ ! -e \"${0%/*}/die\" ]; do sleep 0.1; done; kill -9 $$";

} // namespace

class TestWebProgram : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeEnvironment> m_env;
    std::unique_ptr<DialogRecorder> m_dialogs;

    QString kvtweb() const { return m_env->folder().filePath(QStringLiteral("KVTweb")); }

    bool placeStandIn(const QByteArray& content, bool executable = true)
    {
        if (!m_env->folder().writeBytes(QStringLiteral("KVTweb"), content))
            return false;
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            permissions |= QFile::ExeOwner;
        return QFile::setPermissions(kvtweb(), permissions);
    }

    // Whether the stand-in that keeps its id runs: its id is written whole
    // (one write, ending in a line break).
    bool standInStarted() const { return m_env->folder().readBytes(QStringLiteral("pid")).endsWith('\n'); }

    // Whether the stand-in that keeps its id has ended (and is no zombie).
    bool standInEnded() const
    {
        const qint64 pid = m_env->folder().readBytes(QStringLiteral("pid")).trimmed().toLongLong();
        return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
    }

    QList<QByteArray> requestsReceived() const
    {
        QByteArray bytes = m_env->folder().readBytes(QStringLiteral("requests"));
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        return bytes.isEmpty() ? QList<QByteArray>{} : bytes.split('\n');
    }

private slots:
    void init()
    {
        m_env = std::make_unique<FakeEnvironment>();
        m_dialogs = std::make_unique<DialogRecorder>();
    }

    void cleanup()
    {
        WebProgram::endProgramInstance();
        m_dialogs.reset();
        m_env.reset();
    }

    // The web engine ends the whole program when it starts as root with its
    // sandbox on; the program must never let it.
    void refusal_data()
    {
        QTest::addColumn<bool>("root");
        QTest::addColumn<bool>("sandboxVariable");
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<bool>("refused");

        QTest::newRow("user") << false << false << QByteArray() << false;
        QTest::newRow("root") << true << false << QByteArray() << true;
        QTest::newRow("root, sandbox variable set") << true << true << QByteArray() << false;
        QTest::newRow("root, --no-sandbox flag")
            << true << false << QByteArray("--foo --no-sandbox") << false;
        QTest::newRow("root, other flags") << true << false << QByteArray("--no-sandboxes") << true;
    }

    void refusal()
    {
        QFETCH(bool, root);
        QFETCH(bool, sandboxVariable);
        QFETCH(QByteArray, flags);
        QFETCH(bool, refused);
        QCOMPARE(WebProgram::EngineRefusesToStart(root, sandboxVariable, flags), refused);
    }

    // Each request that finds the web windows unable to open says why in one
    // box of Main's, and the next request tries again.
    void failureSaysWhyOncePerRequest_data()
    {
        QTest::addColumn<QByteArray>("standIn"); // empty: none
        QTest::addColumn<bool>("executable");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing") << QByteArray() << true << MissingText;
        QTest::newRow("not executable") << QByteArray("#!/bin/sh\nexit 0\n") << false << NotStartableText;
        QTest::newRow("no program") << QByteArray("not a program\n") << true << NotStartableText;
        QTest::newRow("ends at once") << QByteArray("#!/bin/sh\nexit 3\n") << true << NotStartableText;
        QTest::newRow("ends before serving its request")
            << QByteArray("#!/bin/sh\nread line\nread line\nexit 0\n") << true << NotStartableText;
        QTest::newRow("killed before serving its request")
            << QByteArray("#!/bin/sh\nread line\nread line\nkill -9 $$\n") << true << NotStartableText;
        // KVTweb of another build serves its requests, but in other lines.
        QTest::newRow("another interface's KVTweb")
            << echoingStandIn(QByteArray(), "hello kvt-weblines-0\\n") << true << NotStartableText;
        QTest::newRow("KVTweb that names no interface")
            << echoingStandIn(QByteArray(), QByteArray()) << true << NotStartableText;
    }

    void failureSaysWhyOncePerRequest()
    {
        QFETCH(QByteArray, standIn);
        QFETCH(bool, executable);
        QFETCH(QString, text);
        if (!standIn.isEmpty())
            QVERIFY(placeStandIn(standIn, executable));
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        m_dialogs->answerMessage(MsgResult::Ok);
        m_dialogs->answerMessage(MsgResult::Ok);
        WebProgram program(kvtweb());

        program.openInBrowser(QStringLiteral("http://x.cn/"));
        QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->boxes().size(), 1, ProcessWait);
        QVERIFY(!program.isRunning());
        program.showNotices();
        QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->boxes().size(), 2, ProcessWait);
        QVERIFY(!program.isRunning());
        for (const DialogRecorder::Box& box : m_dialogs->boxes()) {
            QCOMPARE(box.title, BoxTitle);
            QCOMPARE(box.text, text);
            QCOMPARE(box.style.buttons, MsgButtons::Ok);
            QCOMPARE(box.style.icon, MsgIcon::Exclamation);
        }
        // Nothing more comes later.
        QTest::qWait(0);
        QCOMPARE(m_dialogs->boxes().size(), 2);
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    }

    void rootWithTheSandboxOn()
    {
        if (::geteuid() != 0)
            QSKIP("only root meets the sandbox's refusal");
        QVERIFY(placeStandIn(echoingStandIn()));
        const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        m_dialogs->answerMessage(MsgResult::Ok);
        WebProgram program(kvtweb());
        program.openInBrowser(QStringLiteral("http://x.cn/"));
        if (!flags.isEmpty())
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
        QCOMPARE(m_dialogs->boxes().size(), 1);
        QCOMPARE(m_dialogs->boxes().at(0).text, RootText);
        QCOMPARE(m_dialogs->boxes().at(0).title, BoxTitle);
        QVERIFY(!program.isRunning());
        QCOMPARE(requestsReceived(), QList<QByteArray>{});
    }

    // Through the program's hooks: KVTweb of the program folder gets the
    // forum's and the game's roots, then each request as one line, whatever
    // the address holds; its messages reach the About window and Main; the
    // end of the program waits for its end; nothing is reported.
    void programHooksReachKVTwebAndBack()
    {
        QVERIFY(placeStandIn(echoingStandIn("minimise-main\\nabout\\nrestore-main\\nabout\\n")));
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        ProgramLinks links;
        QPointer<MainStandIn> main = new MainStandIn;
        main->load();
        main->show();
        links.MainWindow = [&main]() -> Form* { return main; };
        QStringList seen;
        links.ShowAbout = [&] {
            seen << (main->windowState().testFlag(Qt::WindowMinimized)
                         ? QStringLiteral("about, Main minimised")
                         : QStringLiteral("about, Main shown"));
        };
        links.Roots.forum = QStringLiteral("http://127.0.0.1:1/");
        WebProgram::installProgramHooks(links);
        links.Roots.forum = QStringLiteral("http://127.0.0.1:2/");

        links.OpenInBrowser(QStringLiteral("http://x.cn/a b\nend"));
        links.ShowNotices();
        QTRY_COMPARE_WITH_TIMEOUT(seen, (QStringList{"about, Main minimised", "about, Main shown"}),
                                  ProcessWait);
        WebProgram::endProgramInstance();

        QVERIFY(m_env->folder().exists(QStringLiteral("ended")));
        QCOMPARE(requestsReceived(),
                 (QList<QByteArray>{"roots " + links.Roots.forum.toUtf8().toPercentEncoding() + ' ' +
                                        links.Roots.game.toUtf8().toPercentEncoding(),
                                    "open http%3A%2F%2Fx.cn%2Fa%20b%0Aend", "notices", "end"}));
        QCOMPARE(m_dialogs->boxes().size(), 0);
        delete main.data();
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    }

    // A KVTweb that ends after it has served what it was sent (it crashed
    // later): nothing to report; the next request starts it again.
    void endAfterServingSaysNothing()
    {
        QVERIFY(placeStandIn("#!/bin/sh\n"
                             "read line; printf '%s\\n' \"$line\" >> \"${0%/*}/requests\"\n"
                             "read line; printf '%s\\n' \"$line\" >> \"${0%/*}/requests\"\n"
                             "echo hello " +
                             QByteArray(WebLines::Interface) +
                             "\n"
                             "echo shown\n"
                             "exit 1\n"));
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        WebProgram program(kvtweb());
        program.showNotices();
        QTRY_COMPARE_WITH_TIMEOUT(requestsReceived().size(), 2, ProcessWait);
        QTRY_VERIFY_WITH_TIMEOUT(!program.isRunning(), ProcessWait);
        program.showNotices();
        QTRY_COMPARE_WITH_TIMEOUT(requestsReceived().size(), 4, ProcessWait);
        QTRY_VERIFY_WITH_TIMEOUT(!program.isRunning(), ProcessWait);
        QCOMPARE(requestsReceived().at(3), QByteArray("notices"));
        QCOMPARE(m_dialogs->boxes().size(), 0);
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    }

    // A KVTweb that starts but does not answer, from its start or after it
    // has served a request: until the wait for its answer runs out, nothing
    // happens and the requests wait in its input; then it is ended and the
    // requests it holds are reported in one box. The next request starts a
    // new one.
    void unansweringKVTwebIsEndedWithOneBox_data()
    {
        QTest::addColumn<QByteArray>("standIn");
        QTest::addColumn<bool>("servesTheFirst");
        QTest::newRow("says nothing at all") << KeepsItsId + "exec sleep 600\n" << false;
        QTest::newRow("reads its requests, says nothing")
            << KeepsItsId + "while read -r line; do :; done; exec sleep 600\n"
            << false;
        QTest::newRow("answers a request, then no more") << answersOnceThen("", Hangs) << true;
    }

    void unansweringKVTwebIsEndedWithOneBox()
    {
        QFETCH(QByteArray, standIn);
        QFETCH(bool, servesTheFirst);
        QVERIFY(placeStandIn(standIn));
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        WebProgram program(kvtweb());
        QCOMPARE(program.answerTimer().interval(), WebProgram::AnswerWait);
        QVERIFY(!program.answerTimer().isEnabled());

        // The second round: the next request tries again, with a wait of its own.
        for (int round = 1; round <= 2; ++round) {
            m_dialogs->answerMessage(MsgResult::Ok);
            program.openInBrowser(QStringLiteral("http://x.cn/"));
            QVERIFY(program.answerTimer().isEnabled());
            if (servesTheFirst) {
                // Its answer ends the wait; the next request starts it again.
                QTRY_VERIFY_WITH_TIMEOUT(!program.answerTimer().isEnabled(), ProcessWait);
                QVERIFY(program.isRunning());
            }
            program.showNotices();
            program.openInBrowser(QStringLiteral("http://x.cn/b"));
            QVERIFY(program.answerTimer().isEnabled());
            QTRY_VERIFY_WITH_TIMEOUT(standInStarted(), ProcessWait);
            QTest::qWait(0);
            QVERIFY(program.isRunning());
            QCOMPARE(m_dialogs->boxes().size(), round - 1);

            QVERIFY(program.answerTimer().tick());
            QCOMPARE(m_dialogs->boxes().size(), round);
            QCOMPARE(m_dialogs->boxes().last().text, NotStartableText);
            QCOMPARE(m_dialogs->boxes().last().title, BoxTitle);
            QVERIFY(!program.isRunning());
            QVERIFY(!program.answerTimer().isEnabled());
            QTRY_VERIFY_WITH_TIMEOUT(standInEnded(), ProcessWait);
            QTest::qWait(0);
            QCOMPARE(m_dialogs->boxes().size(), round);
            QVERIFY(QFile::remove(m_env->folder().filePath(QStringLiteral("pid"))));
        }
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    }

    // A KVTweb slow to start: the requests made before its first line wait
    // in its input and are served once it runs, with no box.
    void requestsBeforeTheFirstLineAreServed()
    {
        QVERIFY(placeStandIn("#!/bin/sh\n"
                             "read line; read line; read line\n"
                             "printf '" +
                             Greeting +
                             "shown\\nshown\\n'\n"
                             "exec sleep 600\n"));
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        WebProgram program(kvtweb());
        program.openInBrowser(QStringLiteral("http://x.cn/"));
        program.showNotices();
        QTRY_VERIFY_WITH_TIMEOUT(!program.answerTimer().isEnabled(), ProcessWait);
        QVERIFY(program.isRunning());
        QCOMPARE(m_dialogs->boxes().size(), 0);
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    }

    // The end of the program waits for a KVTweb that has answered (it
    // unloads its windows), but not for one that never has: that one holds
    // no window and is ended at once, whatever it does with the request to
    // end.
    void endDoesNotWaitForOneThatNeverAnswered_data()
    {
        QTest::addColumn<QByteArray>("standIn");
        QTest::newRow("reads nothing") << KeepsItsId + "exec sleep 600\n";
        QTest::newRow("reads the end and stays")
            << KeepsItsId + "trap '' TERM HUP\nwhile read -r line; do :; done; exec sleep 600\n";
    }

    void endDoesNotWaitForOneThatNeverAnswered()
    {
        QFETCH(QByteArray, standIn);
        QVERIFY(placeStandIn(standIn));
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        WebProgram program(kvtweb());
        program.openInBrowser(QStringLiteral("http://x.cn/"));
        QTRY_VERIFY_WITH_TIMEOUT(standInStarted(), ProcessWait);

        QElapsedTimer clock;
        clock.start();
        program.endProgram();
        // Only a guard: without the end's wait for an answer the kill takes
        // a moment, with it the whole wait.
        QVERIFY2(clock.elapsed() < WebProgram::EndWait / 2, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!program.isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(standInEnded(), ProcessWait);
        QCOMPARE(m_dialogs->boxes().size(), 0);
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    }

    // KVTweb ends without KVT2012 asking while the notice window has
    // minimised Main: Main comes back, as the window's close label gives it
    // back. Main that KVTweb gave back stays as the player left it.
    void mainComesBackWhenKVTwebEnds_data()
    {
        QTest::addColumn<QByteArray>("standIn");
        QTest::addColumn<bool>("answerOverdue");
        QTest::addColumn<bool>("minimisedByThePlayer");
        QTest::addColumn<bool>("minimisedAfter");
        QTest::newRow("dies") << answersOnceThen("minimise-main\\n", DiesWhenTold) << false << false << false;
        QTest::newRow("hangs and is ended")
            << answersOnceThen("minimise-main\\n", Hangs) << true << false << false;
        QTest::newRow("gave Main back, the player minimised it, dies")
            << answersOnceThen("minimise-main\\nrestore-main\\n", DiesWhenTold) << false << true << true;
    }

    void mainComesBackWhenKVTwebEnds()
    {
        QFETCH(QByteArray, standIn);
        QFETCH(bool, answerOverdue);
        QFETCH(bool, minimisedByThePlayer);
        QFETCH(bool, minimisedAfter);
        QVERIFY(placeStandIn(standIn));
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        ProgramLinks links;
        QPointer<MainStandIn> main = new MainStandIn;
        main->load();
        main->show();
        links.MainWindow = [&main]() -> Form* { return main; };
        WebProgram program(kvtweb());
        WebProgram::connectProgramHooks(links, program);
        const auto minimised = [&main] { return main->windowState().testFlag(Qt::WindowMinimized); };

        links.ShowNotices();
        // Served: its messages have come before its answer.
        QTRY_VERIFY_WITH_TIMEOUT(!program.answerTimer().isEnabled(), ProcessWait);
        QVERIFY(program.isRunning());
        QCOMPARE(minimised(), !minimisedByThePlayer);
        if (minimisedByThePlayer)
            main->setWindowState(main->windowState() | Qt::WindowMinimized);
        if (answerOverdue) {
            links.OpenInBrowser(QStringLiteral("http://x.cn/"));
            m_dialogs->answerMessage(MsgResult::Ok);
            QVERIFY(program.answerTimer().tick());
            QCOMPARE(m_dialogs->boxes().size(), 1);
        } else {
            QVERIFY(m_env->folder().writeBytes(QStringLiteral("die"), QByteArray()));
            QTRY_VERIFY_WITH_TIMEOUT(!program.isRunning(), ProcessWait);
            QCOMPARE(m_dialogs->boxes().size(), 0);
        }
        QVERIFY(!program.isRunning());
        QCOMPARE(minimised(), minimisedAfter);
        delete main.data();
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    }
};

QTEST_MAIN(TestWebProgram)
#include "tst_webprogram.moc"
