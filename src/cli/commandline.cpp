/*
 * Turns the arguments into one exit code: reading the options either ends the run with a code or
 * yields settings for a batch or a single calculation. The display check needs no application
 * object.
 */
#include "cli/commandline.h"

#include <variant>

#include <QCoreApplication>

#include "cli/batch.h"
#include "cli/options.h"
#include "cli/request.h"
#include "cli/streams.h"
#include "cli/tableoutput.h"
#include "common/reporttext.h"

namespace vantimo {

int RunCommandLine(int& argc, char** argv)
{
    // Comes first because POSIX gives a newly opened descriptor the lowest free number, which
    // could be a closed standard stream's.
    HoldClosedStandardStreams();
    QCoreApplication app(argc, argv);  // also the C locale of the system, for strerror

    const std::variant<Options, int> read = ReadOptions(argc, argv);
    if (const int* code = std::get_if<int>(&read))
        return *code;
    const Options& options = std::get<Options>(read);
    if (options.batch)
        return RunBatchFrom(*options.batch, options.format, options.separator, options.series,
                            options.request);

    Calculation calc = NewCalculation(options.separator, options.series);
    const Answer answer = Run(calc, options.request);
    for (const Said& said : answer.said)
        Report(said.text, said.code);
    // Messages alone do not fail the run: with a table, only a failed write changes kExitTable.
    if (!answer.table)
        return answer.ExitCode();
    return WriteOut(FormatTable(calc, options.request, options.format)).value_or(kExitTable);
}

bool CanOpenWindow()
{
    // A variable set to an empty string counts as unset.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

int ReportNoDisplay() { return Report(NoDisplayText(), kExitNoDisplay); }

}  // namespace vantimo
