// Random formula texts and values of X: every input must end in a value, one of
// the message texts, or the floating-point fault, in bounded time and without
// touching memory outside the engine's arrays.
#include "draw/Graph2D_Inter.h"
#include "expr/Evaluate.h"
#include "expr/Messages.h"
#include "kit/FloatFault.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::set<std::string> messages = {
        Msg::BadExpression, Msg::BadNumber,      Msg::BadEvaluation, Msg::DivisionByZero,
        Msg::BadPowerBase,  Msg::BadLogarithm,   Msg::UndefinedTangent, Msg::NegativeRoot,
        Msg::BadArcsin,     Msg::BadArccos,      Msg::BadFactorial};
    double x = 0;
    if (size >= sizeof x) {
        std::memcpy(&x, data, sizeof x);
        data += sizeof x;
        size -= sizeof x;
    }
    VarX = std::isfinite(x) ? x : 0; // the system only ever stores finite values
    const std::string formula(reinterpret_cast<const char*>(data), size);
    std::string error = "stale";
    try {
        const double value = EvaluateExpression(formula, error);
        if (error.empty() && !std::isfinite(value)) std::abort();
        if (!error.empty() && messages.count(error) == 0) std::abort();
    } catch (const EFloatFault&) {
        if (!error.empty() && error != "stale") std::abort();
    }
    return 0;
}
