// What the lab recomputes when an input changes, and what it keeps when an
// input is bad.
#include "expr/Messages.h"
#include "lab/Session.h"
#include "lab/Tables.h"
#include "lab/Theory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TLabSettings CustomStart()
{
    // Custom nodes are given out of x order: 0.5 comes last, and the session sorts them to -1, 0,
    // 0.5, 1. Their y values are near, but not equal to, the Runge f (1/26 ≈ 0.038 at ±1).
    TLabSettings settings;
    settings.Family = TFamily::Custom;
    settings.CustomNodes = {{-1, 0.04}, {0, 1}, {1, 0.04}, {0.5, 0.14}};
    return settings;
}

TEST(LabSession, StartsWithTheRungeFunctionOnElevenEquidistantNodes)
{
    const TLabSession session;
    ASSERT_TRUE(session.Function() && session.Sampled() && session.Nodes());
    EXPECT_EQ(session.FormulaText(), "1/(1+25*x^2)");
    EXPECT_EQ(session.Nodes()->Size(), 11);
    // Two curves by default: one per default method.
    ASSERT_EQ(session.Curves().size(), 2u);
    EXPECT_NEAR(session.Curves()[0].Error.MaxError, 1.9156, 1e-4);
    // 39 values of n (2..40), times one family, times each method in kAllMethods.
    EXPECT_EQ(session.Convergence().size(), 39u * 1 * std::size(kAllMethods)) << "n = 2 .. 40, the equidistant family, every method";
    EXPECT_TRUE(session.Messages().empty());
}

TEST(LabSession, MovingANodeRecomputesOnlyWhatDependsOnTheNodes)
{
    TLabSession session(CustomStart());
    ASSERT_EQ(session.Nodes()->X, (std::vector<double>{-1, 0, 0.5, 1}));
    ASSERT_FALSE(session.Convergence().empty());
    // Work counts how often the session resampled f (Samplings), rebuilt nodes (NodeSets) and
    // built the convergence table (Convergences).
    const TLabSession::TWork before = session.Work();
    const double error = session.Curves()[0].Error.MaxError;

    // Index 2 in x order is the node at 0.5. Moved to -0.5 it sorts to index 1, which the call
    // returns.
    const int index = session.MoveNode(2, {-0.5, 0.14});
    EXPECT_EQ(index, 1) << "the node keeps its place in x order";
    EXPECT_EQ(session.Nodes()->X, (std::vector<double>{-1, -0.5, 0, 1}));
    EXPECT_NE(session.Curves()[0].Error.MaxError, error);
    // Moving a node must not resample f or rebuild the table: only the node set is rebuilt.
    EXPECT_EQ(session.Work().Samplings, before.Samplings);
    EXPECT_EQ(session.Work().Convergences, before.Convergences);
    EXPECT_EQ(session.Work().NodeSets, before.NodeSets + 1);

    // Added into {-1, -0.5, 0, 1}, the node at 0.25 lands at index 3.
    EXPECT_EQ(session.AddNode({0.25, 0.4}), 3);
    session.RemoveNode(0);
    EXPECT_EQ(session.Nodes()->X, (std::vector<double>{-0.5, 0, 0.25, 1}));
    EXPECT_EQ(session.Work().Samplings, before.Samplings);

    EXPECT_FALSE(session.Convergence().empty());
    EXPECT_EQ(session.Work().Convergences, before.Convergences);

    // A new formula resamples f and rebuilds the table once each.
    session.SetFormula("x^2");
    EXPECT_EQ(session.Work().Samplings, before.Samplings + 1);
    EXPECT_FALSE(session.Convergence().empty());
    EXPECT_EQ(session.Work().Convergences, before.Convergences + 1);
    // Under x² the node at -0.5 would have y 0.25. Keeping 0.14 shows custom y values are not
    // taken from f.
    EXPECT_EQ(session.Nodes()->Y[0], 0.14) << "custom nodes keep their own y";
}

TEST(LabSession, SwitchingToCustomStartsFromTheNodesShown)
{
    TLabSession session;
    session.SetFamily(TFamily::Chebyshev);
    session.SetCount(7);
    // The seven Chebyshev abscissae shown become the custom set.
    const std::vector<double> x = session.Nodes()->X;
    session.SetFamily(TFamily::Custom);
    ASSERT_TRUE(session.Nodes());
    EXPECT_EQ(session.Nodes()->Family, TFamily::Custom);
    EXPECT_EQ(session.Nodes()->X, x);
    session.SetCount(30); // no count in the custom family
    EXPECT_EQ(session.Nodes()->Size(), 7);
}

TEST(LabSession, ABadFormulaKeepsTheLastGoodResults)
{
    TLabSession session;
    const TLabFunction* function = session.Function();
    const double error = session.Curves()[0].Error.MaxError;
    // "sin(" fails to compile. The session keeps the same function object, not a copy, together
    // with its curves.
    session.SetFormula("sin(");
    ASSERT_TRUE(session.MessageFor(TLabField::Formula));
    EXPECT_EQ(session.MessageFor(TLabField::Formula)->Text, LabMsg::BadFormula);
    EXPECT_EQ(session.Function(), function);
    EXPECT_EQ(session.Function()->Text(), "1/(1+25*x^2)");
    EXPECT_EQ(session.Curves()[0].Error.MaxError, error);
    // Other inputs wait for the formula too.
    session.SetCount(5);
    EXPECT_EQ(session.Nodes()->Size(), 11);
    session.SetFormula("sin(x)");
    EXPECT_TRUE(session.Messages().empty());
    EXPECT_EQ(session.Nodes()->Size(), 5);
    EXPECT_EQ(session.Function()->Text(), "sin(x)");
}

TEST(LabSession, ABadDomainWaitsAndTheFormulaTypedMeanwhileThenTakes)
{
    TLabSession session;
    // An empty domain is refused, and the formula typed after it waits too.
    session.SetDomain({2, 2});
    ASSERT_TRUE(session.MessageFor(TLabField::Domain));
    session.SetFormula("x^3");
    EXPECT_EQ(session.Function()->Text(), "1/(1+25*x^2)");
    EXPECT_EQ(session.Sampled()->Domain.B, 1);
    // Both held inputs apply now. The last node is x = 2 with y = 2³ = 8, under the new formula.
    session.SetDomain({0, 2});
    EXPECT_TRUE(session.Messages().empty());
    EXPECT_EQ(session.Function()->Text(), "x^3");
    EXPECT_EQ(session.Sampled()->Domain.B, 2);
    EXPECT_EQ(session.Nodes()->X.back(), 2);
    EXPECT_EQ(session.Nodes()->Y.back(), 8);
}

TEST(LabSession, AnUndefinedNodeLeavesFWithoutInterpolants)
{
    TLabSession session;
    // √x has no value at the negative nodes, so no node set or curves are made. f's samples are
    // still kept.
    session.SetFormula("sqrt(x)");
    ASSERT_TRUE(session.MessageFor(TLabField::Formula));
    EXPECT_NE(session.MessageFor(TLabField::Formula)->Text.find(Msg::NegativeRoot), std::string::npos);
    EXPECT_EQ(session.Nodes(), nullptr);
    EXPECT_TRUE(session.Curves().empty());
    ASSERT_TRUE(session.Sampled());
    // On the 2001-sample grid over [-1, 1] with step 0.001, the samples below 0 number 1000. The
    // one at 0 is defined.
    EXPECT_EQ(session.Sampled()->Undefined, 1000);
    // On [0, 4] every node is defined and the curves return.
    session.SetDomain({0, 4});
    EXPECT_TRUE(session.Messages().empty());
    EXPECT_EQ(session.Curves().size(), 2u);
}

TEST(LabSession, CustomNodesThatCannotInterpolateSaySo)
{
    TLabSession session(CustomStart());
    // A single node cannot be interpolated: a message and no curves.
    session.SetCustomNodes({{0, 1}});
    ASSERT_TRUE(session.MessageFor(TLabField::Nodes));
    EXPECT_TRUE(session.Curves().empty());
    // Two nodes at x = 0 give a different message, found by a substring of its text.
    session.SetCustomNodes({{0, 1}, {0, 2}});
    EXPECT_NE(session.MessageFor(TLabField::Nodes)->Text.find("Dva uzly mají stejné x"), std::string::npos);
    session.SetCustomNodes({{0, 1}, {1, 2}});
    EXPECT_TRUE(session.Messages().empty());
    ASSERT_EQ(session.Curves().size(), 2u);
}

TEST(LabSession, TheComparedFamilyFollowsTheCount)
{
    TLabSettings settings;
    settings.Count = 15;
    settings.CompareFamily = TFamily::Chebyshev;
    TLabSession session(settings);
    ASSERT_TRUE(session.CompareNodes());
    EXPECT_EQ(session.CompareNodes()->Family, TFamily::Chebyshev);
    ASSERT_EQ(session.CompareCurves().size(), 2u);
    // The lesson itself: Chebyshev nodes cure the polynomial.
    EXPECT_GT(session.Curves()[0].Error.MaxError, 7);
    EXPECT_LT(session.CompareCurves()[0].Error.MaxError, 0.05);
    // The compared family takes the new count.
    session.SetCount(9);
    EXPECT_EQ(session.CompareNodes()->Size(), 9);
    session.SetFamily(TFamily::Custom);
    // With custom nodes the compared family follows their number: 9 minus one gives 8.
    session.RemoveNode(0);
    EXPECT_EQ(session.CompareNodes()->Size(), 8);
    // A custom compared family is dropped: no family, no nodes, no curves.
    session.SetCompareFamily(TFamily::Custom);
    EXPECT_FALSE(session.CompareFamily());
    EXPECT_EQ(session.CompareNodes(), nullptr);
    EXPECT_TRUE(session.CompareCurves().empty());
    // The nodes' own family is the same nodes again: a message, not a second drawing.
    session.SetFamily(TFamily::Chebyshev);
    // Comparing with the family already shown gives a message and nothing drawn. A different main
    // family brings the Chebyshev drawing back.
    session.SetCompareFamily(TFamily::Chebyshev);
    EXPECT_EQ(session.CompareNodes(), nullptr);
    EXPECT_TRUE(session.CompareCurves().empty());
    ASSERT_TRUE(session.CompareMessage());
    EXPECT_EQ(session.CompareMessage()->Text, LabMsg::CompareSameFamily);
    session.SetFamily(TFamily::Lobatto);
    EXPECT_FALSE(session.CompareMessage());
    ASSERT_TRUE(session.CompareNodes());
    EXPECT_EQ(session.CompareNodes()->Family, TFamily::Chebyshev);
}

// Every result derived from f, the domain or the count, after a change of
// one input, is what a session started on the changed inputs computes: no
// result may keep an older input, whatever family is shown.
TEST(LabSession, EveryDerivedResultFollowsEachInput)
{
    // Each change edits one field of the settings. The session below must then match a fresh
    // session built on the edited settings.
    struct TChange {
        const char* name;
        void (*apply)(TLabSettings&);
    };
    const TChange changes[] = {
        {"formula", [](TLabSettings& s) { s.Formula = "x"; }},
        {"domain", [](TLabSettings& s) { s.Domain = {-2, 3}; }},
        {"count", [](TLabSettings& s) { s.Count = 6; }},
        {"seed", [](TLabSettings& s) { s.Seed = 7; }},
        {"compare family", [](TLabSettings& s) { s.CompareFamily = TFamily::Lobatto; }},
        {"custom nodes", [](TLabSettings& s) { s.CustomNodes.push_back({0.3, 2}); }},
    };
    // Applies the one edited field through the session's setter, chosen by the change's name.
    const auto apply = [](TLabSession& session, const TLabSettings& s, const char* name) {
        const std::string which = name;
        if (which == "formula") session.SetFormula(s.Formula);
        if (which == "domain") session.SetDomain(s.Domain);
        if (which == "count") session.SetCount(s.Count);
        if (which == "seed") session.SetSeed(s.Seed);
        if (which == "compare family") session.SetCompareFamily(s.CompareFamily);
        if (which == "custom nodes") session.SetCustomNodes(s.CustomNodes);
    };
    // Compares f's samples, both node sets, each curve's maximum error and every convergence row.
    const auto same = [](const TLabSession& got, const TLabSession& want, const std::string& label) {
        ASSERT_TRUE(got.Nodes() && want.Nodes()) << label;
        EXPECT_EQ(got.Sampled()->F, want.Sampled()->F) << label << ": f on the grid";
        EXPECT_EQ(got.Nodes()->X, want.Nodes()->X) << label << ": nodes";
        EXPECT_EQ(got.Nodes()->Y, want.Nodes()->Y) << label << ": nodes";
        ASSERT_EQ(got.CompareNodes() != nullptr, want.CompareNodes() != nullptr) << label;
        if (want.CompareNodes()) {
            EXPECT_EQ(got.CompareNodes()->X, want.CompareNodes()->X) << label << ": compared nodes";
            EXPECT_EQ(got.CompareNodes()->Y, want.CompareNodes()->Y) << label << ": compared nodes on f";
        }
        const auto errors = [](const std::vector<TMethodCurve>& curves) {
            std::vector<double> e;
            for (const TMethodCurve& curve : curves) e.push_back(curve.Error.MaxError);
            return e;
        };
        EXPECT_EQ(errors(got.Curves()), errors(want.Curves())) << label << ": errors";
        EXPECT_EQ(errors(got.CompareCurves()), errors(want.CompareCurves())) << label << ": compared errors";
        ASSERT_EQ(got.Convergence().size(), want.Convergence().size()) << label;
        for (std::size_t k = 0; k < want.Convergence().size(); ++k) {
            const double g = got.Convergence()[k].MaxError, w = want.Convergence()[k].MaxError;
            // A row whose error is NaN in both sessions counts as equal, since NaN == NaN is
            // false.
            EXPECT_TRUE(g == w || (std::isnan(g) && std::isnan(w))) << label << ": convergence row " << k;
        }
    };
    // 3 shown families × 2 compared families × 6 changes = 36 sessions. Random against Random also
    // covers the same-family message.
    for (const TFamily family : {TFamily::Custom, TFamily::Equidistant, TFamily::Random})
        for (const TFamily compare : {TFamily::Chebyshev, TFamily::Random})
            for (const TChange& change : changes) {
                TLabSettings start = CustomStart();
                start.Family = family;
                // Count 15, with custom nodes already in the settings, lets every family start
                // from a full setup.
                start.Count = 15;
                start.CompareFamily = compare;
                TLabSettings changed = start;
                change.apply(changed);
                TLabSession session(start);
                apply(session, changed, change.name);
                const std::string label = std::string(FamilyName(family)) + " against " +
                                          std::string(FamilyName(compare)) + ", " + change.name;
                same(session, TLabSession(changed), label);
            }
}

// Where f has no value at a node of the family compared with, it says why
// instead of keeping the picture of an older f.
TEST(LabSession, TheComparedFamilySaysWhyItIsMissing)
{
    TLabSettings settings = CustomStart();
    settings.CompareFamily = TFamily::Equidistant;
    // The custom nodes avoid x = 0, so 1/x has a value at each of them.
    settings.CustomNodes = {{-1, 0}, {0.5, 1}, {1, 0}};
    TLabSession session(settings);
    ASSERT_TRUE(session.CompareNodes());
    // The compared equidistant family has 3 nodes, as many as the custom set: -1, 0, 1. 1/x then
    // divides by zero at 0.
    session.SetFormula("1/x");
    EXPECT_EQ(session.CompareNodes(), nullptr);
    EXPECT_TRUE(session.CompareCurves().empty());
    ASSERT_TRUE(session.CompareMessage());
    EXPECT_NE(session.CompareMessage()->Text.find(Msg::DivisionByZero), std::string::npos);
    EXPECT_TRUE(session.Messages().empty()) << "the nodes shown are good";
    // Four custom nodes make four equidistant ones: -1, -1/3, 1/3, 1. None is at 0, so the
    // compared family returns.
    session.SetCustomNodes({{-1, 0}, {0.5, 1}, {0.7, 1}, {1, 0}});
    EXPECT_TRUE(session.CompareNodes());
    EXPECT_FALSE(session.CompareMessage());
}

TEST(LabSession, AtMostAHundredNodesByHand)
{
    TLabSettings settings = CustomStart();
    settings.CustomNodes.clear();
    // The nodes are k·0.01 for k = 0..99: exactly 100.
    for (int k = 0; k < 100; ++k) settings.CustomNodes.push_back({k * 0.01, 0});
    TLabSession session(settings);
    // A 101st node is refused with -1, and the set stays as it was.
    EXPECT_EQ(session.AddNode({2, 0}), -1);
    EXPECT_EQ(session.Nodes()->Size(), 100);
}

// Nodes made one's own by moving a node of a generated family keep that
// family in the convergence table (which is not computed again); nodes given
// as a whole set have no family, and the table compares the usual two.
TEST(LabSession, NodesTakenFromAFamilyKeepItsConvergence)
{
    TLabSettings settings;
    settings.Family = TFamily::Chebyshev;
    settings.Count = 20;
    TLabSession session(settings);
    ASSERT_FALSE(session.Convergence().empty());
    const int tables = session.Work().Convergences;
    session.SetFamily(TFamily::Custom);
    // Moving one node makes the Chebyshev set custom. The table keeps the Chebyshev family and is
    // not rebuilt.
    session.MoveNode(3, {session.Nodes()->X[3] + 0.01, 0.5});
    EXPECT_EQ(session.ConvergenceFamilies(), std::vector<TFamily>{TFamily::Chebyshev});
    session.Convergence();
    EXPECT_EQ(session.Work().Convergences, tables);
    // A whole new set has no family of its own, so the table compares equidistant with Chebyshev.
    session.SetCustomNodes({{-1, 0}, {0, 1}, {1, 0}});
    EXPECT_EQ(session.ConvergenceFamilies(), (std::vector<TFamily>{TFamily::Equidistant, TFamily::Chebyshev}));
    session.SetFamily(TFamily::Lobatto);
    // The family left just before switching to custom becomes the table's family.
    session.SetFamily(TFamily::Custom);
    EXPECT_EQ(session.ConvergenceFamilies(), std::vector<TFamily>{TFamily::Lobatto});
}

// The convergence plot follows the lesson: the families in use and the current n.
struct TLessonCase {
    const char* name;
    TFamily family;
    // The compared family, if any. It is empty for no comparison.
    std::optional<TFamily> compare;
    int count;
    // The families the table is expected to hold, in order.
    std::vector<TFamily> families;
    // The largest n the table is expected to reach: 40, or the count when that is larger.
    int reach;
};

class LabSessionLesson : public testing::TestWithParam<TLessonCase> {};

TEST_P(LabSessionLesson, TheConvergenceTableShowsTheFamiliesInUseUpToTheCurrentN)
{
    const TLessonCase& lesson = GetParam();
    // A custom lesson needs the nodes from CustomStart. The others use the default settings.
    TLabSettings settings = lesson.family == TFamily::Custom ? CustomStart() : TLabSettings{};
    settings.Family = lesson.family;
    settings.Count = lesson.count;
    settings.CompareFamily = lesson.compare;
    const TLabSession session(settings);
    EXPECT_EQ(session.ConvergenceFamilies(), lesson.families);
    EXPECT_EQ(session.ConvergenceCount(), lesson.reach);
    const auto rows = session.Convergence();
    // One row per n from 2 to reach, per family, per method.
    ASSERT_EQ(rows.size(), std::size_t(lesson.reach - 1) * lesson.families.size() * std::size(kAllMethods));
    EXPECT_EQ(rows.front().Count, 2);
    EXPECT_EQ(rows.back().Count, lesson.reach);
    // The row of the nodes shown is the error shown beside them.
    if (lesson.family == TFamily::Custom) return;
    for (const TConvergenceRow& row : rows) {
        if (row.Count != lesson.count || row.Family != lesson.family || row.Method != TMethod::Lagrange) continue;
        // The row for the shown family, count and Lagrange method must carry exactly the error of
        // the first curve shown.
        EXPECT_EQ(row.MaxError, session.Curves()[0].Error.MaxError);
        return;
    }
    ADD_FAILURE() << "no row for the nodes shown";
}

// A compared family equal to the shown one appears once. A custom set with a compared family keeps
// only that family.
const TLessonCase kLessons[] = {
    {"EquidistantAlone", TFamily::Equidistant, std::nullopt, 11, {TFamily::Equidistant}, 40},
    {"EquidistantAgainstChebyshev", TFamily::Equidistant, TFamily::Chebyshev, 15, {TFamily::Equidistant, TFamily::Chebyshev}, 40},
    {"LobattoAgainstEquidistant", TFamily::Lobatto, TFamily::Equidistant, 9, {TFamily::Lobatto, TFamily::Equidistant}, 40},
    {"TheSameFamilyOnce", TFamily::Chebyshev, TFamily::Chebyshev, 11, {TFamily::Chebyshev}, 40},
    {"RandomBeyondForty", TFamily::Random, TFamily::Equidistant, 57, {TFamily::Random, TFamily::Equidistant}, 57},
    {"AHundredNodes", TFamily::Chebyshev, std::nullopt, 100, {TFamily::Chebyshev}, 100},
    {"CustomAlone", TFamily::Custom, std::nullopt, 11, {TFamily::Equidistant, TFamily::Chebyshev}, 40},
    {"CustomAgainstLobatto", TFamily::Custom, TFamily::Lobatto, 11, {TFamily::Lobatto}, 40},
};
INSTANTIATE_TEST_SUITE_P(Lessons, LabSessionLesson, testing::ValuesIn(kLessons),
                         [](const testing::TestParamInfo<TLessonCase>& info) { return std::string(info.param.name); });

TEST(LabSession, TheConvergenceTableIsComputedOnlyWhenAskedForAndGrowsWithN)
{
    TLabSettings settings;
    settings.CompareFamily = TFamily::Chebyshev;
    TLabSession session(settings);
    // The command line's files never ask for it.
    EXPECT_EQ(session.Work().Convergences, 0);
    session.SetCount(30);
    session.SetFormula("1/(1+16*x^2)");
    EXPECT_EQ(session.Work().Convergences, 0);

    // The default count 11 gives a table up to 40.
    EXPECT_EQ(session.Convergence().back().Count, 40);
    EXPECT_EQ(session.Work().Convergences, 1);
    session.SetCount(12);
    // Counts up to 40 fit the table already built.
    session.SetCount(39);
    EXPECT_EQ(session.Convergence().back().Count, 40);
    EXPECT_EQ(session.Work().Convergences, 1) << "n within 40 reuses the table";

    session.SetCount(62);
    // Count 62 rebuilds it up to 62. Every row must equal that of a fresh session on the same
    // settings.
    const auto grown = session.Convergence();
    EXPECT_EQ(session.Work().Convergences, 2);
    settings.Formula = "1/(1+16*x^2)";
    settings.Count = 62;
    const TLabSession fresh(settings);
    const auto whole = fresh.Convergence();
    ASSERT_EQ(grown.size(), whole.size());
    for (std::size_t k = 0; k < grown.size(); ++k) {
        ASSERT_EQ(grown[k].Count, whole[k].Count) << k;
        ASSERT_EQ(grown[k].Family, whole[k].Family) << k;
        ASSERT_EQ(grown[k].Method, whole[k].Method) << k;
        ASSERT_EQ(grown[k].MaxError, whole[k].MaxError) << "n = " << whole[k].Count;
    }
    // Back down and up again: the larger n stay measured.
    session.SetCount(20);
    EXPECT_EQ(session.Convergence().back().Count, 40);
    session.SetCount(62);
    EXPECT_EQ(session.Convergence().back().Count, 62);
    EXPECT_EQ(session.Work().Convergences, 2);

    // Another family compared with starts it anew; a new seed only where random nodes are in it.
    session.SetSeed(7);
    session.Convergence();
    EXPECT_EQ(session.Work().Convergences, 2);
    session.SetCompareFamily(TFamily::Random);
    session.Convergence();
    EXPECT_EQ(session.Work().Convergences, 3);
    // With random as both families the table holds Random once. The new seed then forces a
    // rebuild.
    session.SetFamily(TFamily::Random);
    session.SetSeed(8);
    session.Convergence();
    EXPECT_EQ(session.Work().Convergences, 4);
    EXPECT_EQ(session.ConvergenceFamilies(), (std::vector<TFamily>{TFamily::Random}));
}

TEST(LabSession, DraggingCustomNodesKeepsTheTableUntilTheyOutnumberIt)
{
    TLabSettings settings = CustomStart();
    settings.CustomNodes.clear();
    // 40 custom nodes from -1 in steps of 0.05, so the table reaches 40.
    for (int k = 0; k < 40; ++k) settings.CustomNodes.push_back({-1 + k * 0.05, 0});
    TLabSession session(settings);
    session.Convergence();
    const int runs = session.Work().Convergences;
    session.MoveNode(3, {-0.83, 0.5});
    // One move and one removal leave 39 nodes: within the table, so no rebuild.
    session.RemoveNode(0);
    session.Convergence();
    EXPECT_EQ(session.Work().Convergences, runs);
    session.AddNode({0.99, 0});
    // Two additions make 41 nodes, so the table must reach 41.
    session.AddNode({0.995, 0});
    EXPECT_EQ(session.ConvergenceCount(), 41);
    EXPECT_EQ(session.Convergence().back().Count, 41);
}

TEST(LabSession, TheConvergenceTableReachesNoFurtherThanAHundredNodes)
{
    TLabSession session;
    // The count is refused with a message, and the table stops at kLabMaxNodes.
    session.SetCount(100000);
    EXPECT_TRUE(session.MessageFor(TLabField::Count));
    EXPECT_EQ(session.ConvergenceCount(), kLabMaxNodes);
    EXPECT_EQ(session.Convergence().back().Count, kLabMaxNodes);

    std::vector<TNode> many;
    for (int k = 0; k < 5000; ++k) many.push_back({k * 0.001, 0});
    // 5000 custom nodes are refused too. The table still stops at kLabMaxNodes.
    session.SetCustomNodes(many);
    session.SetFamily(TFamily::Custom);
    EXPECT_TRUE(session.MessageFor(TLabField::Nodes));
    EXPECT_EQ(session.ConvergenceCount(), kLabMaxNodes);
}

} // namespace

namespace {

// A spike between two samples: the broken line's error at its own node
// 0.0005 is 1, which the grid alone (a sample every 0.001) never sees.
TEST(LabSession, ErrorsCountAtTheNodesBetweenSamples)
{
    TLabSettings settings;
    // f = 0, so each curve's error is its own value.
    settings.Formula = "0*x";
    settings.Family = TFamily::Custom;
    // The nodes at 0.0004, 0.0005 and 0.0006 sit between grid samples 0 and 0.001, while -1, 0 and
    // 1 lie on the grid.
    settings.CustomNodes = {{-1, 0}, {0, 0}, {0.0004, 0}, {0.0005, 1}, {0.0006, 0}, {1, 0}};
    settings.Methods = {TMethod::Linear, TMethod::Spline};
    const TLabSession session(settings);
    ASSERT_EQ(session.Curves().size(), 2u);
    const TErrorCurve& line = session.Curves()[0].Error;
    EXPECT_EQ(line.MaxError, 1);
    EXPECT_EQ(line.MaxAt, 0.0005);
    // The spline passes through y = 1 at 0.0005, so its error there is at least 1.
    EXPECT_GE(session.Curves()[1].Error.MaxError, 1);
    // The grid's 2001 samples and the three nodes that are not on it, ascending.
    EXPECT_EQ(line.T.size(), 2004u);
    EXPECT_TRUE(std::is_sorted(line.T.begin(), line.T.end()));
    for (double x : {0.0004, 0.0005, 0.0006}) EXPECT_EQ(std::count(line.T.begin(), line.T.end(), x), 1) << x;
    EXPECT_EQ(std::count(line.T.begin(), line.T.end(), 0.0), 1) << "a node on a sample is that sample";
}

TEST(LabSession, TheErrorsFileHasTheNodesRowsInOrderAndTheirFloors)
{
    TLabSettings settings;
    settings.Formula = "x^2";
    settings.Family = TFamily::Custom;
    // A node at 0.00025 lies between grid samples, where f = 0.00025² = 6.25e-8.
    settings.CustomNodes = {{-1, 1}, {0.00025, 0}, {1, 1}};
    settings.Methods = {TMethod::Lagrange};
    const std::string csv = ErrorSamplesCsv(TLabSession(settings).Curves());
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "t,f,method,value,error,rounding_floor,reading");
    // Through (-1, 1), (0.00025, 0) and (1, 1), the polynomial is 0 at the node, so its error is f
    // itself.
    const std::size_t node = csv.find("\n0.00025,6.25e-08,lagrange,0,6.25e-08,");
    ASSERT_NE(node, std::string::npos);
    // The node's row sits between the grid samples 0 and 0.001, in x order.
    EXPECT_LT(csv.find("\n0,0,lagrange,"), node);
    EXPECT_GT(csv.find("\n0.001,1e-06,lagrange,"), node);
    // One header line, 2001 grid rows and 1 node row, each ending in a newline.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 2001 + 1);
}

TEST(LabSession, AClampedSplineWithoutEndSlopeIsLeftOutWithItsReason)
{
    TLabSettings settings;
    // On [0, 1] the domain starts at |x|'s kink at 0.
    settings.Formula = "abs(x)";
    settings.Domain = {0, 1};
    settings.Methods = {TMethod::Lagrange, TMethod::Clamped};
    TLabSession session(settings);
    // There the clamped spline gets no end slope: it is left out with a message, and Lagrange
    // alone is drawn.
    ASSERT_TRUE(session.MessageFor(TLabField::Methods));
    ASSERT_EQ(session.Curves().size(), 1u);
    EXPECT_EQ(session.Curves()[0].Interpolant.Method(), TMethod::Lagrange);
    // On [0.5, 1] both slopes exist and both methods are drawn.
    session.SetDomain({0.5, 1});
    EXPECT_TRUE(session.Messages().empty());
    ASSERT_EQ(session.Curves().size(), 2u);
    EXPECT_LT(session.Curves()[1].Error.MaxError, 1e-14); // |x| is x there
}

// The exercise's table of values, with no formula: the data alone.
TLabSettings DataAlone()
{
    TLabSettings settings;
    settings.Formula = "";
    settings.Family = TFamily::Custom;
    // Each node carries its value and the text typed for it.
    settings.CustomNodes = {{0.5, 1.2, "0.5", "1.2"}, {1.5, 2.7, "1.5", "2.7"}, {2, 1.9, "2", "1.9"}, {3.5, 0.4, "3.5", "0.4"}};
    settings.Methods = {TMethod::Lagrange, TMethod::Spline, TMethod::NotAKnot, TMethod::Linear};
    return settings;
}

// Nothing that needs f is computed against a function nobody chose: no
// error, no floor, no convergence, no bound, no family compared with. What
// needs no f is there: the interpolants through the data, ω and λ over the
// data's span. What cannot be made says why.
TEST(LabSession, DataAloneAreInterpolatedAndMeasuredAgainstNothing)
{
    struct TCase {
        const char* Name;
        void (*Change)(TLabSettings&);
        std::vector<TMethod> Drawn;
        const char* MethodsMessage;
        const char* CompareMessage;
    };
    // Each case changes one setting of the data alone, and lists the methods expected to be drawn
    // and the messages expected.
    const TCase cases[] = {
        {"four methods", [](TLabSettings&) {}, {TMethod::Lagrange, TMethod::Spline, TMethod::NotAKnot, TMethod::Linear}, nullptr, nullptr},
        {"a blank formula is none", [](TLabSettings& s) { s.Formula = " \t"; }, {TMethod::Lagrange, TMethod::Spline, TMethod::NotAKnot, TMethod::Linear},
         nullptr, nullptr},
        {"a family compared with, which would lie on f",
         [](TLabSettings& s) { s.CompareFamily = TFamily::Chebyshev; },
         {TMethod::Lagrange, TMethod::Spline, TMethod::NotAKnot, TMethod::Linear}, nullptr, LabMsg::CompareNeedsFunction},
        {"the clamped spline without slopes", [](TLabSettings& s) { s.Methods = {TMethod::Spline, TMethod::Clamped}; },
         {TMethod::Spline}, LabMsg::SlopesNeeded, nullptr},
        {"the clamped spline with one slope",
         [](TLabSettings& s) {
             // A single typed slope is not enough for the clamped spline.
             s.Methods = {TMethod::Clamped};
             s.Slopes.First = TTypedSlope{0, "0"};
         },
         {}, LabMsg::SlopesNeeded, nullptr},
        {"the clamped spline with both slopes",
         [](TLabSettings& s) {
             s.Methods = {TMethod::Clamped};
             s.Slopes = {TTypedSlope{0, "0"}, TTypedSlope{-1, "-1"}};
         },
         {TMethod::Clamped}, nullptr, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TLabSettings settings = DataAlone();
        c.Change(settings);
        const TLabSession session(settings);
        EXPECT_TRUE(session.DataOnly());
        EXPECT_FALSE(session.Function());
        EXPECT_FALSE(session.Sampled());
        ASSERT_TRUE(session.Nodes());
        EXPECT_FALSE(session.MessageFor(TLabField::Formula));
        const auto methods = session.MessageFor(TLabField::Methods);
        // An absent message is compared as an empty text.
        EXPECT_EQ(methods ? methods->Text : "", c.MethodsMessage ? c.MethodsMessage : "");
        EXPECT_EQ(session.CompareMessage() ? session.CompareMessage()->Text : "", c.CompareMessage ? c.CompareMessage : "");
        EXPECT_FALSE(session.CompareNodes());

        std::vector<TMethod> drawn;
        for (const TMethodCurve& curve : session.Curves()) {
            drawn.push_back(curve.Interpolant.Method());
            // Without f there are no error samples. The error and floor are NaN, and the reading
            // is None.
            EXPECT_TRUE(curve.Error.T.empty() && curve.Error.Error.empty());
            EXPECT_TRUE(std::isnan(curve.Error.MaxError) && std::isnan(curve.Error.RoundingFloor));
            EXPECT_EQ(ReadError(curve.Error.MaxError, curve.Error.RoundingFloor), TErrorReading::None);
            // The interpolants still pass through the data to 1e-14.
            for (int k = 0; k < session.Nodes()->Size(); ++k)
                EXPECT_NEAR(curve.Interpolant.At(session.Nodes()->X[k]), session.Nodes()->Y[k], 1e-14);
        }
        EXPECT_EQ(drawn, c.Drawn);
        // The errors file holds only its header.
        EXPECT_EQ(ErrorSamplesCsv(session.Curves()), "t,f,method,value,error,rounding_floor,reading\n");
        EXPECT_TRUE(session.Convergence().empty());

        // ω and λ on the data's span; the bound says why it is not there.
        ASSERT_EQ(session.Grid().size(), static_cast<std::size_t>(kErrorSamples));
        EXPECT_EQ(session.Grid().front(), 0.5);
        EXPECT_EQ(session.Grid().back(), 3.5);
        TTheoryCache cache;
        // The theory still gives ω and λ. The bound is missing with its reason, and no Taylor work
        // is done.
        const TTheory* theory = cache.Update(session, true);
        ASSERT_TRUE(theory);
        EXPECT_TRUE(theory->Bound.empty());
        EXPECT_EQ(theory->BoundProblem, LabMsg::BoundNeedsFunction);
        EXPECT_EQ(cache.Work().TaylorRuns, 0);
        ASSERT_EQ(theory->Omega.size(), theory->T.size());
        EXPECT_EQ(theory->Omega.front(), 0);  // ω vanishes at the outer nodes,
        EXPECT_EQ(theory->Lebesgue.back(), 1); // where λ is 1
        double omega = 0;
        // Reference max |ω|, taken directly over the grid from the product of (t - x_i).
        for (double t : session.Grid()) omega = std::max(omega, std::fabs((t - 0.5) * (t - 1.5) * (t - 2) * (t - 3.5)));
        EXPECT_NEAR(theory->OmegaMax, omega, 1e-12);
        const std::string csv = TheoryCsv(*theory);
        // The first row has t = 0.5, ω = 0 and λ = 1, with empty bound and data fields.
        EXPECT_NE(csv.find("\n0.5,0,1,,\n"), std::string::npos) << "no bound and no data part";
    }
}

// Clearing f keeps one's own nodes as the data; typing f again measures them.
// Generated nodes need f: a blank formula then is a message, and the last
// good nodes stay until they are made one's own.
TEST(LabSession, ClearingTheFormulaLeavesTheData)
{
    TLabSession session(CustomStart());
    // Custom nodes need no f: clearing it leaves the data with no message.
    session.SetFormula("");
    EXPECT_TRUE(session.DataOnly());
    EXPECT_TRUE(session.Messages().empty());
    EXPECT_EQ(session.Nodes()->X, (std::vector<double>{-1, 0, 0.5, 1}));
    EXPECT_TRUE(std::isnan(session.Curves()[0].Error.MaxError));
    // Typing f again measures the same nodes against it and builds the table.
    session.SetFormula("x^2");
    EXPECT_FALSE(session.DataOnly());
    ASSERT_TRUE(session.Sampled());
    EXPECT_GT(session.Curves()[0].Error.MaxError, 0);
    EXPECT_FALSE(session.Convergence().empty());

    TLabSession generated;
    const std::vector<double> y = generated.Nodes()->Y;
    // Generated nodes need f: a message, with the last good function and nodes kept.
    generated.SetFormula("");
    ASSERT_TRUE(generated.MessageFor(TLabField::Formula));
    EXPECT_EQ(generated.MessageFor(TLabField::Formula)->Text, LabMsg::FamilyNeedsFunction);
    EXPECT_FALSE(generated.DataOnly());
    ASSERT_TRUE(generated.Function()) << "the last good results stay";
    // Making the nodes custom turns them into the data. They keep the y values computed from the
    // last f.
    generated.SetFamily(TFamily::Custom);
    EXPECT_TRUE(generated.Messages().empty());
    EXPECT_TRUE(generated.DataOnly());
    EXPECT_EQ(generated.Nodes()->Y, y) << "the nodes shown are the data now";
    // Going back to a generated family needs f again.
    generated.SetFamily(TFamily::Chebyshev);
    EXPECT_EQ(generated.MessageFor(TLabField::Formula)->Text, LabMsg::FamilyNeedsFunction);
}

// Slopes typed by hand come before f': the interpolant drawn takes them.
TEST(LabSession, TypedEndSlopesComeBeforeTheDerivativeOfF)
{
    TLabSettings settings = CustomStart();
    settings.Formula = "x^3";
    settings.Methods = {TMethod::Clamped};
    TLabSession session(settings);
    // A forward or backward difference of the first curve, with step h.
    const auto slopeAt = [&session](double x, double h) { return (session.Curves()[0].Interpolant.At(x + h) - session.Curves()[0].Interpolant.At(x)) / h; };
    // Without typed slopes the clamped spline takes f'(x) = 3x², which is 3 at -1.
    EXPECT_NEAR(slopeAt(-1, 1e-7), 3, 1e-5); // f'(-1)
    // Only the first end gets a typed slope.
    session.SetSlopes({TTypedSlope{0.5, "0,5"}, std::nullopt});
    EXPECT_NEAR(slopeAt(-1, 1e-7), 0.5, 1e-5);
    EXPECT_NEAR(slopeAt(1, -1e-7), 3, 1e-5); // f'(1) for the end left without
    // The slope is kept as typed, "0,5", beside its value 0.5.
    EXPECT_EQ(session.Settings().Slopes.First->Text, "0,5");
}

} // namespace
