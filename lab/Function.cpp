#include "lab/Function.h"

#include "expr/Messages.h"
#include "expr/Normalize.h"
#include "kit/FloatFault.h"

#include <algorithm>
#include <cctype>
#include <optional>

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

// The lab's one form of the engine's texts: with diacritics.
std::string LabText(const std::string& error)
{
    if (error == Msg::BadExpression) return LabMsg::BadFormula;
    if (error == Msg::BadNumber) return LabMsg::BadNumber;
    return error;
}

// A text the engine compiles, read as the lab takes it: x is its one
// variable, and every operand stands beside an operation. Returns the first
// place where it is not so, with its message, or nothing.
std::optional<TLabMessage> LabFormulaProblem(std::string_view text)
{
    const auto upper = [&text](std::size_t i) { return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i]))); };
    const auto problem = [](const char* message, std::size_t i) {
        return TLabMessage{TLabField::Formula, message, static_cast<int>(i)};
    };
    bool operand = false; // whether what precedes ends an operand
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = upper(i);
        if ((c >= '0' && c <= '9') || c == '.' || c == ',') {
            if (operand) return problem(LabMsg::BadFormula, i);
            while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.' || text[i] == ',')) ++i;
            operand = true;
        } else if (c >= 'A' && c <= 'Z') {
            std::size_t end = i;
            while (end < text.size() && upper(end) >= 'A' && upper(end) <= 'Z') ++end;
            if (end - i == 1 && c != 'X') return problem(LabMsg::OnlyX, i);
            if (operand) return problem(LabMsg::BadFormula, i);
            // A variable or pi is an operand; a function waits for its "(".
            operand = end - i == 1 || (end - i == 2 && c == 'P' && upper(i + 1) == 'I');
            i = end;
        } else if (c == '(') {
            if (operand) return problem(LabMsg::BadFormula, i);
            ++i;
        } else if (c == ')') {
            if (!operand) return problem(LabMsg::BadFormula, i);
            ++i;
        } else {
            const bool sign = (c == '+' || c == '-') && (i == 0 || text[i - 1] == '(');
            if (!operand && !sign) return problem(LabMsg::BadFormula, i);
            operand = false;
            ++i;
        }
    }
    if (!operand) return problem(LabMsg::BadFormula, text.empty() ? 0 : text.size() - 1);
    return std::nullopt;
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
    if (error == Msg::TooLong) return TLabMessage{TLabField::Formula, error};
    if (!error.empty()) {
        const auto at = NormalizationProblemAt(text);
        return TLabMessage{TLabField::Formula, LabText(error), at ? static_cast<int>(*at) : CompilerProblemAt(text, error)};
    }
    // The engine reads the other variables as 0: a half-typed "sin" would be
    // drawn as f = 0. "2x" compiles but no x gives it a value: say so now,
    // not at every sample.
    const auto problem = LabFormulaProblem(text);
    const bool runs = ProgramIsWellFormed(function.program_);
    if (problem && (problem->Text == LabMsg::OnlyX || !runs)) return *problem;
    if (!runs) return TLabMessage{TLabField::Formula, LabMsg::BadFormula};
    // Should the reading above have stopped early on a text that runs, no
    // other variable may slip through behind that place.
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i;
        while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
        if (end - i == 1 && std::toupper(static_cast<unsigned char>(text[i])) != 'X')
            return TLabMessage{TLabField::Formula, LabMsg::OnlyX, static_cast<int>(i)};
        i = std::max(end, i + 1);
    }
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

double TLabFunction::TaylorRoundingSpread(double x, int order) const
{
    TTaylorWorkspace workspace;
    return ::TaylorRoundingSpread(program_, x, order, workspace);
}

TLabResult<double> TLabFunction::SlopeAt(double x) const
{
    double c[2] = {};
    TTaylorOutcome outcome;
    Taylor({&x, 1}, 1, c, {&outcome, 1});
    if (outcome.Status != TTaylorStatus::Value) return TLabMessage{TLabField::Formula, TaylorProblemText(outcome)};
    if (c[1] != 0 && !(TaylorRoundingSpread(x, 1) <= kTrustedTaylorSpread))
        return TLabMessage{TLabField::Formula, LabMsg::DerivativeLostToRounding};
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
    case TTaylorStatus::Undecided: return LabMsg::DerivativeUndecided;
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
