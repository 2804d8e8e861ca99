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
    AbsAtZero,           // abs of an argument that changes sign at x, with a kink of that order
    RootAtZero,          // sqrt of an argument that is 0 at x: negative on a side, or a kink of that order
    FactorialOfVariable, // fa is defined on whole numbers only
    ArcsinAtEdge,        // arcsin or arccos at -1 or 1: beyond the edge on a side, or a kink of that order
    PowerOfNonPositive,  // a variable exponent over a base that is not positive
    SineOutOfRange,      // sin, cos or tan of an argument beyond 2^63, which the engine takes as 0
    CoefficientOverflow, // a coefficient beyond the double range
    Undecided,           // an edge met to an order too high to tell whether the derivative exists
};

struct TTaylorOutcome {
    TTaylorStatus Status = TTaylorStatus::Value;
    TSampleStatus Sample = TSampleStatus::Value; // for Undefined
};

// Scratch rows for the runs, reused from sample to sample.
class TTaylorWorkspace {
public:
    double* Row(int index) { return rows_.data() + static_cast<std::size_t>(index) * width_; }
    // Rows of width coefficients each.
    void Reserve(int width);
    // The coefficients of the left side, where a kink makes the sides differ.
    std::span<double> Left(int order)
    {
        left_.resize(static_cast<std::size_t>(order) + 1);
        return left_;
    }

private:
    std::vector<double> rows_;
    std::vector<double> left_;
    std::size_t width_ = 0;
};

// Runs the program with X = x and the other variables at their current values,
// propagating series up to `order` (0 .. kTaylorMaxOrder) instead of numbers.
// Where the engine's run gives a value, c_0 is that value bit for bit; where it
// fails, the outcome is Undefined with the engine's status. Otherwise a
// function without a derivative of some order up to `order` at x gives the
// reason: the first one met, or for a kink inside a composition (sqrt(x^2) at
// 0) the function at whose edge value it arises. An order 0 always has its
// value. coefficients holds order + 1 entries; they mean something only for
// Value. Takes O(order^2) per item of the program, O(order^2 log order) for a
// power; where an edge value is met, up to about 10 times that.
TTaylorOutcome TaylorCoefficients(const TPostfixProgram& program, double x, int order, std::span<double> coefficients,
                                  TTaylorWorkspace& workspace);

// How far rounding may have carried c_order at x: the relative change of it
// in a run whose every coefficient above order 0 is moved by two units in
// its last place, as rounding moves them. Near 1e-16 where the series is
// computed stably; large where the recurrences cancel, as the series of
// sqrt(sin(x)^2) does next to pi. NaN where there is no series.
double TaylorRoundingSpread(const TPostfixProgram& program, double x, int order, TTaylorWorkspace& workspace);

// The same at every x of xs: coefficients row i (order + 1 wide) for xs[i].
void TaylorCoefficientsBatch(const TPostfixProgram& program, std::span<const double> xs, int order,
                             std::span<double> coefficients, std::span<TTaylorOutcome> outcomes);
