#pragma once

#include "expr/Compile.h"
#include "expr/Evaluate.h"

#include <cstdint>
#include <span>
#include <vector>

// Truncated Taylor series of a compiled formula in x: the coefficients
// c_0 .. c_order of f(x + h) = sum c_k h^k, so that c_k = f^(k)(x) / k!.

constexpr int kTaylorMaxOrder = 100;

// Why a run gave no coefficients.
enum class TTaylorStatus : std::uint8_t {
    Value,
    Undefined,           // f has no value at x; Sample says why, as the engine would
    AbsAtZero,           // abs of an argument that changes sign at x
    RootAtZero,          // sqrt of an argument that is 0 at x and not constant
    FactorialOfVariable, // fa is defined on whole numbers only
    ArcsinAtEdge,        // arcsin or arccos at -1 or 1 of an argument that is not constant
    PowerOfNonPositive,  // a variable exponent over a base that is not positive
    SineOutOfRange,      // sin, cos or tan of an argument beyond 2^63, which the engine takes as 0
    CoefficientOverflow, // a coefficient beyond the double range
};

struct TTaylorOutcome {
    TTaylorStatus Status = TTaylorStatus::Value;
    TSampleStatus Sample = TSampleStatus::Value; // for Undefined
};

// Scratch rows for the runs, reused from sample to sample.
class TTaylorWorkspace {
public:
    double* Row(int index) { return rows_.data() + static_cast<std::size_t>(index) * width_; }
    void Reserve(int order);

private:
    std::vector<double> rows_;
    std::size_t width_ = 0;
};

// Runs the program with X = x and the other variables at their current values,
// propagating series up to `order` (0 .. kTaylorMaxOrder) instead of numbers.
// Where the engine's run gives a value, c_0 is that value bit for bit; where it
// fails, the outcome is Undefined with the engine's status. Otherwise a
// function without the derivatives at x gives the first such reason met.
// coefficients holds order + 1 entries; they mean something only for Value.
// Takes O(order^2) per item of the program, O(order^2 log order) for a power.
TTaylorOutcome TaylorCoefficients(const TPostfixProgram& program, double x, int order, std::span<double> coefficients,
                                  TTaylorWorkspace& workspace);

// The same at every x of xs: coefficients row i (order + 1 wide) for xs[i].
void TaylorCoefficientsBatch(const TPostfixProgram& program, std::span<const double> xs, int order,
                             std::span<double> coefficients, std::span<TTaylorOutcome> outcomes);
