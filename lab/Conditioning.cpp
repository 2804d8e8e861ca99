#include "lab/Conditioning.h"

#include <algorithm>
#include <cmath>
#include <limits>

double LebesgueAtScaled(const TInterpolant& polynomial, double u)
{
    const std::vector<double>& x = polynomial.ScaledX();
    const std::vector<double>& w = polynomial.Weights();
    int exponent = 0;
    const double product = polynomial.NodeProduct(u, exponent);
    // On a node its own ℓ is 1 and every other 0.
    if (product == 0) return 1;
    if (!std::isfinite(product)) return std::numeric_limits<double>::infinity();
    double sum = 0;
    for (std::size_t i = 0; i < x.size(); ++i) sum += std::fabs(w[i] / (u - x[i]));
    // A term beyond the double range is u so near a node that λ is 1 to
    // the last bit.
    if (!std::isfinite(sum)) return 1;
    int sumExponent = 0;
    const double mantissa = std::frexp(sum, &sumExponent);
    return std::ldexp(std::fabs(product * mantissa * polynomial.WeightUnit()),
                      exponent + sumExponent + polynomial.WeightExponent());
}

std::vector<double> LebesgueFunction(const TInterpolant& polynomial, std::span<const double> t)
{
    std::vector<double> lambda(t.size(), std::numeric_limits<double>::quiet_NaN());
    if (polynomial.Method() != TMethod::Lagrange) return lambda;
    for (std::size_t k = 0; k < t.size(); ++k) lambda[k] = LebesgueAtScaled(polynomial, t[k] * polynomial.Scale());
    return lambda;
}

double LebesgueConstant(const TInterpolant& polynomial, std::span<const double> t)
{
    const std::vector<double> lambda = LebesgueFunction(polynomial, t);
    if (lambda.empty()) return std::numeric_limits<double>::quiet_NaN();
    return *std::max_element(lambda.begin(), lambda.end());
}

std::vector<double> NodePolynomial(const TInterpolant& polynomial, std::span<const double> t)
{
    std::vector<double> omega(t.size(), std::numeric_limits<double>::quiet_NaN());
    if (polynomial.Method() != TMethod::Lagrange) return omega;
    // ω(t) = Π (u - u_i) / Scale^n, the scale an exact power of two.
    const int scaleExponent = std::ilogb(polynomial.Scale());
    const int n = static_cast<int>(polynomial.ScaledX().size());
    for (std::size_t k = 0; k < t.size(); ++k) {
        int exponent = 0;
        const double product = polynomial.NodeProduct(t[k] * polynomial.Scale(), exponent);
        omega[k] = std::ldexp(product, exponent - n * scaleExponent);
    }
    return omega;
}
