// Start-up benchmark of KVT2012: the time from a program's start to its first
// frame and its peak resident memory, KVT2012's splash against a bare Qt
// window started the same way, and KVT2012's peak memory once the main
// window is shown. Runs the child programs beside it under the platform of
// the environment (QT_QPA_PLATFORM=offscreen, or xvfb-run for X11):
//
//     QT_QPA_PLATFORM=offscreen bench_startup [runs]
//     xvfb-run -a bench_startup [runs]
//
// Each figure is the median of the runs (the programs alternate, after one
// warm-up run each); the ratios are KVT2012 over the bare window.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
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
    std::string note;
};

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::string folderOf(const char* path)
{
    const std::string p(path);
    const auto slash = p.rfind('/');
    return slash == std::string::npos ? std::string(".") : p.substr(0, slash);
}

Sample runOnce(const std::string& program, const std::vector<std::string>& arguments)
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
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    const long long started = monotonicNs();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        sample.note = std::string("cannot start ") + program + ": " + std::strerror(spawned);
        return sample;
    }
    std::string text;
    char buffer[512];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            text.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);

    long long frame = 0;
    long kb = 0;
    const auto at = text.find("frame_ns=");
    if (at != std::string::npos &&
        std::sscanf(text.c_str() + at, "frame_ns=%lld vmhwm_kb=%ld", &frame, &kb) == 2) {
        sample.ok = true;
        sample.ms = static_cast<double>(frame - started) / 1e6;
        sample.kb = kb;
    } else {
        sample.note = text.empty() ? std::string("no report") : text;
        while (!sample.note.empty() && sample.note.back() == '\n')
            sample.note.pop_back();
    }
    return sample;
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
};

} // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const std::string folder = folderOf(argv[0]);
    const std::string bare = folder + "/bench_startup_bare";
    const std::string app = folder + "/bench_startup_app";
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("platform: %s, %d runs each\n", platform ? platform : "(default)", runs);

    runOnce(bare, {});
    runOnce(app, {});
    Series bareFrame, splashFrame, mainShown;
    for (int i = 0; i < runs; ++i) {
        bareFrame.add(runOnce(bare, {}));
        splashFrame.add(runOnce(app, {}));
    }
    const int mainRuns = std::max(1, runs / 4);
    for (int i = 0; i < mainRuns && mainShown.failure.empty(); ++i)
        mainShown.add(runOnce(app, {"--main-shown"}));

    if (bareFrame.ms.empty() || splashFrame.ms.empty()) {
        std::printf("failed: %s%s\n", bareFrame.failure.c_str(), splashFrame.failure.c_str());
        return 1;
    }
    const double bareMs = median(bareFrame.ms), splashMs = median(splashFrame.ms);
    const long bareKb = median(bareFrame.kb), splashKb = median(splashFrame.kb);
    std::printf("%-34s %10s %10s %10s\n", "", "median ms", "min ms", "peak RSS");
    std::printf("%-34s %10.1f %10.1f %7ld kB\n", "bare window, first frame", bareMs,
                *std::min_element(bareFrame.ms.begin(), bareFrame.ms.end()), bareKb);
    std::printf("%-34s %10.1f %10.1f %7ld kB\n", "KVT2012 splash, first frame", splashMs,
                *std::min_element(splashFrame.ms.begin(), splashFrame.ms.end()), splashKb);
    std::printf("time to first frame: %.2fx the bare window (target <= 1.3x)\n", splashMs / bareMs);
    std::printf("peak memory at the splash's first frame: %.2fx the bare window\n",
                static_cast<double>(splashKb) / static_cast<double>(bareKb));
    if (mainShown.kb.empty()) {
        std::printf("main window shown: not measured (%s)\n",
                    mainShown.failure.empty() ? "no run" : mainShown.failure.c_str());
    } else {
        const long mainKb = median(mainShown.kb);
        std::printf("%-34s %10s %10s %7ld kB\n", "KVT2012 with the main window shown", "", "", mainKb);
        std::printf("peak memory with the main window shown: %.2fx the bare window (target <= 1.3x)\n",
                    static_cast<double>(mainKb) / static_cast<double>(bareKb));
    }
    return 0;
}
