#pragma once

#include "kit/Texts.h"
#include "lab/Exercises.h"

#include <cstdint>
#include <string>
#include <vector>

// An exercise sheet as a document: a title naming its seed, then each
// exercise's table of nodes, its point x* and its tasks (the polynomial in
// Lagrange and Newton form, the natural spline's system and moments, both
// values at x*); the solutions, where the sheet has them, after a page break,
// each the worked solution's own writer. Words and decimal marks in the
// texts' language.

enum class TSheetFormat { Latex, Markdown, Json };

// The sheet; with solutions false, the tasks alone (for a test, the
// solutions going to a file of their own).
std::string ExerciseSheet(const std::vector<TExercise>& exercises, std::uint64_t seed, TSheetFormat format,
                          const TTexts& texts, bool withSolutions = true);

// The solutions alone, a document of their own.
std::string ExerciseSolutions(const std::vector<TExercise>& exercises, std::uint64_t seed, TSheetFormat format,
                              const TTexts& texts);
