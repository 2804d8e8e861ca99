#pragma once

#include <string>

// Number texts of the lab, "." as the decimal point whatever the locale.

// The shortest text that reads back to the same double ("nan", "inf" for those).
std::string RoundTripText(double value);

// At most `digits` significant digits, for messages and labels: "0.3", "1e-05".
std::string ShortText(double value, int digits = 6);
