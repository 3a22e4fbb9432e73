// The series tables against the standard's properties, their names and the
// tolerance lines each shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "calc/series.h"
#include "calc/tolerance.h"

namespace vantimo {
namespace {

// Checks the preferred-value tables, the parsing of series names and the text of tolerances. The
// first test walks kSeries and kAllSeries side by side by index, so both must list the series in
// the same order. It holds each table against a computed geometric sequence, the known exceptions
// to it and the coarser series it contains. The other two tests share no data with it and compare
// short inputs with fixed results.
struct SeriesCase {
    Series series;
    const char* name;
    int size;
    int low, high;  // the digits' range: 10 ... 99 or 100 ... 999
    // Empty for E3, which has no tolerance of its own.
    std::optional<double> tolerance;
    std::optional<Series> everyOther;  // the coarser series it holds as its every second value
    std::vector<int> irregular;  // the values other than 10^(i/N) rounded, as the standard lists them
    // Ascending, since the whole vector is compared: 1 and 5, plus the series' own tolerance where
    // it is neither.
    std::vector<double> bandPercents;
};

// clang-format off
const SeriesCase kSeries[] = {
    {Series::E3,   "E3",   3,   10,  99,  std::nullopt, std::nullopt, {47},                             {1, 5}},
    {Series::E6,   "E6",   6,   10,  99,  20.0,         Series::E3,   {33, 47},                         {1, 5, 20}},
    {Series::E12,  "E12",  12,  10,  99,  10.0,         Series::E6,   {27, 33, 39, 47, 82},             {1, 5, 10}},
    {Series::E24,  "E24",  24,  10,  99,  5.0,          Series::E12,  {27, 30, 33, 36, 39, 43, 47, 82}, {1, 5}},
    {Series::E48,  "E48",  48,  100, 999, 2.0,          std::nullopt, {},                               {1, 2, 5}},
    {Series::E96,  "E96",  96,  100, 999, 1.0,          Series::E48,  {},                               {1, 5}},
    {Series::E192, "E192", 192, 100, 999, 0.5,          Series::E96,  {920},                            {0.5, 1, 5}},
};
// clang-format on

TEST(SeriesTest, TablesHaveTheStandardsValues)
{
    // Fatal, because the loop indexes kSeries with positions of kAllSeries.
    ASSERT_EQ(std::size(kSeries), kAllSeries.size());
    for (std::size_t i = 0; i < kAllSeries.size(); ++i) {
        const SeriesCase& c = kSeries[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kAllSeries[i], c.series);
        const SeriesInfo info = Describe(c.series);
        EXPECT_EQ(info.series, c.series);
        EXPECT_STREQ(info.name, c.name);
        EXPECT_EQ(info.size, c.size);
        EXPECT_EQ(info.digits, c.low == 10 ? 2 : 3);
        EXPECT_EQ(info.tolerancePercent, c.tolerance);
        // Fatal as well: the loops below index the table up to c.size.
        ASSERT_EQ(info.mantissas.size(), static_cast<std::size_t>(c.size));
        EXPECT_TRUE(std::is_sorted(info.mantissas.begin(), info.mantissas.end()));
        // Sorted with no equal neighbours means strictly ascending.
        EXPECT_EQ(std::adjacent_find(info.mantissas.begin(), info.mantissas.end()), info.mantissas.end());
        EXPECT_EQ(info.mantissas.front(), c.low);
        EXPECT_LE(info.mantissas.back(), c.high);
        // Every value is the geometric step rounded, but for the standard's
        // own: a mistyped value shows up as one more of them.
        std::vector<int> irregular;
        for (int k = 0; k < c.size; ++k) {
            // For E24 at k = 11 this gives 10 x 10^(11/24) = 28.73, which rounds to 29; the table
            // has 30, so 30 goes into irregular.
            const double exact = c.low * std::pow(10.0, static_cast<double>(k) / c.size);
            const int value = info.mantissas[static_cast<std::size_t>(k)];
            if (value != std::lround(exact))
                irregular.push_back(value);
            // Bounds the listed exceptions too: 30 against 28.73 is 4.4 % off and still passes.
            EXPECT_LT(std::abs(value - exact) / exact, 0.05) << value;
        }
        // Values are collected in table order, so the expected lists must ascend.
        EXPECT_EQ(irregular, c.irregular);
        // E48 names no coarser series: its three-digit values do not contain E24's two-digit ones.
        if (c.everyOther) {
            const SeriesInfo coarser = Describe(*c.everyOther);
            ASSERT_EQ(coarser.size * 2, c.size);
            // The doubled size checked above keeps 2 * k inside the finer table.
            for (int k = 0; k < coarser.size; ++k)
                EXPECT_EQ(coarser.mantissas[static_cast<std::size_t>(k)],
                          info.mantissas[static_cast<std::size_t>(2 * k)]);
        }
        EXPECT_EQ(BandPercents(c.series), c.bandPercents);
    }
}

TEST(SeriesTest, NamesAreReadWhateverTheCase)
{
    struct Case {
        const char* text;
        std::optional<Series> series;
    };
    // clang-format off
    const Case cases[] = {
        {"E96",  Series::E96},  {"e96",  Series::E96}, {"E3", Series::E3}, {"e192", Series::E192},
        {"E24",  Series::E24},  {"E12",  Series::E12},
        {"E 96", std::nullopt}, {"E960", std::nullopt}, {"E9", std::nullopt}, {"96", std::nullopt},
        {"",     std::nullopt}, {"E96 ", std::nullopt}, {"F96", std::nullopt}, {"E25", std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(SeriesNamed(c.text), c.series) << '"' << c.text << '"';
}

TEST(SeriesTest, TolerancesAreNamedAsTheBandLinesWriteThem)
{
    const DecimalSeparator comma = DecimalSeparator::FromSetting(",");
    // The separator appears only when there is a fraction to write.
    EXPECT_EQ(TolerancePercentText(0.5, comma), "0,5");
    EXPECT_EQ(TolerancePercentText(1, comma), "1");
    EXPECT_EQ(TolerancePercentText(20, comma), "20");
    EXPECT_EQ(TolerancePercentText(0.5, DecimalSeparator()), "0.5");
}

}  // namespace
}  // namespace vantimo
