/*
 * Runs a request on a Calculation and turns the resulting Session into an Answer, pairing each
 * fault or message with an exit code and its text. Run adds the request's own fault first, then
 * its message, then the faults of the presses. That order matters: without a table,
 * Answer::ExitCode takes the code of the last entry. The table itself stays in the Calculation,
 * which the caller owns and may pass in again.
 */
#include "cli/request.h"

#include <cstddef>
#include <optional>

#include <QCoreApplication>

#include "common/reporttext.h"

namespace vantimo {
namespace {

Said MessageSaid(Message message)
{
    // Stands for a value that none of the cases names.
    int code = kExitInputVoltage;
    switch (message) {
    case Message::InputVoltage: code = kExitInputVoltage; break;
    case Message::OutputVoltage: code = kExitOutputVoltage; break;
    case Message::ResistiveRelation: code = kExitResistiveRelation; break;
    case Message::FeedbackRelation: code = kExitFeedbackRelation; break;
    case Message::NoSuitableRatio: code = kExitNoSuitableRatio; break;
    }
    return {code, MessageBoxText(MessageText(message))};
}

int FaultCode(Fault fault)
{
    switch (fault) {
    case Fault::DivisionByZero: return kExitDivisionByZero;
    case Fault::InvalidOperation: return kExitInvalidOperation;
    case Fault::Overflow: return kExitOverflow;
    }
    // Reached only by a value outside the cases above, which then counts as an overflow.
    return kExitOverflow;
}

// The same fault in presses one after another, said once.
struct FaultRun {
    Fault fault;
    int first, last;  // the presses, counted from 1
};

// A run from press 3 to 3 ends in "(stlačenie 3)", one from 2 to 5 in "(stlačenia 2 až 5)".
QString PressFaultText(const FaultRun& run)
{
    const QString fault = ErrorBoxText(FaultText(run.fault));
    if (run.first == run.last)
        return QCoreApplication::translate("CommandLine", "%1 (stlačenie %2)").arg(fault).arg(run.first);
    return QCoreApplication::translate("CommandLine", "%1 (stlačenia %2 až %3)")
        .arg(fault)
        .arg(run.first)
        .arg(run.last);
}

}  // namespace

Calculation NewCalculation(const DecimalSeparator& separator, Series series)
{
    Calculation calc;
    calc.LoadE24();
    calc.SetDecimalSeparator(separator);
    calc.SetSeries(series);
    return calc;
}

Answer Run(Calculation& calc, const Request& request)
{
    // Checked where they were read; set only when they change, as setting
    // none clears every row's numbers.
    if (request.settings != calc.circuitParameters())
        calc.SetCircuitParameters(request.settings);
    const Session session = calc.Run(request.uinText.toStdString(), request.uoutText.toStdString(),
                                     request.circuit, request.steps);
    Answer answer;
    answer.table = session.WholeTable();
    if (session.request.fault)
        answer.said.push_back(
            {FaultCode(*session.request.fault), ErrorBoxText(FaultText(*session.request.fault))});
    if (session.request.message)
        answer.said.push_back(MessageSaid(*session.request.message));
    std::vector<FaultRun> runs;
    for (int press = 1; press <= static_cast<int>(session.presses.size()); ++press) {
        // Presses count from 1 and the vector from 0, hence the - 1.
        const std::optional<Fault> fault = session.presses[static_cast<std::size_t>(press - 1)].fault;
        if (!fault)
            continue;
        // A run grows only by the same fault on the very next press: overflows on presses 1, 2 and
        // 4 give the runs 1 to 2 and 4 to 4, as press 3 breaks the first.
        if (!runs.empty() && runs.back().fault == *fault && runs.back().last == press - 1)
            runs.back().last = press;
        else
            runs.push_back({*fault, press, press});
    }
    for (const FaultRun& run : runs)
        answer.said.push_back({FaultCode(run.fault), PressFaultText(run)});
    return answer;
}

}  // namespace vantimo
