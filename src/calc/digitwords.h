// Decimal digits as the bytes of a word, the first in its lowest byte (as
// memory holds them on the processors the program is built for), so that a
// writer stores several at once.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace vantimo {

static_assert(std::endian::native == std::endian::little);

inline constexpr std::uint64_t kZeroBytes = 0x3030303030303030ULL;  // "00000000"

// The eight digits of value < 10^8, leading zeros kept: in lanes that do not
// wait for one another, two of four digits, four of two, eight of one. Each
// division is a multiply that is exact for the lane's range.
constexpr std::uint64_t EightDigits(std::uint32_t value)
{
    const std::uint64_t fours = value / 10'000 | std::uint64_t{value % 10'000} << 32;
    const std::uint64_t hundreds = (fours * 5243 >> 19) & 0x0000007F0000007FULL;  // lane / 100
    const std::uint64_t twos = hundreds | (fours - hundreds * 100) << 16;
    const std::uint64_t tens = (twos * 103 >> 10) & 0x000F000F000F000FULL;  // lane / 10
    return (tens | (twos - tens * 10) << 8) | kZeroBytes;
}

// The six digits of value < 10^6, leading zeros kept, in the low six bytes.
constexpr std::uint64_t SixDigits(std::uint32_t value) { return EightDigits(value) >> 16; }

// How many of the first `count` (1..8) digits of the word run up to the last
// one that is not '0'; 0 for eight '0's. The first digit is not '0' where
// count < 8.
constexpr std::size_t Significant(std::uint64_t digits, std::size_t count)
{
    const std::uint64_t values = (digits ^ kZeroBytes) << (8 * (8 - count));  // the rest shifted out
    return count - static_cast<std::size_t>(std::countl_zero(values) / 8);
}

// The digits of 10^14 <= q < 10^15 at out (16 bytes, a '0' last) and how many
// there are without the trailing zeros.
std::size_t FifteenDigits(char* out, std::uint64_t q);

}  // namespace vantimo
