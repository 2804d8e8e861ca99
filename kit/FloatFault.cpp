/*
 * Maps each fault kind to its report text and throws EFloatFault carrying the kind, whose what()
 * is that text.
 */
#include "kit/FloatFault.h"

#include <cmath>

const char* FloatFaultText(TFloatFaultKind kind)
{
    switch (kind) {
    case TFloatFaultKind::DivideByZero: return "Floating point division by zero";
    case TFloatFaultKind::Overflow: return "Floating point overflow";
    case TFloatFaultKind::InvalidOperation: return "Invalid floating point operation";
    }
    // Reached only by a value outside the three named kinds.
    return "Invalid floating point operation";
}

EFloatFault::EFloatFault(TFloatFaultKind kind) : std::runtime_error(FloatFaultText(kind)), kind_(kind) {}

void RaiseFloatFault(TFloatFaultKind kind) { throw EFloatFault(kind); }
