// The lab's numbers against independent references: the Lebesgue function
// and the node polynomial by direct products in long double, which have no
// cancellation and so are accurate for any node set.
#include "lab/Conditioning.h"
#include "lab/Measure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Builds nodes of the given family for f = 1/(1+25x²) on the domain. A failed build is recorded
// with the library's message text through ADD_FAILURE, so the test continues.
TNodeSet NodesOf(TFamily family, TDomain domain, int count)
{
    const auto f = TLabFunction::Compile("1/(1+25*x^2)");
    auto nodes = FamilyNodes(*f, family, domain, count, 7);
    if (!nodes) ADD_FAILURE() << nodes.Message().Text;
    return *nodes;
}

// Custom nodes at the given x, every y set to 1. The cases here only measure quantities that
// depend on x alone: λ, ω and the spline Lebesgue constant.
TNodeSet CustomSet(const std::vector<double>& x)
{
    std::vector<TNode> nodes;
    for (double v : x) nodes.push_back({v, 1});
    auto set = CustomNodes(nodes);
    if (!set) ADD_FAILURE() << set.Message().Text;
    return *set;
}

// Reference λ(t) = Σ|ℓ_i(t)|, with each ℓ_i formed as the product over j ≠ i of (t - x_j)/(x_i -
// x_j). It costs O(n²) per t. At t = x_i, ℓ_i is 1 and every other ℓ_j has a zero factor, so the
// sum is exactly 1.
long double DirectLebesgue(const TNodeSet& nodes, long double t)
{
    long double sum = 0;
    for (int i = 0; i < nodes.Size(); ++i) {
        long double l = 1;
        for (int j = 0; j < nodes.Size(); ++j) {
            // The cast makes the denominator, and so the whole product, run in long double rather
            // than double.
            if (j != i) l *= (t - nodes.X[j]) / (static_cast<long double>(nodes.X[i]) - nodes.X[j]);
        }
        sum += std::fabs(l);
    }
    return sum;
}

// Reference ω(t) = Π(t - x_i) in long double. It is exactly zero when t equals a node, and it may
// exceed the double range; the comparisons below treat both cases separately.
long double DirectNodePolynomial(const TNodeSet& nodes, long double t)
{
    long double product = 1;
    for (double x : nodes.X) product *= t - x;
    return product;
}

// One node set together with the domain its samples cover. The domain may reach far past the
// nodes, as in the extrapolated case.
struct TConditioningCase {
    std::string name;
    TNodeSet nodes;
    TDomain domain;
};

// Cases mix growing equidistant sets and domains far from 0 or very narrow ([3, 1e6], [-1e-7, 0]).
// They also include random nodes, a cluster at 0, 1e-8, 2e-8, and sampling well outside the nodes.
std::vector<TConditioningCase> ConditioningCases()
{
    return {
        {"equidistant 11", NodesOf(TFamily::Equidistant, {-1, 1}, 11), {-1, 1}},
        {"equidistant 65", NodesOf(TFamily::Equidistant, {-1, 1}, 65), {-1, 1}},
        {"equidistant 100", NodesOf(TFamily::Equidistant, {-1, 1}, 100), {-1, 1}},
        {"chebyshev 100 on [3, 1e6]", NodesOf(TFamily::Chebyshev, {3, 1e6}, 100), {3, 1e6}},
        {"lobatto 37 on [-1e-7, 0]", NodesOf(TFamily::Lobatto, {-1e-7, 0}, 37), {-1e-7, 0}},
        {"random 40", NodesOf(TFamily::Random, {-1, 1}, 40), {-1, 1}},
        {"a cluster", CustomSet({-1, 0, 1e-8, 2e-8, 1}), {-1, 1}},
        // Beyond the outer nodes λ grows like |t|^(n-1).
        {"extrapolated", CustomSet({-0.5, -0.1, 0.3, 0.5}), {-8, 8}},
    };
}

TEST(LabConditioning, LebesgueFunctionAndNodePolynomialMatchDirectProducts)
{
    for (const TConditioningCase& c : ConditioningCases()) {
        const TInterpolant p(c.nodes, TMethod::Lagrange);
        // Beside the 2001 grid samples, each node's two neighbouring doubles are added. There t -
        // x_i is as small as it can be without being zero.
        std::vector<double> t = SampleGrid(c.domain, 2001);
        for (double x : c.nodes.X) t.insert(t.end(), {std::nextafter(x, -INFINITY), std::nextafter(x, INFINITY)});
        const std::vector<double> lambda = LebesgueFunction(p, t);
        const std::vector<double> omega = NodePolynomial(p, t);
        for (std::size_t k = 0; k < t.size(); ++k) {
            const long double expected = DirectLebesgue(c.nodes, t[k]);
            // λ must match the direct sum to a relative 1e-12, here and beyond the outer nodes.
            ASSERT_NEAR(lambda[k] / expected, 1, 1e-12) << c.name << " t = " << t[k];
            const long double product = DirectNodePolynomial(c.nodes, t[k]);
            // ω is checked by its case: exactly 0 where t is a node, ±infinity with the sign of
            // the product where it leaves the double range, otherwise relative 1e-12. The added
            // DBL_TRUE_MIN lets a product that underflows in double still pass.
            if (product == 0) ASSERT_EQ(omega[k], 0) << c.name << " t = " << t[k];
            else if (std::fabs(product) > DBL_MAX) ASSERT_EQ(omega[k], product > 0 ? INFINITY : -INFINITY) << c.name;
            else ASSERT_LE(std::fabs(omega[k] - product), 1e-12 * std::fabs(product) + DBL_TRUE_MIN) << c.name << " t = " << t[k];
        }
        // At the nodes themselves λ must be exactly 1, not merely close to it.
        EXPECT_EQ(LebesgueFunction(p, c.nodes.X), std::vector<double>(c.nodes.X.size(), 1)) << c.name;
    }
}

// The theory draws ω and λ from one pass: it must give what each gives alone,
// on the fast path and the careful one (a cluster, huge abscissae, nodes).
TEST(LabConditioning, NodeCurvesFromOnePassEqualTheSeparateOnes)
{
    std::vector<TConditioningCase> cases = ConditioningCases();
    // Nodes at ±1e300 and samples across almost the whole double range push the computation onto
    // the path where products overflow.
    cases.push_back({"huge", CustomSet({-1e300, 0, 1e300}), {-1.7e308, 1.7e308}});
    for (const TConditioningCase& c : cases) {
        const TInterpolant p(c.nodes, TMethod::Lagrange);
        std::vector<double> t = SampleGrid(c.domain, 2001);
        t.insert(t.end(), c.nodes.X.begin(), c.nodes.X.end());
        // A NaN sample is included, so NodeCurves must give the same NaN bits as the separate
        // calls.
        t.push_back(NAN);
        const TNodeCurves curves = NodeCurves(p, t);
        const std::vector<double> omega = NodePolynomial(p, t), lambda = LebesgueFunction(p, t);
        for (std::size_t k = 0; k < t.size(); ++k) {
            // Comparing bits rather than values also makes +0 against -0 and NaN against NaN
            // count. ASSERT_EQ on two NaN doubles would always fail.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(curves.Omega[k]), std::bit_cast<std::uint64_t>(omega[k]))
                << c.name << " t = " << t[k];
            ASSERT_EQ(std::bit_cast<std::uint64_t>(curves.Lebesgue[k]), std::bit_cast<std::uint64_t>(lambda[k]))
                << c.name << " t = " << t[k];
        }
    }
}

// The Chebyshev nodes' Lebesgue constant is λ(±1) = (1/n) Σ cot((2k - 1)π/(4n)), k = 1..n.
TEST(LabConditioning, ChebyshevLebesgueConstantsHaveTheirClosedForm)
{
    for (int n : {2, 5, 10, 40, 100}) {
        long double expected = 0;
        // The closed form is summed in long double, k = 1..n. For n = 2 it gives (cot(π/8) +
        // cot(3π/8))/2 ≈ 1.4142.
        for (int k = 1; k <= n; ++k) expected += 1 / std::tan((2.0L * k - 1) * std::numbers::pi_v<long double> / (4.0L * n));
        expected /= n;
        const TInterpolant p(NodesOf(TFamily::Chebyshev, {-1, 1}, n), TMethod::Lagrange);
        // LebesgueConstant is the maximum of λ over the samples. It matches the endpoint value
        // only because the grid reaches ±1.
        EXPECT_NEAR(LebesgueConstant(p, SampleGrid({-1, 1}, 2001)), static_cast<double>(expected), 1e-12 * expected) << n;
    }
}

TEST(LabConditioning, HugeDomainsOverflowToInfinityNeverNaN)
{
    // ω(t) = t(t - 1e300)(t + 1e300) overflows on most of this range. The first and last samples
    // must give -inf and +inf, and no sample may give NaN.
    const TNodeSet nodes = CustomSet({-1e300, 0, 1e300});
    const TInterpolant p(nodes, TMethod::Lagrange);
    const double t[] = {-1.7e308, -1e300, -3e299, 0, 7e299, 1.7e308};
    for (double v : NodePolynomial(p, t)) EXPECT_FALSE(std::isnan(v));
    EXPECT_EQ(NodePolynomial(p, t)[0], -INFINITY);
    EXPECT_EQ(NodePolynomial(p, t)[5], INFINITY);
    for (double v : LebesgueFunction(p, t)) EXPECT_GE(v, 1);
    // For the spline on these nodes, LebesgueConstant is expected to be NaN.
    EXPECT_TRUE(std::isnan(LebesgueConstant(TInterpolant(nodes, TMethod::Spline), t)));
}

// Σ |S_i| of the cardinal splines, each made as an interpolant of its own.
TEST(LabRoundingFloor, SplineLebesgueConstantsAddUpTheirCardinalFunctions)
{
    const std::vector<std::vector<double>> sets = {
        {0, 1}, {0, 1, 3}, {-1, 0, 0.1, 2}, {-1, -0.5, 0, 0.5, 1}, {0, 1e-4, 2e-4, 0.5, 0.9, 1, 7}};
    for (const std::vector<double>& x : sets) {
        for (TMethod method : {TMethod::Spline, TMethod::NotAKnot, TMethod::Linear}) {
            // Three probes per interval, stored at index 3k + p - 1 for interval k and quarter p =
            // 1..3.
            std::vector<double> sum(3 * (x.size() - 1), 0.0);
            for (std::size_t i = 0; i < x.size(); ++i) {
                std::vector<TNode> nodes;
                // Cardinal data: y = 1 at node i and 0 elsewhere. Its interpolant is the i-th
                // cardinal function S_i.
                for (std::size_t j = 0; j < x.size(); ++j) nodes.push_back({x[j], i == j ? 1.0 : 0.0});
                const TInterpolant cardinal(*CustomNodes(nodes), method);
                for (std::size_t k = 0; k + 1 < x.size(); ++k) {
                    // The probes sit at the interval's quarter points. On [0, 1] they are 0.25,
                    // 0.5 and 0.75.
                    for (int p = 1; p <= 3; ++p) sum[3 * k + p - 1] += std::fabs(cardinal.At(x[k] + p * (x[k + 1] - x[k]) / 4));
                }
            }
            // The floor at 1 is the value at the nodes, where Σ|S_i| = 1.
            const double expected = std::max(1.0, *std::max_element(sum.begin(), sum.end()));
            const TInterpolant s(CustomSet(x), method);
            // The library's constant must equal the maximum over these quarter-point probes to a
            // relative 1e-12.
            EXPECT_NEAR(s.PiecewiseLebesgueConstant(), expected, 1e-12 * expected) << MethodName(method) << " on " << x.size();
        }
    }
}

// A student must tell a real divergence from noise: errors that double
// arithmetic cannot see are marked, real ones, however large, are not.
TEST(LabRoundingFloor, MarksWhatRoundingAloneCanShow)
{
    constexpr const char* kRunge = "1/(1+25*x^2)";
    struct Case {
        const char* formula;
        TFamily family;
        int count;
        TMethod method;
        bool noise;
    };
    const Case cases[] = {
        {"sin(x)", TFamily::Equidistant, 70, TMethod::Lagrange, true},  // true error 3e-113
        {"x^3-2*x", TFamily::Random, 30, TMethod::Lagrange, true},      // any degree >= 3 is exact
        {"sin(x)", TFamily::Chebyshev, 40, TMethod::Lagrange, true},
        {"x", TFamily::Equidistant, 11, TMethod::Linear, true},
        {"x^3", TFamily::Random, 20, TMethod::NotAKnot, true},
        {"x^3", TFamily::Equidistant, 100, TMethod::NotAKnot, true},
        {kRunge, TFamily::Equidistant, 40, TMethod::Lagrange, false},
        {kRunge, TFamily::Equidistant, 65, TMethod::Lagrange, false},   // 1.08e9
        {kRunge, TFamily::Equidistant, 100, TMethod::Lagrange, false},  // 1.85e14, rising
        {kRunge, TFamily::Chebyshev, 11, TMethod::Lagrange, false},
        {kRunge, TFamily::Lobatto, 100, TMethod::Lagrange, false},
        {kRunge, TFamily::Equidistant, 11, TMethod::Spline, false},
        {"x^2", TFamily::Equidistant, 50, TMethod::Spline, false},      // the natural ends bend
        {"sin(x)", TFamily::Equidistant, 100, TMethod::Linear, false},
        // Within 100 floors, but right to 0.2 %: 8.7708e-13 against 8.7558e-13.
        {"sin(x)", TFamily::Equidistant, 12, TMethod::Lagrange, false},
        {"sin(x)", TFamily::Chebyshev, 13, TMethod::Lagrange, false},
    };
    for (const Case& c : cases) {
        const auto f = TLabFunction::Compile(c.formula);
        const TSampledFunction grid = SampleFunction(*f, {-1, 1});
        const auto nodes = FamilyNodes(*f, c.family, {-1, 1}, c.count, 1);
        ASSERT_TRUE(nodes);
        // WithNodeSamples adds the nodes to the grid, so the error at each node is measured too.
        const TErrorCurve curve = MeasureError(WithNodeSamples(grid, *f, *nodes), TInterpolant(*nodes, c.method));
        // Only the Noise reading is tested against the case's flag. Measured and Overflow both
        // count as not noise.
        EXPECT_EQ(ReadError(curve.MaxError, curve.RoundingFloor) == TErrorReading::Noise, c.noise)
            << c.formula << " " << FamilyName(c.family) << " " << c.count << " " << MethodName(c.method)
            << ": max error " << curve.MaxError << ", floor " << curve.RoundingFloor;
    }
}

// One reading of an error for every view: an error beyond the double range
// is an overflow, never rounding noise.
TEST(LabRoundingFloor, ReadsEachErrorOnce)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double error, floor;
        TErrorReading reading;
    } cases[] = {
        {1e-15, 1e-15, TErrorReading::Noise},
        {9.9e-15, 1e-15, TErrorReading::Noise},
        {1.1e-14, 1e-15, TErrorReading::Measured},
        {0, 0, TErrorReading::Noise},
        {inf, inf, TErrorReading::Overflow},
        {inf, 1e-16, TErrorReading::Overflow},
        {1, inf, TErrorReading::Overflow},
        {1, nan, TErrorReading::Overflow},
        {nan, nan, TErrorReading::None},
    };
    // Any infinite or NaN floor or error gives Overflow, except NaN over NaN. That is the reading
    // of no measurement at all: None.
    for (const auto& c : cases) EXPECT_EQ(ReadError(c.error, c.floor), c.reading) << c.error << " over " << c.floor;

    // The broken line between y = ±1.7e308 leaves the double range.
    std::vector<TNode> nodes = {{-1, 1.7e308}, {0, -1.7e308}, {1, 1.7e308}};
    const auto f = TLabFunction::Compile("x");
    // f = x is only the reference here. The overflow comes from the interpolant.
    const TErrorCurve curve = MeasureError(SampleFunction(*f, {-1, 1}), TInterpolant(*CustomNodes(nodes), TMethod::Linear));
    EXPECT_EQ(ReadError(curve.MaxError, curve.RoundingFloor), TErrorReading::Overflow)
        << curve.MaxError << " over " << curve.RoundingFloor;
}

} // namespace
