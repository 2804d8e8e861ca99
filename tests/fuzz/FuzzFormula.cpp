// Random formula texts and values of X: every input must end in a value, one of
// the message texts, or the floating-point fault, in bounded time and without
// touching memory outside the engine's arrays. The batch entry must give the
// same outcome for that x, bit for bit, also among neighbours that fail.
#include "expr/Evaluate.h"
#include "expr/Messages.h"
#include "expr/Variables.h"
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
        Msg::BadArcsin,     Msg::BadArccos,      Msg::BadFactorial,   Msg::TooLong};
    double x = 0;
    if (size >= sizeof x) {
        std::memcpy(&x, data, sizeof x);
        data += sizeof x;
        size -= sizeof x;
    }
    VarX = std::isfinite(x) ? x : 0; // the system only ever stores finite values
    const std::string formula(reinterpret_cast<const char*>(data), size);
    std::string error = "stale";
    double value = 0;
    TSampleStatus status = TSampleStatus::Value;
    try {
        value = EvaluateExpression(formula, error);
        if (error.empty() && !std::isfinite(value)) std::abort();
        if (!error.empty() && messages.count(error) == 0) std::abort();
    } catch (const EFloatFault& fault) {
        if (!error.empty() && error != "stale") std::abort();
        status = FaultStatus(fault.Kind());
    }
    if (error == Msg::BadExpression || error == Msg::BadNumber || error == Msg::TooLong) return 0;
    if (status == TSampleStatus::Value && !error.empty()) {
        for (int s = 1; s <= static_cast<int>(TSampleStatus::BadFactorial); ++s) {
            if (error == SampleStatusText(static_cast<TSampleStatus>(s))) status = static_cast<TSampleStatus>(s);
        }
        value = 0;
    }

    TPostfixProgram program;
    std::string compileError;
    try {
        CompileExpression(formula, compileError, program);
    } catch (const EFloatFault&) {
        return 0; // a number beyond the double range: nothing compiled to run
    }
    const double xs[] = {0, -1, VarX, 1e300, 0.5};
    double values[5];
    TSampleStatus statuses[5];
    RunPostfixBatch(program, xs, values, statuses);
    if (statuses[2] != status || std::memcmp(&values[2], &value, sizeof value) != 0) std::abort();
    return 0;
}
