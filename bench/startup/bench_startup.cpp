// Start-up benchmark of KVT2012: the time from a program's start to its first
// frame and its peak resident memory, KVT2012's splash against a bare Qt
// program showing the same texts in the same fonts, started the same way;
// and the peak memory with the main window shown, against the bare program
// showing the main window's texts. The bare program shows every text in its
// control's font alone, the panel numbers ㈠ to ㈣ too, which the form kit
// draws with a stand-in font of its own (forms/FormText.h): what the
// stand-in costs counts as KVT2012's, as a player pays it. Fresh processes,
// the two programs alternating, after one warm-up run each; each figure is
// the median of the runs, and each ratio with a target the median of the
// ratios of the pairs (KVT2012's run over the bare program's just before
// it), which keeps the load of a shared machine out of the ratio.
//
//     bench_startup [runs]
//
// The figures that count are taken on X11, as players run the programs, on
// an X server the benchmark starts itself (Xvfb, no window manager): there
// the platform loads what a real desktop loads (OpenGL among it, when asked
// for). A desktop also has a session bus, which Qt's accessibility asks at a
// program's first window: the benchmark starts one of its own (dbus-daemon)
// for both programs, since without one each start spends its time trying to
// launch one, at different moments in the two programs. The same figures off
// screen follow, for comparison with older runs.
#include "bench/support/MonotonicClock.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    bool ok = false;
    double ms = 0;
    long kb = 0;
    // The words after the figures (what the window showed).
    std::map<std::string, std::string> words;
    std::string note;
};

std::string folderOf(const char* path)
{
    const std::string p(path);
    const auto slash = p.rfind('/');
    return slash == std::string::npos ? std::string(".") : p.substr(0, slash);
}

// The environment of the children: this one's, on the platform given, with
// the session bus given.
std::vector<std::string> environmentFor(const std::string& platform, const std::string& display,
                                        const std::string& bus)
{
    std::vector<std::string> variables;
    for (char** e = environ; *e; ++e) {
        const std::string v(*e);
        if (v.rfind("QT_QPA_PLATFORM=", 0) == 0 || v.rfind("DISPLAY=", 0) == 0 ||
            v.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
            (!bus.empty() && v.rfind("DBUS_SESSION_BUS_ADDRESS=", 0) == 0))
            continue;
        variables.push_back(v);
    }
    variables.push_back("QT_QPA_PLATFORM=" + platform);
    if (!display.empty())
        variables.push_back("DISPLAY=" + display);
    if (!bus.empty())
        variables.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus);
    return variables;
}

std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> result;
    for (std::string& s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

Sample runOnce(const std::string& program, std::vector<std::string> arguments, std::vector<std::string> env)
{
    Sample sample;
    int out[2];
    if (pipe(out) != 0)
        return sample;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // Qt's warnings (an offscreen window cannot be translucent) are not the figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(env);

    pid_t pid = 0;
    const long long started = monotonicNs();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        sample.note = std::string("cannot start ") + program + ": " + std::strerror(spawned);
        return sample;
    }
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            text.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);

    const auto at = text.find("frame_ns=");
    if (at == std::string::npos) {
        sample.note = text.empty() ? std::string("no report") : text;
        while (!sample.note.empty() && sample.note.back() == '\n')
            sample.note.pop_back();
        return sample;
    }
    std::istringstream line(text.substr(at, text.find('\n', at) - at));
    std::string word;
    while (line >> word) {
        const auto equals = word.find('=');
        if (equals != std::string::npos)
            sample.words[word.substr(0, equals)] = word.substr(equals + 1);
    }
    const long long frame = std::atoll(sample.words["frame_ns"].c_str());
    sample.kb = std::atol(sample.words["vmhwm_kb"].c_str());
    sample.ms = static_cast<double>(frame - started) / 1e6;
    sample.ok = frame > 0 && sample.kb > 0;
    return sample;
}

// The bare program's arguments to show what the app's window showed.
std::vector<std::string> sameTexts(const Sample& app)
{
    std::vector<std::string> arguments;
    for (const char* key : {"runs", "size"}) {
        const auto it = app.words.find(key);
        if (it != app.words.end()) {
            arguments.push_back(std::string("--") + key);
            arguments.push_back(it->second);
        }
    }
    return arguments;
}

template <typename T> T median(std::vector<T> values)
{
    if (values.empty())
        return T();
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

struct Series {
    std::vector<double> ms;
    std::vector<long> kb;
    std::string failure;
    void add(const Sample& s)
    {
        if (s.ok) {
            ms.push_back(s.ms);
            kb.push_back(s.kb);
        } else if (failure.empty()) {
            failure = s.note;
        }
    }
    bool empty() const { return ms.empty(); }
};

// A server of the benchmark's own that says on descriptor 3 where it
// listens, one line: Xvfb picks a free display (-displayfd), dbus-daemon a
// free socket (--print-address).
struct Server {
    pid_t pid = 0;
    std::string address;

    bool start(std::vector<std::string> arguments)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The reading end first: it may be descriptor 3 itself.
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv = pointers(arguments);
        const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (spawned != 0) {
            close(fds[0]);
            pid = 0;
            return false;
        }
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            address += c;
        close(fds[0]);
        if (address.empty()) {
            stop();
            return false;
        }
        return true;
    }

    void stop()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
            pid = 0;
        }
    }
};

struct Figures {
    Series bareSplash, appSplash, bareMain, appMain;
    // Each run of KVT2012 over the bare program's run just before it: the
    // two met the same load of the machine.
    std::vector<double> splashRatios, memoryRatios;
};

bool measure(const std::string& folder, int runs, const std::vector<std::string>& env, Figures& f)
{
    const std::string bare = folder + "/bench_startup_bare";
    const std::string app = folder + "/bench_startup_app";
    // Warm-up runs, which also tell what the windows show.
    const Sample splash = runOnce(app, {}, env);
    const Sample main = runOnce(app, {"--main-shown"}, env);
    if (!splash.ok || !main.ok) {
        std::printf("failed: %s%s\n", splash.note.c_str(), main.note.c_str());
        return false;
    }
    const std::vector<std::string> splashTexts = sameTexts(splash);
    const std::vector<std::string> mainTexts = sameTexts(main);
    runOnce(bare, splashTexts, env);
    runOnce(bare, mainTexts, env);
    for (int i = 0; i < runs; ++i) {
        const Sample bareSplash = runOnce(bare, splashTexts, env);
        const Sample appSplash = runOnce(app, {}, env);
        const Sample bareMain = runOnce(bare, mainTexts, env);
        const Sample appMain = runOnce(app, {"--main-shown"}, env);
        f.bareSplash.add(bareSplash);
        f.appSplash.add(appSplash);
        f.bareMain.add(bareMain);
        f.appMain.add(appMain);
        if (bareSplash.ok && appSplash.ok)
            f.splashRatios.push_back(appSplash.ms / bareSplash.ms);
        if (bareMain.ok && appMain.ok)
            f.memoryRatios.push_back(static_cast<double>(appMain.kb) / static_cast<double>(bareMain.kb));
    }
    for (const Series* s : {&f.bareSplash, &f.appSplash, &f.bareMain, &f.appMain})
        if (s->empty()) {
            std::printf("failed: %s\n", s->failure.c_str());
            return false;
        }
    return true;
}

void print(const Figures& f, bool targets)
{
    const double bareMs = median(f.bareSplash.ms), splashMs = median(f.appSplash.ms);
    const double bareMin = *std::min_element(f.bareSplash.ms.begin(), f.bareSplash.ms.end());
    const double splashMin = *std::min_element(f.appSplash.ms.begin(), f.appSplash.ms.end());
    const long bareSplashKb = median(f.bareSplash.kb), splashKb = median(f.appSplash.kb);
    const long bareMainKb = median(f.bareMain.kb), mainKb = median(f.appMain.kb);
    std::printf("  %-44s %10s %8s %10s\n", "", "median ms", "min ms", "peak RSS");
    std::printf("  %-44s %10.1f %8.1f %7ld kB\n", "bare program, the splash's texts, first frame", bareMs,
                bareMin, bareSplashKb);
    std::printf("  %-44s %10.1f %8.1f %7ld kB\n", "KVT2012's splash, first frame", splashMs, splashMin,
                splashKb);
    std::printf("  %-44s %10s %8s %7ld kB\n", "bare program, the main window's texts", "", "", bareMainKb);
    std::printf("  %-44s %10s %8s %7ld kB\n", "KVT2012 with the main window shown", "", "", mainKb);
    const char* target = targets ? " (target <= 1.10x)" : "";
    std::printf("  start to the splash's first frame:   %.2fx the bare program%s\n", median(f.splashRatios),
                target);
    std::printf("      (median of the pairs' ratios; of the medians %.2fx, of the fastest runs %.2fx)\n",
                splashMs / bareMs, splashMin / bareMin);
    std::printf("  peak memory at the splash's frame:   %.2fx the bare program\n",
                static_cast<double>(splashKb) / static_cast<double>(bareSplashKb));
    std::printf("  peak memory with the main window:    %.2fx the bare program%s\n", median(f.memoryRatios),
                target);
}

} // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const std::string folder = folderOf(argv[0]);

    Server x;
    if (!x.start({"Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"})) {
        std::printf("failed: cannot start Xvfb (the package xvfb)\n");
        return 1;
    }
    const std::string display = ":" + x.address;
    Server bus;
    if (!bus.start({"dbus-daemon", "--session", "--nofork", "--print-address=3"}))
        std::printf("note: no session bus of the benchmark's own (dbus-daemon)\n");
    std::printf(
        "X11 (Xvfb %s and a session bus, started by the benchmark, no window manager), %d runs each:\n",
        display.c_str(), runs);
    Figures x11;
    const bool measured = measure(folder, runs, environmentFor("xcb", display, bus.address), x11);
    x.stop();
    if (!measured) {
        bus.stop();
        return 1;
    }
    print(x11, true);

    std::printf("off screen (QT_QPA_PLATFORM=offscreen), %d runs each:\n", runs);
    Figures offscreen;
    const bool offscreenMeasured =
        measure(folder, runs, environmentFor("offscreen", std::string(), bus.address), offscreen);
    bus.stop();
    if (!offscreenMeasured)
        return 1;
    print(offscreen, false);
    return 0;
}
