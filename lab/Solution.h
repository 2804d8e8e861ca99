#pragma once

#include "lab/Function.h"
#include "lab/Interpolant.h"
#include "lab/LabResult.h"
#include "lab/Measure.h"
#include "lab/Nodes.h"

#include <gmpxx.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The worked solution: every number an exercise on the interpolation
// through the current nodes asks for, computed once, for the writers of the
// window, LaTeX, Markdown and JSON to show.

// Worked solutions are written out for at most this many nodes.
constexpr int kSolutionMaxNodes = 12;

// A number of the solution. Value is computed without rounding from the
// inputs; it is the true answer (Exact) when every input it depends on was
// typed as a decimal number, and otherwise the answer for the rounded
// doubles that the program computes with, fit to be shown as a decimal only.
struct TSolutionNumber {
    mpq_class Value;
    bool Exact = false;

    double Decimal() const { return Value.get_d(); }
};

// One step of the Newton form built node by node: step k adds the node
// NewtonOrder[k] and the term f[x_0, ..., x_k] (x - x_0) ... (x - x_k-1) to
// p_k-1, which gives p_k, the polynomial through the first k + 1 nodes.
struct TNewtonStep {
    TSolutionNumber Coefficient;        // f[x_0, ..., x_k]
    std::vector<TSolutionNumber> Power; // p_k's coefficients, the constant first
};

// The polynomial of degree at most n - 1 through the nodes.
struct TLagrangeSolution {
    // prod_{j != i} (x_i - x_j), the denominator of l_i.
    std::vector<TSolutionNumber> Denominators;
    // The nodes in the order the Newton form takes them: indices into X.
    std::vector<std::size_t> NewtonOrder;
    // Column k holds f[x_i, ..., x_i+k] for i = 0 .. n - 1 - k, the nodes in
    // NewtonOrder; column 0 is y.
    std::vector<std::vector<TSolutionNumber>> DividedDifferences;
    // f[x_0], f[x_0, x_1], ...: the top of each column.
    std::vector<TSolutionNumber> Newton;
    // c_0 .. c_n-1 of c_0 + c_1 x + ... + c_n-1 x^(n-1).
    std::vector<TSolutionNumber> Power;
    // Steps 0 .. TSolutionOptions::StepsUpTo, where asked for; the last of
    // all n is the polynomial itself.
    std::vector<TNewtonStep> Steps;
};

// S_k(x) = A + B (x - From) + C (x - From)^2 + D (x - From)^3 on [From, To].
struct TSolutionPiece {
    TSolutionNumber From, To, A, B, C, D;
};

// A cubic spline with the second derivatives M_0 .. M_n-1 at the nodes
// ("momenty") as unknowns: Matrix M = Rhs, n rows, the end conditions first
// and last.
struct TSplineSolution {
    TMethod Method = TMethod::Spline;
    std::vector<std::vector<TSolutionNumber>> Matrix;
    std::vector<TSolutionNumber> Rhs;
    std::vector<TSolutionNumber> Moments;
    std::vector<TSolutionPiece> Pieces;
    // S'(x_0) and S'(x_n-1), the given end conditions of the clamped spline
    // (typed, or f' from the formula, which is never exact); empty for the
    // other kinds.
    std::vector<TSolutionNumber> Slopes;
    // Which of the two were typed; the others are f' there.
    std::vector<bool> SlopesTyped;
};

// A value of one method at the point asked for, and f minus it there.
struct TSolutionValue {
    TMethod Method = TMethod::Lagrange;
    TSolutionNumber Value;
    std::optional<TSolutionNumber> Error; // none where f has no value
};

struct TSolutionAt {
    TSolutionNumber X;
    // Data without f: no value of f, no errors, and nothing to say why.
    bool WithF = true;
    std::optional<TSolutionNumber> F; // f is never exact: the engine computes in doubles
    std::string FProblem;             // why f has no value, where it has none
    std::vector<TSolutionValue> Values;
};

// A typed number that is not kept exact, and so computed with as the double
// read from it: over 20 digits, or an exponent beyond ±40.
struct TInexactInput {
    enum class TWhat { X, Y, At, Slope } What = TWhat::X;
    std::size_t Node = 0; // for X and Y; for Slope 0 the first node's, 1 the last's
    std::string Text;
};

struct TSolution {
    int NodeCount = 0;
    // Over kSolutionMaxNodes nothing else is filled in.
    bool TooMany() const { return NodeCount > kSolutionMaxNodes; }
    std::vector<TSolutionNumber> X, Y;
    bool Exact = false; // every node coordinate exact
    std::vector<TMethod> Methods;
    std::optional<TLagrangeSolution> Lagrange;
    std::vector<TSplineSolution> Splines; // in the order of Methods
    // Why the clamped spline, asked for, is not among Splines: f has no
    // slope at an outer node, or there is no f.
    std::string ClampedProblem;
    std::optional<std::vector<TSolutionPiece>> Linear;
    std::optional<TSolutionAt> At;
    std::vector<TInexactInput> Inexact;
};

// A point to evaluate at, with the text it was typed as (empty when it was not).
struct TSolutionPoint {
    double X = 0;
    std::string Text;
};

// The order of the Newton form's nodes: ascending in x, or as they were given.
enum class TNewtonOrder { Sorted, Given };

struct TSolutionOptions {
    TNewtonOrder Newton = TNewtonOrder::Sorted;
    // The Newton form node by node, steps 0 .. StepsUpTo (at most the last, n - 1).
    std::optional<int> StepsUpTo;
    // The clamped spline's end slopes typed by hand, read exactly from
    // their texts; an end without one takes f'.
    TSlopeChoice Slopes;
};

// The most digits, and the largest decimal exponent, of a typed decimal that
// the solution keeps exact.
constexpr int kExactMaxDigits = 20;
constexpr int kExactMaxScale = 40;

// The rational a decimal text stands for ("0.1", "-2,5", " 3e-2"), when it
// is one of at most 20 digits times 10^k, |k| <= 40 (which bounds the
// digits the solution's fractions can grow to), and the double read from it
// is `value`; otherwise none.
std::optional<mpq_class> ExactDecimal(std::string_view text, double value);

// The solution for nodes and methods (methods without a worked form are
// left out); at, when given, adds the values at that point, and f, when
// given, f's value and each error there (no f: the data alone). The clamped
// spline takes the slopes typed in options, else f'. Every part is computed
// that can be: what cannot (f without a value at x*, the clamped spline
// without a slope) says why in its place.
TSolution SolveWorked(const TNodeSet& nodes, std::span<const TMethod> methods, const TLabFunction* f = nullptr,
                      std::optional<TSolutionPoint> at = std::nullopt, const TSolutionOptions& options = {});

// A value as a decimal of `digits` significant digits, correctly rounded:
// the digits with a point where they need one ("-0.0012", "3.5"), and a
// decimal exponent when the plain form would be long ("1.25", 17 for 1.25e17).
struct TDecimalText {
    std::string Mantissa;
    int Exponent = 0;
};
TDecimalText SignificantDecimal(const mpq_class& value, int digits = 10);

// The parts of a decimal text before its exponent: the digits that count
// (leading zeros dropped) and the exponent of 10 to scale them by; none for a
// text that is no decimal.
struct TDecimalParts {
    bool Negative = false;
    std::string Digits;
    long Scale = 0;
};
std::optional<TDecimalParts> DecimalParts(std::string_view text);

// Whether an exact value is short enough to read as a fraction: numerator
// and denominator of at most 12 digits.
bool ReadableFraction(const mpq_class& value);
