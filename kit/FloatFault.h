#pragma once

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

// Rounds an extended intermediate to the double it is stored as.
// Raises Overflow when the value lies beyond the double range, and
// InvalidOperation for a NaN (which only an invalid operation can make).
double StoreDouble(long double value);

// a / b at extended precision. Raises DivideByZero for b = 0 (InvalidOperation for 0/0).
long double CheckedDivide(long double a, long double b);

// Truncation toward zero into a 64-bit integer; InvalidOperation outside its range.
std::int64_t TruncToInt64(long double value);

// Rounding to the nearest integer, ties to even, into a 64-bit integer;
// InvalidOperation outside its range.
std::int64_t RoundToInt64(long double value);
