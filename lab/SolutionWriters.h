#pragma once

#include "lab/Solution.h"

#include <string>

// Writers of the worked solution. Exact values are reduced fractions; one
// whose numerator or denominator runs beyond 12 digits is a decimal of 10
// significant digits marked with a dagger, and the note says why; values
// that are not exact are decimals of 10 significant digits.

// The one sentence shown instead of a solution over kSolutionMaxNodes nodes.
std::string SolutionTooManyText(int count);

// A complete LaTeX document for pdflatex with amsmath, or (document false)
// only its body, to paste into one.
std::string SolutionLatex(const TSolution& solution, bool document = true);

// Markdown with $...$ and $$...$$ math.
std::string SolutionMarkdown(const TSolution& solution);

// JSON: exact values as strings ("-7/12", whole for any length), the others
// as numbers with 17 significant digits.
std::string SolutionJson(const TSolution& solution);
