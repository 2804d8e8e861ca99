#pragma once

#include "lab/Solution.h"

#include <functional>
#include <string>
#include <string_view>

// Writers of the worked solution. Exact values are reduced fractions; one
// whose numerator or denominator runs beyond 12 digits is a decimal of 10
// significant digits marked with a dagger, and the note says why; values
// that are not exact are decimals of 10 significant digits.

// How the writers put the core's Czech texts into the reader's language, so
// that the core needs no translation of its own: Message for the LabMsg texts
// and the messages of f, Name for the methods' names. Empty ones keep Czech.
struct TSolutionTexts {
    std::function<std::string(std::string_view)> Message;
    std::function<std::string(std::string_view)> Name;
};

// The one sentence shown instead of a solution over kSolutionMaxNodes nodes.
std::string SolutionTooManyText(int count, const TSolutionTexts& texts = {});

// A complete LaTeX document for pdflatex with amsmath, or (document false)
// only its body, to paste into one.
std::string SolutionLatex(const TSolution& solution, bool document = true, const TSolutionTexts& texts = {});

// Markdown with $...$ and $$...$$ math.
std::string SolutionMarkdown(const TSolution& solution, const TSolutionTexts& texts = {});

// JSON: exact values as strings ("-7/12", whole for any length), the others
// as numbers with 17 significant digits.
std::string SolutionJson(const TSolution& solution, const TSolutionTexts& texts = {});
