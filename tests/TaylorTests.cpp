// Taylor coefficients of compiled formulas against closed forms, against
// finite differences of an independent extended-precision evaluation, and
// the reasons given where a derivative does not exist.
#include "expr/Taylor.h"
#include "expr/Variables.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Compiles the formula and reports a compile error as a non-fatal failure naming the formula; the
// program is returned anyway, so the test goes on with whatever was compiled.
TPostfixProgram Compiled(const std::string& formula)
{
    TPostfixProgram program;
    std::string error;
    CompileExpression(formula, error, program);
    EXPECT_EQ(error, "") << formula;
    return program;
}

struct TRun {
    // Holds the run's Status, and Sample, the evaluation failure when Status is Undefined.
    TTaylorOutcome outcome;
    // Coefficients c_0 through c_order, where c_k is the k-th derivative at x divided by k!.
    std::vector<double> c;
};

// Uses a fresh workspace on every call, so no state carries over from one formula or point to the
// next.
TRun Coefficients(const std::string& formula, double x, int order)
{
    TTaylorWorkspace workspace;
    // Sized order + 1 so that every coefficient from c_0 to c_order has a slot; order 30 gives 31
    // entries.
    TRun run{{}, std::vector<double>(static_cast<std::size_t>(order) + 1)};
    run.outcome = TaylorCoefficients(Compiled(formula), x, order, run.c, workspace);
    return run;
}

// Computed in long double so the closed forms below keep more precision than the doubles under
// test; k of 0 or 1 gives 1.
long double Factorial(int k)
{
    long double f = 1;
    for (int j = 2; j <= k; ++j) f *= j;
    return f;
}

// A closed form of c_k at x.
struct TKnownSeries {
    const char* formula;
    double x;
    // Maps k to the exact c_k at x, in long double.
    std::function<long double(int)> coefficient;
};

TEST(Taylor, MatchesKnownSeriesToOrderThirty)
{
    // Builds the closed form for 1/(1+25x^2) at any x0, shared by two rows below.
    const auto runge = [](long double x0) {
        // 1/(1 + 25x^2) = Re 1/(1 + 5ix): c_k = Re (-5i)^k / (1 + 5i x0)^(k+1).
        return [x0](int k) {
            const std::complex<long double> z(1, 5 * x0);
            // At x0 = 0, z is 1 and k = 2 gives Re(-5i)^2 = -25, which agrees with the row that
            // uses (-25)^(k/2) directly.
            return std::real(std::pow(std::complex<long double>(0, -5), k) / std::pow(z, k + 1));
        };
    };
    const TKnownSeries cases[] = {
        {"exp(x)", 0, [](int k) { return 1 / Factorial(k); }},
        {"exp(x)", 1.5, [](int k) { return std::exp(1.5L) / Factorial(k); }},
        {"sin(x)", 0.7, [](int k) { return std::sin(0.7L + k * std::numbers::pi_v<long double> / 2) / Factorial(k); }},
        {"cos(2*x)", -0.3,
         [](int k) { return std::pow(2.0L, k) * std::cos(-0.6L + k * std::numbers::pi_v<long double> / 2) / Factorial(k); }},
        {"1/(1+25*x^2)", 0, [](int k) { return k % 2 ? 0.0L : std::pow(-25.0L, k / 2); }},
        {"1/(1+25*x^2)", 0.3, runge(0.3L)},
        {"1/(1+25*sqr(x))", -0.8, runge(-0.8L)},
        {"ln(1+x)", 0, [](int k) { return k == 0 ? 0.0L : (k % 2 ? 1.0L : -1.0L) / k; }},
        {"ln(1+x)", 2, [](int k) { return k == 0 ? std::log(3.0L) : (k % 2 ? 1.0L : -1.0L) / (k * std::pow(3.0L, k)); }},
        {"x^5", 2, [](int k) { return k > 5 ? 0.0L : Factorial(5) / (Factorial(k) * Factorial(5 - k)) * std::pow(2.0L, 5 - k); }},
        {"2^x", 1, [](int k) { return 2 * std::pow(std::log(2.0L), k) / Factorial(k); }},
        {"(1+x)^(-0.5)", 0, [](int k) {
             // Binomial coefficient of (1+x)^(-1/2) as a running product: k = 1 gives -0.5, and k
             // = 2 gives -0.5 * -1.5 / 2 = 0.375.
             long double c = 1;
             for (int j = 0; j < k; ++j) c *= (-0.5L - j) / (j + 1);
             return c;
         }},
        {"abs(x^2-4)", 0, [](int k) { return k == 0 ? 4.0L : k == 2 ? -1.0L : 0.0L; }},
        {"abs(sqr(x))", 0, [](int k) { return k == 2 ? 1.0L : 0.0L; }},
        {"x*sin(0)+3", 1, [](int k) { return k == 0 ? 3.0L : 0.0L; }},
        {"fa(3)*x", 1, [](int k) { return k < 2 ? 6.0L : 0.0L; }},
    };
    for (const TKnownSeries& known : cases) {
        // Order 30 for every row; a row with a polynomial or constant must give exact zeros above
        // its degree.
        const TRun run = Coefficients(known.formula, known.x, 30);
        ASSERT_EQ(run.outcome.Status, TTaylorStatus::Value) << known.formula;
        for (int k = 0; k <= 30; ++k) {
            const long double expected = known.coefficient(k);
            // Relative tolerance of 1e-12; the 1e-300 floor makes a zero expected value, such as
            // an odd k of the Runge series at 0, demand a result of zero in effect.
            const double tolerance = 1e-12 * std::max<double>(1e-300, std::fabs(static_cast<double>(expected)));
            EXPECT_NEAR(run.c[k], static_cast<double>(expected), std::max(tolerance, 1e-300))
                << known.formula << " at " << known.x << ", order " << k;
        }
    }
}

TEST(Taylor, EntireFunctionsStayFiniteAtOrderHundred)
{
    for (const char* formula : {"exp(x)", "sin(x)", "cos(3*x)*exp(-x^2)", "1/(1+25*x^2)"}) {
        for (double x : {-1.0, -0.2, 0.0, 0.5, 1.0}) {
            // Asks for the largest order the engine allows; this is at least 100, since c[100] is
            // read below.
            const TRun run = Coefficients(formula, x, kTaylorMaxOrder);
            ASSERT_EQ(run.outcome.Status, TTaylorStatus::Value) << formula << " at " << x;
            for (double c : run.c) EXPECT_TRUE(std::isfinite(c)) << formula << " at " << x;
        }
    }
    const TRun runge = Coefficients("1/(1+25*x^2)", 0, kTaylorMaxOrder);
    // At x = 0 the series is sum (-25)^j x^(2j), so c_100 = (-25)^50 = 25^50, checked to 1e-13
    // relative.
    EXPECT_NEAR(runge.c[100], std::pow(25.0L, 50), 1e-13 * std::pow(25.0, 50));
    // The function is even, so every odd coefficient at 0 must be exactly zero.
    EXPECT_EQ(runge.c[99], 0);
    // Still accurate where the bound takes its maximum from: Re (-5i)^k / (1 + 5i x)^(k+1).
    for (double x : {0.05, 0.3, 0.9}) {
        const TRun far = Coefficients("1/(1+25*x^2)", x, kTaylorMaxOrder);
        for (int k : {60, 99, 100}) {
            const std::complex<long double> z(1, 5.0L * x);
            // The same closed form as the runge helper, evaluated here for orders 60, 99 and 100.
            const long double expected = std::real(std::pow(std::complex<long double>(0, -5), k) / std::pow(z, k + 1));
            EXPECT_NEAR(far.c[k], static_cast<double>(expected), 1e-9 * std::fabs(static_cast<double>(expected)))
                << "at " << x << ", order " << k;
        }
    }
}

// Low orders against central differences of the same function evaluated in
// long double, refined by one Richardson step.
struct TDifferenced {
    const char* formula;
    std::function<long double(long double)> f;
    double x;
};

TEST(Taylor, LowOrdersMatchExtendedFiniteDifferences)
{
    const TDifferenced cases[] = {
        {"tan(x)", [](long double x) { return std::tan(x); }, 0.4},
        {"arctan(2*x)", [](long double x) { return std::atan(2 * x); }, 0.3},
        {"arcsin(x)", [](long double x) { return std::asin(x); }, 0.6},
        {"arccos(x/2)", [](long double x) { return std::acos(x / 2); }, -0.9},
        {"sqrt(1+x^2)", [](long double x) { return std::sqrt(1 + x * x); }, 0.8},
        {"x^x", [](long double x) { return std::pow(x, x); }, 1.3},
        {"x^2.5", [](long double x) { return std::pow(x, 2.5L); }, 0.7},
        {"ln(x)/x", [](long double x) { return std::log(x) / x; }, 2.0},
        {"-exp(sin(x))*abs(x)", [](long double x) { return -std::exp(std::sin(x)) * std::fabs(x); }, -0.5},
        {"(x-1)^3*exp(x)", [](long double x) { return (x - 1) * (x - 1) * (x - 1) * std::exp(x); }, 1.0},
    };
    for (const TDifferenced& d : cases) {
        // Only orders 1 to 3 are checked, since the difference formulas below go no higher.
        const TRun run = Coefficients(d.formula, d.x, 3);
        ASSERT_EQ(run.outcome.Status, TTaylorStatus::Value) << d.formula;
        const long double x = d.x;
        // D_h: the k-th central difference over k!, error O(h^2).
        const auto difference = [&](int k, long double h) -> long double {
            // The four neighbours are computed for every k, although only k = 3 uses the outer
            // pair.
            const long double p1 = d.f(x + h), m1 = d.f(x - h), p2 = d.f(x + 2 * h), m2 = d.f(x - 2 * h);
            switch (k) {
            case 1: return (p1 - m1) / (2 * h);
            // The second difference approximates f''; dividing by 2h^2 instead of h^2 folds in the
            // 1/2! of c_2.
            case 2: return (p1 - 2 * d.f(x) + m1) / (2 * h * h);
            // The third difference over 2h^3 approximates f''', and the division by 6 turns it
            // into c_3.
            default: return (p2 - 2 * p1 + 2 * m1 - m2) / (2 * h * h * h) / 6;
            }
        };
        for (int k = 1; k <= 3; ++k) {
            // Higher orders divide by h^2 or h^3, so they use the larger step.
            const long double h = k == 1 ? 1e-4L : 1e-3L;
            // Richardson step: D(h) = c + a h^2 + ..., so (4 D(h/2) - D(h)) / 3 cancels the h^2
            // term.
            const long double estimate = (4 * difference(k, h / 2) - difference(k, h)) / 3;
            // The tolerance is 1e-7 relative to the coefficient, but never below 1e-7 absolute for
            // small coefficients.
            EXPECT_NEAR(run.c[k], static_cast<double>(estimate), 1e-7 * std::max(1.0, std::fabs(run.c[k])))
                << d.formula << " order " << k;
        }
    }
}

struct TReason {
    const char* formula;
    double x;
    TTaylorStatus status;
    // Stays Value unless the row expects an evaluation failure alongside Status Undefined.
    TSampleStatus sample = TSampleStatus::Value;
};

TEST(Taylor, SaysWhyThereIsNoSeries)
{
    const TReason cases[] = {
        {"abs(x)", 0, TTaylorStatus::AbsAtZero},
        {"abs(x^3)", 0, TTaylorStatus::AbsAtZero},
        {"abs(x-0.5)", 0.5, TTaylorStatus::AbsAtZero},
        {"sqrt(x)", 0, TTaylorStatus::RootAtZero},
        {"fa(x)", 3, TTaylorStatus::FactorialOfVariable},
        {"arcsin(x)", 1, TTaylorStatus::ArcsinAtEdge},
        {"arccos(x)", -1, TTaylorStatus::ArcsinAtEdge},
        {"(-2)^x", 1, TTaylorStatus::PowerOfNonPositive},
        {"1/x", 0, TTaylorStatus::Undefined, TSampleStatus::DivisionByZero},
        {"ln(x)", -1, TTaylorStatus::Undefined, TSampleStatus::BadLogarithm},
        {"sqrt(x)", -1, TTaylorStatus::Undefined, TSampleStatus::NegativeRoot},
        {"fa(x)", 2.5, TTaylorStatus::Undefined, TSampleStatus::BadFactorial},
        {"exp(x)", 1000, TTaylorStatus::Undefined, TSampleStatus::OverflowFault},
        // The engine's failure further on wins over a missing derivative.
        {"abs(x)/(x-x)", 0, TTaylorStatus::Undefined, TSampleStatus::DivisionByZero},
        // Beyond the double range only above order 0.
        {"(10^200*x)^2", 1e-200, TTaylorStatus::CoefficientOverflow},
        // Where the argument is constant, nothing is missing.
        {"abs(x-x)+sqrt(0*x)+fa(3+0*x)+arcsin(1+0*x)", 0.25, TTaylorStatus::Value},
        {"abs(x^2)", 0, TTaylorStatus::Value},
        {"0^x", 1, TTaylorStatus::PowerOfNonPositive},
        {"x^3", 0, TTaylorStatus::Value},
        // An edge inside a composition, met beyond the order asked.
        {"sqrt(x^2)", 0, TTaylorStatus::RootAtZero},
        {"exp(sqrt(sqr(x)))", 0, TTaylorStatus::RootAtZero},
        {"arcsin(1-x^2)", 0, TTaylorStatus::ArcsinAtEdge},
        {"abs(x)^3", 0, TTaylorStatus::AbsAtZero},
        {"sqrt(x^2)^2+sqrt(x^4)", 0, TTaylorStatus::Value},
        // A constant only as far as the order asked is no constant.
        {"fa(3+x^9)", 0, TTaylorStatus::FactorialOfVariable},
        {"sin(10^19+x^9)", 0, TTaylorStatus::SineOutOfRange},
        {"x^(2+x^9)", 0, TTaylorStatus::PowerOfNonPositive},
        // Where the first term of the argument lies beyond any run, the
        // derivative is neither given nor denied.
        {"sqrt(x^300)", 0, TTaylorStatus::Undecided},
    };
    for (const TReason& reason : cases) {
        // Every row is run to order 5; rows such as sqrt(x^300) depend on where the argument's
        // first term lies relative to that order.
        const TRun run = Coefficients(reason.formula, reason.x, 5);
        EXPECT_EQ(run.outcome.Status, reason.status) << reason.formula << " at " << reason.x;
        // Checked for every row, so a Value or missing-derivative row must also report no sample
        // failure.
        EXPECT_EQ(run.outcome.Sample, reason.sample) << reason.formula << " at " << reason.x;
    }
}

// The longest programs of the costliest operations at the highest order:
// the time stays bounded by the program's length times order squared.
TEST(Taylor, TheLongestProgramsAtOrderHundredTakeBoundedTime)
{
    std::string nested = "x", powers = "x";
    // Builds tan(tan(...tan(x/2)/2...)/2), with 80 nested calls.
    for (int k = 0; k < 80; ++k) nested = "tan(" + nested + "/2)";
    // Builds ((1.5+...)^x)^x-style towers, 60 levels deep, each with a variable exponent.
    for (int k = 0; k < 60; ++k) powers = "(1.5+" + powers + ")^x";
    // At x = 0.25 an edge at 0 is met too: a wider run and a run for each side.
    const std::string edges = "sqrt((x-0.25)^150)+abs(x-0.25)*" + nested;
    for (const std::string& formula : {nested, powers, edges}) {
        TTaylorWorkspace workspace;
        std::vector<double> c(kTaylorMaxOrder + 1);
        const TPostfixProgram program = Compiled(formula);
        const auto start = std::chrono::steady_clock::now();
        // The outcome is ignored; only the elapsed time is checked.
        TaylorCoefficients(program, 0.25, kTaylorMaxOrder, c, workspace);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Only the first 40 characters are printed, since these formulas run to hundreds of
        // characters.
        EXPECT_LT(seconds, 0.5) << formula.substr(0, 40);
    }
}

// Where an edge lies at 0 of an argument with a zero of order v, sqrt is
// |h|^(v/2)-like: its derivatives exist below order v/2 when v/2 is odd, and
// at every order when it is even, wherever the zero comes from.
TEST(Taylor, AKinkDeepInsideAFormulaLimitsTheOrders)
{
    struct Case {
        const char* formula;
        int order;
        TTaylorStatus status;
    };
    const Case cases[] = {
        {"sqrt(x^150)", 74, TTaylorStatus::Value},
        {"sqrt(x^150)", 75, TTaylorStatus::RootAtZero},
        {"sqrt(sqr(x^25)*x^100)", 75, TTaylorStatus::RootAtZero},
        {"sqrt(sqr(x^25)*x^100)", 60, TTaylorStatus::Value},
        {"abs(sin(x)^7)", 6, TTaylorStatus::Value},
        {"abs(sin(x)^7)", 7, TTaylorStatus::AbsAtZero},
        {"arccos(cos(x^3))", 2, TTaylorStatus::Value},
        {"arccos(cos(x^3))", 3, TTaylorStatus::ArcsinAtEdge},
    };
    for (const Case& c : cases) {
        const TRun run = Coefficients(c.formula, 0, c.order);
        EXPECT_EQ(run.outcome.Status, c.status) << c.formula << " to order " << c.order;
        // Coefficients are checked only when a series exists.
        if (run.outcome.Status != TTaylorStatus::Value) continue;
        // Every row has a zero of order above the order asked at x = 0, for example sqrt(x^150) =
        // |x|^75, so all of its coefficients up to order 74 must be exactly zero.
        for (double coefficient : run.c) EXPECT_EQ(coefficient, 0) << c.formula << " to order " << c.order;
    }
    // sqrt(x^148) = x^74 itself.
    const TRun even = Coefficients("sqrt(x^148)", 0, 100);
    ASSERT_EQ(even.outcome.Status, TTaylorStatus::Value);
    // Exactly one coefficient, c_74, is 1, and every other coefficient from 0 to 100 must be
    // exactly zero.
    for (int k = 0; k <= 100; ++k) EXPECT_EQ(even.c[k], k == 74 ? 1 : 0) << k;
}

TEST(Taylor, OrderZeroIsTheEnginesValueBitForBit)
{
    for (const char* formula : {"1/(1+25*x^2)", "x^7-3*x^3", "sin(x)^2+cos(x)^2", "tan(x)*arctan(x)",
                                "exp(x)^0.3", "x^x^0.5", "sqrt(abs(x))+1"}) {
        const TPostfixProgram program = Compiled(formula);
        for (double x : {0.1, 0.37, 0.999, 1.7}) {
            // RunPostfix reads x from the shared VarX, so it is set before each run.
            VarX = x;
            std::string error;
            const double engine = RunPostfix(program, error);
            ASSERT_EQ(error, "") << formula;
            TTaylorWorkspace workspace;
            // Eight slots hold coefficients c_0 to c_7 for order 7.
            std::vector<double> c(8);
            ASSERT_EQ(TaylorCoefficients(program, x, 7, c, workspace).Status, TTaylorStatus::Value) << formula;
            // Compared with EXPECT_EQ, not a tolerance: c_0 must equal the engine's double
            // exactly.
            EXPECT_EQ(c[0], engine) << formula << " at " << x;
        }
    }
}

} // namespace
