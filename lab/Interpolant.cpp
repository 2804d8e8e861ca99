#include "lab/Interpolant.h"

#include "kit/BitCast.h"
#include "kit/TranslatableText.h"
#include "lab/MomentSystem.h"
#include "lab/Names.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {

constexpr TNamed<TMethod> kMethodNames[] = {
    {TMethod::Lagrange, "lagrange", QT_TRANSLATE_NOOP("Names", "polynom")},
    {TMethod::Spline, "spline", QT_TRANSLATE_NOOP("Names", "přirozený splajn")},
    {TMethod::NotAKnot, "notaknot", QT_TRANSLATE_NOOP("Names", "splajn not-a-knot")},
    {TMethod::Linear, "linear", QT_TRANSLATE_NOOP("Names", "lomená čára")},
    {TMethod::Clamped, "clamped", QT_TRANSLATE_NOOP("Names", "úplný splajn")},
};

// product * 2^exponent times factor, one multiplication as a rule; the slow
// rescale only when the product leaves a range in which the next factor of
// any size stays exact.
inline void MultiplyScaled(double& product, int& exponent, double factor)
{
    constexpr double kLow = 0x1p-500, kHigh = 0x1p500;
    const double next = product * factor;
    if (std::fabs(next) >= kLow && std::fabs(next) <= kHigh) {
        product = next;
        return;
    }
    int productExponent = 0, factorExponent = 0;
    product = std::frexp(product, &productExponent) * std::frexp(factor, &factorExponent);
    exponent += productExponent + factorExponent;
}

// x * 2^e, rounded as ldexp rounds it, in one multiplication where 2^e is a normal double.
inline double TimesPowerOfTwo(double x, int e)
{
    if (e >= -1022 && e <= 1023) return x * BitCast<double>(static_cast<std::uint64_t>(e + 1023) << 52);
    return std::ldexp(x, e);
}

// mantissa * 2^exponent * sum, with no overflow on the way; mantissa is
// near 1, so the product alone is exact but for its rounding as a rule.
double ScaledTimes(double mantissa, int exponent, double sum)
{
    const double product = mantissa * sum;
    if (product == 0 || (std::fabs(product) >= DBL_MIN && std::fabs(product) <= DBL_MAX))
        return TimesPowerOfTwo(product, exponent);
    int sumExponent = 0;
    const double sumMantissa = std::frexp(sum, &sumExponent);
    return std::ldexp(mantissa * sumMantissa, exponent + sumExponent);
}

// Where λ(u) is at most this, the second barycentric form's quotient errs
// little more than the first form can, and far less for data near a
// constant, whose rounding it cancels.
constexpr double kSecondFormSafe = 16;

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
    case TMethod::Lagrange: {
        BarycentricWeights(nodes);
        WeightUnitFromLargest();
        // The values brought near 1 by a power of two, so that no sum of
        // terms overflows before the scale is put back.
        const double largest = MaxAbsY();
        yExponent_ = largest > 0 ? std::ilogb(largest) : 0;
        scaledY_.resize(y_.size());
        for (std::size_t j = 0; j < y_.size(); ++j) scaledY_[j] = std::ldexp(y_[j], -yExponent_);
        break;
    }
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
    double product = 1;
    exponent = 0;
    for (double x : x_) MultiplyScaled(product, exponent, u - x);
    return product;
}

// The scale is an exact power of two, undone in the exponent alone.
double TInterpolant::NodePolynomialScaled(double u) const
{
    int exponent = 0;
    const double product = NodeProduct(u, exponent);
    return std::ldexp(product, exponent - static_cast<int>(x_.size()) * std::ilogb(scale_));
}

double TInterpolant::MaxAbsY() const
{
    double largest = 0;
    for (double y : y_) largest = std::max(largest, std::fabs(y));
    return largest;
}

void TInterpolant::SplineCoefficients(TMethod method, TEndSlopes slopes)
{
    const std::size_t n = x_.size();
    const std::size_t pieces = n - 1;
    std::vector<double> h(pieces), slope(pieces);
    for (std::size_t k = 0; k < pieces; ++k) {
        h[k] = x_[k + 1] - x_[k];
        slope[k] = (y_[k + 1] - y_[k]) / h[k];
    }
    const std::vector<double> moments =
        SolveMoments(MomentSystem<double>(method, h, slope, slopes.First, slopes.Last));
    b_.resize(pieces);
    c_.resize(pieces);
    d_.resize(pieces);
    for (std::size_t k = 0; k < pieces; ++k) {
        b_[k] = slope[k] - h[k] * (2 * moments[k] + moments[k + 1]) / 6;
        c_[k] = moments[k] / 2;
        d_[k] = (moments[k + 1] - moments[k]) / (6 * h[k]);
    }
}

// The polynomial at K scaled abscissae, and λ there, in one pass. Where λ
// is large the value comes from the first barycentric form
// p(u) = ω(u) Σ w_j y_j / (u - u_j), backward stable for any nodes, where
// the second form's quotient is not. The samples only interleave; a
// sample far outside, or one whose product drops so fast that it may have
// lost digits (on or beside a node), is done again with a rescale check at
// every factor. Products
// differ between the two only by exact powers of two. A lone sample fills
// every lane, so At and AtAscending agree to the bit.
void TInterpolant::LagrangeBlock(const double* u, double* values, double* lebesgue, double* omega) const
{
    // Pairs of samples in the compiler's vectors, so that the divisions of a
    // node go out together, and two pairs whose sums keep the adder busy.
    using V [[gnu::vector_size(2 * sizeof(double))]] = double;
    using U [[gnu::vector_size(2 * sizeof(double))]] = std::uint64_t;
    using Mask [[gnu::vector_size(2 * sizeof(double))]] = std::int64_t;
    constexpr std::size_t M = kLagrangeBlock / 2;
    constexpr double kLarge = 0x1p100;
    // Four factors of at most 2^100 from [1, 2) stay below 2^401; one that
    // passed below the normal range cannot climb back above 2^-700.
    constexpr double kLowest = 0x1p-700, kHighest = 0x1p402;
    constexpr std::uint64_t kExponentBits = std::uint64_t{0x7ff} << 52, kOne = std::uint64_t{1023} << 52;
    V at[M], product[M], numerator[M], denominator[M], absolute[M];
    U exponent[M];
    Mask lost[M];
    for (std::size_t m = 0; m < M; ++m) {
        at[m] = V{u[2 * m], u[2 * m + 1]};
        product[m] = V{1, 1};
        numerator[m] = denominator[m] = absolute[m] = V{};
        exponent[m] = U{};
        lost[m] = Mask{};
    }
    const std::size_t n = x_.size();
    std::int64_t rescales = 0;
    for (std::size_t j = 0; j < n; ++j) {
        const double xj = x_[j], wj = weights_[j], yj = scaledY_[j];
        for (std::size_t m = 0; m < M; ++m) {
            const V difference = at[m] - xj;
            product[m] *= difference;
            const V term = wj / difference;
            numerator[m] += term * yj;
            denominator[m] += term;
            absolute[m] += term < 0 ? -term : term;
        }
        // The exponent moved out into an integer every four factors, without a branch.
        if (j % 4 == 3 || j + 1 == n) {
            ++rescales;
            for (std::size_t m = 0; m < M; ++m) {
                const V magnitude = product[m] < 0 ? -product[m] : product[m];
                lost[m] |= (magnitude < kLowest) | (magnitude > kHighest);
                U bits = BitCast<U>(product[m]);
                exponent[m] += (bits & kExponentBits) >> 52;
                bits = (bits & ~kExponentBits) | kOne;
                product[m] = BitCast<V>(bits);
            }
        }
    }
    const double first = x_.front(), last = x_.back();
    const int omegaShift = omega ? -static_cast<int>(n) * std::ilogb(scale_) : 0;
    for (std::size_t k = 0; k < kLagrangeBlock; ++k) {
        const std::size_t m = k / 2, lane = k % 2;
        const double farthest = std::max(std::fabs(u[k] - first), std::fabs(u[k] - last));
        if (lost[m][lane] || !(farthest <= kLarge)) {
            LagrangeCareful(u[k], values[k], lebesgue[k], omega ? &omega[k] : nullptr);
            continue;
        }
        const int productExponent = static_cast<int>(static_cast<std::int64_t>(exponent[m][lane]) - 1023 * rescales);
        // The same rounded factors as NodeProduct's, only scaled otherwise.
        if (omega) omega[k] = TimesPowerOfTwo(product[m][lane], productExponent + omegaShift);
        const double unit = product[m][lane] * weightUnit_;
        const int unitExponent = productExponent + weightExponent_;
        lebesgue[k] = std::fabs(ScaledTimes(unit, unitExponent, absolute[m][lane]));
        values[k] = lebesgue[k] <= kSecondFormSafe
                        ? TimesPowerOfTwo(numerator[m][lane] / denominator[m][lane], yExponent_)
                        : ScaledTimes(unit, unitExponent + yExponent_, numerator[m][lane]);
    }
}

void TInterpolant::LagrangeCareful(double u, double& value, double& lebesgue, double* omega) const
{
    if (omega) *omega = NodePolynomialScaled(u);
    if (std::isnan(u)) {
        value = lebesgue = u;
        return;
    }
    double product = 1, numerator = 0, denominator = 0, absolute = 0;
    int exponent = 0;
    for (std::size_t j = 0; j < x_.size(); ++j) {
        const double difference = u - x_[j];
        const double term = weights_[j] / difference;
        // On a node, or so close that its term alone overflows: the limit is its value.
        if (!std::isfinite(term)) {
            value = y_[j];
            lebesgue = 1;
            return;
        }
        MultiplyScaled(product, exponent, difference);
        numerator += term * scaledY_[j];
        denominator += term;
        absolute += std::fabs(term);
    }
    if (!std::isfinite(product)) {
        value = numerator / denominator;
        lebesgue = std::numeric_limits<double>::infinity();
        return;
    }
    const double unit = product * weightUnit_;
    const int unitExponent = exponent + weightExponent_;
    lebesgue = std::fabs(ScaledTimes(unit, unitExponent, absolute));
    value = lebesgue <= kSecondFormSafe ? TimesPowerOfTwo(numerator / denominator, yExponent_)
                                        : ScaledTimes(unit, unitExponent + yExponent_, numerator);
}

void TInterpolant::LagrangeWithLebesgue(std::span<const double> t, std::span<double> values,
                                        std::span<double> lebesgue, std::span<double> omega) const
{
    const std::size_t count = t.size();
    const bool withOmega = !omega.empty();
    double u[kLagrangeBlock], blockValues[kLagrangeBlock], blockLebesgue[kLagrangeBlock], blockOmega[kLagrangeBlock];
    for (std::size_t i = 0; i < count; i += kLagrangeBlock) {
        const std::size_t lanes = std::min(kLagrangeBlock, count - i);
        for (std::size_t k = 0; k < kLagrangeBlock; ++k) u[k] = t[i + std::min(k, lanes - 1)] * scale_;
        LagrangeBlock(u, blockValues, blockLebesgue, withOmega ? blockOmega : nullptr);
        std::copy_n(blockValues, lanes, &values[i]);
        std::copy_n(blockLebesgue, lanes, &lebesgue[i]);
        if (withOmega) std::copy_n(blockOmega, lanes, &omega[i]);
    }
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
    if (method_ == TMethod::Lagrange) {
        double value = 0, lebesgue = 0;
        LagrangeWithLebesgue(std::span(&t, 1), std::span(&value, 1), std::span(&lebesgue, 1));
        return value;
    }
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
    std::vector<double> lebesgue(count);
    LagrangeWithLebesgue(t, values, lebesgue);
}

double TInterpolant::PiecewiseLebesgueConstant() const
{
    if (method_ == TMethod::Linear) return 1; // the hats are positive and add up to 1
    const std::size_t n = x_.size();
    const std::size_t pieces = n - 1;
    std::vector<double> h(pieces);
    for (std::size_t k = 0; k < pieces; ++k) h[k] = x_[k + 1] - x_[k];
    // S on piece k at x_k + θh_k is (1-θ)y_k + θy_k+1 - h_k²/6 θ(1-θ)((2-θ)M_k + (1+θ)M_k+1).
    constexpr double kParts[] = {0.25, 0.5, 0.75};
    std::vector<double> leftWeight(3 * pieces), rightWeight(3 * pieces);
    for (std::size_t k = 0; k < pieces; ++k) {
        for (std::size_t p = 0; p < 3; ++p) {
            const double theta = kParts[p], bend = h[k] * h[k] / 6 * theta * (1 - theta);
            leftWeight[3 * k + p] = bend * (2 - theta);
            rightWeight[3 * k + p] = bend * (1 + theta);
        }
    }
    std::vector<double> sum(3 * pieces, 0.0), slope(pieces, 0.0), rhs;
    // One matrix for all the cardinal functions: eliminated once.
    const TMomentElimination<double> elimination(MomentSystem<double>(method_, h, slope));
    for (std::size_t i = 0; i < n; ++i) {
        // The cardinal function of node i: y = 1 there and 0 elsewhere, and
        // for the clamped kind flat ends (f' enters beside the y, not through them).
        for (std::size_t k = 0; k < pieces; ++k) slope[k] = k == i ? -1 / h[k] : k + 1 == i ? 1 / h[k] : 0.0;
        MomentRhs<double>(method_, slope, 0.0, 0.0, rhs);
        const std::vector<double> moments = elimination.Solve(rhs);
        for (std::size_t k = 0; k < pieces; ++k) {
            for (std::size_t p = 0; p < 3; ++p) {
                const std::size_t at = 3 * k + p;
                sum[at] += std::fabs(leftWeight[at] * moments[k] + rightWeight[at] * moments[k + 1]);
            }
        }
        // The linear part is not zero only on the pieces beside node i.
        for (std::size_t k : {i - 1, i}) {
            if (k >= pieces) continue; // i - 1 wraps round for i = 0
            for (std::size_t p = 0; p < 3; ++p) {
                const std::size_t at = 3 * k + p;
                const double linear = k == i ? 1 - kParts[p] : kParts[p];
                const double bent = leftWeight[at] * moments[k] + rightWeight[at] * moments[k + 1];
                sum[at] += std::fabs(linear - bent) - std::fabs(bent);
            }
        }
    }
    return std::max(1.0, *std::max_element(sum.begin(), sum.end()));
}

double TInterpolant::LagrangeFloorFactor() const
{
    constexpr double kUnitRoundoff = 0x1p-53;
    return std::sqrt(static_cast<double>(x_.size())) * kUnitRoundoff * MaxAbsY();
}

void TInterpolant::AtAscendingWithFloor(std::span<const double> t, std::span<double> values,
                                        std::span<double> floors) const
{
    constexpr double kUnitRoundoff = 0x1p-53;
    if (method_ == TMethod::Lagrange) {
        LagrangeWithLebesgue(t, values, floors);
        const double factor = LagrangeFloorFactor();
        for (double& floor : floors) floor *= factor;
        return;
    }
    const double largest = MaxAbsY();
    AtAscending(t, values);
    const double lebesgue = PiecewiseLebesgueConstant();
    for (std::size_t k = 0; k < t.size(); ++k) {
        floors[k] = 4 * kUnitRoundoff * lebesgue * std::max(largest, std::fabs(values[k]));
    }
}
