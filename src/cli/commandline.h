// The command line: the table that the window would show for two typed
// voltages, written to standard output without a window or a display.
#pragma once

namespace vantimo {

// The exit codes, as "Vantimo --help" and the manual page list them.
enum ExitCode : int {
    kExitTable = 0,
    kExitNoDisplay = 1,
    kExitUsage = 2,
    kExitInputVoltage = 3,
    kExitOutputVoltage = 4,
    kExitResistiveRelation = 5,
    kExitFeedbackRelation = 6,
    kExitNoSuitableRatio = 7,
    kExitDivisionByZero = 8,
    kExitInvalidOperation = 9,
    kExitOverflow = 10,
    kExitOutputFailed = 11,
    kExitBatchWithoutTable = 12,
    kExitInputFailed = 13,
};

// Runs the whole command line on a core application of its own; returns the
// exit code. argc must outlive the call, as Qt wants.
int RunCommandLine(int& argc, char** argv);

// Whether the environment names a display or a platform to open the window
// on; without one Qt would abort.
bool CanOpenWindow();

// Says on standard error that the window needs a graphical display; returns
// kExitNoDisplay.
int ReportNoDisplay();

}  // namespace vantimo
