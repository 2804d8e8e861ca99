// The lab's numbers against independent references: the Lebesgue function
// and the node polynomial by direct products in long double, which have no
// cancellation and so are accurate for any node set.
#include "lab/Conditioning.h"
#include "lab/Measure.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

TNodeSet NodesOf(TFamily family, TDomain domain, int count)
{
    const auto f = TLabFunction::Compile("1/(1+25*x^2)");
    auto nodes = FamilyNodes(*f, family, domain, count, 7);
    if (!nodes) ADD_FAILURE() << nodes.Message().Text;
    return *nodes;
}

TNodeSet CustomSet(const std::vector<double>& x)
{
    std::vector<TNode> nodes;
    for (double v : x) nodes.push_back({v, 1});
    auto set = CustomNodes(nodes);
    if (!set) ADD_FAILURE() << set.Message().Text;
    return *set;
}

long double DirectLebesgue(const TNodeSet& nodes, long double t)
{
    long double sum = 0;
    for (int i = 0; i < nodes.Size(); ++i) {
        long double l = 1;
        for (int j = 0; j < nodes.Size(); ++j) {
            if (j != i) l *= (t - nodes.X[j]) / (static_cast<long double>(nodes.X[i]) - nodes.X[j]);
        }
        sum += std::fabs(l);
    }
    return sum;
}

long double DirectNodePolynomial(const TNodeSet& nodes, long double t)
{
    long double product = 1;
    for (double x : nodes.X) product *= t - x;
    return product;
}

struct TConditioningCase {
    std::string name;
    TNodeSet nodes;
    TDomain domain;
};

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
        std::vector<double> t = SampleGrid(c.domain, 2001);
        for (double x : c.nodes.X) t.insert(t.end(), {std::nextafter(x, -INFINITY), std::nextafter(x, INFINITY)});
        const std::vector<double> lambda = LebesgueFunction(p, t);
        const std::vector<double> omega = NodePolynomial(p, t);
        for (std::size_t k = 0; k < t.size(); ++k) {
            const long double expected = DirectLebesgue(c.nodes, t[k]);
            ASSERT_NEAR(lambda[k] / expected, 1, 1e-12) << c.name << " t = " << t[k];
            const long double product = DirectNodePolynomial(c.nodes, t[k]);
            if (product == 0) ASSERT_EQ(omega[k], 0) << c.name << " t = " << t[k];
            else if (std::fabs(product) > DBL_MAX) ASSERT_EQ(omega[k], product > 0 ? INFINITY : -INFINITY) << c.name;
            else ASSERT_LE(std::fabs(omega[k] - product), 1e-12 * std::fabs(product) + DBL_TRUE_MIN) << c.name << " t = " << t[k];
        }
        EXPECT_EQ(LebesgueFunction(p, c.nodes.X), std::vector<double>(c.nodes.X.size(), 1)) << c.name;
    }
}

// The Chebyshev nodes' Lebesgue constant is λ(±1) = (1/n) Σ cot((2k - 1)π/(4n)), k = 1..n.
TEST(LabConditioning, ChebyshevLebesgueConstantsHaveTheirClosedForm)
{
    for (int n : {2, 5, 10, 40, 100}) {
        long double expected = 0;
        for (int k = 1; k <= n; ++k) expected += 1 / std::tan((2.0L * k - 1) * std::numbers::pi_v<long double> / (4.0L * n));
        expected /= n;
        const TInterpolant p(NodesOf(TFamily::Chebyshev, {-1, 1}, n), TMethod::Lagrange);
        EXPECT_NEAR(LebesgueConstant(p, SampleGrid({-1, 1}, 2001)), static_cast<double>(expected), 1e-12 * expected) << n;
    }
}

TEST(LabConditioning, HugeDomainsOverflowToInfinityNeverNaN)
{
    const TNodeSet nodes = CustomSet({-1e300, 0, 1e300});
    const TInterpolant p(nodes, TMethod::Lagrange);
    const double t[] = {-1.7e308, -1e300, -3e299, 0, 7e299, 1.7e308};
    for (double v : NodePolynomial(p, t)) EXPECT_FALSE(std::isnan(v));
    EXPECT_EQ(NodePolynomial(p, t)[0], -INFINITY);
    EXPECT_EQ(NodePolynomial(p, t)[5], INFINITY);
    for (double v : LebesgueFunction(p, t)) EXPECT_GE(v, 1);
    EXPECT_TRUE(std::isnan(LebesgueConstant(TInterpolant(nodes, TMethod::Spline), t)));
}

} // namespace
