/*
 * Converts between doubles and texts with "." as the decimal point whatever the process locale,
 * reading with strtod_l and printing with snprintf under a private C locale. DecimalToDouble,
 * TextToFloat and CompleteNumber check the syntax themselves, then hand the text to strtod through
 * CheckedStrtod, which raises the Overflow fault; DecimalToDouble first tries an exact short
 * division. ShortestText takes its digits from double-conversion and lays them out fixed or
 * scientific.
 */
#include "kit/NumberText.h"

#include "kit/FloatFault.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

#include <double-conversion/double-conversion.h>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// strtod honours LC_NUMERIC, which a GUI application sets from the user's
// locale; a private "C" locale keeps "." the decimal point.
locale_t CLocale()
{
    // Made on first use and kept for the life of the process.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return cLocale;
}

double StrtodC(const std::string& text) { return strtod_l(text.c_str(), nullptr, CLocale()); }

// printf into a string in the "C" locale, whatever the process's LC_NUMERIC.
template <class... Arguments>
std::string PrintC(const char* format, Arguments... arguments)
{
    // uselocale switches only the calling thread, and the previous locale is restored before
    // returning.
    const locale_t previous = uselocale(CLocale());
    char buffer[400]; // the longest "%.*f" text of a double, 309 digits and 1 + 60 decimals
    const int length = std::snprintf(buffer, sizeof buffer, format, arguments...);
    uselocale(previous);
    // A negative length from an error becomes an empty text; a cut-off text keeps the buffer's 399
    // characters.
    return std::string(buffer, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof buffer) - 1)));
}

// A decimal d.ddd × 10^exponent.
struct TDecimal {
    std::string digits;
    int exponent = 0;
};

// Digits 15 with exponent -5 give 1.5e-05: one digit before the point, at least two exponent
// digits.
std::string ScientificText(const TDecimal& decimal)
{
    std::string text(1, decimal.digits[0]);
    if (decimal.digits.size() > 1) text += "." + decimal.digits.substr(1);
    const int magnitude = std::abs(decimal.exponent);
    text += decimal.exponent < 0 ? "e-" : "e+";
    if (magnitude < 10) text += '0';
    return text + std::to_string(magnitude);
}

// The same digits fixed: "1500", "0.00015", "1.5".
std::string FixedText(const TDecimal& decimal)
{
    const int count = static_cast<int>(decimal.digits.size());
    // Digits 15: exponent 3 gives 1500, exponent 0 gives 1.5, exponent -4 gives 0.00015.
    if (decimal.exponent >= count - 1) return decimal.digits + std::string(decimal.exponent - count + 1, '0');
    if (decimal.exponent >= 0)
        return decimal.digits.substr(0, decimal.exponent + 1) + "." + decimal.digits.substr(decimal.exponent + 1);
    return "0." + std::string(-decimal.exponent - 1, '0') + decimal.digits;
}

// 10^22 is the largest power of ten a double holds exactly.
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
        // Leading zeros are not counted, so 15 significant digits keep the mantissa below 10^15,
        // under 2^53. The text must be only digits and at most one point, which DecimalToDouble
        // checks first.
        if (mantissa != 0 || c != '0') ++digits;
        if (digits > 15) return false;
        mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
        if (afterPoint) ++decimals;
    }
    if (decimals > 22) return false;
    // E.g. 12.5 gives 125 / 10, and the single rounding of that division is the result.
    value = static_cast<double>(mantissa) / kPowersOfTen[decimals];
    return true;
}

double CheckedStrtod(const std::string& text)
{
    const double value = StrtodC(text);
    // An underflow to 0 or a subnormal is kept; only infinity faults.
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
    // Texts such as . or 1.2.3 fail here, before any conversion.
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
        // 1-based: for 1.5x the x at index 3 reports 4; a text of blanks only reports one past its
        // end.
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
    // The syntax is already checked, so strtod reads all the rest from the first non-blank.
    return CheckedStrtod(std::string(text.substr(start)));
}

bool TextToInt(std::string_view text, std::int32_t& value)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    text.remove_prefix(i);
    // from_chars takes a minus but no plus, so one plus is stripped here and a second is refused.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Out of range and trailing characters both give false.
    return error == std::errc() && end == text.data() + text.size();
}

std::string FormatFixed(double value, int width, int decimals)
{
    // Negative zero compares equal to 0, so this turns -0.0 into 0.0.
    if (value == 0) value = 0; // no "-0.00"
    std::string text = PrintC("%.*f", decimals, value);
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string IntToText(std::int64_t value) { return std::to_string(value); }

std::optional<double> CompleteNumber(std::string_view text)
{
    // Checked first, since TextToFloat accepts an empty text as 0.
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

std::string ShortestText(double value)
{
    if (std::isnan(value)) return "nan";
    const std::string sign = std::signbit(value) ? "-" : "";
    value = std::fabs(value);
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    // The shortest digits, of those the nearest: exact integer arithmetic,
    // the same on every platform.
    char digits[double_conversion::DoubleToStringConverter::kBase10MaximalLength + 1];
    bool negative = false;
    int length = 0;
    int point = 0;
    double_conversion::DoubleToStringConverter::DoubleToAscii(
        value, double_conversion::DoubleToStringConverter::SHORTEST, 0, digits, sizeof digits, &negative, &length, &point);
    // DoubleToAscii gives value = 0.digits × 10^point, so the d.ddd exponent is point - 1.
    const TDecimal decimal{std::string(digits, static_cast<std::size_t>(length)), point - 1};
    const std::string fixed = FixedText(decimal);
    const std::string scientific = ScientificText(decimal);
    // 1e-05 has the fixed text 0.00001, two characters longer, so it goes scientific; a tie keeps
    // fixed.
    if (fixed.size() > scientific.size()) return sign + scientific;
    // A whole number written fixed has all its digits, exactly, as printf writes it.
    if (decimal.exponent >= static_cast<int>(decimal.digits.size())) return sign + PrintC("%.0f", value);
    return sign + fixed;
}

std::string GeneralText(double value, int digits) { return PrintC("%.*g", digits, value); }
