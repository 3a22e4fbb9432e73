// What the command line writes: results to standard output, failures to
// standard error, each failure with the exit code it ends the run with.
#pragma once

#include <cstdio>
#include <optional>
#include <string_view>

#include <QString>

namespace vantimo {

// Takes /dev/null for each of standard input, output and error that the run
// began without, so that no descriptor Qt opens takes its number; a stream
// taken so is said closed where it is used. Before anything opens a file.
void HoldClosedStandardStreams();
bool StandardStreamClosed(int descriptor);

// Nothing when the bytes are written (and flushed, unless told not to),
// otherwise why not.
std::optional<QString> WriteAll(std::FILE* stream, std::string_view bytes, bool flush = true);

// Writes the text and a line break to standard error; returns `code`.
int Report(const QString& text, int code);

// Standard output, or the reason it failed on standard error and
// kExitOutputFailed.
std::optional<int> WriteOut(std::string_view bytes, bool flush = true);

// A command line that cannot be run, said with where to read how; returns
// kExitUsage.
int UsageError(const QString& what);

}  // namespace vantimo
