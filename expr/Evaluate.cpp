#include "expr/Evaluate.h"

#include "expr/CorrectRounding.h"
#include "expr/Operations.h"
#include "expr/Variables.h"

#include <cmath>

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
        r = Stored(CorrectlyRoundedPower(x, count));
    }
    if (n < 0) {
        if (r == 0) RaiseFloatFault(TFloatFaultKind::DivideByZero);
        return Stored(1 / r);
    }
    return r;
}

double Factorial(std::int64_t n)
{
    // 171! is beyond the double range; stopping here also bounds the loop.
    if (n > 170) RaiseFloatFault(TFloatFaultKind::Overflow);
    double product = 1;
    for (std::int64_t k = 2; k <= n; ++k) product *= static_cast<double>(k);
    return product;
}

// Threaded dispatch: each operation goes straight on to the next one's code.
// A number or x, half of most programs, is reached by a plain test, which the
// predictor follows better still than the indirect jump through the table.
double RunPostfix(const TPostfixProgram& program, std::string& errorText)
{
    if (errorText == Msg::BadExpression || errorText == Msg::BadNumber || errorText == Msg::TooLong) return 0;
    errorText.clear();

    // One jump target for every tag byte, filled on the first run.
    static void* kJump[256];
    static bool jumpReady = false;
    if (!jumpReady) {
        for (void*& target : kJump) target = &&bad;
        kJump[static_cast<unsigned char>('%')] = &&end;
        kJump[static_cast<unsigned char>('$')] = &&number;
        kJump[static_cast<unsigned char>('Z')] = &&number; // no storage: the item's 0
        kJump[static_cast<unsigned char>('X')] = &&x;
        kJump[static_cast<unsigned char>('Y')] = &&y;
        for (unsigned char v : {'T', 'R', 'S', 'K', 'N'}) kJump[v] = &&other;
        kJump[static_cast<unsigned char>('+')] = &&plus;
        kJump[static_cast<unsigned char>('-')] = &&minus;
        kJump[static_cast<unsigned char>('*')] = &&times;
        kJump[static_cast<unsigned char>('/')] = &&divide;
        kJump[static_cast<unsigned char>('^')] = &&power;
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
