#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>

// Arithmetic faults are raised as this one exception instead of trapping in
// hardware: a handler that meets one stops, and the application's top-level
// catch reports it and carries on with the next event.
enum class TFloatFaultKind { DivideByZero, Overflow, InvalidOperation };

class EFloatFault : public std::runtime_error {
public:
    explicit EFloatFault(TFloatFaultKind kind);
    TFloatFaultKind Kind() const { return kind_; }

private:
    TFloatFaultKind kind_;
};

[[noreturn]] void RaiseFloatFault(TFloatFaultKind kind);

// The text the general error report shows for a fault.
const char* FloatFaultText(TFloatFaultKind kind);

// Rounds an extended intermediate to the double it is stored as.
// Raises Overflow when the value lies beyond the double range, and
// InvalidOperation for a NaN (which only an invalid operation can make).
inline double StoreDouble(long double value)
{
    const double stored = static_cast<double>(value);
    if (!std::isfinite(stored)) [[unlikely]]
        RaiseFloatFault(std::isnan(stored) ? TFloatFaultKind::InvalidOperation : TFloatFaultKind::Overflow);
    return stored;
}

// a / b at extended precision. Raises DivideByZero for b = 0 (InvalidOperation for 0/0).
inline long double CheckedDivide(long double a, long double b)
{
    if (b == 0) [[unlikely]]
        RaiseFloatFault(a == 0 || std::isnan(a) ? TFloatFaultKind::InvalidOperation : TFloatFaultKind::DivideByZero);
    return a / b;
}

// Whether a double is a whole number; InvalidOperation for a magnitude of 2^63
// or more, which no 64-bit integer holds.
inline bool IsWholeNumber(double value)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude < 9223372036854775808.0)) [[unlikely]]
        RaiseFloatFault(TFloatFaultKind::InvalidOperation);
    if (magnitude >= 4503599627370496.0) return true; // 2^52: no fraction bits left
    return static_cast<double>(static_cast<std::int64_t>(value)) == value;
}

// Truncation toward zero into a 64-bit integer; InvalidOperation outside its range.
inline std::int64_t TruncToInt64(long double value)
{
    constexpr long double kTwoTo63 = 9223372036854775808.0L;
    // Values in (-2^63 - 1, 2^63) truncate into the range; NaN fails both tests.
    if (!(value > -kTwoTo63 - 1 && value < kTwoTo63)) [[unlikely]]
        RaiseFloatFault(TFloatFaultKind::InvalidOperation);
    return static_cast<std::int64_t>(value);
}
