/*
 * Tests the expression engine stage by stage. NormalizeExpression rewrites a formula into its
 * internal byte form: functions and unary minus become single codes 199–211, variables become
 * upper case, pi becomes P and a decimal comma becomes a point. CompileExpression turns that form
 * into a fixed-size postfix program ended by '%' tags. RunPostfix and EvaluateExpression run the
 * program against the shared variables such as VarX. Mistakes come back as message text in an out
 * string, while floating-point faults throw EFloatFault and leave that text empty.
 */
#include "expr/Compile.h"
#include "expr/Evaluate.h"
#include "expr/Messages.h"
#include "expr/Normalize.h"
#include "expr/Variables.h"
#include "kit/FloatFault.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Builds a string from raw character codes, for the codes above 127 that the normalizer writes for
// functions and unary minus.
std::string Bytes(std::initializer_list<int> codes)
{
    std::string s;
    for (int c : codes) s += static_cast<char>(c);
    return s;
}

struct NormalizeCase {
    const char* input;
    std::string expected;
};

TEST(Normalize, ConvertsOrRejects)
{
    const std::string bad = Msg::BadExpression;
    // Spaces, exponent notation, unknown letters and functions without parentheses are rejected. A
    // leading '-' or '+' is accepted only at the start or after '(' ("x*-1" fails, "x*(-1)"
    // passes). Malformed numbers such as "1..2" pass unchanged and are caught later by the
    // compiler.
    const NormalizeCase cases[] = {
        {"sqrt(x)", Bytes({207, '(', 'X', ')'})},
        {"1/(1+25*x^2)", "1/(1+25*X^2)"},
        {"2,5*x", "2.5*X"},
        {"x + 1", bad},
        {"-x^2", Bytes({199, 'X', '^', '2'})},
        {"+x", "X"},
        {"(+x)", "(X)"},
        {"x*-1", bad},
        {"2^-1", bad},
        {"x*(-1)", Bytes({'X', '*', '(', 199, '1', ')'})},
        {"1e5", bad},
        {".5", bad},
        {"5.", bad},
        {"0.5", "0.5"},
        {"1..2", "1..2"},
        {"1.2.3", "1.2.3"},
        {"sinx", bad},
        {"sin x", bad},
        {"sin2", bad},
        {"sin", bad},
        {"sin(cos(x))", Bytes({200, '(', 201, '(', 'X', ')', ')'})},
        {"pi", "P"},
        {"2*pi", "2*P"},
        {"PI", "P"},
        {"xy", bad},
        {"e", bad},
        {"b", bad},
        {"(x", bad},
        {"2x", "2X"},
        {"x(2)", "X(2)"},
        {")(", ")("},
        {"x+", "X+"},
        {"s*n", "S*N"},
        {"arccos(x)", Bytes({210, '(', 'X', ')'})},
        {"abs(x)", Bytes({208, '(', 'X', ')'})},
        {"fa(5)", Bytes({211, '(', '5', ')'})},
        {"ln(x)", Bytes({203, '(', 'X', ')'})},
        {"SqR(x)+tan(x)+exp(x)+arctan(x)+arcsin(x)",
         Bytes({206, '(', 'X', ')', '+', 205, '(', 'X', ')', '+', 202, '(', 'X', ')', '+', 204, '(', 'X',
                ')', '+', 209, '(', 'X', ')'})},
        {"", bad},
        {"x\xc3\xa1", bad}, // a letter with a diacritic
        {"a", bad},
        {"pix", bad},
        {"2x+y-z*t/r^s+k-n", "2X+Y-Z*T/R^S+K-N"},
        {"x+)", bad},
        {"+", ""},
        {"q", bad},
        {"abs (x)", bad},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NormalizeExpression(c.input), c.expected) << "formula: " << c.input;
    }
}

// A program listed item by item: numbers by value, codes by name.
std::string Listing(const TPostfixProgram& program)
{
    // Indexed by Tag − 199, so 199 is unary minus and 200–211 are SIN … FA, the same codes the
    // normalizer cases above produce (for example 207 for sqrt and 211 for fa).
    static const char* names[] = {"neg", "SIN", "COS", "EXP", "LN", "ARCTAN", "TAN",
                                  "SQR", "SQRT", "ABS", "ARCSIN", "ARCCOS", "FA"};
    std::string out;
    for (const auto& item : program) {
        // The '%' end tag stops the listing, so the unused slots after it are not printed.
        if (item.Tag == '%') break;
        if (!out.empty()) out += ' ';
        if (item.Tag == '$') {
            char buf[40];
            // %.17g prints enough digits to tell any two doubles apart; pi prints as
            // 3.1415926535897931.
            std::snprintf(buf, sizeof buf, "%.17g", item.Value);
            out += buf;
        } else if (item.Tag >= 199 && item.Tag <= 211) {
            out += names[item.Tag - 199];
        } else {
            // Operators and variable letters print as their own tag character.
            out += static_cast<char>(item.Tag);
        }
    }
    return out;
}

struct CompileCase {
    const char* formula;
    const char* listing;  // when it compiles
    const char* message;  // when it does not
};

TEST(Compile, PostfixOrderAndMessages)
{
    // "2^3^2" lists as "2 3 ^ 2 ^", so ^ groups from the left (64 in the value table below), and
    // "-2^2" applies neg after the power. "2x" and "sin(x)cos(x)" compile to operands without a
    // joining operator; the compiler accepts them and only the run reports BadEvaluation.
    const CompileCase cases[] = {
        {"2^3^2", "2 3 ^ 2 ^", ""},
        {"-2^2", "2 2 ^ neg", ""},
        {"-x*y", "X Y * neg", ""},
        {"2-3-4", "2 3 - 4 -", ""},
        {"2*3^2", "2 3 2 ^ *", ""},
        {"sin(cos(x))", "X COS SIN", ""},
        {"sin(x)^2", "X SIN 2 ^", ""},
        {"2*sin(x)", "2 X SIN *", ""},
        {"(-3-1)", "3 neg 1 -", ""},
        {"pi", "3.1415926535897931", ""},
        {"2x", "2 X", ""},
        {"x+", "X +", ""},
        {"()", "", ""},
        {"+", "", ""},
        {"1+2*3-4/5", "1 2 3 * + 4 5 / -", ""},
        {"sin(x)cos(x)", "X SIN X COS", ""},
        {"1..2", nullptr, "Chybne cislo"},
        {"1.2.3", nullptr, "Chybne cislo"},
        {")(", nullptr, "Chybny vyraz"},
        {"x)+(1", nullptr, "Chybny vyraz"},
        {"1e5", nullptr, "Chybny vyraz"},
        {"2*(x-1)*(x-2)/(-3-1)/(-3-2)+(x+3)*(x-2)/(1+3)/(1-2)+3*(x+3)*(x-1)/(2+3)/(2-1)",
         "2 X 1 - * X 2 - * 3 neg 1 - / 3 neg 2 - / X 3 + X 2 - * 1 3 + / 1 2 - / + 3 X 3 + * X 1 - * 2 3 + / 2 1 - / +",
         ""},
    };
    for (const auto& c : cases) {
        TPostfixProgram program;
        // The error starts as "stale", so a case expecting "" also shows the compiler clears the
        // text on success.
        std::string error = "stale";
        CompileExpression(c.formula, error, program);
        EXPECT_EQ(error, c.message) << "formula: " << c.formula;
        if (c.listing != nullptr) {
            EXPECT_EQ(Listing(program), c.listing) << "formula: " << c.formula;
        }
    }
}

TEST(Compile, PiIsTheExactDouble)
{
    TPostfixProgram program;
    std::string error;
    CompileExpression("pi", error, program);
    std::uint64_t bits;
    // The bits are copied out, so the check is exact bit equality with the nearest double to π.
    std::memcpy(&bits, &program[0].Value, sizeof bits);
    EXPECT_EQ(bits, 0x400921FB54442D18u);
}

TEST(Compile, EndTagsFillTheProgramAndCapacityIsGuarded)
{
    // 128 operands and 127 operators: exactly 255 items.
    std::string full = "x";
    // "x" followed by 127 "+x" gives 128 operands and 127 operators, 255 items in slots 0–254,
    // with the '%' at slot 255 left in place.
    for (int k = 1; k < 128; ++k) full += "+x";
    TPostfixProgram program;
    std::string error;
    CompileExpression(full, error, program);
    EXPECT_EQ(error, "");
    EXPECT_EQ(program[254].Tag, '+');
    EXPECT_EQ(program[255].Tag, '%');

    // One more "+x" exceeds the capacity; the result is TooLong, and the end tag at slot 255 still
    // stands.
    CompileExpression(full + "+x", error, program);
    EXPECT_EQ(error, Msg::TooLong);
    EXPECT_EQ(program[255].Tag, '%');

    // The operator stack holds 255 pending entries.
    const std::string deep = std::string(256, '(') + "x" + std::string(256, ')');
    CompileExpression(deep, error, program);
    EXPECT_EQ(error, Msg::TooLong);
    std::string run = "stale";
    // On a compile failure EvaluateExpression returns 0 and puts the compiler's message in its
    // error text, replacing "stale".
    EXPECT_EQ(EvaluateExpression(full + "+x", run), 0);
    EXPECT_EQ(run, Msg::TooLong) << "the evaluator keeps the compiler's reason";
    const std::string nested = std::string(255, '(') + "x" + std::string(255, ')');
    CompileExpression(nested, error, program);
    EXPECT_EQ(error, "");
}

TEST(ReadToken, NumbersAndSingleCharacters)
{
    double value = -1;
    unsigned char tag = 0;
    int length = -1;
    // Positions are 1-based: from position 1 of "12.5*X" the number 12.5 is read with tag '$' and
    // length 4. "1..2" yields the bad-number tag '#' over all 4 characters, and position 2 of "X"
    // is past the end, so the call returns false.
    EXPECT_TRUE(ReadToken("12.5*X", 1, value, tag, length));
    EXPECT_EQ(tag, '$');
    EXPECT_EQ(value, 12.5);
    EXPECT_EQ(length, 4);
    EXPECT_TRUE(ReadToken("12.5*X", 5, value, tag, length));
    EXPECT_EQ(tag, '*');
    EXPECT_TRUE(ReadToken("1..2", 1, value, tag, length));
    EXPECT_EQ(tag, '#');
    EXPECT_EQ(length, 4);
    EXPECT_FALSE(ReadToken("X", 2, value, tag, length));
}

class Evaluate : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every case below assumes x = 3 and the other variables freshly reset, which is why "z",
        // "t" and "k+n" are expected to give 0.
        ResetEvaluatorVariables();
        VarX = 3;
    }
};

struct ValueCase {
    const char* formula;
    double value;
    double tolerance; // 0: exact
};

TEST_F(Evaluate, Values)
{
    const double pi = 3.141592653589793;
    // Worked examples at x = 3: the Lagrange form gives 4/20 − 6/4 + 36/5 = 0.2 − 1.5 + 7.2 = 5.9.
    // The nested quotients give 6/3 = 2, 5/2 = 2.5, 4/2.5 = 1.6, 3/1.6 = 1.875, 2/1.875 ≈ 1.0667
    // and finally 0.9375.
    const ValueCase cases[] = {
        {"x^2", 9, 0},
        {"-x^2", -9, 0},
        {"2^3^2", 64, 0},
        {"2^(1/2)", std::sqrt(2.0), 1e-15},
        {"0^0", 1, 0},
        {"(-2)^3", -8, 0},
        {"2^(-2)", 0.25, 0},
        {"1/0.000000000000001", 1e15, 1},
        {"ln(0.000000000000001)", std::log(1e-15), 1e-12},
        {"sqrt(0)", 0, 0},
        {"arcsin(1)", pi / 2, 0},
        {"arcsin(-1)", -pi / 2, 0},
        {"arccos(1)", 0, 0},
        {"arccos(-1)", pi, 0},
        {"arcsin(0.5)", pi / 6, 1e-15},
        {"arccos(0.5)", pi / 3, 1e-15},
        {"fa(5)", 120, 0},
        {"fa(0)", 1, 0},
        {"fa(12)", 479001600, 0},
        // Whole products in double: exact through 22!, then rounded at each
        // step, to 170! (the in-order double product, 0x1.4ab7864418635p+1019).
        {"fa(13)", 6227020800.0, 0},
        {"fa(20)", 2432902008176640000.0, 0},
        {"fa(22)", 1124000727777607680000.0, 0},
        {"fa(23)", 2.585201673888498e+22, 0},
        {"fa(34)", 2.9523279903960412e+38, 0},
        {"fa(170)", 0x1.4ab7864418635p+1019, 0},
        {"z", 0, 0},
        {"t", 0, 0},
        {"k+n", 0, 0},
        {"sin(10^19)", 0, 0},
        {"cos(10^19)", 0, 0},
        {"2-3-4", -5, 0},
        {"2*3^2", 18, 0},
        {"(-3-1)", -4, 0},
        {"sin(x)^2+cos(x)^2", 1, 1e-15},
        {"sqr(x)+abs(-2)", 11, 0},
        {"exp(1)", std::exp(1.0), 1e-15},
        {"tan(pi/4)", 1, 1e-15},
        {"arctan(1)*4", pi, 1e-15},
        {"1/(1+25*x^2)", 1 / 226.0, 1e-18},
        {"2,5*x", 7.5, 0},
        {"x^0.5", std::sqrt(3.0), 1e-15},
        {"2*(x-1)*(x-2)/(-3-1)/(-3-2)+(x+3)*(x-2)/(1+3)/(1-2)+3*(x+3)*(x-1)/(2+3)/(2-1)", 5.9, 1e-13},
        {"0^2", 0, 0},
        // Left operands that wait deep in the stack while the right ones are built.
        {"1/(2/(3/(4/(5/(6/x)))))", 0.9375, 1e-15},
        {"x-(1-(2-(3-(4-(5-(6-x))))))", 3, 0},
        {"2^(x-(1+(1+x^2)))", std::pow(2.0, -8.0), 0},
        {"x^2000000000", INFINITY, -1}, // overflow: see the fault table
    };
    for (const auto& c : cases) {
        // A negative tolerance marks a case checked in the fault test rather than here.
        if (c.tolerance < 0) continue;
        std::string error = "stale";
        const double v = EvaluateExpression(c.formula, error);
        EXPECT_EQ(error, "") << "formula: " << c.formula;
        // A tolerance of 0 requires exact equality; any other tolerance uses EXPECT_NEAR.
        if (c.tolerance == 0) EXPECT_EQ(v, c.value) << "formula: " << c.formula;
        else EXPECT_NEAR(v, c.value, c.tolerance) << "formula: " << c.formula;
    }
}

TEST_F(Evaluate, Messages)
{
    // A divisor of 1e-15 is accepted above, but 1e-16 is reported as division by zero. Formulas
    // that compile to operands with no operator between them fail only at run time with
    // BadEvaluation.
    const std::pair<const char*, const char*> cases[] = {
        {"0^(-1)", Msg::BadPowerBase},
        {"0^0.5", Msg::BadPowerBase},
        {"(-8)^(1/3)", Msg::BadPowerBase},
        {"1/0", Msg::DivisionByZero},
        {"1/0.0000000000000001", Msg::DivisionByZero},
        {"ln(0)", Msg::BadLogarithm},
        {"ln(-1)", Msg::BadLogarithm},
        {"sqrt(-1)", Msg::NegativeRoot},
        {"tan(pi/2)", Msg::UndefinedTangent},
        {"tan(10^19)", Msg::UndefinedTangent},
        {"arcsin(1.5)", Msg::BadArcsin},
        {"arccos(-2)", Msg::BadArccos},
        {"fa(2.5)", Msg::BadFactorial},
        {"fa(-1)", Msg::BadFactorial},
        {"fa(-1e30)", Msg::BadExpression}, // no exponent in the language
        {"2x", Msg::BadEvaluation},
        {"x(2)", Msg::BadEvaluation},
        {"(x)(2)", Msg::BadEvaluation},
        {"sin(x)cos(x)", Msg::BadEvaluation},
        {"x+", Msg::BadEvaluation},
        {"*x", Msg::BadEvaluation},
        {"-", Msg::BadEvaluation},
        {"sin()", Msg::BadEvaluation},
        {"()", Msg::BadEvaluation},
        {"+", Msg::BadEvaluation},
        {"1..2", Msg::BadNumber},
        {"1e5", Msg::BadExpression},
        {"x + 1", Msg::BadExpression},
        {"", Msg::BadExpression},
        {"(((x)", Msg::BadExpression},
    };
    for (const auto& [formula, message] : cases) {
        std::string error;
        EvaluateExpression(formula, error);
        EXPECT_EQ(error, message) << "formula: " << formula;
    }
}

TEST_F(Evaluate, FaultsRaiseTheOneExceptionWithAnEmptyErrorText)
{
    const std::string huge = "1" + std::string(400, '0');
    const std::pair<std::string, TFloatFaultKind> cases[] = {
        {"exp(1000)", TFloatFaultKind::Overflow},
        {"10^200*10^200", TFloatFaultKind::Overflow},
        {"sqr(10^200)", TFloatFaultKind::Overflow},
        {"x^2000000000", TFloatFaultKind::Overflow},
        {huge, TFloatFaultKind::Overflow},
        {"0.5^(-2000)", TFloatFaultKind::DivideByZero}, // the positive power underflows to 0
        {"0.1^(-400)", TFloatFaultKind::DivideByZero},
        {"2^(10^19)", TFloatFaultKind::InvalidOperation},
        {"fa(10^19)", TFloatFaultKind::InvalidOperation},
        {"fa(171)", TFloatFaultKind::Overflow},
        {"fa(2147483647)", TFloatFaultKind::Overflow},
        {"fa(9*10^18)", TFloatFaultKind::Overflow}, // at once, not after 9e18 steps
        {"10^300/0.000000000000001", TFloatFaultKind::Overflow},
        // The first failure ends the run, whatever would come after it.
        {"10^200*10^200+ln(0)", TFloatFaultKind::Overflow},
        {"10^200*10^200*0", TFloatFaultKind::Overflow},
    };
    for (const auto& [formula, kind] : cases) {
        std::string error = "stale";
        try {
            EvaluateExpression(formula, error);
            // This line is reached only when no fault was thrown.
            ADD_FAILURE() << "no fault for " << formula;
        } catch (const EFloatFault& fault) {
            EXPECT_EQ(fault.Kind(), kind) << "formula: " << formula;
        }
        // After a fault the error text is either untouched or empty, never a message, so callers
        // see only one of the two kinds of failure.
        EXPECT_TRUE(error.empty() || error == "stale") << "formula: " << formula;
    }
}

TEST_F(Evaluate, VariablesAreReadWhenTheItemRuns)
{
    TPostfixProgram program;
    std::string error;
    CompileExpression("x*y+t", error, program);
    // The copy is taken before the runs; the memcmp afterwards shows that running leaves the
    // program bytes unchanged.
    const TPostfixProgram copy = program;
    VarX = 2;
    VarY = 5;
    VarT = 1;
    // With x = 2, y = 5 and t = 1 the result is 2·5 + 1 = 11; after x becomes 4 it is 4·5 + 1 =
    // 21, so variables are read at run time, not at compile time.
    EXPECT_EQ(RunPostfix(program, error), 11);
    VarX = 4;
    EXPECT_EQ(RunPostfix(program, error), 21);
    EXPECT_EQ(std::memcmp(&copy, &program, sizeof program), 0);
}

TEST_F(Evaluate, RunLeavesACompilationFailureAlone)
{
    TPostfixProgram program{};
    std::string error = Msg::BadNumber;
    // An error text that is already set on entry is kept rather than overwritten, the same way
    // EvaluateExpression passes on the compiler's message.
    RunPostfix(program, error);
    EXPECT_EQ(error, Msg::BadNumber);
}

TEST_F(Evaluate, ProgramsNotMadeByTheCompilerStayInBounds)
{
    TPostfixProgram program;
    // With no end tag, the run has to stop at the end of the array and report BadEvaluation.
    program.fill(TPostfixItem{'$', 1}); // no end tag at all
    std::string error;
    RunPostfix(program, error);
    EXPECT_EQ(error, Msg::BadEvaluation);

    program.fill(kEndItem);
    // An unknown tag also ends the run with BadEvaluation.
    program[0] = TPostfixItem{'Q', 0}; // a tag no program holds
    RunPostfix(program, error);
    EXPECT_EQ(error, Msg::BadEvaluation);
}

TEST(PowerInt, MatchesRepeatedRoundedMultiplication)
{
    const std::pair<double, std::int64_t> cases[] = {
        {1.0000001, 60000}, {0.9999999, 65536}, {-1.3, 2001}, {3, -7}, {0.7, 1500}, {1.1, -300},
    };
    for (const auto& [x, n] : cases) {
        double r = 1;
        // The reference does |n| rounded multiplications in order, then takes the reciprocal for a
        // negative n; for example 3^−7 = 1/2187. PowerInt must match it bit for bit.
        for (std::int64_t k = 0; k < (n < 0 ? -n : n); ++k) r = r * x;
        if (n < 0) r = 1 / r;
        EXPECT_EQ(PowerInt(x, n), r) << x << "^" << n;
    }
}

TEST(PowerInt, HugeExponentsTakeBoundedTime)
{
    // Each of these would take seconds or hours of multiplications.
    EXPECT_EQ(PowerInt(1, 2000000000), 1);
    EXPECT_EQ(PowerInt(-1, 2000000001), -1);
    EXPECT_EQ(PowerInt(0.5, 2000000000), 0);
    // 1.0000000001^(4·10⁹) ≈ exp(4·10⁹ · 10⁻¹⁰) = exp(0.4), checked to within 1e-6.
    EXPECT_NEAR(PowerInt(1.0000000001, 4000000000LL), std::exp(0.4), 1e-6);
    EXPECT_NEAR(PowerInt(-0.9999999999, 3000000001LL), -std::exp(-0.3), 1e-6);
    // 2^(2·10⁹) overflows, and 0.5^(−2·10⁹) takes the reciprocal of a power that has underflowed
    // to 0; both throw.
    EXPECT_THROW(PowerInt(2, 2000000000), EFloatFault);
    EXPECT_THROW(PowerInt(0.5, -2000000000), EFloatFault);
}

TEST(Factorial, IsTheDoubleProductUpTo170AndOverflowsBeyondAtOnce)
{
    const std::pair<std::int64_t, double> cases[] = {
        {-5, 1}, {0, 1}, {1, 1}, {12, 479001600}, {13, 6227020800.0},
        {22, 1124000727777607680000.0}, {170, 0x1.4ab7864418635p+1019},
    };
    for (const auto& [n, expected] : cases) EXPECT_EQ(Factorial(n), expected) << n;
    // 171! is beyond the range of a double; the int64 maximum must throw as well, without the run
    // taking time in proportion to n.
    for (const std::int64_t n : {std::int64_t{171}, std::int64_t{9223372036854775807}})
        EXPECT_THROW(Factorial(n), EFloatFault) << n;
}

} // namespace
