// Random formula texts, a value of X and an order: the Taylor propagation
// must end in bounded time without a crash, give finite coefficients or a
// reason, fail with the engine's own status wherever the engine fails, give
// the engine's value bit for bit as its order-0 coefficient, and its batch
// entry must give the same as the one-sample one.
#include "expr/Evaluate.h"
#include "expr/Taylor.h"
#include "expr/Variables.h"
#include "kit/FloatFault.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    double x = 0;
    std::uint8_t orderByte = 0;
    if (size < sizeof x + 1) return 0;
    std::memcpy(&x, data, sizeof x);
    orderByte = data[sizeof x];
    data += sizeof x + 1;
    size -= sizeof x + 1;
    if (!std::isfinite(x)) return 0; // the system only ever stores finite values
    const int order = orderByte % (kTaylorMaxOrder + 1);
    const std::string formula(reinterpret_cast<const char*>(data), size);

    TPostfixProgram program;
    std::string error;
    try {
        CompileExpression(formula, error, program);
    } catch (const EFloatFault&) {
        return 0;
    }
    if (!error.empty()) return 0;

    // The engine alone.
    VarX = x;
    double engine = 0;
    TSampleStatus engineStatus = TSampleStatus::Value;
    try {
        engine = RunPostfix(program, error);
        if (!error.empty()) {
            engineStatus = TSampleStatus::BadEvaluation;
            for (int s = 1; s <= static_cast<int>(TSampleStatus::BadFactorial); ++s) {
                if (error == SampleStatusText(static_cast<TSampleStatus>(s))) engineStatus = static_cast<TSampleStatus>(s);
            }
        }
    } catch (const EFloatFault& fault) {
        engineStatus = FaultStatus(fault.Kind());
    }

    std::vector<double> c(static_cast<std::size_t>(order) + 1);
    TTaylorWorkspace workspace;
    const TTaylorOutcome outcome = TaylorCoefficients(program, x, order, c, workspace);
    if (engineStatus != TSampleStatus::Value) {
        if (outcome.Status != TTaylorStatus::Undefined || outcome.Sample != engineStatus) std::abort();
    } else if (outcome.Status == TTaylorStatus::Undefined) {
        std::abort();
    } else if (outcome.Status == TTaylorStatus::Value) {
        if (std::memcmp(&c[0], &engine, sizeof engine) != 0) std::abort();
        for (double coefficient : c) {
            if (!std::isfinite(coefficient)) std::abort();
        }
    }

    // The batch over x and its neighbours agrees with single runs.
    const double xs[] = {x, std::nextafter(x, 1e300), -x};
    std::vector<double> rows(3 * c.size());
    TTaylorOutcome outcomes[3];
    TaylorCoefficientsBatch(program, xs, order, rows, outcomes);
    for (int i = 0; i < 3; ++i) {
        std::vector<double> single(c.size());
        const TTaylorOutcome alone = TaylorCoefficients(program, xs[i], order, single, workspace);
        if (alone.Status != outcomes[i].Status || alone.Sample != outcomes[i].Sample) std::abort();
        if (alone.Status == TTaylorStatus::Value &&
            std::memcmp(single.data(), rows.data() + i * c.size(), c.size() * sizeof(double)) != 0)
            std::abort();
    }
    return 0;
}
