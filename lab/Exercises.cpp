#include "lab/Exercises.h"

#include "lab/SeminarTexts.h"

#include <random>
#include <string>

namespace {

// A draw from 0 .. count - 1 that is the same on every machine: the
// standard fixes mt19937_64's sequence but not its distributions' arithmetic.
int Draw(std::mt19937_64& generator, int count)
{
    const std::uint64_t n = static_cast<std::uint64_t>(count);
    const std::uint64_t limit = std::mt19937_64::max() - std::mt19937_64::max() % n;
    std::uint64_t value = generator();
    while (value >= limit) value = generator();
    return static_cast<int>(value % n);
}

// A multiple of a tenth as typed: "-1.5", "2", "0.3".
std::string Tenths(int tenths)
{
    const std::string sign = tenths < 0 ? "-" : "";
    const int magnitude = std::abs(tenths);
    return sign + std::to_string(magnitude / 10) + (magnitude % 10 ? "." + std::to_string(magnitude % 10) : "");
}

// A multiple of a hundredth as typed.
std::string Hundredths(int hundredths)
{
    if (hundredths % 10 == 0) return Tenths(hundredths / 10);
    const std::string sign = hundredths < 0 ? "-" : "";
    const int magnitude = std::abs(hundredths);
    const int cents = magnitude % 100;
    return sign + std::to_string(magnitude / 100) + "." + (cents < 10 ? "0" : "") + std::to_string(cents);
}

bool Small(const TSolutionNumber& number, const TFractionBound& bound)
{
    return number.Exact && abs(number.Value.get_num()) <= bound.Numerator && number.Value.get_den() <= bound.Denominator;
}

bool AllSmall(const std::vector<TSolutionNumber>& numbers, const TFractionBound& bound)
{
    for (const TSolutionNumber& number : numbers) {
        if (!Small(number, bound)) return false;
    }
    return true;
}

// One candidate: the nodes in hundredths of a unit, as the sheet types them.
struct TCandidate {
    std::vector<int> X; // hundredths
    std::vector<int> Y; // whole
    int At = 0;         // hundredths
};

TCandidate DrawCandidate(std::mt19937_64& generator, int count)
{
    TCandidate candidate;
    // Whole abscissae two times in three, else tenths; the steps mostly equal.
    const bool whole = Draw(generator, 3) < 2;
    static constexpr int kWholeSteps[] = {100, 100, 100, 200};
    static constexpr int kTenthSteps[] = {50, 50, 20, 40, 10};
    int x = whole ? 100 * (Draw(generator, 6) - 3) : 10 * (Draw(generator, 21) - 10);
    const int sameStep = whole ? kWholeSteps[Draw(generator, 4)] : kTenthSteps[Draw(generator, 5)];
    const bool equal = Draw(generator, 2) == 0;
    for (int i = 0; i < count; ++i) {
        candidate.X.push_back(x);
        candidate.Y.push_back(Draw(generator, 11) - 4);
        x += equal ? sameStep : whole ? kWholeSteps[Draw(generator, 4)] : kTenthSteps[Draw(generator, 5)];
    }
    // x* in the middle of one of the gaps.
    const int gap = Draw(generator, count - 1);
    candidate.At = (candidate.X[static_cast<std::size_t>(gap)] + candidate.X[static_cast<std::size_t>(gap) + 1]) / 2;
    return candidate;
}

std::optional<TExercise> Check(const TCandidate& candidate, const TFractionBound& bound)
{
    std::vector<TNode> typed;
    for (std::size_t i = 0; i < candidate.X.size(); ++i) {
        const std::string x = Hundredths(candidate.X[i]), y = std::to_string(candidate.Y[i]);
        typed.push_back({std::stod(x), static_cast<double>(candidate.Y[i]), x, y, static_cast<int>(i)});
    }
    auto nodes = CustomNodes(typed);
    if (!nodes) return std::nullopt;
    const std::string at = Hundredths(candidate.At);
    TExercise exercise{*nodes, {std::stod(at), at}, {}};
    exercise.Solution = SolveWorked(exercise.Nodes, kExerciseMethods, nullptr, exercise.At);
    // A polynomial of full degree: data on a line of lower degree teach nothing new.
    const TLagrangeSolution& p = *exercise.Solution.Lagrange;
    if (p.Newton.back().Value == 0 || !SmallFractions(exercise.Solution, bound)) return std::nullopt;
    return exercise;
}

} // namespace

bool SmallFractions(const TSolution& s, const TFractionBound& bound)
{
    if (!s.Exact || !s.Lagrange) return false;
    const auto small = [&bound](const std::vector<TSolutionNumber>& numbers) { return AllSmall(numbers, bound); };
    const TLagrangeSolution& p = *s.Lagrange;
    if (!small(p.Denominators) || !small(p.Power)) return false;
    for (const auto& column : p.DividedDifferences) {
        if (!small(column)) return false;
    }
    for (const TSplineSolution& spline : s.Splines) {
        if (!small(spline.Rhs) || !small(spline.Moments)) return false;
        for (const auto& row : spline.Matrix) {
            if (!small(row)) return false;
        }
        for (const TSolutionPiece& piece : spline.Pieces) {
            if (!small({piece.A, piece.B, piece.C, piece.D})) return false;
        }
    }
    if (s.At) {
        for (const TSolutionValue& value : s.At->Values) {
            if (!Small(value.Value, bound)) return false;
        }
    }
    return true;
}

TLabResult<std::vector<TExercise>> MakeExercises(int count, std::uint64_t seed)
{
    if (count < kExercisesMin || count > kExercisesMax) return TLabMessage{TLabField::Count, LabMsg::ExerciseCount};
    std::mt19937_64 generator(seed);
    std::vector<TExercise> exercises;
    for (int k = 0; k < count; ++k) {
        // The node count first, so that every count is as likely on a sheet;
        // then the first node set whose results are short, and only where
        // none is found, one whose results are a little longer.
        const int nodes = 3 + Draw(generator, 3);
        std::optional<TExercise> best;
        for (const TFractionBound& bound : kExerciseBounds) {
            for (int attempt = 0; attempt < bound.Attempts && !best; ++attempt) best = Check(DrawCandidate(generator, nodes), bound);
            if (best) break;
        }
        if (!best) return TLabMessage{TLabField::None, LabMsg::ExerciseNotFound};
        exercises.push_back(std::move(*best));
    }
    return exercises;
}
