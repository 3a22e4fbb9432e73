/*
 * Measures UTF-8 text in characters, appends to a cell's fixed buffer and picks the decimal
 * separator from a setting.
 */
#include "calc/celltext.h"

#include <cstring>
#include <stdexcept>

namespace vantimo {
namespace {

// Continuation bytes have the form 10xxxxxx, so the top two bits decide.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::size_t Utf8Characters(std::string_view utf8)
{
    std::size_t count = 0;
    for (char c : utf8)
        count += IsContinuationByte(c) ? 0 : 1;
    return count;
}

CellText& CellText::Append(std::string_view more)
{
    // Tested before the copy, so a refused text leaves the cell unchanged: with 30 bytes held, one
    // more fits and two throw.
    if (more.size() > kCapacity - size_)
        throw std::length_error("a cell text of more than 31 bytes");
    std::memcpy(bytes_ + size_, more.data(), more.size());
    size_ = static_cast<std::uint8_t>(size_ + more.size());
    return *this;
}

DecimalSeparator DecimalSeparator::FromSetting(std::string_view utf8)
{
    DecimalSeparator separator;
    // A digit would make the texts unreadable (and the short texts drop
    // zeros up to the separator).
    if (utf8.empty() || utf8.size() > sizeof separator.bytes_ || Utf8Characters(utf8) != 1
        || IsContinuationByte(utf8[0]) || (utf8[0] >= '0' && utf8[0] <= '9'))
        return separator;
    // Unused bytes stay 0 from the default, which the memberwise comparison relies on.
    for (std::size_t i = 0; i < utf8.size(); ++i)
        separator.bytes_[i] = utf8[i];
    separator.size_ = static_cast<std::uint8_t>(utf8.size());
    return separator;
}

}  // namespace vantimo
