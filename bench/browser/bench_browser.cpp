// Browser benchmark: what opening the built-in browser costs a player, cold.
// Each round starts KVT2012 afresh (bench_browser_app: the program as main()
// starts it, its main window shown) and clicks its link "网页浏览", which
// starts the web windows' program and shows the last page in the browser;
// against it, a bare QWebEngineView program (bench_browser_bare) started
// afresh on the same on-disk web profile, loading the same page. The page
// comes from a local server and reports its load event to it.
//
//     bench_browser [rounds]
//
// On X11, on an X server and a session bus the benchmark starts itself
// (Xvfb, dbus-daemon; no window manager). The two alternate, each first
// every other round, after one warm-up round; each figure is the median of
// the rounds:
// - time: from the click (KVT2012) or the program's start (bare) to the
//   page's load event;
// - memory: what the web windows' processes hold once the page has loaded
//   (the resident memory of the process and all it started), against the
//   bare program's processes; for KVT2012, its own growth from before the
//   click is counted with them, so a program that holds the web windows
//   itself is measured the same way.
#include "tests/support/WebServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

// Only a guard against a hang.
constexpr int Wait = 180000;

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Runs the event loop until the condition holds (checked every millisecond)
// or the guard has passed; whether it holds.
bool waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer guard;
    guard.start();
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (condition() || guard.elapsed() > Wait)
            loop.quit();
    });
    tick.start();
    if (!condition())
        loop.exec();
    return condition();
}

QByteArray procFile(qint64 pid, const char* name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

long statusKb(const QByteArray& text, const char* key)
{
    for (const QByteArray& line : text.split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLong();
    return 0;
}

QString commandName(qint64 pid)
{
    return QString::fromUtf8(procFile(pid, "comm")).trimmed();
}

// The process and every process it started, and theirs.
QList<qint64> tree(qint64 root)
{
    QList<qint64> found{root};
    bool grew = true;
    while (grew) {
        grew = false;
        const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
        for (const QString& entry : entries) {
            bool number = false;
            const qint64 pid = entry.toLongLong(&number);
            if (!number || found.contains(pid))
                continue;
            const QByteArray stat = procFile(pid, "stat");
            const qsizetype close = stat.lastIndexOf(')');
            if (close < 0)
                continue;
            if (found.contains(stat.mid(close + 2).split(' ').value(1).toLongLong())) {
                found << pid;
                grew = true;
            }
        }
    }
    return found;
}

// The resident memory of the process and all it started. Shared pages
// count in each process that maps them, the same way on both sides; the
// proportional share instead would depend on what else runs on the machine.
long treeRssKb(qint64 root)
{
    long total = 0;
    for (qint64 pid : tree(root))
        total += statusKb(procFile(pid, "status"), "VmRSS:");
    return total;
}

struct Round {
    double ms = 0;
    long rssKb = 0;  // the web windows' processes
    long peakKb = 0; // the process that holds the web views
};

template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? T() : values[values.size() / 2];
}

struct Bench {
    QString folder;
    QString binaries;
    QProcessEnvironment environment;
    WebServer server;

    int loads() const
    {
        int count = 0;
        for (const QString& request : server.requests())
            if (request.startsWith(QLatin1String("/loaded")))
                ++count;
        return count;
    }

    bool bare(Round& round)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        // The engine's report of its set-up is no figure.
        process.setStandardErrorFile(QProcess::nullDevice());
        const int before = loads();
        const long long started = monotonicNs();
        process.start(binaries + QStringLiteral("/bench_browser_bare"),
                      {folder, server.address(QStringLiteral("page.html"))});
        if (!process.waitForStarted(Wait) || !waitFor([&] { return loads() > before; }))
            return false;
        round.ms = static_cast<double>(monotonicNs() - started) / 1e6;
        round.rssKb = treeRssKb(process.processId());
        round.peakKb = statusKb(procFile(process.processId(), "status"), "VmHWM:");
        process.closeWriteChannel();
        return process.waitForFinished(Wait);
    }

    bool app(Round& round)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(binaries + QStringLiteral("/bench_browser_app"), {folder});
        QByteArray said;
        const auto saidLine = [&](const char* word) {
            return waitFor([&] {
                said += process.readAllStandardOutput();
                return said.contains(word) && said.endsWith('\n');
            });
        };
        if (!process.waitForStarted(Wait) || !saidLine("ready"))
            return false;
        const long before = treeRssKb(process.processId());
        const int loaded = loads();
        process.write("click\n");
        if (!saidLine("click_ns=") || !waitFor([&] { return loads() > loaded; }))
            return false;
        const long long finished = monotonicNs();
        const long long clicked = said.mid(said.indexOf("click_ns=") + 9).split('\n').value(0).toLongLong();
        round.ms = static_cast<double>(finished - clicked) / 1e6;
        round.rssKb = treeRssKb(process.processId()) - before;
        // The web views live in the web windows' program when there is one.
        qint64 web = process.processId();
        for (qint64 pid : tree(process.processId()))
            if (commandName(pid) == QLatin1String("KVTweb"))
                web = pid;
        round.peakKb = statusKb(procFile(web, "status"), "VmHWM:");
        process.closeWriteChannel();
        return process.waitForFinished(Wait);
    }
};

// A server of the benchmark's own that says on its standard output where it
// listens, one line: Xvfb picks a free display (-displayfd), dbus-daemon a
// free socket (--print-address).
struct Server {
    QProcess process;
    QString address;

    bool start(const QString& program, const QStringList& arguments)
    {
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(program, arguments);
        if (!process.waitForStarted(Wait))
            return false;
        QByteArray line;
        while (!line.contains('\n') && process.waitForReadyRead(Wait))
            line += process.readAllStandardOutput();
        address = QString::fromLatin1(line.trimmed());
        return !address.isEmpty();
    }
    ~Server()
    {
        process.terminate();
        process.waitForFinished(Wait);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    Bench bench;
    bench.binaries = QCoreApplication::applicationDirPath();
    QTemporaryDir folder;
    bench.folder = folder.path();
    // The program folder as a player's: the database, settings that make the
    // start quiet and keep the page to open, and the web windows' program.
    const QString kvtweb = bench.binaries + QStringLiteral("/KVTweb");
    if (QFile::exists(kvtweb) && !QFile::copy(kvtweb, folder.filePath(QStringLiteral("KVTweb"))))
        return 1;
    QFile::setPermissions(folder.filePath(QStringLiteral("KVTweb")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // KVTweb finds the library of ours it links beside itself.
    if (QFile::exists(kvtweb) && !QFile::copy(bench.binaries + QStringLiteral("/libkvt_kit.so"),
                                              folder.filePath(QStringLiteral("libkvt_kit.so"))))
        return 1;
    QFile::copy(QStringLiteral(KVT_EXAMPLE_DATABASE), folder.filePath(QStringLiteral("KVTdata.dat")));
    bench.server.setPage(
        QStringLiteral("/page.html"),
        WebServer::titled(QStringLiteral("论坛首页"),
                          QStringLiteral("<script>window.addEventListener('load', function () "
                                         "{ fetch('/loaded?' + Date.now()); });</script>")));
    QFile settings(folder.filePath(QStringLiteral("KVTconfig.ini")));
    if (!settings.open(QIODevice::WriteOnly))
        return 1;
    settings.write("[kvt]\r\nfver=99\r\n[wzi]\r\nlurl=" +
                   bench.server.address(QStringLiteral("page.html")).toUtf8() + "\r\n");
    settings.close();

    Server x;
    if (!x.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("1280x1024x24")})) {
        std::printf("failed: cannot start Xvfb (the package xvfb)\n");
        return 1;
    }
    const QString display = QLatin1Char(':') + x.address;
    // A desktop's session bus, which Qt's accessibility asks at a program's
    // first window (without one, each start tries to launch one).
    Server bus;
    const bool busStarted =
        bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                  QStringLiteral("--print-address=1")});
    bench.environment = QProcessEnvironment::systemEnvironment();
    bench.environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    bench.environment.insert(QStringLiteral("DISPLAY"), display);
    bench.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (busStarted)
        bench.environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);
    else
        std::printf("note: no session bus of the benchmark's own (dbus-daemon)\n");
    // The engine refuses root with its sandbox on.
    if (::geteuid() == 0)
        bench.environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    std::printf("X11 (Xvfb %s and a session bus, started by the benchmark, no window manager), %d rounds, "
                "each program afresh:\n",
                qPrintable(display), rounds);

    std::vector<double> bareMs, appMs;
    std::vector<long> bareRss, appRss, barePeak, appPeak;
    for (int i = 0; i <= rounds; ++i) {
        // Each goes first every other round, so neither finds the other's
        // files in the system's cache more often.
        Round b, a;
        const bool ran = i % 2 ? bench.app(a) && bench.bare(b) : bench.bare(b) && bench.app(a);
        if (!ran) {
            std::printf("failed: a program did not load the page\n");
            return 1;
        }
        if (i == 0)
            continue; // the warm-up round
        bareMs.push_back(b.ms);
        appMs.push_back(a.ms);
        bareRss.push_back(b.rssKb);
        appRss.push_back(a.rssKb);
        barePeak.push_back(b.peakKb);
        appPeak.push_back(a.peakKb);
    }
    std::printf("  %-52s %10s %12s %12s\n", "", "median ms", "RSS, all", "peak RSS");
    std::printf("  %-52s %10.1f %9ld kB %9ld kB\n", "bare web view program: start to the page loaded",
                median(bareMs), median(bareRss), median(barePeak));
    std::printf("  %-52s %10.1f %9ld kB %9ld kB\n", "KVT2012: click on 网页浏览 to the page loaded",
                median(appMs), median(appRss), median(appPeak));
    std::printf("  time to the page:            %.2fx the bare program (target <= 1.30x)\n",
                median(appMs) / median(bareMs));
    std::printf("  memory of the web processes: %.2fx the bare program (target <= 1.30x)\n",
                static_cast<double>(median(appRss)) / static_cast<double>(median(bareRss)));
    std::printf("  peak of the web views' process: %.2fx the bare program\n",
                static_cast<double>(median(appPeak)) / static_cast<double>(median(barePeak)));
    return 0;
}
