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
    result = StoreDouble(std::exp(static_cast<long double>(b) * std::log(static_cast<long double>(a))));
    return nullptr;
}

// A function; returns the message text of a failed check, or nullptr.
const char* ApplyUnary(unsigned char tag, double v, double& result)
{
    const long double x = v;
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
                r = Stored(r * x);
                if (r == 0) break;
            }
        }
    } else {
        r = StoreDouble(std::pow(static_cast<long double>(x), static_cast<long double>(count)));
    }
    if (n < 0) {
        if (r == 0) RaiseFloatFault(TFloatFaultKind::DivideByZero);
        return Stored(1 / r);
    }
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

// Threaded dispatch: each operation goes straight on to the next one's code.
// A number or x, half of most programs, is reached by a plain test, which the
// predictor follows better still than the indirect jump through the table.
double RunPostfix(const TPostfixProgram& program, std::string& errorText)
{
    if (errorText == Msg::BadExpression || errorText == Msg::BadNumber) return 0;
    errorText.clear();

    // One jump target for every tag byte, filled on the first run.
    static void* kJump[256];
    static bool jumpReady = false;
    if (!jumpReady) {
        for (void*& target : kJump) target = &&bad;
        kJump['%'] = &&end;
        kJump['$'] = &&number;
        kJump['Z'] = &&number; // no storage: the item's 0
        kJump['X'] = &&x;
        kJump['Y'] = &&y;
        for (unsigned char v : {'T', 'R', 'S', 'K', 'N'}) kJump[v] = &&other;
        kJump['+'] = &&plus;
        kJump['-'] = &&minus;
        kJump['*'] = &&times;
        kJump['/'] = &&divide;
        kJump['^'] = &&power;
        kJump[Code::UnaryMinus] = &&negate;
        for (int code = Code::Sin; code <= Code::Factorial; ++code) kJump[code] = &&function;
        jumpReady = true;
    }

    // The two top values of the stack live in registers and the rest in
    // memory: an operand pushed and used at once never makes the round trip
    // through memory that would otherwise hold up every operation after it.
    // slots[0] and slots[1] take the spills of a stack of fewer than two.
    double slots[kProgramSlots + 2];
    double* const stack = slots + 2;
    double tos = 0; // the value at `top`
    double nos = 0; // the value below it
    double result;
    int top = -1;
    const char* failure = nullptr;
    const TPostfixItem* item = program.data();
    // A compiled program always ends in an end tag; one made otherwise must
    // still not lead the run past its last slot.
    const TPostfixItem* const last = program.data() + kProgramSlots - 1;
#define NEXT                               \
    if (item == last) goto bad;            \
    if ((++item)->Tag == '$') goto number; \
    if (item->Tag == 'X') goto x;          \
    goto* kJump[item->Tag]
#define PUSH(value)       \
    stack[top - 1] = nos; \
    nos = tos;            \
    tos = (value);        \
    ++top
#define POP               \
    nos = stack[top - 2]; \
    --top
    goto* kJump[item->Tag];

number:
    PUSH(item->Value);
    NEXT;
x:
    PUSH(VarX);
    NEXT;
y:
    PUSH(VarY);
    NEXT;
other:
    switch (item->Tag) {
    case 'T': PUSH(VarT); break;
    case 'R': PUSH(VarR); break;
    case 'S': PUSH(VarS); break;
    case 'K': PUSH(VarK); break;
    default: PUSH(VarN); break;
    }
    NEXT;
plus:
    if (top < 1) goto bad;
    tos = Stored(nos + tos);
    POP;
    NEXT;
minus:
    if (top < 1) goto bad;
    tos = Stored(nos - tos);
    POP;
    NEXT;
times:
    if (top < 1) goto bad;
    tos = Stored(nos * tos);
    POP;
    NEXT;
divide:
    if (top < 1) goto bad;
    if (std::fabs(tos) < kEpsilonDouble) {
        failure = Msg::DivisionByZero;
        goto bad;
    }
    tos = Stored(nos / tos);
    POP;
    NEXT;
power:
    if (top < 1) goto bad;
    failure = ApplyPower(nos, tos, result);
    if (failure != nullptr) goto bad;
    tos = result;
    POP;
    NEXT;
negate:
    if (top < 0) goto bad;
    tos = -tos;
    NEXT;
function:
    if (top < 0) goto bad;
    failure = ApplyUnary(item->Tag, tos, result);
    if (failure != nullptr) goto bad;
    tos = result;
    NEXT;
#undef POP
#undef PUSH
#undef NEXT
end:
    if (top != 0) goto bad; // more than one value left, or none
    return tos;
bad:
    // A failed operation, or a short stack, which has no message of its own.
    errorText = failure != nullptr ? failure : Msg::BadEvaluation;
    return 0;
}

double EvaluateExpression(std::string_view formula, std::string& errorText)
{
    TPostfixProgram program;
    CompileExpression(formula, errorText, program);
    return RunPostfix(program, errorText);
}
