// Browser benchmark: what opening the built-in browser costs a player, cold.
// Each round starts KVT2012 afresh (bench_browser_app: the program as main()
// starts it, its main window shown) and clicks its link "网页浏览", which
// starts the web windows' program and shows the last page in the browser;
// against it, a bare QWebEngineView program (bench_browser_bare) started
// afresh, loading the same page. Every round is cold: each program gets a
// program folder of its own, made for that round, so the web profile
// (KVTbrowser/: cookies, cache) is new, as at a player's first use. The page
// comes from a local server and reports its load event to it.
//
//     bench_browser [rounds]
//
// On X11, on an X server and a session bus the benchmark starts itself
// (Xvfb, dbus-daemon; no window manager). The two alternate, each first
// every other round, after one warm-up round; each figure is the median of
// the rounds, and each ratio the median of the rounds' ratios (KVT2012's
// figure over the bare program's of the same round, which met the same load
// of the machine):
// - time: from the click (KVT2012) or the program's start (bare) to the
//   page's load event;
// - memory, once the page has loaded, as resident set sizes (RSS, VmRSS):
//   for KVT2012 its own process's growth from before the click, plus the
//   whole of every process it started for the browser (KVTweb, which holds
//   the web views, and the engine's processes); for the bare program, its
//   own process and the engine's processes it started. KVT2012 itself was
//   running before the click and is what bench_startup weighs; what the
//   click adds to it counts here. RSS, not the proportional share (PSS):
//   a share of Qt's libraries would depend on what else runs on the machine,
//   and both sides count their shared pages the same way. The PSS of the
//   same processes is printed beside it, for a reader who wants it.
#include "bench/support/MonotonicClock.h"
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
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Only a guard against a hang.
constexpr int Wait = 180000;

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

long rssKb(qint64 pid)
{
    return statusKb(procFile(pid, "status"), "VmRSS:");
}

long pssKb(qint64 pid)
{
    return statusKb(procFile(pid, "smaps_rollup"), "Pss:");
}

// The memory of every process the root started, and theirs, the root left out.
long startedKb(qint64 root, long (*kb)(qint64))
{
    long total = 0;
    for (qint64 pid : tree(root))
        if (pid != root)
            total += kb(pid);
    return total;
}

struct Round {
    double ms = 0;
    // The program's own process: for KVT2012 its growth from before the click.
    long ownKb = 0;
    // The processes it started: KVTweb and the engine's, or the engine's.
    long startedKb = 0;
    long pssKb = 0;  // the same processes' proportional share, own growth and started
    long peakKb = 0; // the process that holds the web views
    long totalKb() const { return ownKb + startedKb; }
};

// The text padded to the width in terminal columns (a Chinese character takes two).
std::string column(const char* text, int width)
{
    std::string padded(text);
    int columns = 0;
    for (const char* c = text; *c; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if ((byte & 0xC0) != 0x80)
            columns += byte < 0x80 ? 1 : 2;
    }
    if (columns < width)
        padded.append(static_cast<size_t>(width - columns), ' ');
    return padded;
}

template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? T() : values[values.size() / 2];
}

struct Bench {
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

    // A player's program folder, new: the database, settings that make the
    // start quiet and keep the page to open, the web windows' program and the
    // library of ours it finds beside itself; no web profile yet.
    bool makeProgramFolder(const QTemporaryDir& folder) const
    {
        if (!folder.isValid())
            return false;
        for (const char* name : {"KVTweb", "libkvt_kit.so"})
            if (!QFile::copy(binaries + QLatin1Char('/') + QLatin1String(name),
                             folder.filePath(QLatin1String(name))))
                return false;
        QFile::setPermissions(folder.filePath(QStringLiteral("KVTweb")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!QFile::copy(QStringLiteral(KVT_EXAMPLE_DATABASE),
                         folder.filePath(QStringLiteral("KVTdata.dat"))))
            return false;
        QFile settings(folder.filePath(QStringLiteral("KVTconfig.ini")));
        if (!settings.open(QIODevice::WriteOnly))
            return false;
        settings.write("[kvt]\r\nfver=99\r\n[wzi]\r\nlurl=" +
                       server.address(QStringLiteral("page.html")).toUtf8() + "\r\n");
        return settings.flush();
    }

    bool bare(Round& round)
    {
        const QTemporaryDir folder; // its web profile, new
        QProcess process;
        process.setProcessEnvironment(environment);
        // The engine's report of its set-up is no figure.
        process.setStandardErrorFile(QProcess::nullDevice());
        const int before = loads();
        const long long started = monotonicNs();
        process.start(binaries + QStringLiteral("/bench_browser_bare"),
                      {folder.path(), server.address(QStringLiteral("page.html"))});
        if (!folder.isValid() || !process.waitForStarted(Wait) || !waitFor([&] { return loads() > before; }))
            return false;
        round.ms = static_cast<double>(monotonicNs() - started) / 1e6;
        const qint64 pid = process.processId();
        round.ownKb = rssKb(pid);
        round.startedKb = startedKb(pid, rssKb);
        round.pssKb = pssKb(pid) + startedKb(pid, pssKb);
        round.peakKb = statusKb(procFile(pid, "status"), "VmHWM:");
        process.closeWriteChannel();
        return process.waitForFinished(Wait);
    }

    bool app(Round& round)
    {
        const QTemporaryDir folder;
        if (!makeProgramFolder(folder))
            return false;
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(binaries + QStringLiteral("/bench_browser_app"), {folder.path()});
        QByteArray said;
        const auto saidLine = [&](const char* word) {
            return waitFor([&] {
                said += process.readAllStandardOutput();
                return said.contains(word) && said.endsWith('\n');
            });
        };
        if (!process.waitForStarted(Wait) || !saidLine("ready"))
            return false;
        const qint64 pid = process.processId();
        const long rssBefore = rssKb(pid);
        const long pssBefore = pssKb(pid);
        const int loaded = loads();
        process.write("click\n");
        if (!saidLine("click_ns=") || !waitFor([&] { return loads() > loaded; }))
            return false;
        const long long finished = monotonicNs();
        const long long clicked = said.mid(said.indexOf("click_ns=") + 9).split('\n').value(0).toLongLong();
        round.ms = static_cast<double>(finished - clicked) / 1e6;
        round.ownKb = rssKb(pid) - rssBefore;
        round.startedKb = startedKb(pid, rssKb);
        // KVT2012's share falls when KVTweb maps the libraries it maps too;
        // the sum is what the two hold more than KVT2012 held alone.
        round.pssKb = pssKb(pid) - pssBefore + startedKb(pid, pssKb);
        // The web views live in the web windows' program when there is one.
        qint64 web = pid;
        for (qint64 p : tree(pid))
            if (commandName(p) == QLatin1String("KVTweb"))
                web = p;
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
    bench.server.setPage(
        QStringLiteral("/page.html"),
        WebServer::titled(QStringLiteral("论坛首页"),
                          QStringLiteral("<script>window.addEventListener('load', function () "
                                         "{ fetch('/loaded?' + Date.now()); });</script>")));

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
                "each program afresh in a new program folder (cold):\n",
                qPrintable(display), rounds);

    std::vector<double> bareMs, appMs;
    // Each of KVT2012's figures over the bare program's of the same round:
    // the two met the same load of the machine.
    std::vector<double> timeRatios, memoryRatios;
    std::vector<long> bareOwn, appOwn, bareStarted, appStarted, bareTotal, appTotal, barePss, appPss,
        barePeak, appPeak;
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
        timeRatios.push_back(a.ms / b.ms);
        memoryRatios.push_back(static_cast<double>(a.totalKb()) / static_cast<double>(b.totalKb()));
        bareOwn.push_back(b.ownKb);
        appOwn.push_back(a.ownKb);
        bareStarted.push_back(b.startedKb);
        appStarted.push_back(a.startedKb);
        bareTotal.push_back(b.totalKb());
        appTotal.push_back(a.totalKb());
        barePss.push_back(b.pssKb);
        appPss.push_back(a.pssKb);
        barePeak.push_back(b.peakKb);
        appPeak.push_back(a.peakKb);
    }
    std::printf("  %s %10s %12s %12s %12s %12s %12s\n", column("", 44).c_str(), "median ms", "own RSS",
                "started RSS", "RSS", "PSS", "peak RSS");
    std::printf("  %s %10.1f %9ld kB %9ld kB %9ld kB %9ld kB %9ld kB\n",
                column("bare web view program: start to the page", 44).c_str(), median(bareMs),
                median(bareOwn), median(bareStarted), median(bareTotal), median(barePss), median(barePeak));
    std::printf("  %s %10.1f %9ld kB %9ld kB %9ld kB %9ld kB %9ld kB\n",
                column("KVT2012: click on 网页浏览 to the page", 44).c_str(), median(appMs), median(appOwn),
                median(appStarted), median(appTotal), median(appPss), median(appPeak));
    std::printf("  (own: the program's process, for KVT2012 its growth from the click; started: the\n"
                "   processes it started, KVTweb and the engine's; RSS: the two together; PSS: their\n"
                "   proportional share; peak: the peak RSS of the process holding the web views)\n");
    std::printf("  time to the page:   %.2fx the bare program (target <= 1.30x)\n", median(timeRatios));
    std::printf("  memory (RSS):       %.2fx the bare program (target <= 1.30x)\n", median(memoryRatios));
    std::printf("      (medians of the rounds' ratios; of the medians %.2fx and %.2fx)\n",
                median(appMs) / median(bareMs),
                static_cast<double>(median(appTotal)) / static_cast<double>(median(bareTotal)));
    std::printf("  memory (PSS):       %.2fx the bare program\n",
                static_cast<double>(median(appPss)) / static_cast<double>(median(barePss)));
    std::printf("  peak of the web views' process: %.2fx the bare program\n",
                static_cast<double>(median(appPeak)) / static_cast<double>(median(barePeak)));
    return 0;
}
