#pragma once

#include "lab/LabResult.h"
#include "lab/Solution.h"

#include <cstdint>
#include <vector>

// Exercise sheets for a seminar or a test: 3 to 5 nodes with integer or
// one-decimal abscissae and integer ordinates, and a point x* between two of
// them, chosen so that every number the worked solution gives for the
// polynomial (Lagrange and Newton form) and the natural spline (its system,
// moments and pieces) and the values at x* are short fractions. Each
// exercise is checked by the worked solution itself, the one the window
// shows.

// A sheet holds 1 to 30 exercises.
constexpr int kExercisesMin = 1;
constexpr int kExercisesMax = 30;

// How short an exercise's fractions must be: the largest numerator and
// denominator of every result, and how many node sets are tried for it.
struct TFractionBound {
    long Numerator = 0;
    long Denominator = 0;
    int Attempts = 0;
};

// Short fractions first; where no node set gives them, a little longer
// ones. One five-node set in twelve meets the first bound (over 9000
// exercises at most 71 tries), more of the smaller ones: the second bound
// is a reserve that is never reached in practice.
inline constexpr TFractionBound kExerciseBounds[] = {{999, 99, 200}, {9999, 999, 2000}};

// The methods an exercise asks for.
inline constexpr TMethod kExerciseMethods[] = {TMethod::Lagrange, TMethod::Spline};

struct TExercise {
    TNodeSet Nodes; // typed as decimal texts, so that the solution is exact
    TSolutionPoint At;
    TSolution Solution;
};

// The exercises of a sheet: the same count and seed give the same sheet on
// every machine, and a longer sheet begins with the shorter one. A count
// outside 1 .. 30 is a message, and so (never seen in practice) is an
// exercise with no node set within the bounds' tries.
TLabResult<std::vector<TExercise>> MakeExercises(int count, std::uint64_t seed);

// Whether every number of a worked solution is an exact fraction within the bound.
bool SmallFractions(const TSolution& solution, const TFractionBound& bound);
