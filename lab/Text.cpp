#include "lab/Text.h"

#include <charconv>
#include <cmath>

std::string RoundTripText(double value)
{
    if (std::isnan(value)) return "nan"; // whatever its sign bit
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string ShortText(double value, int digits)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return std::string(buffer, result.ptr);
}
