/*
 * Tests the interpolation lab from end to end: formulas are compiled, node sets are built from
 * families, custom lists or pasted rows, interpolants are constructed, and their error is measured
 * on sampled grids. Small helpers in the anonymous namespace wrap compilation and node creation,
 * recording a nonfatal failure with the lab's message so the other cases still run. Two reference
 * computations at long double precision check the library's results independently: the plain
 * Lagrange sum and a dense solve of the cubic spline system. The remaining tests pin down error
 * values, exact reproduction and node hits, extreme inputs, node placement, failure messages,
 * extrapolation, undefined samples, convergence tables and block parsing.
 */
#include "expr/Messages.h"
#include "lab/Measure.h"
#include "lab/NodeBlock.h"
#include "lab/Span.h"
#include "lab/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The Runge function, used on [-1, 1], where polynomial interpolation on equidistant nodes
// diverges as the count grows.
constexpr const char* kRunge = "1/(1+25*x^2)";

// Returns the compiled function and records a nonfatal failure with the engine's message text, so
// the rest of the test still runs.
TLabFunction Compiled(const char* text)
{
    auto f = TLabFunction::Compile(text);
    if (!f) ADD_FAILURE() << text << ": " << f.Message().Text;
    return *f;
}

// Turns every decimal comma into a point so that strtod reads the text as typed: "1,5" becomes
// "1.5".
std::string WithPoint(std::string text)
{
    for (char& c : text) c = c == ',' ? '.' : c;
    return text;
}

// Like Compiled, but for a list of nodes; CustomNodes sorts the nodes by x, as
// CustomNodesAreSorted checks.
TNodeSet Custom(const std::vector<TNode>& nodes)
{
    auto set = CustomNodes(nodes);
    if (!set) ADD_FAILURE() << set.Message().Text;
    return *set;
}

// Runs the whole pipeline: count nodes of the family on the domain with seed 1, then an
// interpolant for the method, then the maximum error over the sampled function. f goes to
// MakeInterpolant as well as to the nodes, since a clamped spline needs the end slopes of f (see
// NoEndSlopeIsAMessage).
double MaxError(const char* formula, TDomain domain, TFamily family, int count, TMethod method)
{
    const TLabFunction f = Compiled(formula);
    const auto nodes = FamilyNodes(f, family, domain, count, 1);
    EXPECT_TRUE(nodes) << nodes.Message().Text;
    const auto s = MakeInterpolant(f, *nodes, method);
    EXPECT_TRUE(s) << s.Message().Text;
    return MeasureError(SampleFunction(f, domain), *s).MaxError;
}

// The Lagrange form itself, at extended precision: an independent check of
// the barycentric evaluation where both are stable.
long double ClassicLagrange(const TNodeSet& nodes, long double t)
{
    // Sums y_j times the basis product of (t - x_k) / (x_j - x_k) over k != j, at O(n^2) cost per
    // point. For nodes 0 and 1 at t = 0.5, each basis is 0.5.
    long double sum = 0;
    for (int j = 0; j < nodes.Size(); ++j) {
        long double basis = 1;
        for (int k = 0; k < nodes.Size(); ++k) {
            // Casting X[j] makes the subtraction, and with it the whole quotient, long double.
            if (k != j) basis *= (t - nodes.X[k]) / (static_cast<long double>(nodes.X[j]) - nodes.X[k]);
        }
        sum += basis * nodes.Y[j];
    }
    return sum;
}

// A cubic spline from its full system, by Gaussian elimination with partial
// pivoting at extended precision: the unknowns are the four coefficients of
// every piece, the rows the interpolation, the continuity of s, s' and s''
// at the inner nodes, and the two end conditions.
std::vector<long double> DenseSplineCoefficients(const TNodeSet& nodes, bool notAKnot)
{
    // Each of the n - 1 pieces has four unknowns. There are 2(n - 1) interpolation rows, 2(n - 2)
    // continuity rows and 2 end rows, which adds up to 4n - 4 rows. For n = 4 that is 6 + 4 + 2 =
    // 12. Column size holds the right-hand side.
    const int pieces = nodes.Size() - 1, size = 4 * pieces;
    std::vector<std::vector<long double>> a(size, std::vector<long double>(size + 1, 0));
    int row = 0;
    // Coefficient c_p of a piece times factor * s^exponent.
    auto put = [&](int piece, int p, int exponent, long double s, long double factor) {
        a[row][4 * piece + p] += factor * (exponent == 0 ? 1 : std::pow(s, exponent));
    };
    for (int k = 0; k < pieces; ++k) {
        const long double h = static_cast<long double>(nodes.X[k + 1]) - nodes.X[k];
        // At its left node s = 0, so only c_0 of the piece appears.
        put(k, 0, 0, 0, 1);
        a[row][size] = nodes.Y[k];
        ++row;
        // At its right node s = h, so the row is the sum of c_p h^p = y_{k+1}.
        for (int p = 0; p < 4; ++p) put(k, p, p, h, 1);
        a[row][size] = nodes.Y[k + 1];
        ++row;
        if (k + 1 < pieces) {
            // s' of piece k at h, that is the sum of p c_p h^(p-1), minus c_1 of the next piece,
            // which is that piece's slope at its own start.
            for (int p = 1; p < 4; ++p) put(k, p, p - 1, h, p);
            a[row][4 * (k + 1) + 1] -= 1;
            ++row;
            // s'' of piece k at h, that is the sum of p(p-1) c_p h^(p-2), minus 2 c_2 of the next
            // piece.
            for (int p = 2; p < 4; ++p) put(k, p, p - 2, h, p * (p - 1));
            a[row][4 * (k + 1) + 2] -= 2;
            ++row;
        }
    }
    // Not-a-knot makes s''' = 6 c_3 equal across the second node and across the second-to-last
    // node, so the first two pieces share c_3 and so do the last two. The test calls this branch
    // only with at least four nodes.
    if (notAKnot) {
        a[row][3] = 1;
        a[row][7] = -1;
        ++row;
        a[row][4 * (pieces - 2) + 3] = 1;
        a[row][4 * (pieces - 1) + 3] = -1;
        ++row;
    } else {
        // Natural ends: s'' = 2 c_2 vanishes at the left end, and 2 c_2 + 6 c_3 h vanishes at the
        // right end of the last piece.
        a[row][2] = 1;
        ++row;
        const long double h = static_cast<long double>(nodes.X[pieces]) - nodes.X[pieces - 1];
        a[row][4 * (pieces - 1) + 2] = 2;
        a[row][4 * (pieces - 1) + 3] = 6 * h;
        ++row;
    }
    // Gauss-Jordan elimination clears column c from every other row, not just the rows below it.
    // The matrix therefore ends up diagonal, and each unknown is its right-hand side over its
    // pivot.
    for (int c = 0; c < size; ++c) {
        // Partial pivoting takes the largest magnitude in column c, searching from row c downward.
        int pivot = c;
        for (int r = c + 1; r < size; ++r) {
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        }
        std::swap(a[c], a[pivot]);
        for (int r = 0; r < size; ++r) {
            // The system is sparse, so rows that already hold a zero in column c are skipped.
            if (r == c || a[r][c] == 0) continue;
            const long double factor = a[r][c] / a[c][c];
            // Starting at c is enough, because the pivot row is already zero in every column to
            // the left of c.
            for (int k = c; k <= size; ++k) a[r][k] -= factor * a[c][k];
        }
    }
    std::vector<long double> coefficients(size);
    for (int c = 0; c < size; ++c) coefficients[c] = a[c][size] / a[c][c];
    return coefficients;
}

// Picks the piece whose left node is the last one at or below t, limited to the first and last
// pieces, so points outside the nodes extrapolate with the end cubics. With the test's nodes -2,
// -1.3, 0, the point t = -0.5 falls in piece 1. The value is then evaluated in Horner form.
long double DenseSplineAt(const TNodeSet& nodes, const std::vector<long double>& coefficients, long double t)
{
    int piece = 0;
    while (piece + 2 < nodes.Size() && t >= nodes.X[piece + 1]) ++piece;
    const long double s = t - nodes.X[piece];
    const long double* c = &coefficients[4 * piece];
    return c[0] + s * (c[1] + s * (c[2] + s * c[3]));
}

TEST(LabRunge, PolynomialErrorsMatchPublishedValues)
{
    struct Case {
        TFamily family;
        int count;
        double expected; // from exact rational arithmetic on the same 2001 samples
        double tolerance;
    };
    // The tolerances widen with the count, because the reference is exact and the interpolant's
    // own rounding grows along with the error.
    const Case cases[] = {
        {TFamily::Equidistant, 11, 1.9156430502192496, 1e-9},
        {TFamily::Equidistant, 21, 59.822308710727626, 1e-7},
        // Rounding in the data, amplified by the Lebesgue constant, shows from here on.
        {TFamily::Equidistant, 41, 104638.7174088212, 1},
    };
    // Each family and count goes through MaxError with the Lagrange method on [-1, 1].
    for (const Case& c : cases) {
        EXPECT_NEAR(MaxError(kRunge, {-1, 1}, c.family, c.count, TMethod::Lagrange), c.expected, c.tolerance)
            << c.count << " nodes";
    }
    // Chebyshev nodes converge geometrically, like (1/5 + sqrt(26)/5)^-n:
    // 2.4e-9 at n = 100, which only a stable evaluation reaches.
    const double chebyshev100 = MaxError(kRunge, {-1, 1}, TFamily::Chebyshev, 100, TMethod::Lagrange);
    // The two bounds bracket the predicted 2.4e-9, so both an evaluation that stalls and an
    // implausibly small error fail.
    EXPECT_LT(chebyshev100, 1e-8);
    EXPECT_GT(chebyshev100, 1e-10);
    // Lobatto nodes cluster at the ends as Chebyshev nodes do, so they get the same bound.
    EXPECT_LT(MaxError(kRunge, {-1, 1}, TFamily::Lobatto, 100, TMethod::Lagrange), 1e-8);
    // The splines converge on equidistant nodes, where the polynomial diverges.
    EXPECT_LT(MaxError(kRunge, {-1, 1}, TFamily::Equidistant, 21, TMethod::Spline), 4e-3);
    // The not-a-knot spline, with 41 equidistant nodes, gets a tighter bound than the natural one
    // with 21.
    EXPECT_LT(MaxError(kRunge, {-1, 1}, TFamily::Equidistant, 41, TMethod::NotAKnot), 3e-4);
}

TEST(LabInterpolants, BarycentricAgreesWithTheClassicForm)
{
    // A fixed seed keeps the 50 evaluation points per case the same on every run.
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> position(-2, 3);
    const TLabFunction f = Compiled("sin(3*x)+x^2/4");
    for (int n = 2; n <= 12; ++n) {
        for (TFamily family : {TFamily::Equidistant, TFamily::Chebyshev, TFamily::Lobatto, TFamily::Random}) {
            // Random nodes cluster, and clustered nodes are ill-conditioned in either form.
            if (family == TFamily::Random && n > 6) continue;
            // Seeding the node generator with n gives each count different Random nodes that still
            // repeat from run to run.
            const auto nodes = FamilyNodes(f, family, {-2, 3}, n, static_cast<std::uint64_t>(n));
            ASSERT_TRUE(nodes);
            const TInterpolant p(*nodes, TMethod::Lagrange);
            for (int k = 0; k < 50; ++k) {
                const double t = position(random);
                const long double expected = ClassicLagrange(*nodes, t);
                // The tolerance is relative for large values and about 1e-12 absolute near zero,
                // because of the 1 + |expected| factor.
                EXPECT_NEAR(p.At(t), static_cast<double>(expected), 1e-12 * (1 + std::fabs(static_cast<double>(expected))))
                    << FamilyName(family) << " n = " << n << " t = " << t;
            }
        }
    }
}

TEST(LabInterpolants, SplinesAgreeWithTheirFullSystems)
{
    const std::vector<TNode> given = {{-2, 1}, {-1.3, -0.5}, {0, 2}, {0.4, 2.2}, {1.9, -1}, {2.5, 0}, {4, 3}};
    // Prefixes of the seven given nodes; with three nodes the set ends at 0, so the grid also
    // tests long extrapolation to the right.
    for (int n : {3, 4, 5, 7}) {
        const TNodeSet nodes = Custom({given.begin(), given.begin() + n});
        for (bool notAKnot : {false, true}) {
            if (notAKnot && n < 4) continue; // the parabola, checked with the polynomials below
            const TInterpolant s(nodes, notAKnot ? TMethod::NotAKnot : TMethod::Spline);
            const std::vector<long double> coefficients = DenseSplineCoefficients(nodes, notAKnot);
            // The step 0.0625 is 2^-4, so adding it up keeps every t exact. The grid holds 113
            // points from -2.5 to 4.5, past both ends of every prefix.
            for (double t = -2.5; t <= 4.5; t += 0.0625) {
                EXPECT_NEAR(s.At(t), static_cast<double>(DenseSplineAt(nodes, coefficients, t)), 1e-12)
                    << (notAKnot ? "not-a-knot" : "natural") << " n = " << n << " t = " << t;
            }
        }
    }
}

// For each case, every polynomial below the case's degree must be reproduced to 1e-9. The
// polynomial of that degree must be reproduced only when exact is set; otherwise its error must
// exceed 1e-6. For example, three Lagrange nodes reproduce the quadratic but not the cubic, and
// the natural spline reproduces lines but not parabolas.
TEST(LabInterpolants, ReproduceThePolynomialsTheyShould)
{
    struct Case {
        TMethod method;
        int count;
        int degree;
        bool exact;
    };
    const Case cases[] = {
        {TMethod::Lagrange, 2, 1, true},  {TMethod::Lagrange, 3, 2, true},   {TMethod::Lagrange, 4, 3, true},
        {TMethod::Lagrange, 9, 3, true},  {TMethod::Lagrange, 3, 3, false},  {TMethod::NotAKnot, 2, 1, true},
        {TMethod::NotAKnot, 3, 2, true},  {TMethod::NotAKnot, 4, 3, true},   {TMethod::NotAKnot, 9, 3, true},
        {TMethod::NotAKnot, 3, 3, false}, {TMethod::Spline, 9, 1, true},     {TMethod::Spline, 9, 2, false},
        {TMethod::Spline, 2, 1, true},    {TMethod::Linear, 9, 1, true},     {TMethod::Linear, 9, 2, false},
    };
    // The array is indexed by degree, from the constant up to the cubic.
    const char* const polynomials[] = {"3", "2*x-1", "x^2-x+0.5", "x^3-2*x^2+x-4"};
    std::mt19937_64 random(11);
    for (const Case& c : cases) {
        for (int degree = 0; degree <= c.degree; ++degree) {
            const TLabFunction f = Compiled(polynomials[degree]);
            // Every case and degree draws a fresh seed from the generator seeded with 11, so the
            // random nodes differ between cases but repeat between runs.
            const auto nodes = FamilyNodes(f, TFamily::Random, {-1.5, 2}, c.count, random());
            ASSERT_TRUE(nodes);
            const double error = MeasureError(SampleFunction(f, {-1.5, 2}), TInterpolant(*nodes, c.method)).MaxError;
            if (degree < c.degree || c.exact) {
                EXPECT_LT(error, 1e-9) << MethodName(c.method) << " n = " << c.count << " degree " << degree;
            } else {
                EXPECT_GT(error, 1e-6) << MethodName(c.method) << " n = " << c.count << " degree " << degree;
            }
        }
    }
}

// memcmp compares the two results bit for bit, which is stricter than ==: it tells -0 from +0 and
// also matches NaNs. The node abscissae are added to the grid so the batch call evaluates exactly
// at them.
TEST(LabInterpolants, EveryValueMatchesOneByOneAndNodesAreHitExactly)
{
    const TNodeSet nodes = Custom({{0.5, 1}, {-1, 2}, {2, -3}, {0, 0.25}, {3.5, 1}});
    std::vector<double> t = SampleGrid({-1.5, 4}, 997);
    t.insert(t.end(), {-1, 0, 0.5, 2, 3.5});
    // Sorted, because the batch call is given its points in ascending order.
    std::sort(t.begin(), t.end());
    for (TMethod method : kAllMethods) {
        const TInterpolant s(nodes, method);
        std::vector<double> values(t.size());
        s.AtAscending(t, values);
        for (std::size_t k = 0; k < t.size(); ++k) {
            const double alone = s.At(t[k]);
            ASSERT_EQ(std::memcmp(&alone, &values[k], sizeof alone), 0) << MethodName(method) << " t = " << t[k];
        }
        // EXPECT_EQ, not NEAR: every method must return the given y exactly at each node.
        for (int j = 0; j < nodes.Size(); ++j) EXPECT_EQ(s.At(nodes.X[j]), nodes.Y[j]) << MethodName(method);
    }
}

TEST(LabInterpolants, ExtremeNodeSetsStayFinite)
{
    const std::vector<std::vector<TNode>> sets = {
        {{-1e308, 1}, {0, 2}, {1e308, 3}, {5e307, -1}},         // a span beyond the double range
        {{1e-300, 1}, {2e-300, 2}, {3e-300, 0}, {4e-300, 5}},   // a tiny one
        {{0, 0}, {1e-9, 1}, {2e-9, 0}, {1, 1}, {1 + 1e-9, 0}},  // clusters far apart
        {{-5e-324, 0}, {0, 1}, {5e-324, 2}, {1e-323, 1}},       // subnormal neighbours
    };
    for (const auto& given : sets) {
        // Custom sorts each set, so X[1] and X[2] are the second and third smallest abscissae.
        const TNodeSet nodes = Custom(given);
        for (TMethod method : kAllMethods) {
            const TInterpolant s(nodes, method);
            for (int j = 0; j < nodes.Size(); ++j) EXPECT_EQ(s.At(nodes.X[j]), nodes.Y[j]) << MethodName(method);
            // Halving each end before adding keeps the sum from overflowing when the nodes lie
            // near 1e308.
            const double middle = nodes.X[1] / 2 + nodes.X[2] / 2;
            EXPECT_FALSE(std::isnan(s.At(middle))) << MethodName(method) << " between " << nodes.X[1] << " and " << nodes.X[2];
        }
        const TInterpolant polynomial(nodes, TMethod::Lagrange);
        // The barycentric weights must stay finite and nonzero even when node differences overflow
        // or underflow.
        for (double w : polynomial.Weights()) {
            EXPECT_TRUE(std::isfinite(w));
            EXPECT_NE(w, 0);
        }
    }
}

TEST(LabNodes, FamiliesLieWhereTheirFormulasSay)
{
    // Centre 1.5 and radius 3.5 map cosines on [-1, 1] onto [-2, 5].
    const TDomain domain{-2, 5};
    for (int n : {2, 3, 10, 11, 100}) {
        const auto equidistant = FamilyAbscissae(TFamily::Equidistant, domain, n, 0);
        const auto chebyshev = FamilyAbscissae(TFamily::Chebyshev, domain, n, 0);
        const auto lobatto = FamilyAbscissae(TFamily::Lobatto, domain, n, 0);
        ASSERT_TRUE(equidistant && chebyshev && lobatto);
        EXPECT_EQ(equidistant->front(), -2);
        EXPECT_EQ(equidistant->back(), 5);
        EXPECT_EQ(lobatto->front(), -2);
        EXPECT_EQ(lobatto->back(), 5);
        for (int k = 0; k < n; ++k) {
            const double c = 1.5, r = 3.5;
            // Equidistant nodes have step 7/(n - 1); for n = 2 they are just the two ends.
            EXPECT_NEAR((*equidistant)[k], -2 + k * 7.0 / (n - 1), 1e-14);
            // Ascending order: the k-th zero of T_n counted from the right end.
            EXPECT_NEAR((*chebyshev)[n - 1 - k], c + r * std::cos((2 * k + 1) * std::numbers::pi / (2 * n)), 1e-14);
            // Lobatto nodes are the extrema cos(k pi / (n - 1)), which include both ends; for n =
            // 2 they are exactly -2 and 5.
            EXPECT_NEAR((*lobatto)[n - 1 - k], c + r * std::cos(k * std::numbers::pi / (n - 1)), 1e-14);
        }
        // Exactly symmetric about the centre of a symmetric domain, with the
        // middle node of an odd count on it.
        const auto symmetric = FamilyAbscissae(TFamily::Chebyshev, {-3, 3}, n, 0);
        // Symmetry is checked with exact equality, not within a tolerance.
        for (int k = 0; k < n; ++k) EXPECT_EQ((*symmetric)[k], -(*symmetric)[n - 1 - k]);
        if (n % 2 == 1) {
            EXPECT_EQ((*symmetric)[n / 2], 0);
        }
        // Chebyshev zeros never reach the ends; for n = 2 they lie at 1.5 ± 3.5 cos(pi/4).
        EXPECT_GT(chebyshev->front(), -2);
        EXPECT_LT(chebyshev->back(), 5);
    }
}

TEST(LabNodes, RandomNodesAreSortedDistinctAndRepeatable)
{
    // The same seed must give the same nodes, and a different seed different ones.
    const auto first = FamilyAbscissae(TFamily::Random, {0, 1}, 100, 42);
    const auto again = FamilyAbscissae(TFamily::Random, {0, 1}, 100, 42);
    const auto other = FamilyAbscissae(TFamily::Random, {0, 1}, 100, 43);
    ASSERT_TRUE(first && again && other);
    EXPECT_EQ(*first, *again);
    EXPECT_NE(*first, *other);
    for (std::size_t k = 1; k < first->size(); ++k) EXPECT_LT((*first)[k - 1], (*first)[k]);
    EXPECT_GE(first->front(), 0);
    EXPECT_LE(first->back(), 1);
    // A domain that holds fewer doubles than nodes ends in bounded time.
    const auto narrow = FamilyAbscissae(TFamily::Random, {1, std::nextafter(std::nextafter(1.0, 2.0), 2.0)}, 10, 1);
    EXPECT_FALSE(narrow);
}

TEST(LabNodes, CustomNodesAreSorted)
{
    // Sorting by x carries each y along with its x.
    const TNodeSet nodes = Custom({{3, 1}, {-1, 2}, {0.5, 3}});
    EXPECT_EQ(nodes.X, (std::vector<double>{-1, 0.5, 3}));
    EXPECT_EQ(nodes.Y, (std::vector<double>{2, 3, 1}));
    EXPECT_EQ(nodes.Family, TFamily::Custom);
}

TEST(LabErrors, EveryFailureIsAMessage)
{
    struct Case {
        std::string formula;
        TDomain domain;
        TFamily family;
        int count;
        TLabField field;
        std::string text;
    };
    // The overflow message is used by two cases, so it is kept once as a string.
    const std::string overflow = LabMsg::Overflow;
    // Formula cases fail in Compile. The others compile but fail in FamilyNodes: an equal or
    // reversed domain, a width that overflows, an infinite end, counts 1 and 101, a node where f
    // is undefined (named with its x and the engine's reason), or a domain too narrow for five
    // distinct equidistant nodes.
    const Case cases[] = {
        // One form of each engine text, with diacritics.
        {"x+", {-1, 1}, TFamily::Equidistant, 5, TLabField::Formula, "Chybný výraz"},
        {"2x", {-1, 1}, TFamily::Equidistant, 5, TLabField::Formula, "Chybný výraz"},
        {"x + 1", {-1, 1}, TFamily::Equidistant, 5, TLabField::Formula, "Chybný výraz"},
        {"", {-1, 1}, TFamily::Equidistant, 5, TLabField::Formula, "Chybný výraz"},
        {"1..2*x", {-1, 1}, TFamily::Equidistant, 5, TLabField::Formula, "Chybné číslo"},
        {"s", {-1, 1}, TFamily::Equidistant, 5, TLabField::Formula, LabMsg::OnlyX},
        {"x" + std::string(300, '+') , {-1, 1}, TFamily::Equidistant, 5, TLabField::Formula, "Chybný výraz"},
        {"x" + [] { std::string t; for (int k = 0; k < 130; ++k) t += "+x"; return t; }(), {-1, 1},
         TFamily::Equidistant, 5, TLabField::Formula, Msg::TooLong},
        {"1" + std::string(400, '0') + "*x", {-1, 1}, TFamily::Equidistant, 5, TLabField::Formula, overflow},
        {"x", {1, 1}, TFamily::Equidistant, 5, TLabField::Domain, LabMsg::EmptyDomain},
        {"x", {2, 1}, TFamily::Chebyshev, 5, TLabField::Domain, LabMsg::EmptyDomain},
        {"x", {-1e308, 1e308}, TFamily::Equidistant, 5, TLabField::Domain, LabMsg::DomainTooWide},
        {"x", {0, INFINITY}, TFamily::Equidistant, 5, TLabField::Domain, LabMsg::InfiniteDomain},
        {"x", {-1, 1}, TFamily::Equidistant, 1, TLabField::Count, LabMsg::CountRange},
        {"x", {-1, 1}, TFamily::Lobatto, 101, TLabField::Count, LabMsg::CountRange},
        {"sqrt(x)", {-1, 1}, TFamily::Equidistant, 5, TLabField::Formula,
         std::string(LabMsg::UndefinedNode) + " x = -1: " + Msg::NegativeRoot},
        {"1/x", {-1, 1}, TFamily::Equidistant, 5, TLabField::Formula,
         std::string(LabMsg::UndefinedNode) + " x = 0: " + Msg::DivisionByZero},
        {"exp(x)", {0, 1000}, TFamily::Equidistant, 2, TLabField::Formula,
         std::string(LabMsg::UndefinedNode) + " x = 1000: " + overflow},
        {"x", {1, std::nextafter(1.0, 2.0)}, TFamily::Equidistant, 5, TLabField::Nodes,
         std::string(LabMsg::SameX) + " (x = 1)"},
    };
    // The message comes from whichever step fails first, either compilation or node generation.
    for (const Case& c : cases) {
        const auto f = TLabFunction::Compile(c.formula);
        TLabMessage message;
        if (!f) {
            message = f.Message();
        } else {
            const auto nodes = FamilyNodes(*f, c.family, c.domain, c.count, 1);
            ASSERT_FALSE(nodes) << c.formula;
            message = nodes.Message();
        }
        EXPECT_EQ(message.Text, c.text) << c.formula;
        EXPECT_EQ(message.Field, c.field) << c.formula;
    }

    // A repeated x is reported with its value.
    const auto same = CustomNodes({{0.5, 1}, {1, 2}, {0.5, 3}});
    ASSERT_FALSE(same);
    EXPECT_EQ(same.Message().Text, std::string(LabMsg::SameX) + " (x = 0.5)");
    EXPECT_EQ(CustomNodes({{0, 1}}).Message().Text, LabMsg::TooFewNodes);
    // 101 nodes are rejected for their number alone.
    EXPECT_EQ(CustomNodes(std::vector<TNode>(101)).Message().Text, LabMsg::TooManyNodes);
    // A NaN coordinate is rejected as not finite.
    EXPECT_EQ(CustomNodes({{0, 1}, {NAN, 2}}).Message().Text, LabMsg::NodeNotFinite);
}

TEST(LabErrors, AFormulaMessageSaysWhereWhenTheEngineCanTell)
{
    const std::string bad = LabMsg::BadFormula, onlyX = LabMsg::OnlyX;
    // Each case gives the expected position in the formula text: in "sin x" the space at index 3,
    // and in "x*2,5,1" the number starting at index 2.
    const std::tuple<const char*, int, std::string> cases[] = {
        {"x+*2", 1, bad}, {"sin x", 3, bad}, {"xy", 0, bad}, {"sinx", 0, bad}, {"2*a", 2, bad}, {"(x", 0, bad},
        {"sin(x", 3, bad}, {"x)", 1, bad}, {")(", 0, bad}, {"1..2", 0, LabMsg::BadNumber},
        {"2*1.2.3", 2, LabMsg::BadNumber}, {"x*2,5,1", 2, LabMsg::BadNumber}, {"", 0, bad},
        // What the engine compiles but cannot run: an operand without its operation.
        {"2x", 1, bad}, {"25x", 2, bad}, {"x+", 1, bad}, {"()", 1, bad}, {"+", 0, bad}, {"x(2)", 1, bad},
        {"pi2", 2, bad}, {"sin(x)x", 6, bad}, {"(x)(x)", 3, bad},
        // In the lab x is the one variable; the engine would read the others as 0.
        {"s", 0, onlyX}, {"sin(x)+t", 7, onlyX}, {"Y*x", 0, onlyX}, {"2x+k", 1, bad}, {"x*z+", 2, onlyX},
    };
    // Each formula must fail, with both the message position and the text checked.
    for (const auto& [formula, position, text] : cases) {
        const auto f = TLabFunction::Compile(formula);
        ASSERT_FALSE(f) << formula;
        EXPECT_EQ(f.Message().Position, position) << formula << ": " << f.Message().Text;
        EXPECT_EQ(f.Message().Text, text) << formula;
    }
    // What the lab takes: signs at the start of a group, pi, names of functions.
    for (const char* formula : {"-x", "+x", "2*(-x)", "-(x)", "pi*x", "sin(x)^2", "fa(3)*x", "-sqrt(abs(x))",
                                "2,5*x", "X*PI", "exp(-x^2)", "(x)"})
        EXPECT_TRUE(TLabFunction::Compile(formula)) << formula;
}

// The classic Runge example taken into the lab: nine nodes on [-1, 1], f on
// [-1.3, 1.3]. The error over D(f) is extrapolation's; between the outer
// nodes it is the interpolation error the same nodes give on [-1, 1].
TEST(LabSpan, ExtrapolationIsToldApartFromInterpolation)
{
    // Nine nodes from -1 to 1 with step 0.25, with their values computed in double, like the
    // samples.
    const TLabFunction f = Compiled("1/(1+25*x^2)");
    std::vector<TNode> given;
    for (int k = 0; k < 9; ++k) given.push_back({-1 + k * 0.25, 1 / (1 + 25 * (-1 + k * 0.25) * (-1 + k * 0.25))});
    const TNodeSet nodes = Custom(given);
    const TSampledFunction wide = SampleFunction(f, {-1.3, 1.3});
    const TSampledFunction onSpan = SampleFunction(f, {-1, 1});
    const TErrorCurve error = MeasureError(wide, TInterpolant(nodes, TMethod::Lagrange));
    EXPECT_TRUE(Extrapolates(nodes, wide.Domain));
    EXPECT_FALSE(Extrapolates(nodes, onSpan.Domain));
    // The maximum over [-1.3, 1.3] is about 95.6 and comes from outside the nodes.
    EXPECT_NEAR(error.MaxError, 95.6, 0.05);
    const double within = MaxErrorWithin(wide, error, NodeSpan(nodes));
    const double reference = MeasureError(onSpan, TInterpolant(nodes, TMethod::Lagrange)).MaxError;
    // Restricted to the node span, the error falls to the interpolation error of about 1.045.
    EXPECT_NEAR(within, 1.045, 0.005);
    // The wide grid spaces its samples 2.6/2000 apart, against 2/2000 on [-1, 1], so it can miss
    // the peak slightly but by no more than 0.1 percent.
    EXPECT_LE(within, reference) << "the wide grid samples the span more coarsely";
    EXPECT_GT(within, reference * 0.999);

    // Fifteen nodes of each family, generated for [-1, 1].
    const auto family = [&f](TFamily which) { return *FamilyNodes(f, which, {-1, 1}, 15, 1); };
    // Chebyshev nodes sit strictly inside [-1, 1] yet do not count as extrapolating, while Random
    // nodes, also inside, do.
    EXPECT_FALSE(Extrapolates(family(TFamily::Chebyshev), {-1, 1})) << "the family made for the domain";
    EXPECT_FALSE(Extrapolates(family(TFamily::Equidistant), {-1, 1}));
    EXPECT_FALSE(Extrapolates(family(TFamily::Lobatto), {-1, 1}));
    EXPECT_TRUE(Extrapolates(family(TFamily::Random), {-1, 1}));

    EXPECT_EQ(NodesOutside(nodes, {-1, 1}), 0);
    // For [-0.5, 0.5], the nodes ±1 and ±0.75 fall outside, which makes 4; the nodes ±0.5 on the
    // ends count as inside.
    EXPECT_EQ(NodesOutside(nodes, {-0.5, 0.5}), 4);
    EXPECT_EQ(NodesOutside(nodes, {5, 7}), 9);
}

TEST(LabMeasure, UndefinedSamplesAreLeftOutAndCounted)
{
    const TLabFunction f = Compiled("sqrt(x)");
    // Of the 2001 samples on [-1, 1], indices 0 to 999 are negative, and index 1000 is exactly 0.
    const TSampledFunction sampled = SampleFunction(f, {-1, 1});
    EXPECT_EQ(sampled.Undefined, 1000); // every sample left of 0
    const TErrorCurve curve = MeasureError(sampled, TInterpolant(Custom({{0, 0}, {1, 1}}), TMethod::Linear));
    EXPECT_EQ(curve.Undefined, 1000);
    EXPECT_TRUE(std::isnan(curve.Error[0]));
    // sqrt(t) - t has derivative 1/(2 sqrt t) - 1, which is zero at t = 1/4, where the value is
    // 0.5 - 0.25.
    EXPECT_NEAR(curve.MaxError, 0.25, 1e-6); // sqrt(t) - t is largest at t = 1/4
    EXPECT_NEAR(curve.MaxAt, 0.25, 1e-3);

    // Nowhere defined: no maximum rather than a made-up one.
    const TSampledFunction nowhere = SampleFunction(Compiled("sqrt(x)"), {-2, -1});
    // With every sample undefined, the maximum is NaN.
    EXPECT_TRUE(std::isnan(MeasureError(nowhere, TInterpolant(Custom({{-2, 0}, {-1, 1}}), TMethod::Linear)).MaxError));
    // An interpolant driven past the double range counts as infinitely wrong.
    const TErrorCurve wild = MeasureError(SampleFunction(Compiled("x"), {-1, 3}),
                                          TInterpolant(Custom({{-1, -1e308}, {0, 1e308}, {1, -1e308}}), TMethod::Lagrange));
    // A Lagrange interpolant through ±1e308 overflows between the nodes, and the measured maximum
    // becomes infinity.
    EXPECT_EQ(wild.MaxError, INFINITY);
}

TEST(LabMeasure, SampleGridHasExactEnds)
{
    // The default grid has 2001 points. Its ends must equal the given doubles exactly, even though
    // -0.1 and 0.7 have no exact binary form.
    const std::vector<double> t = SampleGrid({-0.1, 0.7});
    ASSERT_EQ(t.size(), 2001u);
    EXPECT_EQ(t.front(), -0.1);
    EXPECT_EQ(t.back(), 0.7);
    for (std::size_t k = 1; k < t.size(); ++k) EXPECT_LT(t[k - 1], t[k]);
}

TEST(LabMeasure, ConvergenceTableRowsAndFailingFamilies)
{
    const TLabFunction f = Compiled("ln(x)");
    const TSampledFunction sampled = SampleFunction(f, {0, 1});
    const TFamily families[] = {TFamily::Equidistant, TFamily::Chebyshev};
    const TMethod methods[] = {TMethod::Lagrange, TMethod::Spline};
    // Counts 2 to 6 give 5 × 2 families × 2 methods rows. The method varies fastest, then the
    // family, then the count.
    const auto rows = ConvergenceTable(f, sampled, families, methods, 6, 1);
    ASSERT_EQ(rows.size(), 5u * 2 * 2);
    EXPECT_EQ(rows[0].Count, 2);
    EXPECT_EQ(rows[0].Family, TFamily::Equidistant);
    EXPECT_EQ(rows[1].Method, TMethod::Spline);
    EXPECT_EQ(rows[2].Family, TFamily::Chebyshev);
    EXPECT_EQ(rows.back().Count, 6);
    for (const TConvergenceRow& row : rows) {
        // Equidistant nodes include x = 0, where ln fails; Chebyshev nodes avoid both ends.
        if (row.Family == TFamily::Equidistant) {
            // ln(0) at the left end.
            EXPECT_TRUE(std::isnan(row.MaxError));
            EXPECT_NE(row.Problem.find(Msg::BadLogarithm), std::string::npos);
        } else {
            EXPECT_TRUE(std::isfinite(row.MaxError));
            EXPECT_TRUE(row.Problem.empty());
        }
    }
}

// With f' at the ends the clamped spline reproduces every cubic exactly, on
// any nodes; the natural spline, whose end moments are 0, does not.
TEST(LabClampedSpline, ReproducesCubicsAndConvergesAtFourthOrder)
{
    // A cubic must be reproduced even with two or three nodes, since the end slopes supply the
    // missing conditions.
    const char* cubic = "2*x^3-x^2+3*x-1";
    for (TFamily family : {TFamily::Equidistant, TFamily::Chebyshev, TFamily::Lobatto}) {
        for (int n : {2, 3, 7}) {
            EXPECT_LT(MaxError(cubic, {-1.5, 2}, family, n, TMethod::Clamped), 1e-12)
                << FamilyName(family) << " n = " << n;
        }
    }
    EXPECT_GT(MaxError(cubic, {-1.5, 2}, TFamily::Equidistant, 7, TMethod::Spline), 1e-2);
    // Halving h divides the error by about 16.
    const double coarse = MaxError("sin(3*x)", {0, 3}, TFamily::Equidistant, 11, TMethod::Clamped);
    const double fine = MaxError("sin(3*x)", {0, 3}, TFamily::Equidistant, 21, TMethod::Clamped);
    EXPECT_GT(coarse / fine, 13);
    EXPECT_LT(coarse / fine, 22);
}

TEST(LabClampedSpline, NoEndSlopeIsAMessage)
{
    const TLabFunction f = Compiled("sqrt(x)");
    const TSampledFunction sampled = SampleFunction(f, {0, 1});
    const auto nodes = FamilyNodes(f, TFamily::Equidistant, {0, 1}, 5, 1);
    ASSERT_TRUE(nodes);
    // Equidistant nodes start at 0, where sqrt has no derivative, so building the clamped spline
    // must fail with the message below.
    const auto s = MakeInterpolant(f, *nodes, TMethod::Clamped);
    ASSERT_FALSE(s);
    EXPECT_EQ(s.Message().Text, "Úplný splajn: f nemá v krajním uzlu x = 0 derivaci (sqrt nemá v nule derivaci)");
    const TFamily families[] = {TFamily::Chebyshev, TFamily::Lobatto};
    const TMethod methods[] = {TMethod::Spline, TMethod::Clamped};
    // Counts 2 to 4. The natural spline needs only values, so only clamped splines on Lobatto
    // nodes, which include 0, fail.
    for (const TConvergenceRow& row : ConvergenceTable(f, sampled, families, methods, 4, 1)) {
        // Chebyshev nodes stay inside the domain, away from the root's kink.
        const bool missing = row.Method == TMethod::Clamped && row.Family == TFamily::Lobatto;
        EXPECT_EQ(row.Problem.empty(), !missing) << row.Count << " " << FamilyName(row.Family);
        EXPECT_EQ(std::isnan(row.MaxError), missing);
    }
}

// A block of rows as spreadsheets copy them: tabs or semicolons between the
// cells, decimal comma or point, CR LF or LF, a header line, blank lines and
// empty trailing cells; the texts as typed. Each failure names its line.
TEST(LabNodeBlock, RowsAsSpreadsheetsCopyThem)
{
    struct TCase {
        const char* Name;
        std::string Text;
        std::vector<std::pair<std::string, std::string>> Nodes; // as typed
        std::string Message;
    };
    std::string hundredOne;
    // One row more than the node limit, each with x = k and y = 0.
    for (int k = 0; k <= kLabMaxNodes; ++k) hundredOne += std::to_string(k) + "\t0\n";
    // A header is skipped only as the first line; words in any later line are an error. Spaces
    // around cells and empty trailing cells are dropped.
    const TCase cases[] = {
        {"tabs, decimal commas", "0,5\t1,2\n1,5\t2,7", {{"0,5", "1,2"}, {"1,5", "2,7"}}, ""},
        {"semicolons, CR LF", "0.5;1.2\r\n1.5;2.7\r\n", {{"0.5", "1.2"}, {"1.5", "2.7"}}, ""},
        {"a header", "x;f(x)\n0;1\n1;-2e-3", {{"0", "1"}, {"1", "-2e-3"}}, ""},
        {"blank lines and an empty last column", "\n0\t1\t\n\n 2 \t 3\t\t\n", {{"0", "1"}, {"2", "3"}}, ""},
        {"a cell that is no number", "0;1\n1;a", {}, "Řádek 2 vloženého bloku: x a y musí být čísla"},
        {"words after the first line", "0;1\nx;y", {}, "Řádek 2 vloženého bloku: x a y musí být čísla"},
        {"three cells", "0;1;2", {}, "Řádek 1 vloženého bloku nemá dvě buňky, x a y, oddělené tabulátorem nebo středníkem"},
        {"one cell", "0;1\n\n5\n", {}, "Řádek 3 vloženého bloku nemá dvě buňky, x a y, oddělené tabulátorem nebo středníkem"},
        {"a header alone", "x\ty\n", {}, LabMsg::BlockEmpty},
        {"more rows than nodes", hundredOne, {}, LabMsg::TooManyNodes},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each parsed node keeps its x and y as typed, next to their numeric values.
        const auto nodes = ParseNodeBlock(c.Text);
        if (!c.Message.empty()) {
            ASSERT_FALSE(nodes);
            EXPECT_EQ(nodes.Message().Text, c.Message);
            EXPECT_EQ(nodes.Message().Field, TLabField::Nodes);
            continue;
        }
        ASSERT_TRUE(nodes) << nodes.Message().Text;
        std::vector<std::pair<std::string, std::string>> typed;
        for (const TNode& node : *nodes) {
            typed.push_back({node.XText, node.YText});
            // The value must equal exactly what strtod reads from the typed text once its comma
            // becomes a point.
            EXPECT_EQ(node.X, std::strtod(WithPoint(node.XText).c_str(), nullptr));
            EXPECT_EQ(node.Y, std::strtod(WithPoint(node.YText).c_str(), nullptr));
        }
        EXPECT_EQ(typed, c.Nodes);
    }
    // A single number is not a block, even with a trailing tab; two values separated by a
    // semicolon, a tab or a line break are.
    for (const auto& [text, block] : std::vector<std::pair<std::string, bool>>{
             {"0,5", false}, {" 2.5\t", false}, {"1;2", true}, {"1\t2", true}, {"1\n2", true}})
        EXPECT_EQ(IsNodeBlock(text), block) << text;
}

} // namespace
