// The standard series of preferred values: the mantissas of one decade as
// the standard lists them, two digits (10 ... 91) up to E24 and three digits
// (100 ... 988) from E48 on. Typed from the standard's tables, not computed
// from 10^(i/N): the standard rounds several values against that formula
// (E24's 27 ... 47 and 82, E192's 920).
//
// The table fill, the texts and the tolerance band take the series from
// here; the calculation state keeps its own E24.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vantimo {

enum class Series : std::uint8_t { E3, E6, E12, E24, E48, E96, E192 };

namespace series_tables {
// clang-format off
inline constexpr std::array<std::uint16_t, 3> kE3 = {10, 22, 47};
inline constexpr std::array<std::uint16_t, 6> kE6 = {10, 15, 22, 33, 47, 68};
inline constexpr std::array<std::uint16_t, 12> kE12 = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
inline constexpr std::array<std::uint16_t, 24> kE24 = {
    10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
inline constexpr std::array<std::uint16_t, 48> kE48 = {
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
    215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
    464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
inline constexpr std::array<std::uint16_t, 96> kE96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
inline constexpr std::array<std::uint16_t, 192> kE192 = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120,
    121, 123, 124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145,
    147, 149, 150, 152, 154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176,
    178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203, 205, 208, 210, 213,
    215, 218, 221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258,
    261, 264, 267, 271, 274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312,
    316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361, 365, 370, 374, 379,
    383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448, 453, 459,
    464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673,
    681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816,
    825, 835, 845, 856, 866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};
// clang-format on
}  // namespace series_tables

struct SeriesInfo {
    Series series;
    const char* name;  // "E96"
    int size;  // N: mantissas per decade, and the sheet's pair rows
    int digits;  // of every mantissa: 2 or 3
    std::span<const std::uint16_t> mantissas;  // ascending
    // The series' usual tolerance in percent; none for E3, for which the
    // standard names none.
    std::optional<double> tolerancePercent;
};

// Every series, from the coarsest to the finest.
inline constexpr std::array<Series, 7> kAllSeries = {Series::E3,  Series::E6,  Series::E12, Series::E24,
                                                     Series::E48, Series::E96, Series::E192};

constexpr SeriesInfo Describe(Series series)
{
    namespace t = series_tables;
    switch (series) {
    case Series::E3: return {series, "E3", 3, 2, t::kE3, std::nullopt};
    case Series::E6: return {series, "E6", 6, 2, t::kE6, 20.0};
    case Series::E12: return {series, "E12", 12, 2, t::kE12, 10.0};
    case Series::E24: break;
    case Series::E48: return {series, "E48", 48, 3, t::kE48, 2.0};
    case Series::E96: return {series, "E96", 96, 3, t::kE96, 1.0};
    case Series::E192: return {series, "E192", 192, 3, t::kE192, 0.5};
    }
    return {Series::E24, "E24", 24, 2, t::kE24, 5.0};
}

// The series of a name such as "E96" or "e96"; nothing for any other text.
std::optional<Series> SeriesNamed(std::string_view name);

}  // namespace vantimo
