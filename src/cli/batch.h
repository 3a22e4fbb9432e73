// --davka: requests read one a line, each answered in the chosen format as
// a run of its own would answer it.
#pragma once

#include <QByteArray>

#include "calc/numbertext.h"
#include "calc/series.h"
#include "cli/request.h"
#include "cli/tableoutput.h"

namespace vantimo {

// The batch from the file named by its bytes, "-" for standard input;
// returns the exit code: kExitTable when every request gave a table. The
// circuit's settings of `run` hold for each line that gives none of its own.
int RunBatchFrom(const QByteArray& name, Format format, const DecimalSeparator& separator, Series series,
                 const Request& run);

}  // namespace vantimo
