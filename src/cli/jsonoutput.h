// The table and a batch's results as JSON: the cells' texts beside the
// numbers behind them, the numbers as the shortest text that reads back as
// the same double.
#pragma once

#include <string>

#include "calc/calculation.h"
#include "cli/request.h"
#include "cli/tableoutput.h"

namespace vantimo {

// The whole table as one object, printed a field and a row to a line.
void AppendTableJson(std::string& out, const Calculation& calc, const Request& request);

// A batch result as one whole object on one line (JSON Lines): the line,
// its exit code and messages, then the table's fields when it gave one.
void AppendBatchJson(std::string& out, const BatchResult& result);

}  // namespace vantimo
