// The batch entry must give, sample for sample, exactly what a run of that
// sample alone gives: the same bits, the same message, the same fault.
#include "expr/Evaluate.h"
#include "expr/Messages.h"
#include "expr/Variables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// What RunPostfix gives for one x, in the batch's terms.
struct TSingle {
    // The status stays Value when the single run gives a number with no message.
    double value = 0;
    TSampleStatus status = TSampleStatus::Value;
};

// Runs one sample the way the plain evaluator does and translates its outcome into batch terms. An
// error text is mapped back to a status by comparing it with SampleStatusText for each status
// numbered from 1 up to BadFactorial. A thrown EFloatFault becomes FaultStatus of its kind. An
// unrecognised text records a test failure and yields the default {0, Value}.
TSingle RunAlone(const TPostfixProgram& program, double x)
{
    // RunPostfix reads x from VarX, so VarX must be set before the call.
    VarX = x;
    std::string error;
    try {
        const double value = RunPostfix(program, error);
        if (error.empty()) return {value, TSampleStatus::Value};
        for (int s = 1; s <= static_cast<int>(TSampleStatus::BadFactorial); ++s) {
            const auto status = static_cast<TSampleStatus>(s);
            if (error == SampleStatusText(status)) return {0, status};
        }
        ADD_FAILURE() << "unknown message " << error;
    } catch (const EFloatFault& fault) {
        return {0, FaultStatus(fault.Kind())};
    }
    return {};
}

// Compares the stored bytes rather than using ==. This tells 0.0 from -0.0, which == treats as
// equal, and lets two identical NaNs match, which == never does.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Values of x that reach every branch: signed zeros, the threshold of the
// checks, the ends of the domains, underflow and overflow of powers.
std::vector<double> Abscissae()
{
    // The fixed list covers signed zeros, values on each side of 1e-15, subnormals such as 5e-324,
    // and large magnitudes such as 710 and 1e308 that push exp and powers past the double range.
    std::vector<double> xs = {0.0, -0.0, 1e-15, -1e-15, 9.9e-16, 1.1e-15, 1, -1, 2, -2, 0.5, -0.5,
                              3, 1e-200, -1e-200, 1e200, -1e200, 1e-310, 1.5707963267948966, 710, -710,
                              5e-324, 1e308, 9.3e18, -9.3e18, 0.1, 34, 12, 2.5, -3};
    // The fixed seed makes the 600 random abscissae the same on every run, so a mismatch can be
    // reproduced.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> near(-3, 3);
    for (int k = 0; k < 600; ++k) xs.push_back(near(random));
    // Adds 61 values from -7.5 to 7.5 in steps of 0.25.
    for (int k = -30; k <= 30; ++k) xs.push_back(k * 0.25); // whole and half numbers
    return xs;
}

TEST(BatchEvaluate, MatchesTheOneSampleRunSampleForSample)
{
    const char* const formulas[] = {
        "1/(1+25*x^2)",
        "sin(x)*exp(-x^2/2)+sqrt(abs(x))",
        "2*(x-1)*(x-2)/(-3-1)/(-3-2)+(x+3)*(x-2)/(1+3)/(1-2)+3*(x+3)*(x-1)/(2+3)/(2-1)",
        "x", "-x", "3", "pi", "z+t*k", "x*y",
        "1/x", "x/0", "0/x", "1/(x-1)", "x/0.000000000000001",
        "x^2", "x^3", "x^(-2)", "x^(-1)", "x^0", "x^64", "x^65", "x^(-64)", "x^(-400)", "x^0.5", "x^x",
        "2^x", "(-2)^x", "0^x", "x^2000000000", "x^(10^19)", "0.5^(-2000)",
        "ln(x)", "sqrt(x)", "tan(x)", "arcsin(x)", "arccos(x)", "fa(x)", "exp(x)", "sqr(x)", "abs(x)",
        "exp(exp(x))", "sqr(sqr(sqr(x)))*10^300", "ln(x)+1/0", "1/0+ln(x)", "sqrt(-1)*x",
        "10^200*10^200+x", "x*10^300*10^300", "x+", "*x", "()", "2x", "sin(x)cos(x)", "-", "sin()",
        "(x-1)/(x-1)", "arctan(x)/x", "cos(x)^2+sin(x)^2", "fa(x)/fa(x-1)", "x^(1/3)", "(x-2)^2^3",
    };
    const std::vector<double> xs = Abscissae();
    // y, t and k are given non-zero values after the reset so that "z+t*k" and "x*y" read known
    // numbers in both the batch and the single runs.
    ResetEvaluatorVariables();
    VarY = 1.75;
    VarT = -2;
    VarK = 0.5;
    for (const char* formula : formulas) {
        std::string error;
        TPostfixProgram program;
        CompileExpression(formula, error, program);
        ASSERT_TRUE(error.empty()) << formula;
        // Prefilling with 99 means a slot the batch never writes shows up as a mismatch instead of
        // passing as zero.
        std::vector<double> values(xs.size(), 99);
        std::vector<TSampleStatus> statuses(xs.size());
        // A sentinel value shows whether the batch wrote to the shared VarX.
        VarX = 123;
        RunPostfixBatch(program, xs, values, statuses);
        EXPECT_EQ(VarX, 123) << "the batch leaves VarX alone";
        for (std::size_t i = 0; i < xs.size(); ++i) {
            // RunAlone sets VarX itself, so running it after the batch does not disturb the
            // comparison.
            const TSingle alone = RunAlone(program, xs[i]);
            ASSERT_EQ(statuses[i], alone.status) << formula << " at x = " << xs[i];
            ASSERT_TRUE(SameBits(values[i], alone.value))
                << formula << " at x = " << xs[i] << ": " << values[i] << " against " << alone.value;
        }
    }
}

// The four samples give, in order: a negative root at -1; sqrt(0)+exp(0) = 1 at 0; an overflow
// fault at 1000, since exp(1000) exceeds the double range; and 2 + e^4 at 4.
TEST(BatchEvaluate, AFailingSampleLeavesItsNeighboursAlone)
{
    std::string error;
    TPostfixProgram program;
    CompileExpression("sqrt(x)+exp(x)", error, program);
    const std::vector<double> xs = {-1, 0, 1000, 4};
    std::vector<double> values(xs.size());
    std::vector<TSampleStatus> statuses(xs.size());
    RunPostfixBatch(program, xs, values, statuses);
    EXPECT_EQ(statuses[0], TSampleStatus::NegativeRoot);
    EXPECT_STREQ(SampleStatusText(statuses[0]), Msg::NegativeRoot);
    EXPECT_EQ(statuses[1], TSampleStatus::Value);
    EXPECT_EQ(values[1], 1);
    EXPECT_EQ(statuses[2], TSampleStatus::OverflowFault);
    EXPECT_TRUE(IsFault(statuses[2]));
    EXPECT_EQ(statuses[3], TSampleStatus::Value);
    EXPECT_EQ(values[3], 2 + std::exp(4.0));
}

TEST(BatchEvaluate, EmptyAndOddSizedBatches)
{
    std::string error;
    TPostfixProgram program;
    CompileExpression("x*2", error, program);
    // An empty batch must return without touching anything.
    RunPostfixBatch(program, {}, {}, {});
    // The sizes lie on both sides of 256, plus 1 and 2001, and each must give exactly 2·i for
    // every element.
    for (std::size_t size : {1u, 255u, 256u, 257u, 2001u}) {
        std::vector<double> xs(size), values(size);
        for (std::size_t i = 0; i < size; ++i) xs[i] = static_cast<double>(i);
        std::vector<TSampleStatus> statuses(size);
        RunPostfixBatch(program, xs, values, statuses);
        for (std::size_t i = 0; i < size; ++i) ASSERT_EQ(values[i], 2.0 * static_cast<double>(i)) << size;
    }
}

TEST(BatchEvaluate, ProgramsNotMadeByTheCompilerStayInBounds)
{
    const std::vector<double> xs = {1, 2};
    std::vector<double> values(2);
    std::vector<TSampleStatus> statuses(2);
    TPostfixProgram program;
    // The program is filled with 'X' items only, so it has no end item and would push on every
    // step.
    program.fill(TPostfixItem{'X', 0}); // no end tag, and a stack as deep as the program
    RunPostfixBatch(program, xs, values, statuses);
    EXPECT_EQ(statuses[0], TSampleStatus::BadEvaluation);
    // The second program is empty except for a 'Q' item at the front. The test expects
    // BadEvaluation at the second sample.
    program.fill(kEndItem);
    program[0] = TPostfixItem{'Q', 0};
    RunPostfixBatch(program, xs, values, statuses);
    EXPECT_EQ(statuses[1], TSampleStatus::BadEvaluation);
}

} // namespace
