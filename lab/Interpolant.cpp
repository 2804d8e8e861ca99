#include "lab/Interpolant.h"

#include "lab/Names.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr TNamed<TMethod> kMethodNames[] = {
    {TMethod::Lagrange, "lagrange", "polynom"},
    {TMethod::Spline, "spline", "přirozený splajn"},
    {TMethod::NotAKnot, "notaknot", "splajn not-a-knot"},
    {TMethod::Linear, "linear", "lomená čára"},
    {TMethod::Clamped, "clamped", "úplný splajn"},
};

// Solves a tridiagonal system in place (Thomas): sub[0] and sup[m-1] are
// unused; the solution replaces rhs. The systems of the splines are strictly
// diagonally dominant, so no pivoting is needed.
void SolveTridiagonal(std::vector<double>& sub, std::vector<double>& diag, std::vector<double>& sup,
                      std::vector<double>& rhs)
{
    const std::size_t m = diag.size();
    for (std::size_t r = 1; r < m; ++r) {
        const double factor = sub[r] / diag[r - 1];
        diag[r] -= factor * sup[r - 1];
        rhs[r] -= factor * rhs[r - 1];
    }
    rhs[m - 1] /= diag[m - 1];
    for (std::size_t r = m - 1; r-- > 0;) rhs[r] = (rhs[r] - sup[r] * rhs[r + 1]) / diag[r];
}

} // namespace

std::string_view MethodName(TMethod method) { return FindNamed<TMethod>(kMethodNames, method).Name; }

std::string_view MethodCzechName(TMethod method) { return FindNamed<TMethod>(kMethodNames, method).Czech; }

std::optional<TMethod> ParseMethod(std::string_view name) { return ParseNamed<TMethod>(kMethodNames, name); }

TInterpolant::TInterpolant(const TNodeSet& nodes, TMethod method, TEndSlopes slopes)
    : method_(method), x_(nodes.X), y_(nodes.Y)
{
    // Halves keep the span of any finite nodes finite; nodes so close to 0
    // that the halves meet are close enough together to take whole.
    double halfSpan = x_.back() * 0.5 - x_.front() * 0.5;
    if (!(halfSpan > 0)) halfSpan = x_.back() - x_.front();
    // Not past 2^1000, which a span of subnormal nodes would ask for.
    scale_ = std::ldexp(1.0, std::clamp(-std::ilogb(halfSpan), -1000, 1000));
    for (double& x : x_) x *= scale_;
    switch (method) {
    case TMethod::Lagrange:
        BarycentricWeights(nodes);
        WeightUnitFromLargest();
        break;
    case TMethod::Spline:
    case TMethod::NotAKnot: SplineCoefficients(method, {}); break;
    // The slopes are per unit of t; the pieces run in u = t * scale.
    case TMethod::Clamped: SplineCoefficients(method, {slopes.First / scale_, slopes.Last / scale_}); break;
    case TMethod::Linear: {
        const std::size_t pieces = x_.size() - 1;
        b_.resize(pieces);
        c_.assign(pieces, 0);
        d_.assign(pieces, 0);
        for (std::size_t k = 0; k < pieces; ++k) b_[k] = (y_[k + 1] - y_[k]) / (x_[k + 1] - x_[k]);
        break;
    }
    }
}

// Closed forms for the Chebyshev families; otherwise the products
// w_j = 1 / prod (x_j - x_k), each difference divided by a quarter of the
// span (the capacity of the interval, which keeps the products near 1 for
// well-spread nodes), and the running product kept as mantissa and exponent
// so that no node set, however clustered, overflows or underflows it.
void TInterpolant::BarycentricWeights(const TNodeSet& nodes)
{
    const std::size_t n = x_.size();
    weights_.resize(n);
    if (nodes.Family == TFamily::Chebyshev) {
        for (std::size_t i = 0; i < n; ++i) {
            const double angle = (2.0 * static_cast<double>(i) + 1) * std::numbers::pi / (2.0 * static_cast<double>(n));
            weights_[i] = (i % 2 == 0 ? 1 : -1) * std::sin(angle);
        }
        return;
    }
    if (nodes.Family == TFamily::Lobatto) {
        for (std::size_t i = 0; i < n; ++i) weights_[i] = (i % 2 == 0 ? 1 : -1) * (i == 0 || i == n - 1 ? 0.5 : 1.0);
        return;
    }
    const double quarterSpan = (x_[n - 1] - x_[0]) / 4;
    std::vector<int> exponents(n);
    int largest = INT32_MIN;
    for (std::size_t j = 0; j < n; ++j) {
        double mantissa = 1;
        int exponent = 0;
        for (std::size_t k = 0; k < n; ++k) {
            if (k == j) continue;
            int step = 0;
            mantissa = std::frexp(mantissa * ((x_[j] - x_[k]) / quarterSpan), &step);
            exponent += step;
        }
        weights_[j] = 1 / mantissa; // magnitude in (1, 2]
        exponents[j] = -exponent;
        largest = std::max(largest, exponents[j]);
    }
    for (std::size_t j = 0; j < n; ++j) weights_[j] = std::ldexp(weights_[j], exponents[j] - largest - 1);
}

// The unit is taken from the largest weight, which no rescaling has rounded away.
void TInterpolant::WeightUnitFromLargest()
{
    std::size_t k = 0;
    for (std::size_t j = 1; j < x_.size(); ++j) {
        if (std::fabs(weights_[j]) > std::fabs(weights_[k])) k = j;
    }
    int exponent = 0;
    double product = 1;
    for (std::size_t j = 0; j < x_.size(); ++j) {
        if (j == k) continue;
        int step = 0;
        product = std::frexp(product * (x_[k] - x_[j]), &step);
        exponent += step;
    }
    weightUnit_ = std::frexp(1 / (product * weights_[k]), &weightExponent_);
    weightExponent_ -= exponent;
}

double TInterpolant::NodeProduct(double u, int& exponent) const
{
    // One multiplication a factor; the slow rescale only when the product
    // leaves a range in which the next factor of any size stays exact.
    constexpr double kLow = 0x1p-500, kHigh = 0x1p500;
    double product = 1;
    exponent = 0;
    for (double x : x_) {
        const double factor = u - x;
        const double next = product * factor;
        if (std::fabs(next) >= kLow && std::fabs(next) <= kHigh) {
            product = next;
            continue;
        }
        int productExponent = 0, factorExponent = 0;
        product = std::frexp(product, &productExponent) * std::frexp(factor, &factorExponent);
        exponent += productExponent + factorExponent;
    }
    return product;
}

void TInterpolant::SplineCoefficients(TMethod method, TEndSlopes slopes)
{
    const bool notAKnot = method == TMethod::NotAKnot;
    const std::size_t n = x_.size();
    const std::size_t pieces = n - 1;
    std::vector<double> h(pieces), slope(pieces);
    for (std::size_t k = 0; k < pieces; ++k) {
        h[k] = x_[k + 1] - x_[k];
        slope[k] = (y_[k + 1] - y_[k]) / h[k];
    }
    // The second derivatives at the nodes (the moments).
    std::vector<double> moments(n, 0.0);
    if (method == TMethod::Clamped) {
        // Every moment is unknown: the inner rows below, and at the ends
        // 2 h_0 M_0 + h_0 M_1 = 6 (slope_0 - f'(x_0)) and its mirror.
        std::vector<double> sub(n), diag(n), sup(n), rhs(n);
        diag[0] = 2 * h[0];
        sup[0] = h[0];
        rhs[0] = 6 * (slope[0] - slopes.First);
        for (std::size_t i = 1; i + 1 < n; ++i) {
            sub[i] = h[i - 1];
            diag[i] = 2 * (h[i - 1] + h[i]);
            sup[i] = h[i];
            rhs[i] = 6 * (slope[i] - slope[i - 1]);
        }
        sub[n - 1] = h[pieces - 1];
        diag[n - 1] = 2 * h[pieces - 1];
        rhs[n - 1] = 6 * (slopes.Last - slope[pieces - 1]);
        SolveTridiagonal(sub, diag, sup, rhs);
        moments = std::move(rhs);
    } else if (notAKnot && n == 3) {
        // Both conditions fall on the one inner node: the parabola.
        moments.assign(n, 2 * (slope[1] - slope[0]) / (x_[2] - x_[0]));
    } else if (n >= 3) {
        // Rows for the inner moments M_1 .. M_n-2:
        // h_i-1 M_i-1 + 2 (h_i-1 + h_i) M_i + h_i M_i+1 = 6 (slope_i - slope_i-1).
        const std::size_t m = n - 2;
        std::vector<double> sub(m), diag(m), sup(m), rhs(m);
        for (std::size_t r = 0; r < m; ++r) {
            const std::size_t i = r + 1;
            sub[r] = h[i - 1];
            diag[r] = 2 * (h[i - 1] + h[i]);
            sup[r] = h[i];
            rhs[r] = 6 * (slope[i] - slope[i - 1]);
        }
        if (notAKnot) {
            // A continuous third derivative at x_1 and x_n-2 gives
            // M_0 = (1 + h0/h1) M_1 - (h0/h1) M_2 and its mirror; put into
            // the first and last rows, they stay diagonally dominant.
            const double h0 = h[0], h1 = h[1];
            diag[0] = (h0 + h1) * (h0 + 2 * h1) / h1;
            sup[0] = (h1 - h0) * (h1 + h0) / h1;
            const double p = h[pieces - 2], q = h[pieces - 1];
            diag[m - 1] = (p + q) * (2 * p + q) / p;
            sub[m - 1] = (p - q) * (p + q) / p;
        }
        SolveTridiagonal(sub, diag, sup, rhs);
        std::copy(rhs.begin(), rhs.end(), moments.begin() + 1);
        if (notAKnot) {
            const double r0 = h[0] / h[1];
            moments[0] = (1 + r0) * moments[1] - r0 * moments[2];
            const double r1 = h[pieces - 1] / h[pieces - 2];
            moments[n - 1] = (1 + r1) * moments[n - 2] - r1 * moments[n - 3];
        }
    }
    b_.resize(pieces);
    c_.resize(pieces);
    d_.resize(pieces);
    for (std::size_t k = 0; k < pieces; ++k) {
        b_[k] = slope[k] - h[k] * (2 * moments[k] + moments[k + 1]) / 6;
        c_[k] = moments[k] / 2;
        d_[k] = (moments[k + 1] - moments[k]) / (6 * h[k]);
    }
}

double TInterpolant::LagrangeAt(double u) const
{
    double numerator = 0, denominator = 0;
    for (std::size_t j = 0; j < x_.size(); ++j) {
        const double difference = u - x_[j];
        if (difference == 0) return y_[j];
        const double term = weights_[j] / difference;
        // So close to a node that its term alone overflows: the limit is its value.
        if (!std::isfinite(term)) return y_[j];
        numerator += term * y_[j];
        denominator += term;
    }
    return numerator / denominator;
}

std::size_t TInterpolant::PieceOf(double u) const
{
    const auto above = std::upper_bound(x_.begin(), x_.end(), u);
    const auto piece = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, above - x_.begin() - 1));
    return std::min(piece, x_.size() - 2);
}

double TInterpolant::PieceAt(std::size_t piece, double u) const
{
    if (u == x_.back()) return y_.back();
    const double s = u - x_[piece];
    return y_[piece] + s * (b_[piece] + s * (c_[piece] + s * d_[piece]));
}

double TInterpolant::At(double t) const
{
    const double u = t * scale_;
    if (method_ == TMethod::Lagrange) return LagrangeAt(u);
    return PieceAt(PieceOf(u), u);
}

void TInterpolant::AtAscending(std::span<const double> t, std::span<double> values) const
{
    const std::size_t count = t.size();
    if (method_ != TMethod::Lagrange) {
        std::size_t piece = count == 0 ? 0 : PieceOf(t[0] * scale_);
        for (std::size_t i = 0; i < count; ++i) {
            const double u = t[i] * scale_;
            while (piece + 2 < x_.size() && u >= x_[piece + 1]) ++piece;
            values[i] = PieceAt(piece, u);
        }
        return;
    }
    // Four samples at a time share each node's loads, and their independent
    // sums keep the adder busy; the order of each sum is LagrangeAt's, so
    // both give the same bits. A sample on a node makes its sums NaN and is
    // done again one by one.
    constexpr std::size_t kBlock = 4;
    const std::size_t n = x_.size();
    std::size_t i = 0;
    for (; i + kBlock <= count; i += kBlock) {
        double numerator[kBlock] = {}, denominator[kBlock] = {};
        for (std::size_t j = 0; j < n; ++j) {
            const double xj = x_[j], wj = weights_[j], yj = y_[j];
            for (std::size_t k = 0; k < kBlock; ++k) {
                const double term = wj / (t[i + k] * scale_ - xj);
                numerator[k] += term * yj;
                denominator[k] += term;
            }
        }
        for (std::size_t k = 0; k < kBlock; ++k) {
            const double value = numerator[k] / denominator[k];
            values[i + k] = std::isfinite(value) ? value : LagrangeAt(t[i + k] * scale_);
        }
    }
    for (; i < count; ++i) values[i] = LagrangeAt(t[i] * scale_);
}
