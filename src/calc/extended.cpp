/*
 * Gives each fault the text that ArithmeticFault carries as its what(), and holds the throw that
 * Extended's inline checks call.
 */
#include "calc/extended.h"

namespace vantimo {

const char* FaultText(Fault fault)
{
    switch (fault) {
    case Fault::DivisionByZero: return "Floating point division by zero";
    case Fault::InvalidOperation: return "Invalid floating point operation";
    case Fault::Overflow: return "Floating point overflow";
    }
    return "";
}

void RaiseFault(Fault fault) { throw ArithmeticFault(fault); }

}  // namespace vantimo
