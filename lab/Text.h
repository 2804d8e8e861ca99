#pragma once

#include "kit/Language.h"
#include "kit/Texts.h"
#include "lab/LabResult.h"

#include <optional>
#include <string>
#include <string_view>

// Number texts of the lab, "." as the decimal point whatever the locale.

// The shortest text that reads back to the same double ("nan", "inf" for those).
std::string RoundTripText(double value);

// At most `digits` significant digits, for messages and labels: "0.3", "1e-05".
std::string ShortText(double value, int digits = 6);

// A number as a reader sees it in the window, the figure and the browser: at
// most `digits` significant digits, the reader's decimal mark, and a power of
// ten written out ("1,23·10⁻⁵"); "∞" and "–" for an overflow and for none.
std::string ReaderText(double value, int digits, TLanguage language);

// Exactly `decimals` digits after the point: "0.50".
std::string FixedText(double value, int decimals);

// Where a formula's message points: the character's number, counted in
// characters from 1, and the character itself (empty past the end).
struct TFormulaPlace {
    int Character = 0;
    std::string Text;
};
std::optional<TFormulaPlace> FormulaPlace(const TLabMessage& message, std::string_view formula);

// A message of the lab as the window and the command line show it: in the
// reader's language, with the place in the formula it points at.
std::string ShownMessage(const TTexts& texts, const TLabMessage& message, std::string_view formula);
