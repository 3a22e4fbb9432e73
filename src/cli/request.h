// One request run as the window runs it: the voltages, then the presses;
// what it gives is a whole table or not, and what is said on the way.
#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "calc/calculation.h"
#include "cli/commandline.h"

namespace vantimo {

// The circuit's settings as typed, each empty while off; JSON repeats them.
struct SettingTexts {
    std::optional<QString> decade;
    std::optional<QString> current;
    std::optional<QString> tolerance;
};

// What the table was asked for with; JSON repeats it.
struct Request {
    Circuit circuit = Circuit::Resistive;
    QString uinText;
    QString uoutText;
    int steps = 0;
    CircuitSettings settings;  // read from `settingTexts`, checked
    SettingTexts settingTexts;
};

// What a run writes to standard error, with the exit code it ends with.
struct Said {
    int code;
    QString text;
};

// What a request gave: a whole table or not, and what was said on the way.
struct Answer {
    bool table = false;
    std::vector<Said> said;
    int ExitCode() const { return table ? kExitTable : said.back().code; }
};

// A calculation as the window starts it, with the series and the decimal
// separator of the run.
Calculation NewCalculation(const DecimalSeparator& separator, Series series);

// The request and then its presses; the faults of the presses said in runs
// of the same fault, with their presses' numbers. The table is left in `calc`.
Answer Run(Calculation& calc, const Request& request);

}  // namespace vantimo
