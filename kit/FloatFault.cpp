#include "kit/FloatFault.h"

#include <cmath>

namespace {

const char* FaultText(TFloatFaultKind kind)
{
    switch (kind) {
    case TFloatFaultKind::DivideByZero: return "Floating point division by zero";
    case TFloatFaultKind::Overflow: return "Floating point overflow";
    case TFloatFaultKind::InvalidOperation: return "Invalid floating point operation";
    }
    return "Invalid floating point operation";
}

// 2^63 exactly; every value of smaller magnitude truncates or rounds into int64.
constexpr long double kInt64Limit = 9223372036854775808.0L;

} // namespace

EFloatFault::EFloatFault(TFloatFaultKind kind) : std::runtime_error(FaultText(kind)), kind_(kind) {}

void RaiseFloatFault(TFloatFaultKind kind) { throw EFloatFault(kind); }

double StoreDouble(long double value)
{
    const double stored = static_cast<double>(value);
    if (std::isinf(stored)) RaiseFloatFault(TFloatFaultKind::Overflow);
    if (std::isnan(stored)) RaiseFloatFault(TFloatFaultKind::InvalidOperation);
    return stored;
}

long double CheckedDivide(long double a, long double b)
{
    if (b == 0) {
        RaiseFloatFault(a == 0 || std::isnan(a) ? TFloatFaultKind::InvalidOperation
                                                : TFloatFaultKind::DivideByZero);
    }
    return a / b;
}

std::int64_t TruncToInt64(long double value)
{
    const long double t = std::trunc(value);
    if (!(t >= -kInt64Limit && t < kInt64Limit)) RaiseFloatFault(TFloatFaultKind::InvalidOperation);
    return static_cast<std::int64_t>(t);
}

std::int64_t RoundToInt64(long double value)
{
    const long double r = std::nearbyint(value); // default mode: to nearest, ties to even
    if (!(r >= -kInt64Limit && r < kInt64Limit)) RaiseFloatFault(TFloatFaultKind::InvalidOperation);
    return static_cast<std::int64_t>(r);
}
