// The decimal separator of the system's regional settings, for the window
// and the command line alike.
#pragma once

#include "calc/celltext.h"

namespace vantimo {

// Exactly one character, otherwise ".".
DecimalSeparator SystemDecimalSeparator();

}  // namespace vantimo
