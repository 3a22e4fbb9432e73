// The command line's options and its --help: what a run is asked to do, read
// from its arguments, or why it cannot be run.
#pragma once

#include <optional>
#include <variant>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include "calc/numbertext.h"
#include "calc/series.h"
#include "cli/request.h"
#include "cli/tableoutput.h"

namespace vantimo {

// What a run is asked to do: one request, or the requests of a batch.
struct Options {
    Request request;  // the circuit, voltages and presses when not a batch
    std::optional<QByteArray> batch;  // the file name of --davka as given, "-" for standard input
    Format format = Format::Text;
    DecimalSeparator separator;
    Series series = Series::E24;
};

// The run's options, or the exit code of a run that ends with its options:
// --help or --version written, or a command line that cannot be run said.
std::variant<Options, int> ReadOptions(int argc, char** argv);

// The most presses of --krok or of a batch line, either way.
inline constexpr int kMaxSteps = 10000;

// The presses of --krok or of a batch line: up to six digits 0-9 after an
// optional sign, at most 10000. A final line break is taken, as a shell's
// "$(...)" would have dropped it.
std::optional<int> StepCount(QStringView text);

// The length of the well-formed UTF-8 sequence at `at`, 0 for none (a byte
// that is not UTF-8 there).
qsizetype Utf8SequenceLength(QByteArrayView bytes, qsizetype at);

}  // namespace vantimo
