// The JSON number writer against the library's std::to_chars, byte for byte:
// for every exponent a single has, for every value a series can pair, and
// over all singles when asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "cli/jsonnumber.h"

namespace vantimo {
namespace {

std::string Library(double value)
{
    char text[64];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

std::string Ours(float value)
{
    char text[kSingleTextCapacity];
    return {text, WriteSingleAsDouble(text, value)};
}

// Where the text's form turns: fixed against scientific, whole numbers
// past 2^53 with their exact digits, the ends of the range.
TEST(JsonNumberTest, SinglesAtTheTurnsOfTheirText)
{
    // clang-format off
    const struct { float value; const char* text; } cases[] = {
        {0.0F,                    "0"},
        {-0.0F,                   "-0"},
        {4.8F,                    "4.800000190734863"},
        {-3.9999962F,             "-3.9999961853027344"},
        {12.0F,                   "12"},
        {0.5F,                    "0.5"},
        {1e-4F,                   "9.999999747378752e-05"},
        {0.0625F,                 "0.0625"},
        {1e10F,                   "1e+10"},
        {120.0F,                  "120"},
        {100000.0F,               "1e+05"},
        {123456792.0F,            "123456792"},
        {0x1p60F,                 "1152921504606846976"},
        {16777216.0F,             "16777216"},
        {3.4028235e38F,           "3.4028234663852886e+38"},
        {0x1p-149F,               "1.401298464324817e-45"},
        {0x1p-126F,               "1.1754943508222875e-38"},
        {-0x1.fffffcp-127F,       "-1.1754942106924411e-38"},
        // Where one digit fewer lies on the interval's edge, or the top
        // eight digits are a whole multiple of 10^8.
        {std::bit_cast<float>(0x5d448b22U), "8.85153177287e+17"},
        {std::bit_cast<float>(0x5ddced6dU), "1.989937513074e+18"},
        {std::bit_cast<float>(0x5ef1316aU), "8.689894492616e+18"},
        {std::bit_cast<float>(0xb60637bdU), "-1.9999999949504854e-06"},
        {std::bit_cast<float>(0x00d9c7ddU), "2.0000000102211272e-38"},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(Ours(c.value), c.text) << c.text;
        EXPECT_EQ(Ours(c.value), Library(c.value)) << c.text;
    }
}

// Every exponent, subnormal singles included, at its powers of two (where
// the double below lies nearer), its largest mantissa and others at random.
TEST(JsonNumberTest, EveryExponentWritesAsTheLibrary)
{
    std::mt19937 random(20261225);
    int mismatches = 0;
    for (std::uint32_t exponent = 0; exponent < 255; ++exponent) {
        std::vector<std::uint32_t> mantissas = {0, 1, 2, 0x400000, 0x7FFFFE, 0x7FFFFF};
        for (int i = 0; i < 40; ++i)
            mantissas.push_back(random() & 0x7FFFFF);
        for (const std::uint32_t mantissa : mantissas)
            for (const std::uint32_t sign : {0U, 1U}) {
                const auto value = std::bit_cast<float>(sign << 31 | exponent << 23 | mantissa);
                if (Ours(value) != Library(value) && ++mismatches <= 5)
                    ADD_FAILURE() << Ours(value) << " for " << Library(value);
            }
    }
    EXPECT_EQ(mismatches, 0);
}

// R1's values: every entry of up to three digits at every power of ten a
// single decade can stand for, as the double nearest that decimal.
TEST(JsonNumberTest, SeriesValuesWriteAsTheLibrary)
{
    int mismatches = 0;
    for (unsigned entry = 1; entry < 1000; ++entry)
        for (int power = -48; power <= 40; ++power) {
            char decimal[32];
            std::snprintf(decimal, sizeof decimal, "%ue%d", entry, power);
            const double nominal = std::strtod(decimal, nullptr);
            char text[kSingleTextCapacity];
            const std::string ours(text, WriteSeriesValue(text, entry, power));
            if (ours != Library(nominal) && ++mismatches <= 5)
                ADD_FAILURE() << ours << " for " << decimal;
        }
    EXPECT_EQ(mismatches, 0);
}

// Outside the tests' run: VANTIMO_SINGLE_TEXT_STRIDE=1 compares every
// finite single (each n-th bit pattern for another n), on every core.
TEST(JsonNumberTest, OverAllSingles)
{
    const char* stride = std::getenv("VANTIMO_SINGLE_TEXT_STRIDE");
    if (!stride)
        GTEST_SKIP() << "set VANTIMO_SINGLE_TEXT_STRIDE to run";
    const std::uint64_t step = std::max<std::uint64_t>(1, std::strtoull(stride, nullptr, 0));
    const unsigned workers = std::max(1U, std::thread::hardware_concurrency());
    std::atomic<std::uint64_t> checked = 0, mismatches = 0, firstMismatch = ~std::uint64_t{0};
    std::vector<std::thread> threads;
    for (unsigned worker = 0; worker < workers; ++worker)
        threads.emplace_back([&, worker] {
            std::uint64_t mine = 0, wrong = 0, first = ~std::uint64_t{0};
            for (std::uint64_t b = worker * step; b < (std::uint64_t{1} << 32); b += workers * step) {
                const float value = std::bit_cast<float>(static_cast<std::uint32_t>(b));
                if (!std::isfinite(value))
                    continue;
                ++mine;
                if (Ours(value) != Library(value) && wrong++ == 0)
                    first = b;
            }
            checked +=
                mine;  // once a thread: shared counters for every single would cost more than the texts
            mismatches += wrong;
            for (std::uint64_t least = firstMismatch; first < least;)
                if (firstMismatch.compare_exchange_weak(least, first))
                    break;
        });
    for (std::thread& thread : threads)
        thread.join();
    std::printf("%llu singles, %llu mismatched\n", static_cast<unsigned long long>(checked),
                static_cast<unsigned long long>(mismatches));
    EXPECT_EQ(mismatches, 0U) << "first at bits 0x" << std::hex << firstMismatch;
}

}  // namespace
}  // namespace vantimo
