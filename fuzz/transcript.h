// One request and its stepping presses, run on one backend of the extended
// type, and what they showed, in a form that does not depend on the backend.
//
// transcript.cpp is compiled once against each copy of the calculation: the
// x87's (namespace vantimo) and the software format's (built with its
// namespace renamed to vantimo_soft), so the fuzz target can run both on the
// same input and compare them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace calc_fuzz {

struct Request {
    int series = 3;  // the index into vantimo::kAllSeries: E24
    bool resistive = true;
    std::string separator;
    std::string uin, uout;
    std::vector<int> presses;
    std::optional<std::string> decade, current, tolerance;  // the settings' texts; none: off
};

// One line per action (the request, then each press): its outcome, the
// calculation state with every single in its bits, every cell text, and the
// circuit's numbers of every row that has them.
using Transcript = std::vector<std::string>;

}  // namespace calc_fuzz

namespace vantimo::fuzz {
calc_fuzz::Transcript Run(const calc_fuzz::Request& request);
}
#if VANTIMO_FUZZ_SOFT_BESIDE
namespace vantimo_soft::fuzz {
calc_fuzz::Transcript Run(const calc_fuzz::Request& request);
}

namespace calc_fuzz {
// Aborts on the first difference between the two backends: in what a request
// and its presses show, and in each operation of the software format against
// the x87 on operands cut from the raw input.
void CompareBackends(const Request& request, const unsigned char* data, std::size_t size);
}  // namespace calc_fuzz
#endif
