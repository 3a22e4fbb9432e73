// Where a benchmark's frame and locals fall moves the calculation's time by
// up to half, and the path and environment the binary starts with move the
// stack. Every measured case runs at these offsets (steps that change the
// address both within a cache line and within a page), and only the median
// over all of them counts.
#pragma once

#include <alloca.h>

#include <cstddef>

namespace vantimo::bench {

inline constexpr std::size_t kStackOffsets[] = {0, 528, 1056, 1584, 2112, 2640, 3168, 3696};

template<class Body>
[[gnu::noinline]] auto CallBelow(const Body& body)
{
    return body();
}

// body() with its frame `offset` bytes further down the stack.
template<class Body>
auto AtStackOffset(std::size_t offset, const Body& body)
{
    void* pad = alloca(offset + 1);
    asm volatile("" : : "r"(pad) : "memory");
    return CallBelow(body);
}

}  // namespace vantimo::bench
