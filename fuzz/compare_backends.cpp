/*
 * Runs one request on both builds of the calculation and compares their transcripts line by line,
 * then gives the raw input bytes as operands to each operation of both number types. The first
 * difference prints both results and aborts, so a normal return means that all comparisons agreed.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calc/soft80_ops.h"
#include "transcript.h"

namespace calc_fuzz {
namespace {

[[noreturn]] void Differs(const std::string& what, const std::string& x87, const std::string& soft)
{
    std::fprintf(stderr, "the software type differs from the x87: %s\n  x87:      %s\n  software: %s\n",
                 what.c_str(), x87.c_str(), soft.c_str());
    std::abort();
}

// Ten bytes each, as the x87 stores them; the bytes wrap around the input.
vantimo::soft80::Bits OperandAt(const unsigned char* data, std::size_t size, std::size_t at)
{
    unsigned char bytes[10];
    // A 7-byte input gives bytes 0 to 6, then 0 to 2 again. size must not be 0, which the caller's
    // loop condition ensures.
    for (std::size_t i = 0; i < sizeof bytes; ++i)
        bytes[i] = data[(at + i) % size];
    vantimo::soft80::Bits bits;
    std::memcpy(&bits.mantissa, bytes, 8);
    std::memcpy(&bits.signExponent, bytes + 8, 2);
    return bits;
}

}  // namespace

void CompareBackends(const Request& request, const unsigned char* data, std::size_t size)
{
    const Transcript x87 = vantimo::fuzz::Run(request);
    const Transcript soft = vantimo_soft::fuzz::Run(request);
    // Checked first, as the loop below indexes soft by the length of x87.
    if (x87.size() != soft.size())
        Differs("the number of actions", std::to_string(x87.size()), std::to_string(soft.size()));
    for (std::size_t i = 0; i < x87.size(); ++i)
        if (x87[i] != soft[i])
            Differs("action " + std::to_string(i) + " (0 is the request)", x87[i], soft[i]);

    using namespace vantimo::soft80::compare;
    // With 30 bytes, at is 0 and then 20, where b starts at 30 and wraps to byte 0.
    for (std::size_t at = 0; size > 0 && at < size; at += 20) {
        const vantimo::soft80::Bits a = OperandAt(data, size, at);
        const vantimo::soft80::Bits b = OperandAt(data, size, at + 10);
        for (int i = 0; i < kOpCount; ++i) {
            const Op op = static_cast<Op>(i);
            const Result hardware = X87(op, a, b);
            const Result software = Software(op, a, b);
            if (!(hardware == software))
                Differs(Operands(op, a, b), Hex(hardware), Hex(software));
        }
    }
}

}  // namespace calc_fuzz
