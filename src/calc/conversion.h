// Reading a typed voltage: the program's own number syntax and rounding.
//
// The library conversions (strtod, strtof, from_chars) round correctly and
// follow another syntax, so they would give other single values for long
// digit strings and accept other texts.
#pragma once

#include <string>
#include <string_view>

#include "calc/extended.h"

namespace vantimo {

struct Conversion {
    bool accepted = false;
    // An accepted text's value; for a refused text, the whole number of the
    // digits read before the offending character, without sign or scaling.
    Extended value;
};

// The first comma becomes a full stop; later commas stay.
std::string WithFirstCommaAsPoint(std::string_view text);

// Throws ArithmeticFault (overflow) when the value leaves the extended range.
Conversion ConvertNumber(std::string_view text);

}  // namespace vantimo
