#pragma once

// The checked operations of the evaluator, shared by its one-sample and its
// batch entries so that both give the same bits and the same messages. Private
// to those two files and to the Taylor series, whose order-0 terms must be the
// evaluator's: internal linkage lets each inline them as it sees fit.

#include "expr/CorrectRounding.h"
#include "expr/Evaluate.h"
#include "expr/Messages.h"
#include "expr/Normalize.h"
#include "kit/FloatFault.h"

#include <cmath>
#include <cstdint>

namespace {

// The extended value nearest 1e-15 (just below it); comparisons are made at
// extended precision, so the double nearest 1e-15 lies above the threshold.
constexpr long double kEpsilon = 1e-15L;
// From 2^63 on the sine and cosine are taken as 0 (the hardware's sine leaves
// such arguments unreduced), so the tangent is undefined there.
constexpr long double kTwoTo63 = 9223372036854775808.0L;

// Exact repetition costs one multiplication per unit of the exponent; beyond
// this many the loop gives way to one extended-precision power.
constexpr std::uint64_t kExactPowerSteps = 65536;

double SineOf(double v) { return std::fabs(v) >= kTwoTo63 ? 0.0 : std::sin(v); }
double CosineOf(double v) { return std::fabs(v) >= kTwoTo63 ? 0.0 : std::cos(v); }

// No double lies between the extended threshold and the double nearest 1e-15,
// so for a double v, |v| < kEpsilon exactly when |v| < kEpsilonDouble.
constexpr double kEpsilonDouble = 1e-15;
static_assert(static_cast<long double>(kEpsilonDouble) > kEpsilon);

// A single operation's exact result rounded once to the double it is stored
// as; a result beyond the double range is the Overflow fault.
double Stored(double result)
{
    if (!std::isfinite(result)) [[unlikely]]
        RaiseFloatFault(TFloatFaultKind::Overflow);
    return result;
}

// A to the power B; returns the message text of a failed check, or nullptr.
inline const char* ApplyPower(double a, double b, double& result)
{
    if (std::fabs(a) < kEpsilonDouble && b < 0) return Msg::BadPowerBase;
    if (IsWholeNumber(b)) {
        result = PowerInt(a, static_cast<std::int64_t>(b));
        return nullptr;
    }
    if (a < kEpsilonDouble) return Msg::BadPowerBase; // a <= the extended threshold
    result = Stored(CorrectlyRoundedPower(a, b));
    return nullptr;
}

// A function; returns the message text of a failed check, or nullptr.
const char* ApplyUnary(unsigned char tag, double v, double& result)
{
    switch (tag) {
    case Code::Sin: result = SineOf(v); return nullptr;
    case Code::Cos: result = CosineOf(v); return nullptr;
    case Code::Exp: result = Stored(std::exp(v)); return nullptr;
    case Code::Ln:
        if (v < kEpsilonDouble) return Msg::BadLogarithm; // v <= the extended threshold
        result = std::log(v);
        return nullptr;
    case Code::Arctan: result = std::atan(v); return nullptr;
    case Code::Tan: {
        const double c = CosineOf(v);
        if (std::fabs(c) < kEpsilonDouble) return Msg::UndefinedTangent; // |c| <= the extended threshold
        result = Stored(SineOf(v) / c);
        return nullptr;
    }
    case Code::Sqr: result = Stored(v * v); return nullptr;
    case Code::Sqrt:
        if (v < 0) return Msg::NegativeRoot;
        result = std::sqrt(v);
        return nullptr;
    case Code::Abs: result = std::fabs(v); return nullptr;
    case Code::Arcsin:
        if (std::fabs(v) > 1) return Msg::BadArcsin;
        result = CorrectlyRoundedArcsin(v);
        return nullptr;
    case Code::Arccos:
        if (std::fabs(v) > 1) return Msg::BadArccos;
        result = CorrectlyRoundedArccos(v);
        return nullptr;
    default: // Code::Factorial
        if (v < 0 || !IsWholeNumber(v)) return Msg::BadFactorial;
        result = Factorial(static_cast<std::int64_t>(v));
        return nullptr;
    }
}

} // namespace
