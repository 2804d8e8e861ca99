#include "expr/Evaluate.h"

#include "draw/Graph2D_Inter.h"
#include "expr/Messages.h"
#include "expr/Normalize.h"
#include "kit/FloatFault.h"

#include <cmath>

namespace {

// The extended value nearest 1e-15 (just below it); comparisons are made at
// extended precision, so the double nearest 1e-15 lies above the threshold.
constexpr long double kEpsilon = 1e-15L;
constexpr long double kHalfPi = 1.57079632679489661923132169163975144L;
constexpr double kHalfPiDouble = 1.5707963267948966;
constexpr double kPiDouble = 3.141592653589793;
// Beyond this the x87 sine and cosine leave their argument unreduced; the
// engine has always given 0 there.
constexpr long double kTwoTo63 = 9223372036854775808.0L;

// Exact repetition costs one multiplication per unit of the exponent; beyond
// this many the loop gives way to one extended-precision power.
constexpr std::uint64_t kExactPowerSteps = 65536;

double VariableValue(unsigned char tag)
{
    switch (tag) {
    case 'X': return VarX;
    case 'Y': return VarY;
    case 'T': return VarT;
    case 'R': return VarR;
    case 'S': return VarS;
    case 'K': return VarK;
    case 'N': return VarN;
    default: return 0; // Z has no storage
    }
}

long double SineOf(double v) { return std::fabs(v) >= kTwoTo63 ? 0.0L : std::sin(static_cast<long double>(v)); }
long double CosineOf(double v) { return std::fabs(v) >= kTwoTo63 ? 0.0L : std::cos(static_cast<long double>(v)); }

// A binary operator; returns the message text of a failed check, or nullptr.
const char* ApplyBinary(unsigned char tag, double a, double b, double& result)
{
    switch (tag) {
    case '+': result = StoreDouble(static_cast<long double>(a) + b); return nullptr;
    case '-': result = StoreDouble(static_cast<long double>(a) - b); return nullptr;
    case '*': result = StoreDouble(static_cast<long double>(a) * b); return nullptr;
    case '/':
        if (std::fabs(static_cast<long double>(b)) < kEpsilon) return Msg::DivisionByZero;
        result = StoreDouble(static_cast<long double>(a) / b);
        return nullptr;
    default: // '^'
        if (std::fabs(static_cast<long double>(a)) < kEpsilon && b < 0) return Msg::BadPowerBase;
        if (IsWholeNumber(b)) {
            result = PowerInt(a, static_cast<std::int64_t>(b));
            return nullptr;
        }
        if (a <= kEpsilon) return Msg::BadPowerBase;
        result = StoreDouble(std::exp(static_cast<long double>(b) * std::log(static_cast<long double>(a))));
        return nullptr;
    }
}

// A unary minus or a function; returns the message text of a failed check, or nullptr.
const char* ApplyUnary(unsigned char tag, double v, double& result)
{
    const long double x = v;
    switch (tag) {
    case Code::UnaryMinus: result = -v; return nullptr;
    case Code::Sin: result = StoreDouble(SineOf(v)); return nullptr;
    case Code::Cos: result = StoreDouble(CosineOf(v)); return nullptr;
    case Code::Exp: result = StoreDouble(std::exp(x)); return nullptr;
    case Code::Ln:
        if (x <= kEpsilon) return Msg::BadLogarithm;
        result = StoreDouble(std::log(x));
        return nullptr;
    case Code::Arctan: result = StoreDouble(std::atan(x)); return nullptr;
    case Code::Tan: {
        const long double c = CosineOf(v);
        if (std::fabs(c) <= kEpsilon) return Msg::UndefinedTangent;
        result = StoreDouble(SineOf(v) / c);
        return nullptr;
    }
    case Code::Sqr: result = StoreDouble(x * x); return nullptr;
    case Code::Sqrt:
        if (x < 0) return Msg::NegativeRoot;
        result = StoreDouble(std::sqrt(x));
        return nullptr;
    case Code::Abs: result = std::fabs(v); return nullptr;
    case Code::Arcsin:
        if (std::fabs(x) > 1) return Msg::BadArcsin;
        if (v == 1) result = kHalfPiDouble;
        else if (v == -1) result = -kHalfPiDouble;
        else result = StoreDouble(std::atan(x / std::sqrt(1 - x * x)));
        return nullptr;
    case Code::Arccos:
        if (std::fabs(x) > 1) return Msg::BadArccos;
        if (v == 1) result = 0;
        else if (v == -1) result = kPiDouble;
        else result = StoreDouble(kHalfPi - std::atan(x / std::sqrt(1 - x * x)));
        return nullptr;
    default: // Code::Factorial
        if (v < 0 || !IsWholeNumber(v)) return Msg::BadFactorial;
        result = Factorial(static_cast<std::int64_t>(v));
        return nullptr;
    }
}

} // namespace

double PowerInt(double x, std::int64_t n)
{
    const std::uint64_t count = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    double r = 1;
    if (x == 1 || x == 0 || x == -1 || count <= kExactPowerSteps || std::fabs(x) >= 2 ||
        std::fabs(x) <= 0.5) {
        if (x == -1) {
            r = (count % 2 == 0) ? 1 : -1;
        } else if (x != 1) {
            // With |x| >= 2 the product overflows, and with |x| <= 0.5 it reaches
            // 0, within about 1100 steps; both end the loop.
            for (std::uint64_t k = 0; k < count; ++k) {
                r = StoreDouble(static_cast<long double>(r) * x);
                if (r == 0) break;
            }
        }
    } else {
        r = StoreDouble(std::pow(static_cast<long double>(x), static_cast<long double>(count)));
    }
    if (n < 0) return StoreDouble(CheckedDivide(1.0L, r));
    return r;
}

std::int32_t Factorial(std::int64_t n)
{
    // Every product of 34 or more factors holds 2^32 and wraps to 0.
    if (n >= 34) return 0;
    std::uint32_t product = 1;
    for (std::int64_t k = 2; k <= n; ++k) product *= static_cast<std::uint32_t>(k);
    return static_cast<std::int32_t>(product);
}

double RunPostfix(const TPostfixProgram& program, std::string& errorText)
{
    if (errorText == Msg::BadExpression || errorText == Msg::BadNumber) return 0;
    errorText.clear();

    double stack[kProgramSlots];
    int top = -1;
    for (const TPostfixItem& item : program) {
        const unsigned char tag = item.Tag;
        const char* failure = nullptr;
        if (tag == '%') {
            if (top != 0) { // more than one value left, or none
                errorText = Msg::BadEvaluation;
                return 0;
            }
            return stack[0];
        } else if (tag == '$') {
            stack[++top] = item.Value;
        } else if (tag == '+' || tag == '-' || tag == '*' || tag == '/' || tag == '^') {
            if (top < 1) failure = Msg::BadEvaluation;
            else failure = ApplyBinary(tag, stack[top - 1], stack[top], stack[top - 1]);
            --top;
        } else if (tag >= Code::UnaryMinus && tag <= Code::Factorial) {
            if (top < 0) failure = Msg::BadEvaluation;
            else failure = ApplyUnary(tag, stack[top], stack[top]);
        } else {
            stack[++top] = VariableValue(tag);
        }
        if (failure != nullptr) {
            errorText = failure;
            return 0;
        }
    }
    // Unreachable for a compiled program: its last slot is always an end tag.
    errorText = Msg::BadEvaluation;
    return 0;
}

double EvaluateExpression(std::string_view formula, std::string& errorText)
{
    TPostfixProgram program;
    CompileExpression(formula, errorText, program);
    return RunPostfix(program, errorText);
}
