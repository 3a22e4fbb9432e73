// The cell text, the decimal separator and the count of characters in UTF-8.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/celltext.h"
#include "calc/sheet.h"

namespace vantimo {
namespace {

TEST(CellTextTest, Utf8CharactersCountsEveryByteButContinuationBytes)
{
    struct Case {
        const char* name;
        std::string text;
        std::size_t characters;
    };
    // clang-format off
    const Case cases[] = {
        {"empty",                 "",                     0},
        {"ascii",                 "-9,93E-6",             8},
        {"two_byte_separator",    "0\u00B75",             3},
        {"three_bytes",           "\u066B",               1},
        {"four_bytes",            "\U00010330",           1},
        {"lone_continuation",     "\x80",                 0},
        {"last_continuation",     "\xBF",                 0},
        {"first_lead_byte",       "\xC0",                 1},
        {"ascii_with_bit_six",    "@\x7F",                2},
        {"lead_and_four_more",    "\xF8\x80\x80\x80\x80", 1},
        {"continuation_first",    std::string{'\x80', 'a'}, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8Characters(c.text), c.characters);
    }
}

TEST(CellTextTest, SeparatorIsOneCharacterOrAPoint)
{
    EXPECT_EQ(DecimalSeparator::FromSetting(",").view(), ",");
    EXPECT_EQ(DecimalSeparator::FromSetting("").view(), ".");
    EXPECT_EQ(DecimalSeparator::FromSetting(",,").view(), ".");
    EXPECT_EQ(DecimalSeparator::FromSetting("\x80").view(), ".");
    EXPECT_EQ(DecimalSeparator::FromSetting(std::string{'\x80', 'a'}).view(), ".");
    EXPECT_EQ(DecimalSeparator::FromSetting("\U00010330").view(), "\U00010330");  // four bytes
    // One lead byte and four continuation bytes: one "character", longer than any.
    EXPECT_EQ(DecimalSeparator::FromSetting("\xF8\x80\x80\x80\x80").view(), ".");
    EXPECT_EQ(DecimalSeparator().view(), ".");
    EXPECT_EQ(DecimalSeparator::FromSetting("\u066B").view(), "\u066B");
    // Only the setting's own bytes, not the text it was cut from.
    EXPECT_EQ(DecimalSeparator::FromSetting(std::string_view(",5", 1)), DecimalSeparator::FromSetting(","));

    // A digit would read as part of the number.
    EXPECT_EQ(DecimalSeparator::FromSetting("0").view(), ".");
    EXPECT_EQ(DecimalSeparator::FromSetting("5").view(), ".");
    EXPECT_EQ(DecimalSeparator::FromSetting("9").view(), ".");
    EXPECT_EQ(DecimalSeparator::FromSetting("/").view(), "/");
    EXPECT_EQ(DecimalSeparator::FromSetting(":").view(), ":");
}

// A text longer than a cell text holds is refused, not cut.
TEST(CellTextTest, HoldsThirtyOneBytesAndRefusesMore)
{
    EXPECT_EQ(CellText(std::string(31, 'x')), std::string(31, 'x'));
    EXPECT_THROW(CellText(std::string(32, 'x')), std::length_error);
    EXPECT_EQ(CellText("0,").Append(std::string(29, 'x')).size(), 31U);
    EXPECT_THROW(CellText("0,").Append(std::string(30, 'x')), std::length_error);
    ResultSheet sheet;
    EXPECT_THROW(sheet.SetHeader(0, std::string(32, 'x')), std::length_error);
}

}  // namespace
}  // namespace vantimo
