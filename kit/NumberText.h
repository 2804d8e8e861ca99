#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number texts of the user interface. Every conversion uses "." as the decimal
// point whatever the locale of the process.

// Converts a decimal text of digits and at most one point ("12", "0.5", "3.").
// Returns false when the text is not such a number. A value beyond the double
// range raises the Overflow fault; one below it becomes 0 or a subnormal.
bool DecimalToDouble(std::string_view text, double& value);

// The run-time conversion of a typed number: leading blanks, an optional sign,
// digits with "." as the decimal point and an optional exponent introduced by
// E or e. Returns 0 in errorPosition on success, otherwise the 1-based position
// of the first character that does not fit; value is then 0. An empty text is
// a success with the value 0.
double TextToFloat(std::string_view text, int& errorPosition);

// A text that is a number and nothing else, "," read as the decimal point:
// its value, or nullopt for anything else, an empty text and a value beyond
// the double range included.
std::optional<double> CompleteNumber(std::string_view text);

// A whole number: leading blanks, an optional sign and decimal digits that fit
// 32 bits. Returns false for anything else.
bool TextToInt(std::string_view text, std::int32_t& value);

// Fixed-point text: a minus sign for negative values, at least one integer digit,
// exactly `decimals` decimals rounded, padded with blanks on the left to `width`.
std::string FormatFixed(double value, int width, int decimals);

std::string IntToText(std::int64_t value);

// The shortest text that reads back to the same double, of those the nearest
// to it, written fixed or with an exponent ("1e-05"), whichever is shorter
// (fixed on a tie): std::to_chars(value)'s text, on every platform; "inf",
// "-inf", "nan" for those. The digits come from double-conversion's exact
// shortest conversion, so that the desktop and the browser write the same.
std::string ShortestText(double value);

// At most `digits` significant digits, as printf's "%.*g" writes them ("0.3",
// "1e-05"); glibc and musl both round exactly.
std::string GeneralText(double value, int digits);
