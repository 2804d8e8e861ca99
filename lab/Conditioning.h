#pragma once

#include "lab/Interpolant.h"

#include <span>
#include <vector>

// How much the polynomial through the nodes amplifies changes in the data,
// computed in double arithmetic that stays accurate however badly the nodes
// are placed. Each takes a polynomial (TMethod::Lagrange); for another
// method the results are NaN.

// λ(t) = Σ |ℓ_i(t)| at each t, in the first barycentric form (stable for any node set, n to 100 and beyond).
std::vector<double> LebesgueFunction(const TInterpolant& polynomial, std::span<const double> t);
// Its maximum over t: the Lebesgue constant on those samples.
double LebesgueConstant(const TInterpolant& polynomial, std::span<const double> t);
// ω(t) = Π (t − x_i) of the polynomial's nodes at each t (may overflow to inf for huge domains; never NaN for finite t).
std::vector<double> NodePolynomial(const TInterpolant& polynomial, std::span<const double> t);

// ω and λ together, from the one pass that gives each (equal to the two above).
struct TNodeCurves {
    std::vector<double> Omega;
    std::vector<double> Lebesgue;
};
TNodeCurves NodeCurves(const TInterpolant& polynomial, std::span<const double> t);
