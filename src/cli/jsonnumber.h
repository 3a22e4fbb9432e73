// JSON's numbers for the values a table stores as singles (the voltages and
// the deviations): the shortest text that reads back as the double the
// single widens to, the very bytes std::to_chars writes for that double. A
// batch writes fifty of them for every request, and the library's general
// double writer costs about as much as the computation itself.
#pragma once

#include <cstddef>

namespace vantimo {

// Room enough for any single's text: "-1.1754942106924411e-38" and the like.
constexpr std::size_t kSingleTextCapacity = 32;

// Writes the text at `out` and returns its end; `value` must be finite.
char* WriteSingleAsDouble(char* out, float value);

// The same for the double nearest a value of a series, entry * 10^power:
// a decimal of three digits is the shortest that reads back as that double,
// and the nearest to it, so the text is written from the decimal itself.
// `entry` from 1 to 999, `power` from -48 to 40.
char* WriteSeriesValue(char* out, unsigned entry, int power);

}  // namespace vantimo
