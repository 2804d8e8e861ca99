// The worked solution against hand-checked exercises and independent exact
// computations, and its writers read back by the programs they are for.
#include "kit/NumberText.h"
#include "lab/Measure.h"
#include "lab/Solution.h"
#include "lab/SolutionWriters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <fstream>
#include <cstdlib>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace {

// Custom nodes as typed: "x,y;x,y;...".
TNodeSet Typed(const std::vector<std::pair<std::string, std::string>>& texts)
{
    // Each value comes from strtod on the very text stored beside it, so value and text agree. The
    // solution accepts a text as exact only when it matches its node's double; the stale-text case
    // in ExactDecimalTexts shows the refusal.
    std::vector<TNode> nodes;
    for (const auto& [x, y] : texts) nodes.push_back({std::strtod(x.c_str(), nullptr), std::strtod(y.c_str(), nullptr), x, y});
    // A set that CustomNodes refuses fails the calling test through EXPECT_TRUE, with its message
    // attached.
    auto set = CustomNodes(nodes);
    EXPECT_TRUE(set) << set.Message().Text;
    return *set;
}

// This order is also the order of the values at x*. ValuesAtAPoint reads At->Values row by row in
// exactly this order, and index 3 is the Linear method's value.
const TMethod kWorked[] = {TMethod::Lagrange, TMethod::Spline, TMethod::NotAKnot, TMethod::Linear};
// The natural and the clamped spline together. The clamped one needs end slopes, which
// SolveClamped takes from f and TypedSlopes tests take from typed text.
const TMethod kWithClamped[] = {TMethod::Spline, TMethod::Clamped};

// The four methods of kWorked. f and x* are optional and only the tests of values at a point pass
// them.
TSolution Solve(const TNodeSet& nodes, const TLabFunction* f = nullptr, std::optional<TSolutionPoint> at = std::nullopt)
{
    return SolveWorked(nodes, kWorked, f, at);
}

// get_str gives GMP's canonical form: "n" for an integer and "p/q" in lowest terms with the sign
// on the numerator. So the expected strings below are written as "-3/2", never "3/-2" or "-6/4".
std::vector<std::string> Texts(const std::vector<TSolutionNumber>& numbers)
{
    std::vector<std::string> texts;
    for (const TSolutionNumber& number : numbers) texts.push_back(number.Value.get_str());
    return texts;
}

// Returns the first spline solved with that method. Asking for one that was not solved throws, and
// gtest reports that as a failure of the test that asked.
const TSplineSolution& SplineOf(const TSolution& solution, TMethod method)
{
    for (const TSplineSolution& spline : solution.Splines) {
        if (spline.Method == method) return spline;
    }
    throw std::runtime_error("no such spline");
}

using TStrings = std::vector<std::string>;

// A typed number, comma or point.
std::optional<double> CompleteNumberOf(const std::string& text) { return CompleteNumber(text); }

// Nodes (0,1), (1,3), (2,2). The denominators are the products over j of (x_i - x_j), e.g.
// (0-1)(0-2) = 2. The divided differences go column by column: (3-1)/1 = 2, (2-3)/1 = -1, then
// (-1-2)/(2-0) = -3/2. Newton takes the top diagonal, and 1 + 2x - 3/2 x(x-1) = 1 + 7/2 x - 3/2
// x^2.
TEST(Solution, HandExerciseThroughThreeNodes)
{
    const TSolution s = Solve(Typed({{"0", "1"}, {"1", "3"}, {"2", "2"}}));
    ASSERT_TRUE(s.Exact);
    const TLagrangeSolution& p = *s.Lagrange;
    EXPECT_EQ(Texts(p.Denominators), (TStrings{"2", "-1", "2"}));
    ASSERT_EQ(p.DividedDifferences.size(), 3u);
    EXPECT_EQ(Texts(p.DividedDifferences[0]), (TStrings{"1", "3", "2"}));
    EXPECT_EQ(Texts(p.DividedDifferences[1]), (TStrings{"2", "-1"}));
    EXPECT_EQ(Texts(p.DividedDifferences[2]), (TStrings{"-3/2"}));
    EXPECT_EQ(Texts(p.Newton), (TStrings{"1", "2", "-3/2"}));
    EXPECT_EQ(Texts(p.Power), (TStrings{"1", "7/2", "-3/2"}));

    // With h = 1 the inner row is h_0, 2(h_0 + h_1), h_1 = 1, 4, 1. Its right side is 6((2-3)/1 -
    // (3-1)/1) = -18, so M_1 = -18/4 = -9/2, while the natural ends keep M_0 = M_2 = 0.
    const TSplineSolution& natural = SplineOf(s, TMethod::Spline);
    EXPECT_EQ(Texts(natural.Moments), (TStrings{"0", "-9/2", "0"}));
    EXPECT_EQ(Texts(natural.Rhs), (TStrings{"0", "-18", "0"}));
    EXPECT_EQ(Texts(natural.Matrix[1]), (TStrings{"1", "4", "1"}));
    // Piece 0 is written about x_0. A = y_0 = 1 and C = M_0/2 = 0. D = (M_1 - M_0)/(6h) = -3/4. B
    // = (y_1 - y_0)/h - h(2M_0 + M_1)/6 = 2 + 3/4 = 11/4.
    const TSolutionPiece& first = natural.Pieces[0];
    EXPECT_EQ(Texts({first.A, first.B, first.C, first.D}), (TStrings{"1", "11/4", "0", "-3/4"}));
    // Piece 1 follows the same rules about x_1 = 1: A = 3, C = M_1/2 = -9/4, D = (0 + 9/2)/6 =
    // 3/4, and B = -1 - (2(-9/2) + 0)/6 = 1/2.
    const TSolutionPiece& second = natural.Pieces[1];
    EXPECT_EQ(Texts({second.From, second.To, second.A, second.B, second.C, second.D}),
              (TStrings{"1", "2", "3", "1/2", "-9/4", "3/4"}));

    // Not-a-knot through three nodes is the parabola itself.
    const TSplineSolution& parabola = SplineOf(s, TMethod::NotAKnot);
    // The parabola's second derivative is 2(-3/2) = -3 everywhere. So every moment is -3, and the
    // first piece is the power form itself with a cubic term of 0.
    EXPECT_EQ(Texts(parabola.Moments), (TStrings{"-3", "-3", "-3"}));
    EXPECT_EQ(Texts({parabola.Pieces[0].A, parabola.Pieces[0].B, parabola.Pieces[0].C, parabola.Pieces[0].D}),
              (TStrings{"1", "7/2", "-3/2", "0"}));

    // The second segment of the broken line starts at (1, 3) with slope (2 - 3)/(2 - 1) = -1.
    EXPECT_EQ(Texts({s.Linear->at(1).A, s.Linear->at(1).B}), (TStrings{"3", "-1"}));
}

// f is the identity, so each error at x* = 1/2 is 1/2 minus the interpolant's value, e.g. 1/2 -
// 19/8 = -15/8.
TEST(Solution, ValuesAtAPoint)
{
    const auto f = TLabFunction::Compile("x");
    // The text "0.5" matches the double 0.5, so x* itself counts as exact.
    const TSolution s = Solve(Typed({{"0", "1"}, {"1", "3"}, {"2", "2"}}), &*f, TSolutionPoint{0.5, "0.5"});
    ASSERT_TRUE(s.At);
    EXPECT_TRUE(s.At->X.Exact);
    ASSERT_TRUE(s.At->F);
    EXPECT_FALSE(s.At->F->Exact); // the engine's double, whatever f is
    struct TRow {
        TMethod Method;
        const char* Value;
        const char* Error;
    };
    // p(1/2) = 1 + 7/4 - 3/8; S_0(1/2) = 1 + 11/8 - 3/32; errors are f - s.
    const TRow rows[] = {{TMethod::Lagrange, "19/8", "-15/8"}, {TMethod::Spline, "73/32", "-57/32"},
                         {TMethod::NotAKnot, "19/8", "-15/8"}, {TMethod::Linear, "2", "-3/2"}};
    // There is one value per method of kWorked, in that order.
    ASSERT_EQ(s.At->Values.size(), std::size(rows));
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        const TSolutionValue& value = s.At->Values[k];
        EXPECT_EQ(value.Method, rows[k].Method);
        EXPECT_EQ(value.Value.Value.get_str(), rows[k].Value) << MethodName(value.Method);
        // An exact piece at an exact x* gives a fraction. Each error mixes in the double f(x*), so
        // it is marked a decimal even though that double here is exactly 1/2.
        EXPECT_TRUE(value.Value.Exact);
        ASSERT_TRUE(value.Error);
        EXPECT_EQ(value.Error->Value.get_str(), rows[k].Error) << MethodName(value.Method);
        EXPECT_FALSE(value.Error->Exact);
    }
    // Beyond the nodes the end pieces go on; a point typed otherwise is not exact.
    const TSolution beyond = Solve(Typed({{"0", "1"}, {"1", "3"}, {"2", "2"}}), nullptr, TSolutionPoint{3, ""});
    // At x = 3 the last linear piece gives 3 - 1(3 - 1) = 1. With an empty text the point is not
    // exact, so neither is the value. Without any f there is no F.
    EXPECT_EQ(beyond.At->Values[3].Value.Value.get_str(), "1");
    EXPECT_FALSE(beyond.At->Values[3].Value.Exact);
    EXPECT_FALSE(beyond.At->F);

    const auto log = TLabFunction::Compile("ln(x)");
    // ln has no value at -1. F is absent, FProblem holds the reason, and no error is formed for
    // any method.
    const TSolution undefined = Solve(Typed({{"0", "1"}, {"1", "3"}}), &*log, TSolutionPoint{-1, "-1"});
    EXPECT_FALSE(undefined.At->F);
    EXPECT_FALSE(undefined.At->FProblem.empty());
    EXPECT_FALSE(undefined.At->Values[0].Error);
    // Where f has no value, the table says why and keeps the error's column;
    // where there is no f at all (a table of values), it has none to speak of.
    EXPECT_NE(SolutionMarkdown(undefined).find("f zde nemá hodnotu: "), std::string::npos);
    EXPECT_NE(SolutionMarkdown(undefined).find("f(x^{*}) - s(x^{*})"), std::string::npos);
    // "beyond" had no f at all, so its table drops both the reason and the error heading.
    const std::string table = SolutionMarkdown(beyond);
    EXPECT_EQ(table.find("f zde nemá hodnotu"), std::string::npos) << table;
    EXPECT_EQ(table.find("f(x^{*}) - s(x^{*})"), std::string::npos) << table;
    // The row ends right after the value cell, so the table has only two columns. Both the natural
    // spline and the broken line give 1 at x = 3; for the spline, 3 + 1/2·2 - 9/4·4 + 3/4·8 = 1.
    EXPECT_NE(table.find("| $\\text{lomená čára}$ | ${1}$ |\n"), std::string::npos) << table;
}

// The node texts are tenths, read as 1/10, 3/10 and 7/10.
TEST(Solution, DecimalNodesAreExactRationals)
{
    // 0.1 and 0.3 have no exact double; their differences and quotients do
    // come out as the fractions a hand computation gives.
    const TSolution s = Solve(Typed({{"0.1", "0.2"}, {"0.3", "0.5"}, {"0.7", "-0.1"}}));
    ASSERT_TRUE(s.Exact);
    EXPECT_EQ(Texts(s.X), (TStrings{"1/10", "3/10", "7/10"}));
    // Denominators: (1/10 - 3/10)(1/10 - 7/10) = 3/25, (3/10 - 1/10)(3/10 - 7/10) = -2/25, and
    // (7/10 - 1/10)(7/10 - 3/10) = 6/25.
    EXPECT_EQ(Texts(s.Lagrange->Denominators), (TStrings{"3/25", "-2/25", "6/25"}));
    // Newton: (1/2 - 1/5)/(1/5) = 3/2, then (-1/10 - 1/2)/(2/5) = -3/2, then (-3/2 - 3/2)/(3/5) =
    // -5. Expanding gives the constant 1/5 - 3/20 - 15/100 = -1/10 and the linear term 3/2 + 2 =
    // 7/2.
    EXPECT_EQ(Texts(s.Lagrange->Newton), (TStrings{"1/5", "3/2", "-5"}));
    // p(x) = 1/5 + 3/2 (x - 1/10) - 5 (x - 1/10)(x - 3/10)
    EXPECT_EQ(Texts(s.Lagrange->Power), (TStrings{"-1/10", "7/2", "-5"}));
}

TEST(Solution, ExactnessIsDecidedPerCoordinate)
{
    // x typed, y computed from f: what depends on x alone stays exact.
    TNodeSet nodes = Typed({{"0", "1"}, {"0.5", "3"}, {"2", "2"}});
    // With empty texts the y count as computed even where the value is an integer. Y[2] = 2 is
    // still not exact, so exactness comes from a matching text, never from the value alone.
    nodes.YText.assign(3, "");
    nodes.Y = {1.0 / 3, 0.1, 2};
    const TSolution s = Solve(nodes);
    EXPECT_FALSE(s.Exact);
    EXPECT_TRUE(s.X[1].Exact);
    EXPECT_FALSE(s.Y[1].Exact);
    EXPECT_TRUE(s.Y[2].Exact == false);
    // Basis denominators and the spline matrix use only x, so they stay exact. Newton
    // coefficients, right sides and each piece's A use y, so they do not.
    EXPECT_TRUE(s.Lagrange->Denominators[0].Exact);
    EXPECT_FALSE(s.Lagrange->Newton[1].Exact);
    const TSplineSolution& spline = SplineOf(s, TMethod::Spline);
    EXPECT_TRUE(spline.Matrix[1][1].Exact);
    EXPECT_FALSE(spline.Rhs[1].Exact);
    // Piece bounds are nodes, so they inherit x's exactness.
    EXPECT_TRUE(spline.Pieces[0].From.Exact);
    EXPECT_FALSE(spline.Pieces[0].A.Exact);

    // A typed text that no longer is the node's value (moved since) is ignored.
    TNodeSet moved = Typed({{"0", "1"}, {"1", "3"}});
    // The text "1" stays while the value becomes 1.25, so the text no longer matches and is
    // dropped. The number still carries the double's exact value, 5/4, and is only marked as not
    // exact.
    moved.X[1] = 1.25;
    const TSolution m = Solve(moved);
    EXPECT_FALSE(m.X[1].Exact);
    EXPECT_EQ(m.X[1].Value.get_str(), "5/4");
}

// Each case pairs a text with the double it claims to be. ExactDecimal returns the rational only
// when the text is a plain decimal that agrees with that double.
TEST(Solution, ExactDecimalTexts)
{
    struct TCase {
        const char* Text;
        double Value;
        const char* Rational; // nullptr: not exact
    };
    const TCase cases[] = {
        {"0.1", 0.1, "1/10"},
        {"-2,5", -2.5, "-5/2"},
        {" 3e-2 ", 0.03, "3/100"},
        {"+1.", 1, "1"},
        {".5", 0.5, "1/2"},
        {"-0", 0, "0"},
        {"12E3", 12000, "12000"},
        {"000.000", 0, "0"},
        {"0.1", 0.2, nullptr},                          // a stale text
        {"", 0, nullptr},
        {"abc", 0, nullptr},
        {"1e", 1, nullptr},
        {"1.2.3", 1.2, nullptr},
        {"0x10", 16, nullptr},
        {"12345678901234567890", 12345678901234567890.0, "12345678901234567890"},
        {"123456789012345678901", 123456789012345678901.0, nullptr}, // beyond 20 digits
        {"1e25", 1e25, "10000000000000000000000000"},
        {"0.5e-39", 0.5e-39, "1/2000000000000000000000000000000000000000"},
        {"1e41", 1e41, nullptr}, // beyond the bound on digit growth
        {"1e-300", 1e-300, nullptr},
    };
    // Accepted: a comma or a point, spaces around, a sign, no digits on one side of the point, and
    // an exponent with e or E. Refused: empty text, letters, an exponent without digits, a second
    // point and a hexadecimal form. The 20-digit integer has no exact double yet passes, so
    // agreement is judged against the double the text reads as. 21 digits, 1e41 and 1e-300 are
    // past the limits; 1e25 and 0.5e-39 are within them.
    for (const TCase& c : cases) {
        const auto q = ExactDecimal(c.Text, c.Value);
        if (!c.Rational) {
            EXPECT_FALSE(q) << c.Text;
        } else {
            ASSERT_TRUE(q) << c.Text;
            EXPECT_EQ(q->get_str(), c.Rational) << c.Text;
        }
    }
}

TEST(Solution, SignificantDecimalsAreCorrectlyRounded)
{
    struct TCase {
        mpq_class Value;
        const char* Mantissa;
        int Exponent;
    };
    const TCase cases[] = {
        {mpq_class(1, 3), "0.3333333333", 0},
        {mpq_class(2, 3), "0.6666666667", 0},
        {mpq_class(-1, 8), "-0.125", 0},
        {mpq_class(0), "0", 0},
        {mpq_class(1999999999995, 1000), "2000000000", 0},  // rounding carries into a new digit
        {mpq_class(123, 1), "123", 0},
        {mpq_class(1, 10000), "0.0001", 0},
        {mpq_class(1234, 100000000), "1.234", -5},
        {mpq_class(mpz_class("125000000000000000"), 1), "1.25", 17},
        {mpq_class(mpz_class("-999999999999"), 1), "-1", 12}, // rounded to 10 digits, it needs 13
        {mpq_class(22, 7), "3.142857143", 0},
    };
    // Value = Mantissa × 10^Exponent, rounded to 10 significant digits, with trailing zeros
    // dropped ("0.125", "123"). 2/3 rounds up to ...6667. 1999999999.995 rounds at the units into
    // 2000000000. -999999999999 becomes -1.000000000 × 10^12.
    for (const TCase& c : cases) {
        const TDecimalText text = SignificantDecimal(c.Value);
        EXPECT_EQ(text.Mantissa, c.Mantissa) << c.Value.get_str();
        EXPECT_EQ(text.Exponent, c.Exponent) << c.Value.get_str();
    }
    // The limit is on digits: a numerator and denominator of 12 digits each pass, but 13 digits in
    // either part do not.
    EXPECT_TRUE(ReadableFraction(mpq_class(mpz_class("999999999999"), mpz_class("999999999998"))));
    EXPECT_FALSE(ReadableFraction(mpq_class(mpz_class("1000000000000"), 3)));
    EXPECT_FALSE(ReadableFraction(mpq_class(1, mpz_class("1000000000001"))));
}

// Decimal nodes of up to 12, 3 digits each: the power form, evaluated in
// exact arithmetic, goes through every node.
TEST(Solution, PowerFormReproducesEveryNode)
{
    // The seed is fixed, so every run gets the same nodes. x_i = i.ddd with ddd = 100 + (d + 999)
    // % 900, which lies in 100..999, so x rises with i. y is a draw in [-9.99, 9.99] cut to five
    // characters, e.g. "1.230" or "-9.99". A braced list evaluates left to right, so x always
    // takes the first draw.
    std::mt19937 generator(7);
    std::uniform_int_distribution<int> digits(-999, 999);
    for (int n = 2; n <= kSolutionMaxNodes; ++n) {
        std::vector<std::pair<std::string, std::string>> texts;
        for (int i = 0; i < n; ++i)
            texts.push_back({std::to_string(i) + "." + std::to_string(100 + (digits(generator) + 999) % 900),
                             std::to_string(digits(generator) / 100.0).substr(0, 5)});
        const TNodeSet nodes = Typed(texts);
        const TSolution s = Solve(nodes);
        ASSERT_TRUE(s.Exact) << n;
        for (int i = 0; i < n; ++i) {
            mpq_class value = 0;
            // Power[j] is the coefficient of x^j, so Horner runs from the top index down. The test
            // j-- > 0 ends after j = 0 without wrapping the unsigned index.
            for (std::size_t j = s.Lagrange->Power.size(); j-- > 0;) value = value * s.X[i].Value + s.Lagrange->Power[j].Value;
            EXPECT_EQ(value, s.Y[i].Value) << "n = " << n << ", node " << i;
        }
    }
}

// The spline as the textbook's full system: 4(n - 1) unknowns a_k, b_k, c_k,
// d_k with interpolation, continuity of S' and S'' and the end conditions,
// solved by its own elimination.
// slopes, when given, are S'(x_0) and S'(x_n-1): the clamped spline.
std::vector<mpq_class> DenseSpline(const std::vector<mpq_class>& x, const std::vector<mpq_class>& y, bool notAKnot,
                                   const std::vector<mpq_class>* slopes = nullptr)
{
    // Piece k's unknowns sit at 4k..4k+3 as a_k, b_k, c_k, d_k of S_k(x) = a_k + b_k u + c_k u^2 +
    // d_k u^3, with u = x - x_k. m pieces give 2m interpolation rows, 2(m - 1) continuity rows and
    // two end rows: 4m rows for 4m unknowns.
    const std::size_t m = x.size() - 1, size = 4 * m;
    std::vector<std::vector<mpq_class>> a;
    std::vector<mpq_class> r;
    // Appends a zero row and a zero right side and returns the row. The reference lasts only until
    // the next call, because emplace_back may reallocate. Each row below is filled before the next
    // one is made.
    auto row = [&]() -> std::vector<mpq_class>& {
        a.emplace_back(size, 0);
        r.emplace_back(0);
        return a.back();
    };
    for (std::size_t k = 0; k < m; ++k) {
        const mpq_class h = x[k + 1] - x[k];
        auto& at0 = row();
        // S_k(x_k) = a_k = y_k.
        at0[4 * k] = 1;
        r.back() = y[k];
        auto& at1 = row();
        // S_k(x_{k+1}) = a_k + b_k h + c_k h^2 + d_k h^3 = y_{k+1}.
        at1[4 * k] = 1, at1[4 * k + 1] = h, at1[4 * k + 2] = h * h, at1[4 * k + 3] = h * h * h;
        r.back() = y[k + 1];
        // Only inner knots have a right neighbour to match, so the last piece gets no continuity
        // rows.
        if (k + 1 < m) {
            auto& first = row();
            // S_k'(x_{k+1}) = b_k + 2c_k h + 3d_k h^2 must equal S_{k+1}'(x_{k+1}) = b_{k+1}.
            first[4 * k + 1] = 1, first[4 * k + 2] = 2 * h, first[4 * k + 3] = 3 * h * h, first[4 * (k + 1) + 1] = -1;
            auto& second = row();
            // S_k''(x_{k+1}) = 2c_k + 6d_k h must equal 2c_{k+1}.
            second[4 * k + 2] = 2, second[4 * k + 3] = 6 * h, second[4 * (k + 1) + 2] = -2;
        }
    }
    if (slopes) {
        // The clamped ends: S'(x_0) = b_0 is the first slope.
        row()[1] = 1;
        r.back() = (*slopes)[0];
        const mpq_class h = x[m] - x[m - 1];
        auto& end = row();
        // S'_{m-1}(x_m) = b + 2ch + 3dh^2 is the last slope.
        end[4 * (m - 1) + 1] = 1, end[4 * (m - 1) + 2] = 2 * h, end[4 * (m - 1) + 3] = 3 * h * h;
        r.back() = (*slopes)[1];
    } else if (!notAKnot || m == 1) {
        // S''(x_0) = 0, S''(x_n) = 0; for two nodes either kind is the line.
        row()[2] = 2;
        // After 2c_0 = 0 comes the right end, S''_{m-1}(x_m) = 2c + 6dh = 0.
        const mpq_class h = x[m] - x[m - 1];
        auto& end = row();
        end[4 * (m - 1) + 2] = 2, end[4 * (m - 1) + 3] = 6 * h;
    } else if (m == 2) {
        // Three nodes: one parabola, d_0 = d_1 = 0.
        row()[3] = 1;
        // With d_0 = d_1 = 0, both pieces are quadratics that continuity of S' and S'' joins into
        // one parabola.
        row()[7] = 1;
    } else {
        // Not-a-knot: S''' is continuous at x_1 and x_{m-1}, i.e. d_0 = d_1 and d_{m-2} = d_{m-1}.
        // With m = 3 both rows meet at d_1.
        auto& left = row();
        left[3] = 1, left[7] = -1;
        auto& right = row();
        right[4 * (m - 2) + 3] = 1, right[4 * (m - 1) + 3] = -1;
    }
    // Gauss-Jordan with the first non-zero pivot.
    for (std::size_t c = 0; c < size; ++c) {
        // In exact arithmetic any non-zero pivot will do, so the first one at or below the
        // diagonal is taken. The scan relies on a non-zero entry existing there in each column,
        // which a system with one solution guarantees.
        std::size_t p = c;
        while (a[p][c] == 0) ++p;
        std::swap(a[p], a[c]);
        std::swap(r[p], r[c]);
        // Column c is cleared in every other row, above and below, so only the diagonal remains at
        // the end. Starting k at c suffices, because row c is already zero left of c.
        for (std::size_t q = 0; q < size; ++q) {
            if (q == c || a[q][c] == 0) continue;
            const mpq_class factor = a[q][c] / a[c][c];
            for (std::size_t k = c; k < size; ++k) a[q][k] -= factor * a[c][k];
            r[q] -= factor * r[c];
        }
    }
    // The matrix is now diagonal, so each unknown is its right side divided by its pivot.
    for (std::size_t c = 0; c < size; ++c) r[c] /= a[c][c];
    return r;
}

// The sets run from 2 to 12 nodes, several unevenly spaced. For two nodes DenseSpline solves both
// kinds through the natural branch, since both give the line.
TEST(Solution, SplineSystemsAgreeWithTheDenseSystem)
{
    const std::vector<std::vector<std::pair<std::string, std::string>>> sets = {
        {{"0", "1"}, {"1", "3"}},
        {{"0", "1"}, {"1", "3"}, {"2", "2"}},
        {{"-1", "0.5"}, {"0.2", "-1"}, {"0.25", "3"}, {"4", "0"}},
        {{"0", "0"}, {"0.1", "1"}, {"0.3", "-2"}, {"0.35", "0.5"}, {"1", "1"}, {"1.5", "-0.25"}},
        {{"-5", "1"}, {"-4", "2"}, {"-2.5", "0"}, {"-1", "7"}, {"0", "0"}, {"0.5", "1"}, {"2", "2"}, {"3", "-3"},
         {"3.1", "1"}, {"4", "0"}, {"6", "1"}, {"9", "2"}},
    };
    for (const auto& texts : sets) {
        const TNodeSet nodes = Typed(texts);
        const TSolution s = Solve(nodes);
        std::vector<mpq_class> x, y;
        for (std::size_t i = 0; i < s.X.size(); ++i) x.push_back(s.X[i].Value), y.push_back(s.Y[i].Value);
        for (TMethod method : {TMethod::Spline, TMethod::NotAKnot}) {
            // The dense system is solved from scratch, knowing nothing of the moments the solution
            // uses.
            const std::vector<mpq_class> dense = DenseSpline(x, y, method == TMethod::NotAKnot);
            const TSplineSolution& spline = SplineOf(s, method);
            for (std::size_t k = 0; k < spline.Pieces.size(); ++k) {
                const TSolutionPiece& p = spline.Pieces[k];
                const mpq_class* mine[] = {&p.A.Value, &p.B.Value, &p.C.Value, &p.D.Value};
                for (std::size_t j = 0; j < 4; ++j)
                    EXPECT_EQ(*mine[j], dense[4 * k + j]) << MethodName(method) << " n = " << x.size() << " piece " << k << " coefficient " << j;
            }
            // The program's own interpolant, in doubles, draws the same curve.
            const TInterpolant drawn(nodes, method);
            // Each piece is checked a third of the way in, at t = (2 From + To)/3, away from the
            // nodes where any interpolant agrees. The bound is relative, with 1 added so values
            // near zero get an absolute bound.
            for (std::size_t k = 0; k < spline.Pieces.size(); ++k) {
                const TSolutionPiece& p = spline.Pieces[k];
                const mpq_class t = (p.From.Value * 2 + p.To.Value) / 3, u = t - p.From.Value;
                const mpq_class exact = p.A.Value + u * (p.B.Value + u * (p.C.Value + u * p.D.Value));
                EXPECT_NEAR(drawn.At(t.get_d()), exact.get_d(), 1e-12 * (1 + std::abs(exact.get_d())));
            }
        }
    }
}

// Solves the natural and the clamped spline with f, which gives the clamped ends their slopes.
TSolution SolveClamped(const TNodeSet& nodes, const TLabFunction& f, std::optional<TSolutionPoint> at = std::nullopt)
{
    return SolveWorked(nodes, kWithClamped, &f, at);
}

// The clamped spline's moment system against the full system with S' given
// at the ends, and against the interpolant the figure draws.
TEST(Solution, ClampedSplineAgreesWithTheDenseSystemAndTheInterpolant)
{
    const std::vector<std::vector<std::pair<std::string, std::string>>> sets = {
        {{"0", "1"}, {"1", "3"}},
        {{"0", "1"}, {"1", "3"}, {"2", "2"}},
        {{"-1", "0.5"}, {"0.2", "-1"}, {"0.25", "3"}, {"4", "0"}},
        {{"-5", "1"}, {"-4", "2"}, {"-2.5", "0"}, {"-1", "7"}, {"0", "0"}, {"0.5", "1"}, {"2", "2"}, {"3", "-3"},
         {"3.1", "1"}, {"4", "0"}, {"6", "1"}, {"9", "2"}},
    };
    // The y are typed, not f's: only the end slopes come from f.
    const auto f = TLabFunction::Compile("sin(x)+x^2/7");
    for (const auto& texts : sets) {
        const TNodeSet nodes = Typed(texts);
        const TSolution s = SolveClamped(nodes, *f, TSolutionPoint{0.1, "0.1"});
        // An empty ClampedProblem means both end slopes were found.
        ASSERT_TRUE(s.ClampedProblem.empty()) << s.ClampedProblem;
        const TSplineSolution& clamped = SplineOf(s, TMethod::Clamped);
        const std::size_t n = s.X.size();
        ASSERT_EQ(clamped.Slopes.size(), 2u);
        // The slopes hold f's doubles unchanged, so Decimal() equals SlopeAt exactly.
        EXPECT_EQ(clamped.Slopes[0].Decimal(), *f->SlopeAt(nodes.X.front()));
        EXPECT_EQ(clamped.Slopes[1].Decimal(), *f->SlopeAt(nodes.X.back()));
        // What the slopes reach is a decimal; the matrix and the inner rows are not touched.
        EXPECT_FALSE(clamped.Slopes[0].Exact || clamped.Rhs[0].Exact || clamped.Rhs[n - 1].Exact || clamped.Moments[0].Exact ||
                     clamped.Pieces[0].B.Exact);
        EXPECT_TRUE(clamped.Matrix[0][0].Exact);
        // For n = 2, Rhs[1] is the last end row and takes a slope, so only longer sets have an
        // inner row to check.
        if (n > 2) {
            EXPECT_TRUE(clamped.Rhs[1].Exact);
        }
        // The end rows as the textbook writes them.
        const mpq_class h0 = s.X[1].Value - s.X[0].Value;
        // The first row of the clamped moment system: 2h_0 M_0 + h_0 M_1 = 6((y_1 - y_0)/h_0 -
        // S'(x_0)).
        EXPECT_EQ(clamped.Matrix[0][0].Value, 2 * h0);
        EXPECT_EQ(clamped.Matrix[0][1].Value, h0);
        EXPECT_EQ(clamped.Rhs[0].Value, 6 * ((s.Y[1].Value - s.Y[0].Value) / h0 - clamped.Slopes[0].Value));

        std::vector<mpq_class> x, y;
        for (std::size_t i = 0; i < n; ++i) x.push_back(s.X[i].Value), y.push_back(s.Y[i].Value);
        // The dense system takes the slopes' exact rational values. So its pieces must equal the
        // solution's exactly, even though the slopes count as decimals.
        const std::vector<mpq_class> slopes{clamped.Slopes[0].Value, clamped.Slopes[1].Value};
        const std::vector<mpq_class> dense = DenseSpline(x, y, false, &slopes);
        const auto drawn = MakeInterpolant(*f, nodes, TMethod::Clamped);
        ASSERT_TRUE(drawn);
        for (std::size_t k = 0; k < clamped.Pieces.size(); ++k) {
            const TSolutionPiece& p = clamped.Pieces[k];
            const mpq_class* mine[] = {&p.A.Value, &p.B.Value, &p.C.Value, &p.D.Value};
            for (std::size_t j = 0; j < 4; ++j)
                EXPECT_EQ(*mine[j], dense[4 * k + j]) << "n = " << n << " piece " << k << " coefficient " << j;
            // Checked at the middle of each piece, with the same relative bound as above.
            const mpq_class t = (p.From.Value + p.To.Value) / 2, u = t - p.From.Value;
            const mpq_class exact = p.A.Value + u * (p.B.Value + u * (p.C.Value + u * p.D.Value));
            EXPECT_NEAR(drawn->At(t.get_d()), exact.get_d(), 1e-12 * (1 + std::abs(exact.get_d()))) << "n = " << n << " piece " << k;
        }
        // The value at x* comes from the same pieces, and is a decimal.
        const auto value = std::find_if(s.At->Values.begin(), s.At->Values.end(),
                                        [](const TSolutionValue& v) { return v.Method == TMethod::Clamped; });
        // The clamped value at x* must be present, because ClampedProblem was empty.
        ASSERT_NE(value, s.At->Values.end());
        EXPECT_FALSE(value->Value.Exact);
        EXPECT_NEAR(value->Value.Decimal(), drawn->At(0.1), 1e-12 * (1 + std::abs(value->Value.Decimal())));
    }
}

// The clamped spline reproduces every cubic: through nodes of x^3, with
// x^3's own end slopes, each piece is x^3 expanded about its left node.
TEST(Solution, ClampedSplineGivesBackACubic)
{
    // With f = x^3, (a + u)^3 = a^3 + 3a^2 u + 3a u^2 + u^3, so each piece about a = From is a^3,
    // 3a^2, 3a, 1. The y texts are the exact cubes, e.g. 0.125 and -3.375. The comparison is
    // exact, so it holds only while SlopeAt returns 3x^2 at the outer nodes (3 and 12, 3 and 27,
    // 12 and 18.75) as those exact doubles.
    const auto f = TLabFunction::Compile("x^3");
    const std::vector<std::vector<std::pair<std::string, std::string>>> sets = {
        {{"-1", "-1"}, {"2", "8"}},
        {{"-1", "-1"}, {"0.5", "0.125"}, {"2", "8"}, {"3", "27"}},
        {{"-2", "-8"}, {"-1.5", "-3.375"}, {"-0.1", "-0.001"}, {"0.3", "0.027"}, {"1", "1"}, {"2.5", "15.625"}},
    };
    for (const auto& texts : sets) {
        const TSolution s = SolveClamped(Typed(texts), *f);
        const TSplineSolution& clamped = SplineOf(s, TMethod::Clamped);
        for (std::size_t k = 0; k < clamped.Pieces.size(); ++k) {
            const TSolutionPiece& p = clamped.Pieces[k];
            const mpq_class& a = p.From.Value;
            // Texts reads only Value, so the true flags play no part in the comparison.
            EXPECT_EQ(Texts({p.A, p.B, p.C, p.D}), Texts({{a * a * a, true}, {3 * a * a, true}, {3 * a, true}, {1, true}}))
                << "n = " << s.X.size() << " piece " << k;
        }
    }
}

// Slopes typed as decimals are exact, and so is everything of the clamped
// spline: its pieces equal the textbook's full system's, solved exactly with
// the slopes as its end conditions, and its value at x* is a fraction. With
// or without f: typed slopes come before f'.
TEST(Solution, TypedSlopesMakeTheClampedSplineExact)
{
    // An empty Formula means no f: SolveWorked gets nullptr. Some formula is still compiled, so
    // the expression &*f always has an object behind it.
    struct TCase {
        std::vector<std::pair<std::string, std::string>> Nodes;
        std::string First, Last;
        const char* Formula; // "" for the data alone
    };
    const TCase cases[] = {
        {{{"0", "1"}, {"1", "3"}, {"2", "2"}}, "0", "-1", ""},
        {{{"0.5", "1.2"}, {"1.5", "2.7"}, {"2", "1.9"}, {"3.5", "0.4"}}, "0,5", "-2.25", ""},
        {{{"-1", "-1"}, {"0.5", "0.125"}, {"2", "8"}}, "1e-3", "7", "x^3"},
        {{{"-2.5", "0.1"}, {"-1.25", "3.75"}, {"0", "-0.5"}, {"0.125", "1"}, {"1.5", "2.25"}, {"4", "0"}}, "-0.125", "3", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.First + " " + c.Last + " on " + std::to_string(c.Nodes.size()) + " nodes");
        const TNodeSet nodes = Typed(c.Nodes);
        const auto f = TLabFunction::Compile(*c.Formula ? c.Formula : "x");
        TSolutionOptions options;
        // The doubles come from the same texts, with a comma read as a point ("0,5" gives 0.5).
        options.Slopes = {TTypedSlope{*CompleteNumberOf(c.First), c.First}, TTypedSlope{*CompleteNumberOf(c.Last), c.Last}};
        const TMethod clampedOnly[] = {TMethod::Clamped};
        const TSolution s = SolveWorked(nodes, clampedOnly, *c.Formula ? &*f : nullptr, TSolutionPoint{0.75, "0.75"}, options);
        ASSERT_TRUE(s.ClampedProblem.empty()) << s.ClampedProblem;
        const TSplineSolution& clamped = SplineOf(s, TMethod::Clamped);
        // The exact slopes are rebuilt from the same text and double the options hold, as the
        // solution reads them.
        const std::vector<mpq_class> slopes{*ExactDecimal(c.First, options.Slopes.First->Value),
                                            *ExactDecimal(c.Last, options.Slopes.Last->Value)};
        ASSERT_EQ(clamped.Slopes.size(), 2u);
        // In the third case f = x^3 would give the slopes 3 and 12, yet the typed 1e-3 and 7 are
        // expected.
        EXPECT_EQ(Texts(clamped.Slopes), (TStrings{slopes[0].get_str(), slopes[1].get_str()}));
        EXPECT_EQ(clamped.SlopesTyped, (std::vector<bool>{true, true}));
        // True when every number in the list is exact, and also for an empty list.
        const auto allExact = [](const std::vector<TSolutionNumber>& numbers) {
            return std::all_of(numbers.begin(), numbers.end(), [](const TSolutionNumber& n) { return n.Exact; });
        };
        EXPECT_TRUE(allExact(clamped.Slopes) && allExact(clamped.Rhs) && allExact(clamped.Moments));

        std::vector<mpq_class> x, y;
        for (std::size_t i = 0; i < s.X.size(); ++i) x.push_back(s.X[i].Value), y.push_back(s.Y[i].Value);
        const std::vector<mpq_class> dense = DenseSpline(x, y, false, &slopes);
        for (std::size_t k = 0; k < clamped.Pieces.size(); ++k) {
            const TSolutionPiece& p = clamped.Pieces[k];
            EXPECT_TRUE(allExact({p.A, p.B, p.C, p.D}));
            EXPECT_EQ(Texts({p.A, p.B, p.C, p.D}), (TStrings{dense[4 * k].get_str(), dense[4 * k + 1].get_str(),
                                                           dense[4 * k + 2].get_str(), dense[4 * k + 3].get_str()}))
                << "piece " << k;
        }
        // x* = 3/4 on the piece that holds it (the first one's reach goes on to the left).
        std::size_t k = 0;
        while (k + 1 < clamped.Pieces.size() && mpq_class(3, 4) >= clamped.Pieces[k].To.Value) ++k;
        // u is measured from the left node of the chosen piece. For nodes -1, 0.5, 2: 3/4 ≥ 1/2
        // moves k to 1, the last piece, so u = 3/4 - 1/2 = 1/4.
        const mpq_class u = mpq_class(3, 4) - x[k];
        const mpq_class expected = dense[4 * k] + u * (dense[4 * k + 1] + u * (dense[4 * k + 2] + u * dense[4 * k + 3]));
        ASSERT_EQ(s.At->Values.size(), 1u);
        EXPECT_TRUE(s.At->Values[0].Value.Exact);
        EXPECT_EQ(s.At->Values[0].Value.Value, expected);

        // The JSON carries them as given, exact.
        const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(SolutionJson(s))).object();
        EXPECT_EQ(json["clamped"]["slopes"][0].toString().toStdString(), slopes[0].get_str());
        EXPECT_EQ(json["clamped"]["slopes"][1].toString().toStdString(), slopes[1].get_str());
        EXPECT_EQ(json["at"]["clamped"]["value"].toString().toStdString(), expected.get_str());
    }
}

// One slope typed, the other f': only what the typed one reaches is exact,
// and the solution says which is which. A slope of more digits than are kept
// exact is a decimal, and says so as a typed node coordinate does.
TEST(Solution, TypedAndComputedSlopesTogether)
{
    // The y are typed. The first slope is typed as 1, and the last comes from f = sin at 1.5.
    const auto f = TLabFunction::Compile("sin(x)");
    const TNodeSet nodes = Typed({{"0", "0"}, {"0.5", "0.5"}, {"1", "0.8"}, {"1.5", "1"}});
    const TMethod clampedOnly[] = {TMethod::Clamped};
    TSolutionOptions options;
    options.Slopes.First = TTypedSlope{1, "1"};
    const TSolution mixed = SolveWorked(nodes, clampedOnly, &*f, std::nullopt, options);
    const TSplineSolution& clamped = SplineOf(mixed, TMethod::Clamped);
    EXPECT_EQ(clamped.SlopesTyped, (std::vector<bool>{true, false}));
    EXPECT_TRUE(clamped.Slopes[0].Exact);
    EXPECT_FALSE(clamped.Slopes[1].Exact);
    EXPECT_EQ(clamped.Slopes[1].Decimal(), *f->SlopeAt(1.5));
    // Rhs[0] uses only the typed slope and typed y, and Rhs[1] is an inner row. Rhs[3], the last
    // end row, takes f'. The solve couples every moment to it, so M_0 and piece 0's B become
    // decimals.
    EXPECT_TRUE(clamped.Rhs[0].Exact && clamped.Rhs[1].Exact);
    EXPECT_FALSE(clamped.Rhs[3].Exact || clamped.Moments[0].Exact || clamped.Pieces[0].B.Exact);
    // Markdown names the mix and labels each slope by its source: S' for the typed one and f' for
    // the computed one.
    const std::string md = SolutionMarkdown(mixed);
    EXPECT_NE(md.find(LabMsg::SolutionMixedSlopes), std::string::npos) << md;
    EXPECT_NE(md.find("S'(x_{0}) &= 1"), std::string::npos) << md;
    EXPECT_NE(md.find("f'(x_{3}) &= "), std::string::npos) << md;

    // This text has 25 significant digits, past the 20 that ExactDecimal keeps exact.
    const std::string longText = "0.1234567890123456789012345";
    options.Slopes = {TTypedSlope{std::strtod(longText.c_str(), nullptr), longText}, TTypedSlope{0, "0"}};
    // There is no f here and the second slope is the exact typed "0". So the only inexact input
    // listed is the long slope.
    const TSolution inexact = SolveWorked(nodes, clampedOnly, nullptr, std::nullopt, options);
    EXPECT_FALSE(SplineOf(inexact, TMethod::Clamped).Slopes[0].Exact);
    EXPECT_FALSE(SplineOf(inexact, TMethod::Clamped).Moments[0].Exact);
    ASSERT_EQ(inexact.Inexact.size(), 1u);
    EXPECT_EQ(inexact.Inexact[0].What, TInexactInput::TWhat::Slope);
    // Markdown quotes the inexact slope exactly as typed.
    EXPECT_NE(SolutionMarkdown(inexact).find(longText), std::string::npos);
}

// The data alone: the values of the interpolants at x*, exact, and no f
// and no error anywhere, not even as an empty column or a null.
TEST(SolutionWriters, DataAloneHaveNoFAndNoErrors)
{
    // x* = 1/2 with no f at all.
    const TSolution s = Solve(Typed({{"0", "1"}, {"1", "3"}, {"2", "2"}}), nullptr, TSolutionPoint{0.5, "0.5"});
    ASSERT_TRUE(s.At);
    EXPECT_FALSE(s.At->WithF);
    for (const TSolutionValue& value : s.At->Values) {
        EXPECT_FALSE(value.Error);
        EXPECT_TRUE(value.Value.Exact);
    }
    const QJsonObject at = QJsonDocument::fromJson(QByteArray::fromStdString(SolutionJson(s))).object()["at"].toObject();
    // QJsonObject::keys come sorted, and this is the whole key set: no "f" and no "error".
    EXPECT_EQ(at.keys(), (QStringList{"lagrange", "linear", "notaknot", "spline", "x"}));
    EXPECT_EQ(at["lagrange"].toObject().keys(), QStringList{"value"});
    EXPECT_EQ(at["lagrange"]["value"].toString(), "19/8");
    const std::string md = SolutionMarkdown(s);
    // Markdown states there is no function and heads a two-column table of method and value.
    EXPECT_NE(md.find(LabMsg::SolutionNoFunction), std::string::npos);
    EXPECT_NE(md.find("| $\\text{metoda}$ | $\\text{hodnota}$ |\n"), std::string::npos) << md;
    EXPECT_EQ(md.find("chyba"), std::string::npos) << md;
    EXPECT_EQ(SolutionLatex(s).find("chyba"), std::string::npos);
}

// Where f has no slope at an outer node the solution says why, in the
// interpolant's words, and every writer shows it instead of the spline.
TEST(Solution, ClampedSplineWithoutAnEndSlopeSaysWhy)
{
    // sqrt has no finite slope at 0, the first node.
    const auto f = TLabFunction::Compile("sqrt(x)");
    const TNodeSet nodes = Typed({{"0", "0"}, {"0.25", "0.5"}, {"1", "1"}});
    const TSolution s = SolveClamped(nodes, *f, TSolutionPoint{0.5, "0.5"});
    const auto drawn = MakeInterpolant(*f, nodes, TMethod::Clamped);
    ASSERT_FALSE(drawn);
    // The solution reuses the interpolant's own message, so the figure and the written solution
    // give the same reason.
    EXPECT_EQ(s.ClampedProblem, drawn.Message().Text);
    // Of kWithClamped's two methods, only the natural spline remains.
    ASSERT_EQ(s.Splines.size(), 1u);
    EXPECT_EQ(s.Splines[0].Method, TMethod::Spline);
    for (const TSolutionValue& value : s.At->Values) EXPECT_NE(value.Method, TMethod::Clamped);
    EXPECT_NE(SolutionMarkdown(s).find(s.ClampedProblem), std::string::npos);
    EXPECT_NE(SolutionLatex(s).find(s.ClampedProblem), std::string::npos);
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(SolutionJson(s))).object();
    EXPECT_TRUE(json["clamped"].isNull());
    EXPECT_EQ(json["clamped_problem"].toString().toStdString(), s.ClampedProblem);

    // Without a formula there is no slope to take.
    EXPECT_FALSE(SolveWorked(nodes, kWithClamped).ClampedProblem.empty());
}

// Evaluates a power-form list, lowest degree first, at x by Horner in exact arithmetic.
mpq_class PowerAt(const std::vector<TSolutionNumber>& power, const mpq_class& x)
{
    mpq_class value = 0;
    for (std::size_t j = power.size(); j-- > 0;) value = value * x + power[j].Value;
    return value;
}

// Node by node: step k's coefficient is the Newton form's, p_k goes through
// its first k + 1 nodes (in the Newton order) and no others need hold, its
// degree is at most k, and the last step is the polynomial itself.
TEST(Solution, NewtonStepsBuildThePolynomialNodeByNode)
{
    // Order says how Newton takes the nodes: sorted by x, or as given.
    struct TCase {
        const char* Name;
        std::vector<std::pair<std::string, std::string>> Nodes;
        TNewtonOrder Order;
    };
    const TCase cases[] = {
        {"exercise", {{"0", "1"}, {"1", "3"}, {"2", "2"}}, TNewtonOrder::Sorted},
        {"decimals", {{"-0.5", "0.25"}, {"0.1", "-2"}, {"0.7", "1.5"}, {"1.3", "0"}, {"2", "3.75"}}, TNewtonOrder::Sorted},
        {"given order", {{"3", "1"}, {"-1", "2"}, {"0.5", "-4"}, {"2", "0"}}, TNewtonOrder::Given},
        {"zero coefficient", {{"0", "1"}, {"1", "2"}, {"2", "3"}, {"3", "5"}}, TNewtonOrder::Sorted},
        {"two nodes", {{"1", "-1"}, {"4", "5"}}, TNewtonOrder::Sorted},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TNodeSet nodes = Typed(c.Nodes);
        // Steps are asked for up to kSolutionMaxNodes, which no set here reaches, so there is one
        // step per node.
        const TSolution s = SolveWorked(nodes, kWorked, nullptr, std::nullopt, {c.Order, kSolutionMaxNodes});
        const TLagrangeSolution& p = *s.Lagrange;
        ASSERT_EQ(p.Steps.size(), c.Nodes.size());
        for (std::size_t k = 0; k < p.Steps.size(); ++k) {
            const TNewtonStep& step = p.Steps[k];
            EXPECT_EQ(step.Coefficient.Value, p.Newton[k].Value) << "k = " << k;
            EXPECT_TRUE(step.Coefficient.Exact);
            EXPECT_EQ(step.Power.size(), k + 1);
            for (std::size_t i = 0; i <= k; ++i) {
                // NewtonOrder[i] is the node added at step i, so p_k must pass through the nodes
                // of steps 0..k.
                const std::size_t node = p.NewtonOrder[i];
                EXPECT_EQ(PowerAt(step.Power, s.X[node].Value), s.Y[node].Value) << "p_" << k << " at node " << node;
            }
        }
        EXPECT_EQ(Texts(p.Steps.back().Power), Texts(p.Power));
    }
    // The Newton form of y = x + 1 on the first three nodes, and the step that bends it.
    const TSolution zero = SolveWorked(Typed(cases[3].Nodes), kWorked, nullptr, std::nullopt, {TNewtonOrder::Sorted, 3});
    // The first three nodes lie on y = x + 1, so f[x_0, x_1, x_2] = 0 and step 2 keeps three
    // coefficients with a zero on top. The fourth node adds (1/2 - 0)/3 = 1/6, so p_3 = x + 1 +
    // x(x-1)(x-2)/6 = 1 + 4/3 x - 1/2 x^2 + 1/6 x^3.
    EXPECT_EQ(Texts(zero.Lagrange->Steps[2].Power), (TStrings{"1", "1", "0"}));
    EXPECT_EQ(Texts(zero.Lagrange->Steps[3].Power), (TStrings{"1", "4/3", "-1/2", "1/6"}));
}

TEST(Solution, NewtonStepsStopWhereAsked)
{
    const TNodeSet nodes = Typed({{"0", "1"}, {"1", "3"}, {"2", "2"}, {"4", "0"}});
    const auto steps = [&](std::optional<int> upTo) {
        return SolveWorked(nodes, kWorked, nullptr, std::nullopt, {TNewtonOrder::Sorted, upTo}).Lagrange->Steps.size();
    };
    // No bound gives no steps, and neither does a negative one. A bound k gives steps 0..k, k + 1
    // of them. A bound past the last node stops at the node count.
    EXPECT_EQ(steps(std::nullopt), 0u);
    EXPECT_EQ(steps(-1), 0u);
    EXPECT_EQ(steps(0), 1u);
    EXPECT_EQ(steps(2), 3u);
    EXPECT_EQ(steps(std::numeric_limits<int>::max()), 4u);
    // Without the polynomial there is nothing to build.
    const TMethod spline[] = {TMethod::Spline};
    EXPECT_FALSE(SolveWorked(nodes, spline, nullptr, std::nullopt, {TNewtonOrder::Sorted, 3}).Lagrange);
}

TEST(SolutionWriters, NewtonStepsInEveryFormat)
{
    // Steps 0..2 of the hand exercise.
    const TSolution s = SolveWorked(Typed({{"0", "1"}, {"1", "3"}, {"2", "2"}}), kWorked, nullptr, std::nullopt,
                                    {TNewtonOrder::Sorted, 2});
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(SolutionJson(s)), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    // Each step is an object holding k, its coefficient and its power form, the numbers as exact
    // strings.
    const QJsonArray steps = root["steps"].toArray();
    ASSERT_EQ(steps.size(), 3);
    EXPECT_EQ(steps[0]["k"].toInt(), 0);
    EXPECT_EQ(steps[1]["coefficient"].toString(), "2");
    // p_1 = 1 + 2x, coefficients lowest degree first.
    EXPECT_EQ(steps[1]["power"].toArray(), (QJsonArray{"1", "2"}));
    EXPECT_EQ(steps[2]["coefficient"].toString(), "-3/2");
    EXPECT_EQ(steps[2]["power"].toArray(), (QJsonArray{"1", "7/2", "-3/2"}));
    // Without steps asked for, no key.
    EXPECT_FALSE(QJsonDocument::fromJson(QByteArray::fromStdString(SolutionJson(Solve(Typed({{"0", "1"}, {"1", "3"}}))))).object().contains("steps"));

    // p_2 from p_1: the term with its coefficient, then the power form.
    const std::string markdown = SolutionMarkdown(s);
    // The heading of the step-by-step section.
    EXPECT_NE(markdown.find("### Newtonův tvar po krocích"), std::string::npos);
    // p_2 = p_1 + f[x_0, x_1, x_2](x - 0)(x - 1), with x - 0 printed as x.
    EXPECT_NE(markdown.find(" &= p_{1}(x) - \\frac{3}{2} x(x - 1)"), std::string::npos) << markdown;
    EXPECT_NE(markdown.find(" &= p_{0}(x) + 2 x"), std::string::npos) << markdown;
    // The table grows a row a node: row 2 holds f[x_2], f[x_1, x_2], f[x_0, x_1, x_2].
    EXPECT_NE(markdown.find("| $2$ | $2$ | $2$ | $-1$ | $-\\dfrac{3}{2} = {-1{,}5}$ |"), std::string::npos) << markdown;
    // Each step closes by naming the nodes its polynomial passes through.
    EXPECT_NE(markdown.find("takže $p_{2}$ prochází uzly $x_{0}, x_{1}, x_{2}$"), std::string::npos);
    EXPECT_NE(SolutionHtml(s).find("Newtonův tvar po krocích"), std::string::npos);
}

// 13 nodes is one more than the limit SolutionTooManyText names. The solution is then not worked
// out, and the writers print only the notice.
TEST(Solution, OverTwelveNodesOnlySaysSo)
{
    std::vector<std::pair<std::string, std::string>> texts;
    for (int i = 0; i < 13; ++i) texts.push_back({std::to_string(i), "1"});
    const TSolution s = Solve(Typed(texts));
    EXPECT_TRUE(s.TooMany());
    EXPECT_FALSE(s.Lagrange);
    EXPECT_TRUE(s.Splines.empty());
    // The notice names both the limit and the present node count.
    EXPECT_EQ(SolutionTooManyText(13), "Řešení se vypisuje nejvýše pro 12 uzlů; uzlů je teď 13.");
    EXPECT_NE(SolutionMarkdown(s).find("uzlů je teď 13"), std::string::npos);
}

TEST(Solution, GeneratedNodesAreDecimalsRightToTenDigits)
{
    // Runge's function on 12 Chebyshev nodes of [-1, 1]. The nodes are computed doubles with no
    // typed text.
    const auto f = TLabFunction::Compile("1/(1+25*x^2)");
    const auto nodes = FamilyNodes(*f, TFamily::Chebyshev, {-1, 1}, 12, 1);
    const TSolution s = Solve(*nodes);
    EXPECT_FALSE(s.Exact);
    EXPECT_FALSE(s.X[0].Exact);
    // The divided differences from the doubles' exact values, against the
    // same in long double: equal to far beyond 10 digits.
    std::vector<long double> column(nodes->Y.begin(), nodes->Y.end());
    // The divided differences are built in place: after pass k, column[i] holds f[x_i..x_{i+k}],
    // so column[0] is Newton's k-th coefficient. The bound is relative to that coefficient.
    for (int k = 1; k < nodes->Size(); ++k) {
        for (int i = 0; i + k < nodes->Size(); ++i)
            column[i] = (column[i + 1] - column[i]) / (static_cast<long double>(nodes->X[i + k]) - nodes->X[i]);
        const double mine = s.Lagrange->Newton[static_cast<std::size_t>(k)].Decimal();
        EXPECT_NEAR(mine, static_cast<double>(column[0]), 1e-11 * std::abs(mine)) << k;
    }
    const std::string markdown = SolutionMarkdown(s);
    // No fraction of a rounded value: \\frac only in the formulas of l_i.
    EXPECT_FALSE(std::regex_search(markdown, std::regex("\\\\frac\\{-?[0-9]"))) << markdown;
    // A dagger marks a long exact fraction, and with nothing exact there can be none.
    EXPECT_EQ(markdown.find("dagger"), std::string::npos);
}

TEST(SolutionWriters, LongExactFractionsAreMarkedDecimals)
{
    // Three-digit decimals on four nodes give a power coefficient with more than 12 digits in some
    // part.
    const TSolution s = Solve(Typed({{"0.123", "1"}, {"0.7", "0.001"}, {"1.9", "3"}, {"2.71", "-0.5"}}));
    ASSERT_TRUE(s.Exact);
    bool anyLong = false;
    for (const TSolutionNumber& c : s.Lagrange->Power) anyLong |= !ReadableFraction(c.Value);
    ASSERT_TRUE(anyLong);
    const std::string latex = SolutionLatex(s);
    // LaTeX prints such a fraction as a decimal with a dagger, and adds the note on rounding to 10
    // significant digits.
    EXPECT_NE(latex.find("^{\\dagger}"), std::string::npos);
    EXPECT_NE(latex.find("zaokrouhlený na 10 platných číslic"), std::string::npos);
    // JSON keeps the whole fraction.
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(SolutionJson(s))).object();
    // JSON writes the full fraction, however long.
    EXPECT_EQ(json["lagrange"]["power"][3].toString().toStdString(), s.Lagrange->Power[3].Value.get_str());
}

TEST(SolutionWriters, JsonReadsBackWithTheListedKeys)
{
    const auto f = TLabFunction::Compile("x");
    TNodeSet nodes = Typed({{"0", "1"}, {"1", "3"}, {"2", "2"}});
    const TSolution s = Solve(nodes, &*f, TSolutionPoint{0.5, "0.5"});
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(SolutionJson(s)), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject root = document.object();
    // Each node is a pair of exact strings.
    EXPECT_EQ(root["nodes"][1][0].toString(), "1");
    EXPECT_EQ(root["nodes"][1][1].toString(), "3");
    EXPECT_TRUE(root["exact"].toBool());
    EXPECT_EQ(root["lagrange"]["divided_differences"][2][0].toString(), "-3/2");
    EXPECT_EQ(root["lagrange"]["newton"][1].toString(), "2");
    EXPECT_EQ(root["lagrange"]["power"][1].toString(), "7/2");
    EXPECT_EQ(root["spline"]["matrix"][1][1].toString(), "4");
    EXPECT_EQ(root["spline"]["rhs"][1].toString(), "-18");
    EXPECT_EQ(root["spline"]["moments"][1].toString(), "-9/2");
    const QJsonObject piece = root["spline"]["pieces"][0].toObject();
    EXPECT_EQ(piece["from"].toString(), "0");
    EXPECT_EQ(piece["to"].toString(), "1");
    EXPECT_EQ(piece["b"].toString(), "11/4");
    EXPECT_EQ(piece["d"].toString(), "-3/4");
    EXPECT_TRUE(root["notaknot"].isObject());
    EXPECT_EQ(root["linear"]["pieces"].toArray().size(), 2);
    EXPECT_EQ(root["at"]["x"].toString(), "1/2");
    // f(x*) is a decimal, so it is written as a JSON number. So is the spline's error, -57/32,
    // which is exactly a double.
    EXPECT_DOUBLE_EQ(root["at"]["f"].toDouble(), 0.5); // not exact: a number
    EXPECT_EQ(root["at"]["lagrange"]["value"].toString(), "19/8");
    EXPECT_DOUBLE_EQ(root["at"]["spline"]["error"].toDouble(), -57.0 / 32);

    // Only the methods asked for.
    const TMethod linearOnly[] = {TMethod::Linear};
    // With only Linear asked for and no x*, the whole sorted key set is exact, linear and nodes.
    const QJsonObject linear =
        QJsonDocument::fromJson(QByteArray::fromStdString(SolutionJson(SolveWorked(nodes, linearOnly)))).object();
    EXPECT_EQ(linear.keys(), (QStringList{"exact", "linear", "nodes"}));

    // The clamped spline under its own key, its end slopes as numbers.
    const auto cubic = TLabFunction::Compile("x^3");
    const QJsonObject clamped =
        QJsonDocument::fromJson(QByteArray::fromStdString(SolutionJson(SolveWorked(nodes, kWithClamped, &*cubic)))).object();
    // There is no x*, so no "at" key. The clamped slopes are f' = 3x^2 at 0 and 2, i.e. 0 and 12,
    // written as numbers. The natural spline has no "slopes" key.
    EXPECT_EQ(clamped.keys(), (QStringList{"clamped", "exact", "nodes", "spline"}));
    EXPECT_EQ(clamped["clamped"].toObject().keys(), (QStringList{"matrix", "moments", "pieces", "rhs", "slopes"}));
    EXPECT_EQ(clamped["clamped"]["slopes"][0].toDouble(), 0.0);
    EXPECT_EQ(clamped["clamped"]["slopes"][1].toDouble(), 12.0);
    // h_0 = 1, so 2h_0 is the exact "2". The moments take the decimal slopes and are written as
    // numbers.
    EXPECT_EQ(clamped["clamped"]["matrix"][0][0].toString(), "2"); // 2 h_0, exact
    EXPECT_TRUE(clamped["clamped"]["moments"][0].isDouble());
    EXPECT_EQ(clamped["spline"].toObject().keys(), (QStringList{"matrix", "moments", "pieces", "rhs"}));

    // Decimals as numbers that read back to the doubles they stand for.
    const auto chebyshev = FamilyNodes(*f, TFamily::Chebyshev, {-1, 1}, 5, 1);
    const QJsonObject decimal =
        QJsonDocument::fromJson(QByteArray::fromStdString(SolutionJson(SolveWorked(*chebyshev, linearOnly)))).object();
    EXPECT_FALSE(decimal["exact"].toBool());
    // A JSON number reads back to the node's very double.
    EXPECT_EQ(decimal["nodes"][0][0].toDouble(), chebyshev->X[0]);
}

TEST(SolutionWriters, MarkdownShowsFractionsAndTheTriangle)
{
    const std::string md = SolutionMarkdown(Solve(Typed({{"0", "1"}, {"1", "3"}, {"2", "2"}})));
    EXPECT_NE(md.find("p(x) = 1 + \\frac{7}{2} x - \\frac{3}{2} x^{2}"), std::string::npos) << md;
    EXPECT_NE(md.find("S_{0}(x) &= 1 + \\frac{11}{4} x - \\frac{3}{4} x^{3}"), std::string::npos) << md;
    // ℓ_1's denominator (1 - 0)(1 - 2) is printed both as the product and as its value, -1.
    EXPECT_NE(md.find("\\ell_{1}(x) &= \\frac{x(x - 2)}{(1 - 0)(1 - 2)} = \\frac{x(x - 2)}{-1}"), std::string::npos) << md;
    // The full triangle runs row i's differences forward from x_i. Row 0 holds the whole top
    // diagonal 1, 2, -3/2, with -1,5 under the decimal comma, and row 2 only its y. The step table
    // in NewtonStepsInEveryFormat runs them backward, ending at x_i.
    EXPECT_NE(md.find("| $0$ | $0$ | $1$ | $2$ | $-\\dfrac{3}{2} = {-1{,}5}$ |"), std::string::npos) << md;
    EXPECT_NE(md.find("| $2$ | $2$ | $2$ |  |  |"), std::string::npos) << md;
}

// The texts as the code has them, for a reader of the other language: the
// writers' own choices (babel, the decimal mark) follow the language.
class TCzechWordsInEnglish final : public TTexts {
public:
    // Every lookup returns its source text unchanged, and the first argument is unused.
    std::string Text(const char*, std::string_view source) const override { return std::string(source); }
    // Only the language differs, so the writers' own choices switch while the words stay as
    // written.
    TLanguage Language() const override { return TLanguage::English; }
};

// Node sets as the solution fuzzer reads them: the first line x*, then "x;y" a line.
std::pair<TNodeSet, std::optional<TSolutionPoint>> FuzzInput(const std::string& text)
{
    // A newline is appended so that a last line without its own newline is kept, and lines[0]
    // always exists.
    std::vector<std::string> lines;
    std::string line;
    for (char c : text + "\n") {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    std::vector<TNode> nodes;
    // Lines after the first read as "x;y". A line without ';', or with anything strtod leaves
    // after commas become points, is skipped. The texts keep their commas; only the values come
    // from the point form.
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const std::size_t at = lines[k].find(';');
        if (at == std::string::npos) continue;
        const std::string x = lines[k].substr(0, at), y = lines[k].substr(at + 1);
        char* end = nullptr;
        std::string xPoint = x, yPoint = y;
        std::replace(xPoint.begin(), xPoint.end(), ',', '.');
        std::replace(yPoint.begin(), yPoint.end(), ',', '.');
        const double xv = std::strtod(xPoint.c_str(), &end);
        if (*end) continue;
        const double yv = std::strtod(yPoint.c_str(), &end);
        if (*end) continue;
        nodes.push_back({xv, yv, x, y});
    }
    std::optional<TSolutionPoint> at;
    std::string point = lines[0];
    std::replace(point.begin(), point.end(), ',', '.');
    char* end = nullptr;
    const double x = std::strtod(point.c_str(), &end);
    // x* is taken only from a first line that is non-empty and numeric to its end. Its text is the
    // line as typed.
    if (!point.empty() && !*end) at = TSolutionPoint{x, lines[0]};
    auto set = CustomNodes(nodes);
    // A corpus file whose nodes CustomNodes refuses fails the test, naming the file's text.
    EXPECT_TRUE(set) << text;
    return {*set, at};
}

// Every kind of solution, ordinary and hostile, in both languages through
// pdflatex: it must compile, and nothing may run into the margin.
TEST(SolutionWriters, LatexFitsThePageWhateverTheNodes)
{
    // Without pdflatex on the path, the whole test is skipped.
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    if (pdflatex.isEmpty()) GTEST_SKIP() << "pdflatex is not installed (tools/setup.sh test installs it)";
    const auto ln = TLabFunction::Compile("ln(x)");
    const auto sine = TLabFunction::Compile("sin(x)");
    std::vector<std::pair<std::string, std::string>> twelve, twentyDigits, wide;
    // twelve: x = (37i - 200)·10^-2, rising from -2, with y cycling 0, 1, 2. twentyDigits: x is
    // "1." plus the 19 digits after the leading 1 of 10^19 + 7919(i + 1), with exponent i - 21,
    // and each y text has 21 significant digits. wide: x = 10^(6i - 30), rising by factors of a
    // million.
    for (int i = 0; i < kSolutionMaxNodes; ++i) {
        twelve.push_back({std::to_string(i * 37 - 200) + "e-2", std::to_string(i % 3)});
        twentyDigits.push_back({"1." + std::to_string(10000000000000000000ull + 7919ull * static_cast<unsigned>(i + 1)).substr(1) + "e" + std::to_string(i - 21),
                                "-3.1415926535897932384" + std::to_string(i % 10)});
        wide.push_back({"1e" + std::to_string(-30 + 6 * i), i % 2 ? "-2.5" : "7"});
    }
    auto thirteen = twelve;
    thirteen.push_back({"100", "0"});
    // A cubic term of 1e-7 against 1e9, on an interval of width 2e-6. The values differ only far
    // past their leading digits.
    const auto chebyshev = FamilyNodes(*TLabFunction::Compile("0.0000001*x^3+1000000000"), TFamily::Chebyshev, {-1e-6, 1e-6}, 7, 1);
    ASSERT_TRUE(chebyshev) << chebyshev.Message().Text;
    // All five methods, the clamped spline included.
    const TMethod all[] = {TMethod::Lagrange, TMethod::Spline, TMethod::NotAKnot, TMethod::Linear, TMethod::Clamped};
    struct TCase {
        std::string Name;
        TSolution Solution;
    };
    std::vector<TCase> cases = {
        {"exercise", Solve(Typed({{"0", "1"}, {"1", "3"}, {"2", "2"}}), &*ln, TSolutionPoint{0.5, "0.5"})},
        {"two nodes", Solve(Typed({{"-0.5", "1"}, {"0.75", "-3"}}), &*ln, TSolutionPoint{-1, "-1"})},
        {"twelve", SolveWorked(Typed(twelve), all, &*sine, TSolutionPoint{1.25, "1.25"})},
        {"long fractions", Solve(Typed({{"0.123", "1"}, {"0.7", "0.001"}, {"1.9", "3"}, {"2.71", "-0.5"}}))},
        {"chebyshev", Solve(*chebyshev)},
        {"thirteen", Solve(Typed(thirteen))},
        {"clamped sqrt", SolveClamped(Typed({{"0", "0"}, {"0.25", "0.5"}, {"1", "1"}}), *TLabFunction::Compile("sqrt(x)"))},
        {"twenty digits", SolveWorked(Typed(twentyDigits), all, &*sine, TSolutionPoint{1e-20, "1e-20"})},
        {"1e-30 to 1e30", SolveWorked(Typed(wide), all, &*sine, TSolutionPoint{1e29, "1e29"})},
        {"beyond the doubles", SolveWorked(Typed({{"0", "0"}, {"1e-320", "1"}, {"2", "-1"}}), all, &*sine, TSolutionPoint{1e200, "1e200"})},
        {"given order", SolveWorked(Typed({{"3", "1"}, {"-1", "2"}, {"0.5", "-4"}, {"2", "0"}}), all, &*sine, std::nullopt,
                                    {TNewtonOrder::Given, std::nullopt})},
        {"twelve node by node", SolveWorked(Typed(twelve), all, &*sine, std::nullopt, {TNewtonOrder::Sorted, kSolutionMaxNodes})},
        {"node by node, given order", SolveWorked(Typed({{"3", "1"}, {"-1", "2"}, {"0.5", "-4"}, {"2", "0"}, {"1.25", "7"}}), all,
                                                  &*sine, std::nullopt, {TNewtonOrder::Given, kSolutionMaxNodes})},
        {"data alone, slopes typed",
         SolveWorked(Typed({{"0.5", "1.2"}, {"1.5", "2.7"}, {"2", "1.9"}, {"3.5", "0.4"}}), all, nullptr, TSolutionPoint{1, "1"},
                     {TNewtonOrder::Sorted, std::nullopt, {TTypedSlope{0.5, "0,5"}, TTypedSlope{-2.25, "-2.25"}}})},
        {"one slope typed", SolveWorked(Typed({{"0", "0"}, {"0.5", "0.5"}, {"1", "0.8"}}), all, &*sine, TSolutionPoint{0.3, "0.3"},
                                        {TNewtonOrder::Sorted, std::nullopt, {TTypedSlope{1, "1"}, std::nullopt}})},
    };
    // Each file of the corpus adds one case, read through FuzzInput and solved with every method
    // and sin as f.
    for (const auto& entry : std::filesystem::directory_iterator(SOLUTION_CORPUS)) {
        std::ifstream file(entry.path());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const auto [nodes, at] = FuzzInput(text);
        cases.push_back({"corpus " + entry.path().filename().string(), SolveWorked(nodes, all, &*sine, at)});
    }
    // The temporary directory and everything in it are removed at the end of the test, unless
    // KEEP_LATEX is set.
    QTemporaryDir dir;
    // KEEP_LATEX=1 keeps the documents and their logs, to read what ran over.
    if (std::getenv("KEEP_LATEX")) {
        dir.setAutoRemove(false);
        std::fprintf(stderr, "%s\n", qPrintable(dir.path()));
    }
    // The Czech texts, and the same Czech words under English language choices.
    const TCzechTexts czech;
    const TCzechWordsInEnglish english;
    std::size_t k = 0;
    for (const TCase& c : cases) {
        for (const TTexts* texts : {static_cast<const TTexts*>(&czech), static_cast<const TTexts*>(&english)}) {
            // k counts across cases and languages, so each document and its log get their own name
            // and kept files are not overwritten.
            const QString name = QStringLiteral("solution%1.tex").arg(k++);
            const std::string what = c.Name + (texts == &czech ? " (cs)" : " (en)");
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::fromStdString(SolutionLatex(c.Solution, *texts)));
            file.close();
            QProcess process;
            process.setWorkingDirectory(dir.path());
            // nonstopmode with halt-on-error means pdflatex never waits for input and stops at the
            // first error with a non-zero exit code. Each document gets 120 s.
            process.start(pdflatex, {QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-halt-on-error"), name});
            ASSERT_TRUE(process.waitForFinished(120000));
            EXPECT_EQ(process.exitCode(), 0) << what << "\n" << process.readAllStandardOutput().right(3000).toStdString();
            QFile log(dir.filePath(QString(name).replace(QStringLiteral(".tex"), QStringLiteral(".log"))));
            ASSERT_TRUE(log.open(QIODevice::ReadOnly));
            const std::string text = log.readAll().toStdString();
            // An overfull box is text running past the margin, and a missing character is a glyph
            // the font lacks. The failure shows 400 characters from the fault, or from the log's
            // start when none is found.
            for (const char* fault : {"Overfull \\hbox", "Overfull \\vbox", "Missing character"}) {
                const std::size_t at = text.find(fault);
                EXPECT_EQ(at, std::string::npos) << what << ": " << text.substr(at == std::string::npos ? 0 : at, 400);
            }
        }
    }
}

// The benchmark's case, as a bound that holds on a slow machine too.
TEST(Solution, TwelveThreeDigitNodesTakeMilliseconds)
{
    std::vector<std::pair<std::string, std::string>> texts;
    // x = i.37d and y = -0.6d1 with d = i mod 10: every node has three decimals.
    for (int i = 0; i < kSolutionMaxNodes; ++i) texts.push_back({std::to_string(i) + ".37" + std::to_string(i % 10), "-0.6" + std::to_string(i % 10) + "1"});
    const TNodeSet nodes = Typed(texts);
    // Only the solve is timed, not building the nodes.
    const auto start = std::chrono::steady_clock::now();
    const TSolution s = Solve(nodes, nullptr, TSolutionPoint{0.5, "0.5"});
    EXPECT_TRUE(s.Exact);
    // steady_clock is not moved by changes to the wall clock. The bound of 200 ms leaves room for
    // a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
}

} // namespace
