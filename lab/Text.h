#pragma once

#include "lab/LabResult.h"

#include <optional>
#include <string>
#include <string_view>

// Number texts of the lab, "." as the decimal point whatever the locale.

// The shortest text that reads back to the same double ("nan", "inf" for those).
std::string RoundTripText(double value);

// At most `digits` significant digits, for messages and labels: "0.3", "1e-05".
std::string ShortText(double value, int digits = 6);

// Where a formula's message points: the character's number, counted in
// characters from 1, and the character itself (empty past the end).
struct TFormulaPlace {
    int Character = 0;
    std::string Text;
};
std::optional<TFormulaPlace> FormulaPlace(const TLabMessage& message, std::string_view formula);
