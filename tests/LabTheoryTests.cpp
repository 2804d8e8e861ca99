// The node polynomial, the Lebesgue constants and the error bound against
// independent values and against the theorem they come from.
#include "lab/Conditioning.h"
#include "lab/Theory.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

TLabFunction Compiled(const char* text)
{
    auto f = TLabFunction::Compile(text);
    if (!f) ADD_FAILURE() << text << ": " << f.Message().Text;
    return *f;
}

struct TPublished {
    TFamily family;
    TDomain domain;
    int n;
    double lebesgue;
};

// Λ on the lab's 2001 samples, computed at 40 digits by mpmath from the
// nodes' defining formulas (ℓ_i = ω w_i / (t - x_i), the weights as exact
// products). The 11 equidistant nodes give the textbook's 29.9.
TEST(LabTheory, LebesgueConstantsMatchAnIndependentComputation)
{
    const TPublished cases[] = {
        {TFamily::Equidistant, {-1, 1}, 5, 2.207824277504},
        {TFamily::Equidistant, {-1, 1}, 11, 29.899250917896009},
        {TFamily::Equidistant, {-1, 1}, 21, 10986.53399318715},
        {TFamily::Equidistant, {0, 3}, 41, 4691260474.5353538},
        {TFamily::Chebyshev, {-1, 1}, 5, 1.9888543819998318},
        {TFamily::Chebyshev, {-1, 1}, 11, 2.4894303768819676},
        {TFamily::Chebyshev, {0, 3}, 41, 3.3266821841372211},
        {TFamily::Chebyshev, {-1, 1}, 100, 3.8942695855136359},
        {TFamily::Lobatto, {-1, 1}, 11, 2.4209685111212122},
        {TFamily::Lobatto, {-1, 1}, 100, 3.8878714315798894},
    };
    for (const TPublished& known : cases) {
        const TLebesgueRow row = FamilyLebesgue(known.domain, known.family, known.n, 1, SampleGrid(known.domain));
        EXPECT_NEAR(row.Lebesgue, known.lebesgue, 1e-10 * known.lebesgue) << FamilyName(known.family) << " n = " << known.n;
    }
    // The table holds the same numbers, n outermost.
    const TFamily families[] = {TFamily::Chebyshev, TFamily::Equidistant};
    const auto table = LebesgueTable({-1, 1}, families, 11, 1, SampleGrid({-1, 1}));
    ASSERT_EQ(table.size(), 20u);
    EXPECT_EQ(table.back().Count, 11);
    EXPECT_EQ(table.back().Family, TFamily::Equidistant);
    EXPECT_NEAR(table.back().Lebesgue, 29.899250917896009, 1e-10 * 29.9);
}

TEST(LabTheory, ChebyshevNodesReachTheLeastMaximumOfOmega)
{
    for (TDomain domain : {TDomain{-1, 1}, TDomain{0, 3}, TDomain{-20, 100}}) {
        for (int n : {2, 5, 11, 40, 100}) {
            TLabSettings settings;
            settings.Formula = "x";
            settings.Domain = domain;
            settings.Family = TFamily::Chebyshev;
            settings.Count = n;
            const TLabSession session(settings);
            TTheoryCache cache;
            const TTheory* theory = cache.Update(session, false);
            ASSERT_TRUE(theory);
            // |ω| = 2 ((b - a)/4)^n |T_n| reaches its maximum at the ends, which are samples.
            EXPECT_NEAR(theory->OmegaMax / theory->ChebyshevOmegaMax, 1, 1e-12) << n << " on " << domain.A << " " << domain.B;
            const double quarter = (domain.B - domain.A) / 4;
            EXPECT_NEAR(theory->ChebyshevOmegaMax / (2 * std::pow(quarter, n)), 1, 1e-14);
        }
    }
}

// The theorem: |f - p| <= max|f^(n)|/n! |ω| wherever f is smooth. The lab's
// measured error also holds rounding of about Λ eps max|f|, which is allowed.
TEST(LabTheory, TheBoundIsNeverBelowTheMeasuredError)
{
    const char* smooth[] = {"exp(x)", "sin(3*x)", "1/(1+25*x^2)", "ln(2+x)", "cos(x)*exp(x/2)",
                            "arctan(2*x)", "sqrt(2+x)", "1/(3-x)", "x^7-2*x^3", "2^x*sqr(x)"};
    for (const char* formula : smooth) {
        for (TFamily family : {TFamily::Equidistant, TFamily::Chebyshev, TFamily::Lobatto}) {
            TLabSettings settings;
            settings.Formula = formula;
            settings.Family = family;
            settings.Methods = {TMethod::Lagrange};
            TLabSession session(settings);
            TTheoryCache cache;
            for (int n = 2; n <= 30; ++n) {
                session.SetCount(n);
                const TTheory* theory = cache.Update(session, true);
                ASSERT_TRUE(theory);
                ASSERT_EQ(theory->BoundProblem, "") << formula;
                const TSampledFunction& f = *session.Sampled();
                double largest = 0;
                for (double value : f.F) largest = std::max(largest, std::fabs(value));
                const double floor = 8 * theory->LebesgueMax * std::numeric_limits<double>::epsilon() * largest;
                std::vector<double> p(f.T.size());
                session.Curves()[0].Interpolant.AtAscending(f.T, p);
                for (std::size_t k = 0; k < f.T.size(); ++k) {
                    const double error = std::fabs(f.F[k] - p[k]);
                    if (!f.Defined(k) || !std::isfinite(error) || !std::isfinite(theory->Bound[k])) continue;
                    ASSERT_LE(error, theory->Bound[k] * (1 + 1e-9) + floor)
                        << formula << ", " << FamilyName(family) << ", n = " << n << ", t = " << f.T[k];
                }
            }
        }
    }
}

TEST(LabTheory, TheBoundSaysWhyItIsMissing)
{
    struct TCase {
        const char* formula;
        TDomain domain;
        const char* problem;
    };
    const TCase cases[] = {
        {"abs(x)", {-1, 1}, "Odhad chyby chybí: f nemá v x = 0 derivaci řádu 10 (abs má v nule zlom)"},
        {"sqrt(x)", {0, 1}, "Odhad chyby chybí: f nemá v x = 0 derivaci řádu 10 (sqrt nemá v nule derivaci)"},
        {"1/(x-0.5)", {0, 1}, "Odhad chyby chybí: f nemá v x = 0.5 hodnotu (Dělení nulou)"},
        {"exp(10^40*x)", {0, 1e-40}, "Odhad chyby chybí: derivace řádu 10 v x = 0 je mimo rozsah čísel"},
        // |sin| next to pi: the series of sqrt cancel, and the largest
        // coefficient over the samples is rounding's, 1e10 times too large.
        {"sqrt(sqr(sin(x)))", {0.5, 4},
         "Odhad chyby chybí: derivaci řádu 10 v x = 3.14075 nelze kvůli zaokrouhlování spočítat přesně"},
        {"sqrt(x^2)", {-1, 1}, "Odhad chyby chybí: f nemá v x = 0 derivaci řádu 10 (sqrt nemá v nule derivaci)"},
    };
    for (const TCase& c : cases) {
        TLabSettings settings;
        settings.Formula = c.formula;
        settings.Domain = c.domain;
        settings.Family = TFamily::Chebyshev; // nodes where f has values
        settings.Count = 10;
        TLabSession session(settings);
        TTheoryCache cache;
        const TTheory* theory = cache.Update(session, true);
        ASSERT_TRUE(theory) << c.formula;
        EXPECT_EQ(theory->BoundProblem, c.problem);
        EXPECT_TRUE(theory->Bound.empty());
    }
    // Custom nodes far off the graph of f, where their part would be the
    // larger: the bound would say little of f.
    TLabSettings settings;
    settings.Formula = "sin(x)";
    settings.Family = TFamily::Custom;
    settings.CustomNodes = {{-1, 0}, {-0.5, 0}, {0, 1}, {0.5, 0}, {1, 0}};
    TLabSession session(settings);
    TTheoryCache cache;
    EXPECT_EQ(cache.Update(session, true)->BoundProblem,
              "Odhad chyby chybí: uzly leží daleko od grafu f (|y − f(x)| = 1 v x = 0); podíl dat by převýšil odhad pro f");
    EXPECT_TRUE(cache.Update(session, true)->Bound.empty());
    session.SetCustomNodes({{-1, std::sin(-1.0)}, {-0.5, std::sin(-0.5)}, {0, 0}, {0.5, std::sin(0.5)}, {1, std::sin(1.0)}});
    EXPECT_EQ(cache.Update(session, true)->BoundProblem, "");
    EXPECT_FALSE(cache.Update(session, true)->HasDataPart());
    // A node where f has no value: no deviation to measure.
    session.SetFormula("1/x");
    session.SetDomain({0.5, 2});
    session.SetCustomNodes({{0, 1}, {1, 1}, {2, 0.5}});
    EXPECT_EQ(cache.Update(session, true)->BoundProblem, "Odhad chyby chybí: f nemá v x = 0 hodnotu (Dělení nulou)");
}

// Data near f: the polynomial through them is the one through f's values
// plus the one through their deviations, so the bound of f plus
// λ(t)·max|y_i - f(x_i)| bounds the error still, whichever part is larger
// where the deviations are the rounding of typed digits.
TEST(LabTheory, DataNearFAddTheirPartToTheBound)
{
    struct TCase {
        const char* title;
        const char* formula;
        std::vector<TNode> nodes;
        bool shown;
    };
    // The classic Runge example as Ctrl+L carries it: y to 5 decimals.
    std::vector<TNode> runge;
    for (int k = 0; k <= 8; ++k) {
        const double x = -1 + k / 4.0;
        char text[32];
        std::snprintf(text, sizeof text, "%.5f", 1 / (1 + 25 * x * x));
        runge.push_back({x, std::strtod(text, nullptr), std::to_string(x), text});
    }
    const TCase cases[] = {
        {"0.1 squared is no 0.01 in doubles", "x^2", {{0.1, 0.01, "0.1", "0.01"}, {1, 1, "1", "1"}, {0.5, 0.25, "0.5", "0.25"}},
         true},
        {"the same typed with an exponent", "x^2", {{0.1, 0.01, "0.1", "1e-2"}, {1, 1}, {0.5, 0.25}}, true},
        {"the classic Runge example", "1/(1+25*x^2)", runge, true},
        {"a y off by more than its last digit, f's part 0", "x^2", {{0.1, 0.02, "0.1", "0.02"}, {1, 1}, {0.5, 0.25}}, false},
        {"a y off, but f's part the larger", "1/(1+25*x^2)", {{-1, 0}, {0, 2}, {1, 0}}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.title);
        TLabSettings settings;
        settings.Formula = c.formula;
        settings.Family = TFamily::Custom;
        settings.CustomNodes = c.nodes;
        settings.Methods = {TMethod::Lagrange};
        const TLabSession session(settings);
        TTheoryCache cache;
        const TTheory* theory = cache.Update(session, true);
        ASSERT_TRUE(theory);
        EXPECT_TRUE(theory->HasDataPart());
        EXPECT_EQ(theory->Bound.empty(), !c.shown) << theory->BoundProblem;
        if (!c.shown) continue;
        const TSampledFunction& f = *session.Sampled();
        std::vector<double> p(f.T.size());
        session.Curves()[0].Interpolant.AtAscending(f.T, p);
        double largest = 0;
        for (std::size_t k = 0; k < f.T.size(); ++k) {
            largest = std::max(largest, std::fabs(f.F[k]));
            EXPECT_EQ(theory->Bound[k], theory->Taylor.Value * std::fabs(theory->Omega[k]) +
                                            theory->Lebesgue[k] * theory->DataDeviation);
        }
        const double floor = 8 * theory->LebesgueMax * std::numeric_limits<double>::epsilon() * largest;
        for (std::size_t k = 0; k < f.T.size(); ++k)
            ASSERT_LE(std::fabs(f.F[k] - p[k]), theory->Bound[k] * (1 + 1e-9) + floor) << "t = " << f.T[k];
    }
}

TEST(LabTheory, DraggingANodeLeavesTheTaylorMaximumAndTheTableAlone)
{
    TLabSettings settings;
    settings.Family = TFamily::Custom;
    settings.CustomNodes = {{-1, 1.0 / 26}, {0, 1}, {1, 1.0 / 26}};
    TLabSession session(settings);
    TTheoryCache cache;
    cache.Update(session, true);
    session.MoveNode(1, {0.2, 1 / (1 + 25 * 0.04)});
    const TTheory* theory = cache.Update(session, true);
    EXPECT_EQ(cache.Work().TaylorRuns, 1);
    EXPECT_EQ(cache.Work().LebesgueTables, 1);
    EXPECT_EQ(cache.Work().NodeCurves, 2);
    // ω follows the moved node.
    EXPECT_LT(std::fabs(theory->Omega[1200]), 1e-15); // t = 0.2
    session.SetFormula("exp(x)");
    cache.Update(session, true);
    EXPECT_EQ(cache.Work().TaylorRuns, 2);
    EXPECT_EQ(cache.Work().LebesgueTables, 1);
}

// Another n measures only the counts not measured yet (at n = 100 the whole
// table would hold up the window), and the table is what a fresh one is.
TEST(LabTheory, AnotherCountExtendsTheLebesgueTable)
{
    TLabSettings settings;
    settings.Count = 60;
    TLabSession session(settings);
    TTheoryCache cache;
    for (const int count : {60, 61, 45, 62, 30}) {
        session.SetCount(count);
        const TTheory* theory = cache.Update(session, false);
        ASSERT_TRUE(theory);
        const int reach = session.ConvergenceCount();
        const auto fresh = LebesgueTable(session.Sampled()->Domain, kLebesgueFamilies, reach, session.Seed(), session.Sampled()->T);
        ASSERT_EQ(theory->LebesgueByCount.size(), fresh.size()) << "n = " << count;
        for (std::size_t k = 0; k < fresh.size(); ++k) {
            EXPECT_EQ(theory->LebesgueByCount[k].Count, fresh[k].Count);
            EXPECT_EQ(theory->LebesgueByCount[k].Family, fresh[k].Family);
            EXPECT_EQ(theory->LebesgueByCount[k].Lebesgue, fresh[k].Lebesgue) << "n = " << fresh[k].Count;
        }
    }
    // 60 from nothing, then 61 and 62 one count each.
    EXPECT_EQ(cache.Work().LebesgueTables, 3);
    session.SetDomain({0, 2});
    const TTheory* theory = cache.Update(session, false);
    EXPECT_EQ(theory->LebesgueByCount.front().Count, kLabMinNodes);
    EXPECT_EQ(cache.Work().LebesgueTables, 4);
}

// ω and λ are taken from the polynomial's own measurement where the session
// has one (its samples hold the nodes too) and computed where it has not:
// either way they are the current nodes' values on the samples, to the bit.
TEST(LabTheory, NodeCurvesAreTheNodesOwnWhetherMeasuredOrNot)
{
    const std::vector<std::vector<TMethod>> methodLists = {
        {TMethod::Spline, TMethod::Lagrange}, {TMethod::Spline}, {TMethod::Linear, TMethod::NotAKnot}};
    for (const std::vector<TMethod>& methods : methodLists) {
        TLabSettings settings;
        settings.Family = TFamily::Custom;
        settings.Methods = methods;
        // 0 is a sample, 0.3337 and 0.9 are not.
        settings.CustomNodes = {{-1, 0.5}, {0, 1}, {0.3337, 0.2}, {0.9, -1}};
        TLabSession session(settings);
        TTheoryCache cache;
        for (int step = 0; step < 2; ++step) {
            if (step == 1) session.MoveNode(2, {0.41, 0.3});
            const TTheory* theory = cache.Update(session, false);
            ASSERT_NE(theory, nullptr);
            const TNodeCurves expected = NodeCurves(TInterpolant(*session.Nodes(), TMethod::Lagrange), session.Sampled()->T);
            ASSERT_EQ(theory->Omega.size(), expected.Omega.size());
            for (std::size_t k = 0; k < expected.Omega.size(); ++k) {
                ASSERT_EQ(std::bit_cast<std::uint64_t>(theory->Omega[k]), std::bit_cast<std::uint64_t>(expected.Omega[k])) << k;
                ASSERT_EQ(std::bit_cast<std::uint64_t>(theory->Lebesgue[k]), std::bit_cast<std::uint64_t>(expected.Lebesgue[k])) << k;
            }
        }
    }
}

TEST(LabTheory, BasisPolynomialsAreOneAtTheirNodeAndSwingOnEquidistantNodes)
{
    const TLabFunction f = Compiled("x");
    const std::vector<double> t = SampleGrid({-1, 1});
    const auto equidistant = FamilyNodes(f, TFamily::Equidistant, {-1, 1}, 21, 1);
    const auto chebyshev = FamilyNodes(f, TFamily::Chebyshev, {-1, 1}, 21, 1);
    ASSERT_TRUE(equidistant && chebyshev);
    const TBasisCurve middle = BasisPolynomial(*equidistant, 10, t);
    // Node k of 21 is sample 100k, to rounding.
    for (int k = 0; k < 21; ++k) EXPECT_NEAR(middle.Values[static_cast<std::size_t>(100 * k)], k == 10 ? 1 : 0, 1e-12);
    EXPECT_GT(middle.MaxAbs, 100);
    EXPECT_GT(std::fabs(middle.MaxAt), 0.9); // near the ends
    EXPECT_LT(BasisPolynomial(*chebyshev, 10, t).MaxAbs, 1.5);
    EXPECT_EQ(BasisPolynomial(*chebyshev, 21, t).Index, -1);
}

} // namespace
