#include "calc/digitwords.h"

#include <cstring>

namespace vantimo {

std::size_t FifteenDigits(char* out, std::uint64_t q)
{
    const std::uint64_t head = EightDigits(static_cast<std::uint32_t>(q / 10'000'000));
    const std::uint64_t tail = EightDigits(static_cast<std::uint32_t>(q % 10'000'000 * 10));
    std::memcpy(out, &head, sizeof head);
    std::memcpy(out + 8, &tail, sizeof tail);
    const std::size_t more = Significant(tail, 8);
    return more != 0 ? 8 + more : Significant(head, 8);
}

}  // namespace vantimo
