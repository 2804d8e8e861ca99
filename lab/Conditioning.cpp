/*
 * Computes the Lebesgue function, the node polynomial ω, or both at once for an interpolating
 * polynomial at the samples t, leaving the arithmetic to the polynomial's LagrangeWithLebesgue and
 * NodePolynomialAt. Each result starts as NaN at every t and is filled only for the Lagrange
 * method.
 */
#include "lab/Conditioning.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::vector<double> LebesgueFunction(const TInterpolant& polynomial, std::span<const double> t)
{
    std::vector<double> lambda(t.size(), std::numeric_limits<double>::quiet_NaN());
    if (polynomial.Method() != TMethod::Lagrange) return lambda;
    std::vector<double> values(t.size());
    // The call also fills values, which is not used here.
    polynomial.LagrangeWithLebesgue(t, values, lambda);
    return lambda;
}

double LebesgueConstant(const TInterpolant& polynomial, std::span<const double> t)
{
    const std::vector<double> lambda = LebesgueFunction(polynomial, t);
    // No samples give NaN instead of dereferencing the end of an empty range.
    if (lambda.empty()) return std::numeric_limits<double>::quiet_NaN();
    return *std::max_element(lambda.begin(), lambda.end());
}

std::vector<double> NodePolynomial(const TInterpolant& polynomial, std::span<const double> t)
{
    std::vector<double> omega(t.size(), std::numeric_limits<double>::quiet_NaN());
    if (polynomial.Method() != TMethod::Lagrange) return omega;
    for (std::size_t k = 0; k < t.size(); ++k) omega[k] = polynomial.NodePolynomialAt(t[k]);
    return omega;
}

TNodeCurves NodeCurves(const TInterpolant& polynomial, std::span<const double> t)
{
    TNodeCurves curves{std::vector<double>(t.size(), std::numeric_limits<double>::quiet_NaN()),
                       std::vector<double>(t.size(), std::numeric_limits<double>::quiet_NaN())};
    if (polynomial.Method() != TMethod::Lagrange) return curves;
    std::vector<double> values(t.size());
    // Passing Omega too makes the same pass fill both curves.
    polynomial.LagrangeWithLebesgue(t, values, curves.Lebesgue, curves.Omega);
    return curves;
}
