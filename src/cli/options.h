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

// The circuit's three settings, each an option and a batch line's field.
enum class Setting { Decade, Current, Tolerance };

// The setting's name as a message gives it, in the language in use: the
// option's long name, or the batch field's key with its "=".
QString SettingOptionName(Setting setting);
QString SettingFieldName(Setting setting);

// Reads a setting's text with the calculation's reader into the request's
// settings, its text kept as typed; otherwise the refusal's message, which
// names the setting as `name`.
std::optional<QString> ReadSetting(Setting setting, const QString& text, const QString& name,
                                   Request& request);

// The refusal of the settings together once each is read (a current without
// R2's decade), each named as `name` gives it.
std::optional<QString> SettingsRefusal(const Request& request, QString (*name)(Setting));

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
