#include "app/ProgramLinks.h"
#include "app/main/Main.h"
#include "app/tools/WebProgram.h"
#include "app/tools/weblines/WebLines.h"
#include "common/Addresses.h"
#include "forms/Label.h"
#include "tests/app/tools/browser/kvtweb/X11Input.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/GbkFile.h"
#include "tests/support/MainStandIn.h"
#include "tests/support/WebServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <unistd.h>

// The real KVTweb, started by KVT2012's side of it (WebProgram) as the
// program does, from a program folder of the test's own: what KVT2012 asks
// reaches the web windows, what the web windows ask reaches KVT2012's, the
// end of either ends KVTweb with its windows' unloads run, and a normal run
// prints nothing. Where the test runs on X11 it also acts on KVTweb's
// windows as a user would, through the X server.
namespace {

// Only guards against a hang: the engine's start takes its time on a
// loaded machine.
constexpr int Wait = 120000;

// The executables beside this test in the build's program folder.
QString built(const char* name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

// A program, with the library of ours it finds beside itself and the program
// of the engine's processes, as an installation holds them.
bool copyProgram(const char* name, const QString& folder)
{
    for (const char* file : {name, "KVTwebProcess", "libkvt_kit.so"}) {
        const QString target = folder + QLatin1Char('/') + QLatin1String(file);
        if (QFile::exists(target))
            continue;
        if (!QFile::copy(built(file), target) ||
            !QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return false;
    }
    return true;
}

// The processes that run the executable.
QList<pid_t> processesOf(const QString& executable)
{
    QList<pid_t> found;
    const QString wanted = QFileInfo(executable).canonicalFilePath();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        const pid_t pid = static_cast<pid_t>(entry.toLongLong(&number));
        if (number &&
            QFileInfo(QStringLiteral("/proc/") + entry + QStringLiteral("/exe")).symLinkTarget() == wanted)
            found << pid;
    }
    return found;
}

// How many processes run the executable.
int running(const QString& executable)
{
    return static_cast<int>(processesOf(executable).size());
}

// This process's standard error goes into a file while the object lives,
// and with it that of every program it starts meanwhile.
class CapturedErrors {
public:
    explicit CapturedErrors(const QString& file)
    {
        m_saved = ::dup(STDERR_FILENO);
        const int descriptor =
            ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(descriptor, STDERR_FILENO);
        ::close(descriptor);
    }
    ~CapturedErrors() { restore(); }
    void restore()
    {
        if (m_saved < 0)
            return;
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

private:
    int m_saved = -1;
};

// Keysyms of the keys a user takes to the browser's menu bar.
constexpr std::uint32_t KeyAlt = 0xffe9;
constexpr std::uint32_t KeyLeft = 0xff51;
constexpr std::uint32_t KeyReturn = 0xff0d;

} // namespace

class TestKVTweb : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramLinks> m_links;
    std::unique_ptr<FakeEnvironment> m_env;
    std::unique_ptr<DialogRecorder> m_dialogs;
    std::unique_ptr<WebServer> m_server;
    QPointer<MainStandIn> m_main;
    int m_aboutShown = 0;

    QString kvtweb() const { return m_env->folder().filePath(QStringLiteral("KVTweb")); }

    bool mainMinimised() const { return m_main->windowState().testFlag(Qt::WindowMinimized); }

    // The page has been taken in (the engine asked for what it holds).
    bool pageShown(const QString& path)
    {
        return QTest::qWaitFor(
            [&] {
                return m_server->requests().contains(QStringLiteral("/") + path + QStringLiteral(".png"));
            },
            Wait);
    }

    static QByteArray page(const QString& title, const QString& path, const QString& more = QString())
    {
        return WebServer::titled(title,
                                 QStringLiteral("<img src=\"/") + path + QStringLiteral(".png\">") + more);
    }

private slots:
    void init()
    {
        m_links = std::make_unique<ProgramLinks>();
        m_env = std::make_unique<FakeEnvironment>();
        m_dialogs = std::make_unique<DialogRecorder>();
        m_server = std::make_unique<WebServer>();
        m_server->setPage(QStringLiteral("/a.html"), page(QStringLiteral("甲"), QStringLiteral("a")));
        m_server->setPage(QStringLiteral("/b.html"), page(QStringLiteral("乙"), QStringLiteral("b")));
        m_server->setPage(QStringLiteral("/notice/title.html"),
                          page(QStringLiteral("公告标题"), QStringLiteral("title")));
        m_server->setPage(QStringLiteral("/notice/list.html"),
                          page(QStringLiteral("公告列表"), QStringLiteral("list")));
        m_links->Roots = {m_server->root(), m_server->root()};
        QVERIFY(copyProgram("KVTweb", m_env->folder().path()));
        m_main = new MainStandIn;
        m_main->load();
        m_main->show();
        m_links->MainWindow = [this]() -> Form* { return m_main; };
        m_aboutShown = 0;
        m_links->ShowAbout = [this] { ++m_aboutShown; };
        WebProgram::installProgramHooks(*m_links);
    }

    void cleanup()
    {
        WebProgram::endProgramInstance();
        delete m_main.data();
        m_server.reset();
        m_dialogs.reset();
        m_env.reset();
        m_links.reset();
    }

    void requestsOpenPagesInOneKVTweb()
    {
        m_links->OpenInBrowser(m_server->address(QStringLiteral("a.html")));
        QVERIFY(pageShown(QStringLiteral("a")));
        m_links->OpenInBrowser(m_server->address(QStringLiteral("b.html")));
        QVERIFY(pageShown(QStringLiteral("b")));
        QCOMPARE(running(kvtweb()), 1);
        QCOMPARE(m_dialogs->boxes().size(), 0);
    }

    // KVT2012's end: the browser's own unload writes its address, and KVTweb
    // has ended when the end of the program goes on.
    void endUnloadsTheWindowsAndWaits()
    {
        m_links->OpenInBrowser(m_server->address(QStringLiteral("a.html")));
        QVERIFY(pageShown(QStringLiteral("a")));
        WebProgram::endProgramInstance();
        QCOMPARE(running(kvtweb()), 0);
        QCOMPARE(
            m_env->folder().readBytes(QStringLiteral("KVTconfig.ini")),
            GbkFile::lines({"[wzi]", QStringLiteral("lurl=") + m_server->address(QStringLiteral("a.html"))}));
        QCOMPARE(m_dialogs->boxes().size(), 0);
    }

    // A forum login survives the program's end: KVTweb's own end keeps its
    // cookies for the next KVTweb.
    void cookiesSurviveTheEnd()
    {
        m_server->setPage(QStringLiteral("/login.html"),
                          page(QStringLiteral("登录"), QStringLiteral("login")),
                          "Set-Cookie: login=yes; Max-Age=86400; Path=/\r\n");
        m_server->setPage(
            QStringLiteral("/who.html"),
            WebServer::titled(QStringLiteral("谁"),
                              QStringLiteral("<script>new Image().src = '/seen?' + document.cookie;"
                                             "</script>")));
        m_links->OpenInBrowser(m_server->address(QStringLiteral("login.html")));
        QVERIFY(pageShown(QStringLiteral("login")));
        WebProgram::endProgramInstance();
        QCOMPARE(running(kvtweb()), 0);

        WebProgram::installProgramHooks(*m_links);
        m_links->OpenInBrowser(m_server->address(QStringLiteral("who.html")));
        QTRY_VERIFY_WITH_TIMEOUT(m_server->requests().contains(QStringLiteral("/seen?login=yes")), Wait);
    }

    // A KVT2012 of another build, which names other lines or none: KVTweb
    // ends at once, without serving it, and says nothing in its lines.
    void callerOfAnotherBuildRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("none") << QStringList{};
        QTest::newRow("another version") << QStringList{QStringLiteral("--interface=kvt-weblines-0")};
    }

    void callerOfAnotherBuildRefused()
    {
        QFETCH(QStringList, arguments);
        QProcess web;
        web.setProgram(kvtweb());
        web.setArguments(arguments);
        web.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        web.start();
        QVERIFY(web.waitForStarted(Wait));
        web.write(WebLines::format(WebLines::Request::Open, {m_server->address(QStringLiteral("b.html"))}));
        QVERIFY(web.waitForFinished(Wait));
        QCOMPARE(web.exitStatus(), QProcess::NormalExit);
        QCOMPARE(web.exitCode(), 2);
        QCOMPARE(web.readAllStandardOutput(), QByteArray());
        QVERIFY(!m_server->requests().contains(QStringLiteral("/b.html")));
    }

    // KVT2012 gone, however it ended: KVTweb sees its input end, unloads its
    // windows and ends.
    void endOfInputEndsKVTweb()
    {
        QProcess web;
        web.setProgram(kvtweb());
        web.setArguments({WebLines::interfaceArgument()});
        web.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        web.start();
        QVERIFY(web.waitForStarted(Wait));
        web.write(WebLines::format(WebLines::Request::Open, {m_server->address(QStringLiteral("b.html"))}));
        QVERIFY(pageShown(QStringLiteral("b")));
        QByteArray said;
        QTRY_COMPARE_WITH_TIMEOUT(
            said += web.readAllStandardOutput(),
            WebLines::format(WebLines::Answer::Hello, {QLatin1String(WebLines::Interface)}) +
                QByteArray("shown\n"),
            Wait);
        web.closeWriteChannel();
        QVERIFY(web.waitForFinished(Wait));
        QCOMPARE(web.exitStatus(), QProcess::NormalExit);
        QCOMPARE(web.exitCode(), 0);
        QCOMPARE(
            m_env->folder().readBytes(QStringLiteral("KVTconfig.ini")),
            GbkFile::lines({"[wzi]", QStringLiteral("lurl=") + m_server->address(QStringLiteral("b.html"))}));
    }

    // KVT2012's end while a page's message box waits for the user in KVTweb:
    // the box gives way, the windows' unloads run, KVTweb ends by itself.
    void endWithAPageBoxOpen()
    {
        if (!X11Input::available())
            QSKIP("the box is seen on X11 only");
        m_server->setPage(
            QStringLiteral("/alert.html"),
            page(QStringLiteral("提醒页"), QStringLiteral("alert"),
                 QStringLiteral("<script>setTimeout(function () { alert('提醒'); }, 0);</script>")));
        m_links->OpenInBrowser(m_server->address(QStringLiteral("alert.html")));
        QVERIFY(pageShown(QStringLiteral("alert")));
        // The box names the site the message comes from.
        const QUrl site(m_server->address(QStringLiteral("alert.html")));
        const QString boxTitle = QStringLiteral("来自网页的消息 - %1:%2").arg(site.host()).arg(site.port());
        QTRY_VERIFY_WITH_TIMEOUT(X11Input::findWindow(boxTitle) != 0, Wait);
        WebProgram::endProgramInstance();
        // Only an unload that ran writes the address (a KVTweb killed at the
        // end of the wait would not have).
        QCOMPARE(running(kvtweb()), 0);
        QCOMPARE(m_env->folder().readBytes(QStringLiteral("KVTconfig.ini")),
                 GbkFile::lines(
                     {"[wzi]", QStringLiteral("lurl=") + m_server->address(QStringLiteral("alert.html"))}));
    }

    // The notice window minimises Main when it loads and its close label
    // gives it back; its pages lie on the game site KVT2012 addresses.
    void noticesMinimiseAndRestoreMain()
    {
        m_links->ShowNotices();
        QTRY_VERIFY_WITH_TIMEOUT(mainMinimised(), Wait);
        QVERIFY(pageShown(QStringLiteral("title")));
        QVERIFY(pageShown(QStringLiteral("list")));
        if (!X11Input::available())
            QSKIP("the close label is clicked on X11 only");
        X11Input::Window notices = 0;
        QTRY_VERIFY_WITH_TIMEOUT((notices = X11Input::findWindow(QStringLiteral("霄溟公告 - KVT2012"))) != 0,
                                 Wait);
        // The centre of the close label "关 闭" (5845, 7200, 495 x 180 twips).
        X11Input::click(notices, QPoint(406, 486));
        QTRY_VERIFY_WITH_TIMEOUT(!mainMinimised(), Wait);
        QCOMPARE(m_dialogs->boxes().size(), 0);
    }

    // KVTweb killed while its notice window has minimised Main: Main comes
    // back, as the window's close label would give it back, and with no box,
    // for KVTweb had served what it was asked.
    void killedWithTheNoticesUpGivesMainBack()
    {
        m_links->ShowNotices();
        QTRY_VERIFY_WITH_TIMEOUT(mainMinimised(), Wait);
        QVERIFY(pageShown(QStringLiteral("list")));
        const QList<pid_t> processes = processesOf(kvtweb());
        QCOMPARE(processes.size(), 1);
        QCOMPARE(::kill(processes.at(0), SIGKILL), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!mainMinimised(), Wait);
        QCOMPARE(running(kvtweb()), 0);
        QCOMPARE(m_dialogs->boxes().size(), 0);
    }

    // The browser's menu entry "＠ 关于", the last of its menu bar, reached
    // from the keyboard: the About window of KVT2012 shows.
    void aboutEntryShowsAbout()
    {
        if (!X11Input::available())
            QSKIP("the menu entry is chosen on X11 only");
        m_links->OpenInBrowser(m_server->address(QStringLiteral("a.html")));
        QVERIFY(pageShown(QStringLiteral("a")));
        X11Input::Window browser = 0;
        QTRY_VERIFY_WITH_TIMEOUT(
            (browser = X11Input::findWindow(QStringLiteral("甲 - 【Kvt Explorer】"))) != 0, Wait);
        X11Input::key(browser, KeyAlt);
        X11Input::key(browser, KeyLeft);
        X11Input::key(browser, KeyReturn);
        QTRY_COMPARE_WITH_TIMEOUT(m_aboutShown, 1, Wait);
    }

    // Nothing on the standard error of KVT2012's side or KVTweb for a start
    // of the web windows, a page shown and the end.
    void normalRunPrintsNothing()
    {
        const QString errors = m_env->folder().filePath(QStringLiteral("errors.txt"));
        {
            CapturedErrors captured(errors);
            m_links->OpenInBrowser(m_server->address(QStringLiteral("a.html")));
            QVERIFY(pageShown(QStringLiteral("a")));
            m_links->ShowNotices();
            QVERIFY(pageShown(QStringLiteral("list")));
            WebProgram::endProgramInstance();
        }
        QCOMPARE(QString::fromUtf8(m_env->folder().readBytes(QStringLiteral("errors.txt"))), QString());
    }

    // A player offline: the engine's page for an address it cannot reach
    // prints nothing either, with the engine's sandbox on, as a player runs
    // KVTweb. (The tests' engine runs without it, whose renderers can open
    // files; a sandboxed one can open none, and the font configuration that
    // page asks for must be in it before.) Root's engine runs only without
    // its sandbox: for root KVTweb runs as nobody, from a folder of nobody's.
    void unreachablePagePrintsNothing()
    {
        if (!X11Input::available())
            QSKIP("the page's title is seen on X11 only");
        QTemporaryDir folder(QStringLiteral("/tmp/kvt-offline-XXXXXX"));
        QVERIFY(folder.isValid());
        const QString program = folder.filePath(QStringLiteral("program"));
        const QString home = folder.filePath(QStringLiteral("home"));
        const QString run = folder.filePath(QStringLiteral("run"));
        const QString temporary = folder.filePath(QStringLiteral("tmp"));
        for (const QString& path : {program, home, run, temporary})
            QVERIFY(QDir().mkpath(path));
        QVERIFY(copyProgram("KVTweb", program));
        const bool root = ::geteuid() == 0;
        constexpr uid_t Nobody = 65534;
        if (root) {
            QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                             QFile::ExeOwner | QFile::ReadOther |
                                                             QFile::ExeOther));
            QStringList paths{program, home, run, temporary};
            for (const QString& file : QDir(program).entryList(QDir::Files))
                paths << program + QLatin1Char('/') + file;
            for (const QString& path : paths)
                QCOMPARE(::chown(QFile::encodeName(path).constData(), Nobody, Nobody), 0);
        }
        QVERIFY(QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // A port where nothing listens.
        quint16 port = 0;
        {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            port = closed.serverPort();
        }

        QProcess web;
        web.setProgram(program + QStringLiteral("/KVTweb"));
        web.setArguments({WebLines::interfaceArgument()});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
        environment.insert(QStringLiteral("TMPDIR"), temporary);
        web.setProcessEnvironment(environment);
        if (root) {
            web.setChildProcessModifier([] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
                    ::_exit(127);
            });
        }
        web.start();
        QVERIFY(web.waitForStarted(Wait));
        web.write(
            WebLines::format(WebLines::Request::Open, {QStringLiteral("http://127.0.0.1:%1/").arg(port)}));
        // The engine's page names the host in its title once it is made.
        QTRY_VERIFY_WITH_TIMEOUT(X11Input::findWindow(QStringLiteral("127.0.0.1 - 【Kvt Explorer】")) != 0,
                                 Wait);
        web.closeWriteChannel();
        QVERIFY(web.waitForFinished(Wait));
        QCOMPARE(web.exitStatus(), QProcess::NormalExit);
        QCOMPARE(web.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(web.readAllStandardError()), QString());
    }

    // The programs themselves, as a player runs them: KVT2012 starts, its
    // link "网页浏览" opens the last page in KVTweb, its close ends both,
    // with the browser's address written, and neither prints anything.
    void kvt2012StartAndClosePrintNothing()
    {
        if (!X11Input::available())
            QSKIP("the windows are used on X11 only");
        const QString folder = m_env->folder().path();
        QVERIFY(copyProgram("KVT2012", folder));
        QVERIFY(QFile::copy(QStringLiteral(KVT_EXAMPLES_DIR "/KVTdata.dat"),
                            folder + QStringLiteral("/KVTdata.dat")));
        // A page that goes on to another, so the address written at the end
        // is the browser's, not the one read at the start.
        m_server->setPage(
            QStringLiteral("/onward.html"),
            WebServer::titled(QStringLiteral("转"), QStringLiteral("<script>location.replace('/b.html')"
                                                                   "</script>")));
        QVERIFY(m_env->folder().writeGbk(
            QStringLiteral("KVTconfig.ini"),
            {"[kvt]", "fver=99", "[wzi]",
             QStringLiteral("lurl=") + m_server->address(QStringLiteral("onward.html"))}));

        QProcess kvt2012;
        kvt2012.setProgram(folder + QStringLiteral("/KVT2012"));
        kvt2012.start();
        QVERIFY(kvt2012.waitForStarted(Wait));
        X11Input::Window window = 0;
        QTRY_VERIFY_WITH_TIMEOUT((window = X11Input::findWindow(QStringLiteral("砚澄 - V" KVT_VERSION))) != 0,
                                 Wait);
        Main layout;
        X11Input::click(window, layout.Frame3->L_IE->mapTo(&layout, layout.Frame3->L_IE->rect().center()));
        QVERIFY(pageShown(QStringLiteral("b")));
        X11Input::close(window);
        QVERIFY(kvt2012.waitForFinished(Wait));

        QCOMPARE(kvt2012.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kvt2012.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(kvt2012.readAllStandardError()), QString());
        QCOMPARE(running(kvtweb()), 0);
        QCOMPARE(m_env->folder().readBytes(QStringLiteral("KVTconfig.ini")),
                 GbkFile::lines({"[kvt]", "fver=99", "[wzi]",
                                 QStringLiteral("lurl=") + m_server->address(QStringLiteral("b.html"))}));
    }
};

QTEST_MAIN(TestKVTweb)
#include "tst_kvtweb.moc"
