#pragma once

#include "expr/Compile.h"
#include "expr/Evaluate.h"
#include "expr/Taylor.h"
#include "lab/LabResult.h"

#include <span>
#include <string>
#include <string_view>

// The formula f, compiled once and run as often as the lab needs.
class TLabFunction {
public:
    // The formula engine's message for a text it rejects.
    static TLabResult<TLabFunction> Compile(std::string_view text);

    const std::string& Text() const { return text_; }

    // f at every x: exactly what the engine gives each sample alone.
    void Sample(std::span<const double> xs, std::span<double> values, std::span<TSampleStatus> statuses) const;

    // f at one x, or the text of why it has no value there.
    TLabResult<double> At(double x) const;

    // The Taylor coefficients of f at every x, order + 1 per x (see
    // TaylorCoefficientsBatch).
    void Taylor(std::span<const double> xs, int order, std::span<double> coefficients,
                std::span<TTaylorOutcome> outcomes) const;

    // How far rounding may have carried the Taylor coefficient of the order
    // at x (see TaylorRoundingSpread).
    double TaylorRoundingSpread(double x, int order) const;

    // f'(x), or the text of why it has none or why it cannot be trusted.
    TLabResult<double> SlopeAt(double x) const;

private:
    TLabFunction() = default;
    std::string text_;
    TPostfixProgram program_{};
};

// What the lab says of a sample without a value: the engine's message, or
// for a fault a text of the lab's own.
std::string SampleProblemText(TSampleStatus status);

// Why a Taylor run gave no coefficients; empty for a Value.
std::string TaylorProblemText(TTaylorOutcome outcome);

// The largest TaylorRoundingSpread of a coefficient the lab uses: beyond it
// rounding may have moved the derivative in its sixth digit.
constexpr double kTrustedTaylorSpread = 1e-6;
