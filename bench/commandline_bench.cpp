// The command line's costs, each beside its yardstick, as ratios in one run:
//
// - the whole process of "Vantimo 12 5", fork to exit, against a minimal Qt
//   Core program that prints the same table (target: at most 1.2 times);
// - a batch of 10,000 requests, the README's example and a mix with long
//   searches and presses, as the whole process reads them from a file and
//   writes JSON Lines, text and CSV, against the same requests computed in
//   this process: the request, its presses and the sheet's 100 texts made
//   (target for JSON: at most 3 times per request), the two alternating;
//   and against the same computation run as a process of its own, start-ups
//   taken off.
//
// The process fails when the whole process or a JSON batch misses its target.
//
//   commandline_bench VANTIMO CORE_PRINT [runs]
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "stack_offsets.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Line {
    bool resistive;
    const char* uin;
    const char* uout;
    int steps;
};

// The README's example, and a mix: long searches (feedback from 0,01 V), presses, tiny R1.
const std::vector<Line> kExample = {{true, "12", "5", 0}};
const std::vector<Line> kMix = {{true, "12", "5", 0},       {false, "1,25", "5", 0}, {true, "5", "3,3", 0},
                                {false, "1,25", "3,3", -2}, {false, "0,01", "5", 0}, {true, "12", "5", 100},
                                {false, "5", "5,00005", 0}};
constexpr int kRequests = 10000;
constexpr double kRunTarget = 1.2;  // "Vantimo 12 5" against the minimal Qt Core print
constexpr double kJsonBatchTarget = 3.0;  // a JSON batch's request against its computation in process

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Fork to exit, in milliseconds; standard output into `output` (or /dev/null).
double TimeRun(const std::vector<std::string>& arguments, const char* output = "/dev/null")
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const auto began = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(open(output, O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
    if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 12)) {
        std::fprintf(stderr, "commandline_bench: %s failed\n", argv[0]);
        std::exit(1);
    }
    return ms;
}

std::string ReadFile(const char* path)
{
    std::string text;
    if (std::FILE* file = std::fopen(path, "rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            text.append(buffer, n);
        std::fclose(file);
    }
    return text;
}

std::string BatchFile(const std::vector<Line>& lines, const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "w");
    for (int i = 0; i < kRequests && !lines.empty(); ++i) {
        const Line& line = lines[i % lines.size()];
        std::fprintf(file, "%s %s %s %d\n", line.resistive ? "o" : "s", line.uin, line.uout, line.steps);
    }
    std::fclose(file);
    return path;
}

// The same requests in this process, in milliseconds for all of them.
double InProcess(const std::vector<Line>& lines, int requests = kRequests)
{
    const auto began = Clock::now();
    std::size_t cells = 0;
    for (int i = 0; i < requests; ++i) {
        const Line& line = lines[i % lines.size()];
        vantimo::Calculation calc;
        calc.LoadE24();
        calc.SetDecimalSeparator(vantimo::DecimalSeparator::FromSetting(","));
        calc.Compute(line.uin, line.uout,
                     line.resistive ? vantimo::Circuit::Resistive : vantimo::Circuit::Feedback);
        for (int step = 0; step < std::abs(line.steps); ++step)
            calc.Press(line.steps < 0 ? vantimo::Step::Up : vantimo::Step::Down);
        for (int row = 0; row < vantimo::ResultSheet::kRows; ++row)
            cells += calc.sheet().Row(row)[0].size();  // summed, so that the texts are made
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
    if (cells == 0 && requests > 0)
        std::fprintf(stderr, "commandline_bench: no texts made\n");
    return ms;
}

}  // namespace

int main(int argc, char* argv[])
{
    // The computation as a process of its own: commandline_bench --compute example|mix N
    if (argc == 4 && std::string(argv[1]) == "--compute") {
        InProcess(std::string(argv[2]) == "mix" ? kMix : kExample, std::atoi(argv[3]));
        return 0;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: commandline_bench VANTIMO CORE_PRINT [runs]\n");
        return 2;
    }
    const std::string vantimo = argv[1], corePrint = argv[2];
    const int runs = argc > 3 ? std::atoi(argv[3]) : 101;
    setenv("LANG", "sk_SK.UTF-8", 1);
    unsetenv("DISPLAY");

    const std::string work = "/tmp/vantimo-commandline-bench-" + std::to_string(getpid());
    TimeRun({vantimo, "12", "5"}, work.c_str());
    const std::string table = ReadFile(work.c_str());
    std::vector<double> program, yardstick;
    for (int run = 0; run < runs; ++run) {
        program.push_back(TimeRun({vantimo, "12", "5"}));
        yardstick.push_back(TimeRun({corePrint, table}));
    }
    const double p = Median(program), y = Median(yardstick);
    std::printf("Whole process, medians of %d alternating runs:\n", runs);
    std::printf("  Vantimo 12 5                   %8.3f ms\n", p);
    std::printf("  minimal QCoreApplication print %8.3f ms\n", y);
    bool allMet = p / y <= kRunTarget;
    std::printf("  ratio                          %8.3f   (target <= %.1f %s)\n\n", p / y, kRunTarget,
                p / y <= kRunTarget ? "met" : "MISSED");

    // The batch and the computation alternate, a ratio from each pair: the
    // machine's speed drifts between runs more than the ratio does. Beside
    // the median ratio, the ratio of the fastest runs: a disturbance only
    // ever adds time.
    // The computation runs at each of the stack offsets in turn, twice.
    constexpr int kPairs = 2 * std::size(vantimo::bench::kStackOffsets);
    std::printf("Batch of %d requests, medians of %d alternating runs, microseconds per request:\n",
                kRequests, kPairs);
    // "own process": the computation run as a process of its own, as the
    // batch is one, each of the two less its run of no requests; both then
    // pay the same for where a fresh process lies in memory.
    std::printf("  %-8s %-6s %10s %10s %10s %8s %8s %8s\n", "requests", "format", "batch", "in-process",
                "req/s", "ratio", "fastest", "own proc");
    const std::string empty = BatchFile({}, work + "-empty");
    const auto perRequest = [](double ms) { return ms * 1000 / kRequests; };
    for (const auto& [name, lines] : {std::pair{"example", kExample}, std::pair{"mix", kMix}}) {
        const std::string file = BatchFile(lines, work + "-" + name);
        const std::string count = std::to_string(kRequests);
        for (const char* format : {"json", "text", "csv"}) {
            std::vector<double> batch, computed, ratios, own;
            for (int run = 0; run < kPairs; ++run) {
                const std::size_t offset =
                    vantimo::bench::kStackOffsets[run % std::size(vantimo::bench::kStackOffsets)];
                computed.push_back(
                    perRequest(vantimo::bench::AtStackOffset(offset, [&] { return InProcess(lines); })));
                batch.push_back(perRequest(TimeRun({vantimo, "--format", format, "--davka", file})));
                ratios.push_back(batch.back() / computed.back());
                const double batchStart = perRequest(
                    TimeRun({vantimo, "--format", format, "--davka", empty}));
                const double computing = perRequest(TimeRun({"/proc/self/exe", "--compute", name, count}));
                const double computeStart = perRequest(TimeRun({"/proc/self/exe", "--compute", name, "0"}));
                own.push_back((batch.back() - batchStart) / (computing - computeStart));
            }
            const double typical = Median(batch), ratio = Median(ratios);
            const bool judged = std::string(format) == "json";
            allMet = allMet && (!judged || ratio <= kJsonBatchTarget);
            const char* verdict = !judged ? "" : ratio <= kJsonBatchTarget ? "  met" : "  MISSED";
            std::printf("  %-8s %-6s %10.2f %10.2f %10.0f %8.2f %8.2f %8.2f%s\n", name, format, typical,
                        Median(computed), 1e6 / typical, ratio,
                        *std::min_element(batch.begin(), batch.end())
                            / *std::min_element(computed.begin(), computed.end()),
                        Median(own), verdict);
        }
        std::remove(file.c_str());
    }
    std::remove(empty.c_str());
    std::printf("  (target: ratio <= %.0f for json)\n", kJsonBatchTarget);
    std::remove(work.c_str());
    return allMet ? 0 : 1;
}
