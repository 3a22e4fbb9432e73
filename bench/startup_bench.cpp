// Start-up to the first shown window, and peak memory, of the window program
// beside the bare Qt window, in alternating runs of one session. Further
// window programs (builds of the same program with and without a tuning, say)
// join the alternation and are shown beside both, without a target.
//
// It needs an X server (scripts/dev bench starts a virtual one) and asks the
// programs for nothing: it watches the server. Every top-level window gets a
// damage monitor as soon as it is created, and a run's start-up time ends when
// the first drawing lands on a mapped top-level window, the first frame a
// person could see. Mapping alone is too early: the window is still blank.
// Each program then idles for a moment, so that work done right after the
// first frame counts too, and is ended; its peak resident set comes from wait4.
//
// Given a command line after "--", it also times that, from fork to exit,
// without a display, in the same alternation, beside the window program's
// start-up to its first frame.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kIdleAfterFirstFrame = std::chrono::milliseconds(300);
constexpr auto kGiveUp = std::chrono::seconds(20);
constexpr double kStartUpTarget = 1.15;
constexpr double kMemoryTarget = 1.1;
// The command line opens no window, so it must take a fraction of the start-up.
constexpr double kCommandLineTarget = 0.5;

struct Sample {
    double milliseconds;
    double cpuMilliseconds;  // user and system time of the whole run, idle moment included
    long peakKib;
};

// A window may be gone before its monitor is made; such errors are expected.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

class FrameWatch {
public:
    FrameWatch()
    {
        display_ = XOpenDisplay(nullptr);
        int errorBase = 0;
        if (!display_ || !XDamageQueryExtension(display_, &damageEventBase_, &errorBase)) {
            std::fprintf(stderr, "startup_bench: needs an X server with the DAMAGE extension\n");
            std::exit(2);
        }
        XSetErrorHandler(IgnoreXError);
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
    }
    ~FrameWatch() { XCloseDisplay(display_); }
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    // Forgets the windows of the previous run.
    void Reset()
    {
        XSync(display_, False);
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
        }
        mapped_.clear();
    }

    // True once a drawing has landed on a mapped top-level window.
    bool WaitForFirstFrame(Clock::time_point deadline)
    {
        while (Clock::now() < deadline) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (IsFirstFrame(event))
                    return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            poll(&connection, 1, static_cast<int>(std::max<long long>(left.count(), 0)) + 1);
        }
        return false;
    }

private:
    bool IsFirstFrame(const XEvent& event)
    {
        const Window root = DefaultRootWindow(display_);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root)
            XDamageCreate(display_, event.xcreatewindow.window, XDamageReportNonEmpty);
        else if (event.type == MapNotify && event.xmap.event == root)
            mapped_.insert(event.xmap.window);
        else if (event.type == damageEventBase_ + XDamageNotify)
            return mapped_.count(reinterpret_cast<const XDamageNotifyEvent&>(event).drawable) > 0;
        return false;
    }

    Display* display_ = nullptr;
    int damageEventBase_ = 0;
    std::set<Window> mapped_;
};

std::optional<Sample> RunOnce(FrameWatch& watch, const std::string& program)
{
    watch.Reset();
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const bool shown = watch.WaitForFirstFrame(start + kGiveUp);
    const auto frame = Clock::now();
    if (shown)
        std::this_thread::sleep_for(kIdleAfterFirstFrame);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!shown) {
        std::fprintf(stderr, "startup_bench: %s showed no window\n", program.c_str());
        return std::nullopt;
    }
    const auto cpu = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
    return Sample{std::chrono::duration<double, std::milli>(frame - start).count(),
                  cpu(usage.ru_utime) + cpu(usage.ru_stime), usage.ru_maxrss};
}

// The whole run, output to /dev/null; nullopt unless it exits with 0.
std::optional<double> RunCommandLine(const std::vector<std::string>& commandLine)
{
    std::vector<char*> argv;
    for (const std::string& argument : commandLine)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const std::string& program = commandLine.front();
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        unsetenv("DISPLAY");
        unsetenv("QT_QPA_PLATFORM");
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const auto end = Clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "startup_bench: the command line of %s failed\n", program.c_str());
        return std::nullopt;
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Medians {
    double milliseconds;
    double cpuMilliseconds;
    double peakMib;
};

Medians MediansOf(const std::vector<Sample>& samples)
{
    std::vector<double> times, cpu, peaks;
    for (const Sample& s : samples) {
        times.push_back(s.milliseconds);
        cpu.push_back(s.cpuMilliseconds);
        peaks.push_back(static_cast<double>(s.peakKib) / 1024);
    }
    return {Median(times), Median(cpu), Median(peaks)};
}

// A row without a target (0) is there to explain the others.
bool PrintRow(const char* what, double bare, double program, double target)
{
    const double ratio = program / bare;
    const bool met = ratio <= target;
    std::printf("%-30s %12.2f %12.2f %7.3f  %s\n", what, bare, program, ratio,
                target == 0 ? "-"
                : met       ? "met"
                            : "MISSED");
    return met || target == 0;
}

// A further window program beside the bare window and the first program.
void PrintBeside(const char* what, double bare, double first, double other)
{
    std::printf("%-30s %12.2f %12.2f %7.3f %7.3f\n", what, bare, other, other / bare, other / first);
}

}  // namespace

int main(int argc, char** argv)
{
    const char* const usage =
        "usage: startup_bench RUNS BARE_PROGRAM PROGRAM [OTHER_PROGRAM...] [-- COMMAND_LINE...]\n";
    if (argc < 4) {
        std::fputs(usage, stderr);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<std::string> programs;  // the bare window first
    int next = 2;
    for (; next < argc && std::string(argv[next]) != "--"; ++next)
        programs.emplace_back(argv[next]);
    const std::vector<std::string> commandLine(argv + std::min(next + 1, argc), argv + argc);
    if (programs.size() < 2 || (next < argc && commandLine.empty())) {
        std::fputs(usage, stderr);
        return 2;
    }
    FrameWatch watch;
    std::vector<std::vector<Sample>> samples(programs.size());
    std::vector<double> commandLineTimes;
    // One unmeasured run each fills the file cache; then they alternate, so a
    // slow moment of the machine falls on all alike.
    for (int run = -1; run < runs; ++run) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const auto sample = RunOnce(watch, programs[p]);
            if (!sample)
                return 1;
            if (run >= 0)
                samples[p].push_back(*sample);
        }
        if (commandLine.empty())
            continue;
        const auto time = RunCommandLine(commandLine);
        if (!time)
            return 1;
        if (run >= 0)
            commandLineTimes.push_back(*time);
    }
    const Medians bare = MediansOf(samples[0]);
    const Medians program = MediansOf(samples[1]);
    const std::string heading = "medians of " + std::to_string(runs) + " runs each";
    std::printf("\n%s\n%-30s %12s %12s %7s  target\n", programs[1].c_str(), heading.c_str(), "bare",
                "program", "ratio");
    bool met = PrintRow("start-up to first frame (ms)", bare.milliseconds, program.milliseconds,
                        kStartUpTarget);
    met = PrintRow("peak resident set (MiB)", bare.peakMib, program.peakMib, kMemoryTarget) && met;
    PrintRow("CPU time of the run (ms)", bare.cpuMilliseconds, program.cpuMilliseconds, 0);
    std::printf("%-30s <= %.2fx start-up, <= %.2fx memory\n", "targets", kStartUpTarget, kMemoryTarget);
    for (std::size_t p = 2; p < programs.size(); ++p) {
        const Medians other = MediansOf(samples[p]);
        std::printf("\n%s\n%-30s %12s %12s %7s %7s\n", programs[p].c_str(), heading.c_str(), "bare", "this",
                    "/ bare", "/ first");
        PrintBeside("start-up to first frame (ms)", bare.milliseconds, program.milliseconds,
                    other.milliseconds);
        PrintBeside("peak resident set (MiB)", bare.peakMib, program.peakMib, other.peakMib);
        PrintBeside("CPU time of the run (ms)", bare.cpuMilliseconds, program.cpuMilliseconds,
                    other.cpuMilliseconds);
    }
    if (!commandLine.empty()) {
        std::string shown;
        for (const std::string& argument : commandLine)
            shown += (shown.empty() ? "" : " ") + argument;
        const double whole = Median(commandLineTimes);
        const double ratio = whole / program.milliseconds;
        const bool fast = ratio <= kCommandLineTarget;
        std::printf("\n%s\n%-30s %12s %12s %7s  target <= %.1fx\n", shown.c_str(), "command line", "window",
                    "command line", "ratio", kCommandLineTarget);
        std::printf("%-30s %12.2f %12.2f %7.3f  %s\n", "first frame / whole run (ms)", program.milliseconds,
                    whole, ratio, fast ? "met" : "MISSED");
        met = met && fast;
    }
    return met ? 0 : 1;
}
