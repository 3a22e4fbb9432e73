// The texts the calculation hands out: a cell's text, held in place, and the
// decimal separator that goes into it; and the count of characters in UTF-8,
// which is how both are measured.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vantimo {

// Characters, not bytes: every byte but a continuation byte starts one (a
// separator such as "·" takes two bytes and one column).
std::size_t Utf8Characters(std::string_view utf8);

// One character of text, kept as its UTF-8 bytes.
class DecimalSeparator {
public:
    DecimalSeparator() = default;  // "."
    // The setting when it is exactly one character and not a digit,
    // otherwise ".".
    static DecimalSeparator FromSetting(std::string_view utf8);
    std::string_view view() const { return {bytes_, size_}; }
    friend bool operator==(const DecimalSeparator&, const DecimalSeparator&) = default;

private:
    char bytes_[4] = {'.', 0, 0, 0};
    std::uint8_t size_ = 1;
};

// A text of up to 31 bytes, held in place: the window reads the sheet's 100
// cells after every press, with no string object for each.
class CellText {
public:
    static constexpr std::size_t kCapacity = 31;

    CellText() = default;
    // std::length_error for a text longer than kCapacity.
    explicit CellText(std::string_view text) { Append(text); }

    // std::length_error where the text would grow past kCapacity.
    CellText& Append(std::string_view more);

    std::size_t size() const { return size_; }
    std::string_view view() const { return {bytes_, size_}; }
    operator std::string_view() const { return view(); }
    friend bool operator==(const CellText& text, std::string_view other) { return text.view() == other; }
    // Onto any output stream, for the tests' messages.
    template<class Stream>
    friend Stream& operator<<(Stream& out, const CellText& text)
    {
        return out << text.view();
    }

    // For the writers that store whole words: all kCapacity bytes, then how
    // many of them make the text.
    char* data() { return bytes_; }
    void resize(std::size_t size) { size_ = static_cast<std::uint8_t>(size); }

private:
    char bytes_[kCapacity];
    std::uint8_t size_ = 0;
};

}  // namespace vantimo
