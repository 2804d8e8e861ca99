#include "kit/NumberText.h"

#include "kit/FloatFault.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// strtod honours LC_NUMERIC, which a GUI application sets from the user's
// locale; a private "C" locale keeps "." the decimal point.
double StrtodC(const std::string& text)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(text.c_str(), nullptr, cLocale);
}

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Exact for short texts: an integer below 2^53 divided by an exact power of ten
// is rounded once, correctly. Returns false where that does not hold.
bool FastDecimal(std::string_view text, double& value)
{
    std::uint64_t mantissa = 0;
    int digits = 0;
    int decimals = 0;
    bool afterPoint = false;
    for (char c : text) {
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        if (mantissa != 0 || c != '0') ++digits;
        if (digits > 15) return false;
        mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
        if (afterPoint) ++decimals;
    }
    if (decimals > 22) return false;
    value = static_cast<double>(mantissa) / kPowersOfTen[decimals];
    return true;
}

double CheckedStrtod(const std::string& text)
{
    const double value = StrtodC(text);
    if (std::isinf(value)) RaiseFloatFault(TFloatFaultKind::Overflow);
    return value;
}

} // namespace

bool DecimalToDouble(std::string_view text, double& value)
{
    int points = 0;
    int digits = 0;
    for (char c : text) {
        if (c == '.') ++points;
        else if (IsDigit(c)) ++digits;
        else return false;
    }
    if (points > 1 || digits == 0) return false;
    if (FastDecimal(text, value)) return true;
    value = CheckedStrtod(std::string(text));
    return true;
}

double TextToFloat(std::string_view text, int& errorPosition)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto fail = [&](std::size_t at) {
        errorPosition = static_cast<int>(at) + 1;
        return 0.0;
    };
    errorPosition = 0;
    if (n == 0) return 0.0;
    while (i < n && text[i] == ' ') ++i;
    const std::size_t start = i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t mantissaDigits = 0;
    while (i < n && IsDigit(text[i])) ++i, ++mantissaDigits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i])) ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return fail(i);
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < n && IsDigit(text[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return fail(i);
    }
    if (i != n) return fail(i);
    return CheckedStrtod(std::string(text.substr(start)));
}

bool TextToInt(std::string_view text, std::int32_t& value)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    text.remove_prefix(i);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

std::string FormatFixed(double value, int width, int decimals)
{
    if (value == 0) value = 0; // no "-0.00"
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string IntToText(std::int64_t value) { return std::to_string(value); }

std::optional<double> CompleteNumber(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    std::string dotted(text);
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    int errorPosition = 0;
    try {
        const double value = TextToFloat(dotted, errorPosition);
        if (errorPosition != 0) return std::nullopt;
        return value;
    } catch (const EFloatFault&) {
        return std::nullopt;
    }
}
