#pragma once

#include "kit/Texts.h"
#include "lab/Solution.h"

#include <functional>
#include <string>

// Writers of the worked solution: LaTeX, Markdown and the window's rich text
// walk the one model through one document structure (solution, headings,
// formulas, tables), each in its own markup; JSON writes the model's data.
// Exact values are reduced fractions, beside their decimal in the tables and
// at x*; one whose numerator or denominator runs beyond 12 digits is a decimal
// of 10 significant digits marked with a dagger, and the note says why;
// values that are not exact are decimals of 10 significant digits. Words come
// from texts, in its language, and so does the decimal mark (a comma in
// Czech), except in JSON, which is for programs.

// The one sentence shown instead of a solution over kSolutionMaxNodes nodes.
std::string SolutionTooManyText(int count, const TTexts& texts = TCzechTexts{});

// A complete LaTeX document for pdflatex (T1 fonts, babel in the texts'
// language, amsmath), or (document false) only its body, to paste into one
// whose preamble has SolutionLatexPackages().
// A title given sets the solution into a larger document (an exercise
// sheet's "Řešení příkladu 3"): it heads the solution in place of its own,
// and the note on exactness is left to that document.
std::string SolutionLatex(const TSolution& solution, const TTexts& texts = TCzechTexts{}, bool document = true,
                          const std::string& title = {});
std::string SolutionLatexPackages(const TTexts& texts = TCzechTexts{});
// A body of such LaTeX as a complete document on A4 pages.
std::string LatexDocument(const std::string& body, const TTexts& texts = TCzechTexts{});

// Markdown with $...$ and $$...$$ math.
std::string SolutionMarkdown(const TSolution& solution, const TTexts& texts = TCzechTexts{}, const std::string& title = {});

// Rich text for a text view (the subset of HTML 4 that Qt's rich text
// reads); each method's heading in colour(method), a "#rrggbb" name, where given.
std::string SolutionHtml(const TSolution& solution, const TTexts& texts = TCzechTexts{},
                         const std::function<std::string(TMethod)>& colour = {});

// JSON: exact values as strings ("-7/12", whole for any length), the others
// as numbers with 17 significant digits; messages in the texts' language.
std::string SolutionJson(const TSolution& solution, const TTexts& texts = TCzechTexts{});
