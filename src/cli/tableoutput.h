// The finished table as text for standard output: aligned columns, CSV or
// JSON. Built whole before anything is written, so that a fault never
// leaves half a table behind.
#pragma once

#include <QByteArray>
#include <QString>

namespace vantimo {

class Calculation;

enum class Format { Text, Csv, Json };

// What the table was asked for with; JSON repeats it.
struct Request {
    bool resistive = true;
    QString uinText;
    QString uoutText;
    int steps = 0;
};

// The header texts lose their leading spaces, as when the table is copied
// from the window; every other cell is the grid's text, R1 in full.
QByteArray FormatTable(const Calculation& calc, const Request& request, Format format);

}  // namespace vantimo
