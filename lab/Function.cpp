#include "lab/Function.h"

#include "expr/Messages.h"
#include "kit/FloatFault.h"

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
    if (!error.empty()) return TLabMessage{TLabField::Formula, error};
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

std::string SampleProblemText(TSampleStatus status)
{
    switch (status) {
    case TSampleStatus::DivideByZeroFault: return Msg::DivisionByZero;
    case TSampleStatus::OverflowFault: return LabMsg::Overflow;
    case TSampleStatus::InvalidOperationFault: return LabMsg::InvalidOperation;
    default: return SampleStatusText(status);
    }
}
