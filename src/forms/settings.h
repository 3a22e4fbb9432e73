// The user's settings of the program: the series the window was last left
// with, and the circuit's settings as they were typed.
#pragma once

#include <memory>

#include <QString>

#include "calc/series.h"

class QSettings;

namespace vantimo {

// In the platform's standard place for them (on Linux
// ~/.config/Vantimo/Vantimo.conf).
std::unique_ptr<QSettings> UserSettings();

// E24 at the first start and for a setting it cannot read.
Series SavedSeries();
void SaveSeries(Series series);

// The circuit's three settings as typed in "Parametre obvodu…"; empty where
// off.
struct CircuitEntries {
    QString decade;
    QString current;
    QString tolerance;
    friend bool operator==(const CircuitEntries&, const CircuitEntries&) = default;
};
// All empty at the first start. The texts come back as they were kept:
// whoever uses them reads them (ReadCircuitEntries) and drops a refused one.
CircuitEntries SavedCircuitEntries();
// An empty text takes its key out, so that settings never made leave no trace.
void SaveCircuitEntries(const CircuitEntries& entries);

}  // namespace vantimo
