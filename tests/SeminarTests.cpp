// The seminar's lessons in the lab's core: observed orders of convergence
// against the theory's rates, and exercise sheets.
#include "lab/ExerciseSheet.h"
#include "lab/Exercises.h"
#include "lab/Orders.h"
#include "lab/SeminarTexts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

TOrderFit FitOf(const std::vector<TOrderFit>& fits, TMethod method, TFamily family = TFamily::Equidistant)
{
    for (const TOrderFit& fit : fits) {
        if (fit.Method == method && fit.Family == family) return fit;
    }
    ADD_FAILURE() << "no fit for " << MethodName(method) << " on " << FamilyName(family);
    return {};
}

// Known rates on equidistant nodes, n = 2 .. 40: the broken line h^2, the
// clamped and not-a-knot splines h^4, the natural spline h^2 where f'' is
// not 0 at an end (exp) and h^4 where it is (sin(pi x) on [0, 1]).
TEST(Orders, ObservedOrdersMatchTheTheory)
{
    struct TCase {
        const char* Formula;
        TDomain Domain;
        TMethod Method;
        double Order;
    };
    const TCase cases[] = {
        {"exp(x)", {0, 1}, TMethod::Spline, 2},        {"exp(x)", {0, 1}, TMethod::NotAKnot, 4},
        {"exp(x)", {0, 1}, TMethod::Clamped, 4},       {"exp(x)", {0, 1}, TMethod::Linear, 2},
        {"sin(pi*x)", {0, 1}, TMethod::Spline, 4},     {"sin(pi*x)", {0, 1}, TMethod::Clamped, 4},
        {"sin(pi*x)", {0, 1}, TMethod::Linear, 2},     {"x^3", {0, 1}, TMethod::Spline, 2},
        {"cos(x)", {0, 2}, TMethod::NotAKnot, 4},      {"ln(2+x)", {0, 1}, TMethod::Linear, 2},
    };
    const TFamily families[] = {TFamily::Equidistant};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Formula) + " " + std::string(MethodName(c.Method)));
        const auto f = TLabFunction::Compile(c.Formula);
        ASSERT_TRUE(f);
        const TSampledFunction sampled = SampleFunction(*f, c.Domain);
        const TMethod methods[] = {c.Method};
        const auto rows = ConvergenceTable(*f, sampled, families, methods, 40, 1);
        const TOrderFit fit = FitOf(ConvergenceOrders(rows, c.Domain), c.Method);
        EXPECT_NEAR(fit.Order, c.Order, 0.2);
        EXPECT_EQ(fit.FromCount, kOrderFromCount);
        EXPECT_EQ(fit.ToCount, 40);
        EXPECT_TRUE(fit.Problem.empty());
    }
}

// A cubic is the clamped spline's own: its errors are rounding alone, and
// there is no order to see, said so.
TEST(Orders, ErrorsOfRoundingAloneHaveNoOrder)
{
    const auto f = TLabFunction::Compile("x^3-x");
    const TSampledFunction sampled = SampleFunction(*f, {0, 1});
    const TFamily families[] = {TFamily::Equidistant, TFamily::Chebyshev};
    const TMethod methods[] = {TMethod::Lagrange, TMethod::Clamped, TMethod::NotAKnot};
    const auto fits = ConvergenceOrders(ConvergenceTable(*f, sampled, families, methods, 30, 1), {0, 1});
    ASSERT_EQ(fits.size(), 4u); // the polynomial has none to fit
    for (const TOrderFit& fit : fits) {
        EXPECT_TRUE(std::isnan(fit.Order)) << MethodName(fit.Method) << " " << fit.Order;
        EXPECT_EQ(fit.Problem, LabMsg::OrderRoundingOnly);
    }
    // A table that stops at n = 6 has two errors to fit, whatever they are.
    const TMethod linear[] = {TMethod::Linear};
    const auto shortFits = ConvergenceOrders(ConvergenceTable(*f, sampled, families, linear, 6, 1), {0, 1});
    EXPECT_EQ(shortFits.front().Problem, LabMsg::OrderTableTooShort);
}

// The fit's range, on a table made to order: C h^3 with rounding noise from
// n = 21 on, a row of n < 5 far off the line, a failed row.
TEST(Orders, TheFitRunsFromFiveToTheRoundingFloor)
{
    const TDomain domain{0, 2};
    std::vector<TConvergenceRow> rows;
    for (int n = 2; n <= 30; ++n) {
        const double h = NominalSpacing(domain, n);
        TConvergenceRow row{n, TFamily::Equidistant, TMethod::Linear, 7 * h * h * h, {}, 1e-16};
        if (n == 3) row.MaxError = 100;
        if (n > 20) row.RoundingFloor = row.MaxError;
        rows.push_back(row);
    }
    TOrderFit fit = FitOf(ConvergenceOrders(rows, domain), TMethod::Linear);
    EXPECT_NEAR(fit.Order, 3, 1e-12);
    EXPECT_NEAR(fit.Log10Constant, std::log10(7.0), 1e-12);
    EXPECT_EQ(fit.FromCount, 5);
    EXPECT_EQ(fit.ToCount, 20);
    // A row whose nodes failed ends the run: two errors make no slope.
    rows[5].MaxError = std::nan("");
    rows[5].Problem = "f undefined";
    fit = FitOf(ConvergenceOrders(rows, domain), TMethod::Linear);
    EXPECT_TRUE(std::isnan(fit.Order));
    EXPECT_EQ(fit.Problem, LabMsg::OrderNodesFailed);
    EXPECT_EQ(OrdersCsv({fit}), "method,family,order,from_n,to_n\nlinear,equidistant,nan,,\n");
}

TEST(Orders, CsvHasARowPerMethodAndFamily)
{
    const auto f = TLabFunction::Compile("exp(x)");
    const TSampledFunction sampled = SampleFunction(*f, {0, 1});
    const TFamily families[] = {TFamily::Equidistant, TFamily::Chebyshev};
    const TMethod methods[] = {TMethod::Lagrange, TMethod::Spline, TMethod::Linear};
    const std::string csv = OrdersCsv(ConvergenceOrders(ConvergenceTable(*f, sampled, families, methods, 40, 1), {0, 1}));
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = csv.find('\n', at)) != std::string::npos; at = end + 1) lines.push_back(csv.substr(at, end - at));
    ASSERT_EQ(lines.size(), 5u) << csv;
    EXPECT_EQ(lines[0], "method,family,order,from_n,to_n");
    EXPECT_EQ(lines[1].rfind("spline,equidistant,1.9", 0) == 0 || lines[1].rfind("spline,equidistant,2.0", 0) == 0, true) << lines[1];
    EXPECT_NE(lines[1].find(",5,40"), std::string::npos);
    EXPECT_EQ(lines[2].rfind("spline,chebyshev,", 0), 0u);
    EXPECT_EQ(lines[3].rfind("linear,equidistant,", 0), 0u);
    EXPECT_EQ(lines[4].rfind("linear,chebyshev,", 0), 0u);
}

// The sheet's promises, over many seeds: 3 to 5 nodes, whole or one-decimal
// abscissae, whole ordinates, x* strictly between two nodes, the polynomial
// of full degree, every result a short exact fraction; and a full sheet of
// 30 is made in well under a second.
TEST(Exercises, EveryExerciseKeepsTheSheetsPromises)
{
    int counts[6] = {};
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        const auto sheet = MakeExercises(kExercisesMax, seed);
        ASSERT_TRUE(sheet) << sheet.Message().Text;
        ASSERT_EQ(sheet->size(), static_cast<std::size_t>(kExercisesMax));
        for (const TExercise& exercise : *sheet) {
            const TNodeSet& nodes = exercise.Nodes;
            SCOPED_TRACE("seed " + std::to_string(seed) + ", x0 = " + nodes.XText.front());
            ASSERT_GE(nodes.Size(), 3);
            ASSERT_LE(nodes.Size(), 5);
            ++counts[nodes.Size()];
            for (int i = 0; i < nodes.Size(); ++i) {
                EXPECT_EQ(std::round(nodes.X[i] * 10), nodes.X[i] * 10) << nodes.XText[i];
                EXPECT_EQ(std::round(nodes.Y[i]), nodes.Y[i]) << nodes.YText[i];
            }
            EXPECT_GT(exercise.At.X, nodes.X.front());
            EXPECT_LT(exercise.At.X, nodes.X.back());
            EXPECT_EQ(std::count(nodes.X.begin(), nodes.X.end(), exercise.At.X), 0);
            const TSolution& s = exercise.Solution;
            ASSERT_TRUE(s.Exact && s.Lagrange && s.Splines.size() == 1 && s.At);
            EXPECT_EQ(s.Splines.front().Method, TMethod::Spline);
            EXPECT_NE(s.Lagrange->Newton.back().Value, 0);
            EXPECT_TRUE(SmallFractions(s, std::end(kExerciseBounds)[-1]));
        }
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    // Every node count is common.
    for (int n = 3; n <= 5; ++n) EXPECT_GT(counts[n], 40 * kExercisesMax / 5) << n << " nodes";
}

// The same seed gives the same sheet, and a longer sheet begins with the
// shorter one; another seed another sheet.
TEST(Exercises, TheSeedDecidesTheSheet)
{
    const TCzechTexts texts;
    const auto text = [&](int count, std::uint64_t seed) {
        return ExerciseSheet(*MakeExercises(count, seed), seed, TSheetFormat::Json, texts);
    };
    EXPECT_EQ(text(6, 2024), text(6, 2024));
    EXPECT_NE(text(6, 2024), text(6, 2025));
    const auto four = *MakeExercises(4, 99), seven = *MakeExercises(7, 99);
    for (std::size_t k = 0; k < four.size(); ++k) {
        EXPECT_EQ(four[k].Nodes.XText, seven[k].Nodes.XText);
        EXPECT_EQ(four[k].Nodes.YText, seven[k].Nodes.YText);
        EXPECT_EQ(four[k].At.Text, seven[k].At.Text);
    }
}

TEST(Exercises, ACountOutsideTheSheetIsAMessage)
{
    for (int count : {0, -1, kExercisesMax + 1}) {
        const auto sheet = MakeExercises(count, 1);
        ASSERT_FALSE(sheet) << count;
        EXPECT_EQ(sheet.Message().Text, LabMsg::ExerciseCount);
    }
}

// The tasks first, then after a page break each exercise's worked solution
// under its own heading; apart, the sheet has no solution and the other
// document nothing but them.
TEST(Exercises, SheetsHaveTasksThenSolutions)
{
    const TCzechTexts texts;
    const auto exercises = *MakeExercises(3, 5);
    const std::string latex = ExerciseSheet(exercises, 5, TSheetFormat::Latex, texts);
    const std::size_t pageBreak = latex.find("\\clearpage");
    ASSERT_NE(pageBreak, std::string::npos);
    EXPECT_LT(latex.find("\\subsection*{Příklad 3}"), pageBreak);
    EXPECT_GT(latex.find("\\section*{Řešení příkladu 1}"), pageBreak);
    EXPECT_NE(latex.find("\\section*{Řešení příkladu 3}"), std::string::npos);
    EXPECT_NE(latex.find("Interpolace – cvičení (sada 5)"), std::string::npos);
    std::string at = exercises[0].At.Text;
    if (const std::size_t point = at.find('.'); point != std::string::npos) at.replace(point, 1, "{,}");
    EXPECT_NE(latex.find("x^{*} = " + at + "$"), std::string::npos) << at;
    EXPECT_EQ(latex.find("Souřadnice všech uzlů"), std::string::npos); // said once, by the sheet
    EXPECT_EQ(latex.find("f zde nemá hodnotu"), std::string::npos);      // a table of values has no f
    EXPECT_EQ(latex.rfind("\\end{document}"), latex.size() - 15);

    const std::string tasks = ExerciseSheet(exercises, 5, TSheetFormat::Latex, texts, false);
    EXPECT_EQ(tasks.find("Řešení"), std::string::npos);
    EXPECT_EQ(tasks.find("\\clearpage"), std::string::npos);
    const std::string solutions = ExerciseSolutions(exercises, 5, TSheetFormat::Latex, texts);
    EXPECT_EQ(solutions.find("Příklad 1}"), std::string::npos);
    EXPECT_NE(solutions.find("\\section*{Řešení příkladu 2}"), std::string::npos);
    EXPECT_NE(solutions.find("\\documentclass"), std::string::npos);

    const std::string markdown = ExerciseSheet(exercises, 5, TSheetFormat::Markdown, texts);
    EXPECT_NE(markdown.find("## Příklad 2"), std::string::npos);
    EXPECT_NE(markdown.find("page-break-before"), std::string::npos);
    EXPECT_NE(markdown.find("# Řešení příkladu 2"), std::string::npos);
}

} // namespace
