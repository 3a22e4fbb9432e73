// The finished table as text for standard output: aligned columns, CSV or
// JSON. Built whole before anything is written, so that a fault never
// leaves half a table behind.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "calc/calculation.h"
#include "cli/request.h"

namespace vantimo {

enum class Format { Text, Csv, Json };

// The header's texts as UTF-8, as the grid shows them in the language in use.
using HeaderCells = std::array<QByteArray, ResultSheet::kColumns>;
HeaderCells HeaderTexts(const ResultSheet& sheet);

// A header cell without the spaces that place it in the grid, as every
// format writes it.
std::string_view HeaderText(std::string_view header);

// The header texts lose their leading spaces, as when the table is copied
// from the window; every other cell is the grid's text, R1 in full.
std::string FormatTable(const Calculation& calc, const Request& request, Format format);

// One line of a batch and what it gave.
struct BatchResult {
    int line = 0;  // counted from 1, blank lines too
    QString text;  // the line as read, without its line break
    QStringList fields;  // the line's fields, as typed
    std::optional<Request> request;  // when the line could be read as one
    const Calculation* table = nullptr;  // when the request gave a whole table
    int exitCode = 0;  // what a run of the request alone would end with
    QStringList messages;  // what a run of it alone writes to standard error
};

// What comes before the first result: CSV's header row, with the header of
// `example` (any table's: its header texts are the same; its circuit's
// columns after them when `circuitColumns`), nothing for the other formats.
// `cellColumns` becomes the count of the cells' columns.
std::string FormatBatchHead(Format format, const Calculation& example, bool circuitColumns,
                            std::size_t& cellColumns);
// A result under its request (text), its request's columns before the cells,
// `cellColumns` of them (CSV), or one whole object on one line (JSON
// Lines), after what `out` holds.
void AppendBatchResult(std::string& out, const BatchResult& result, Format format, std::size_t cellColumns);

}  // namespace vantimo
