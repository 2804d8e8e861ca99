#include "lab/Function.h"

#include "expr/Messages.h"
#include "expr/Normalize.h"
#include "kit/FloatFault.h"

namespace {

// Where the compiler rejects a text that normalizes: a ")" that closes
// nothing, or a number with two points.
int CompilerProblemAt(std::string_view text, const std::string& error)
{
    if (error == Msg::BadNumber) {
        for (std::size_t i = 0; i < text.size();) {
            const auto isNumber = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == ','; };
            if (!isNumber(text[i])) {
                ++i;
                continue;
            }
            std::size_t end = i, points = 0;
            for (; end < text.size() && isNumber(text[end]); ++end) points += text[end] == '.' || text[end] == ',';
            if (points > 1) return static_cast<int>(i);
            i = end;
        }
        return -1;
    }
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth < 0) return static_cast<int>(i);
    }
    return -1;
}

} // namespace

TLabResult<TLabFunction> TLabFunction::Compile(std::string_view text)
{
    TLabFunction function;
    function.text_ = std::string(text);
    std::string error;
    try {
        CompileExpression(text, error, function.program_);
    } catch (const EFloatFault& fault) {
        return TLabMessage{TLabField::Formula, SampleProblemText(FaultStatus(fault.Kind()))};
    }
    if (!error.empty()) {
        const auto at = NormalizationProblemAt(text);
        return TLabMessage{TLabField::Formula, error, at ? static_cast<int>(*at) : CompilerProblemAt(text, error)};
    }
    // "2x" compiles but no x gives it a value: say so now, not at every sample.
    if (!ProgramIsWellFormed(function.program_)) return TLabMessage{TLabField::Formula, Msg::BadEvaluation};
    return function;
}

void TLabFunction::Sample(std::span<const double> xs, std::span<double> values, std::span<TSampleStatus> statuses) const
{
    RunPostfixBatch(program_, xs, values, statuses);
}

TLabResult<double> TLabFunction::At(double x) const
{
    double value = 0;
    TSampleStatus status = TSampleStatus::Value;
    Sample({&x, 1}, {&value, 1}, {&status, 1});
    if (status != TSampleStatus::Value) return TLabMessage{TLabField::Formula, SampleProblemText(status)};
    return value;
}

void TLabFunction::Taylor(std::span<const double> xs, int order, std::span<double> coefficients,
                          std::span<TTaylorOutcome> outcomes) const
{
    TaylorCoefficientsBatch(program_, xs, order, coefficients, outcomes);
}

TLabResult<double> TLabFunction::SlopeAt(double x) const
{
    double c[2] = {};
    TTaylorOutcome outcome;
    Taylor({&x, 1}, 1, c, {&outcome, 1});
    if (outcome.Status != TTaylorStatus::Value) return TLabMessage{TLabField::Formula, TaylorProblemText(outcome)};
    return c[1];
}

std::string TaylorProblemText(TTaylorOutcome outcome)
{
    switch (outcome.Status) {
    case TTaylorStatus::Value: return {};
    case TTaylorStatus::Undefined: return SampleProblemText(outcome.Sample);
    case TTaylorStatus::AbsAtZero: return LabMsg::AbsAtZero;
    case TTaylorStatus::RootAtZero: return LabMsg::RootAtZero;
    case TTaylorStatus::FactorialOfVariable: return LabMsg::FactorialOfVariable;
    case TTaylorStatus::ArcsinAtEdge: return LabMsg::ArcsinAtEdge;
    case TTaylorStatus::PowerOfNonPositive: return LabMsg::PowerOfNonPositive;
    case TTaylorStatus::SineOutOfRange: return LabMsg::SineOutOfRange;
    case TTaylorStatus::CoefficientOverflow: return LabMsg::CoefficientOverflow;
    }
    return {};
}

std::string SampleProblemText(TSampleStatus status)
{
    switch (status) {
    case TSampleStatus::DivideByZeroFault: return Msg::DivisionByZero;
    case TSampleStatus::OverflowFault: return LabMsg::Overflow;
    case TSampleStatus::InvalidOperationFault: return LabMsg::InvalidOperation;
    default: return SampleStatusText(status);
    }
}
