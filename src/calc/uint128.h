// The 128-bit unsigned integer of g++ and clang, for exact products and
// quotients of 64-bit words.
#pragma once

namespace vantimo {

__extension__ typedef unsigned __int128 U128;

}  // namespace vantimo
