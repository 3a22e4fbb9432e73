// The user's settings of the program: the series the window was last left
// with.
#pragma once

#include <memory>

#include "calc/series.h"

class QSettings;

namespace vantimo {

// In the platform's standard place for them (on Linux
// ~/.config/Vantimo/Vantimo.conf).
std::unique_ptr<QSettings> UserSettings();

// E24 at the first start and for a setting it cannot read.
Series SavedSeries();
void SaveSeries(Series series);

}  // namespace vantimo
