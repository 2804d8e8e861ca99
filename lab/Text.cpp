/*
 * Turns doubles into the lab's texts and locates a message inside its formula. RoundTripText,
 * ShortText and FixedText pass values to kit formatters. ReaderText reshapes ShortText's output
 * for a reader: the language's decimal mark, a typographic minus and a superscript power of ten.
 * FormulaPlace turns a message's byte position into a 1-based character count over UTF-8, and
 * ShownMessage appends that place to the translated message.
 */
#include "lab/Text.h"

#include "kit/NumberText.h"
#include "kit/TextPattern.h"
#include "kit/Texts.h"
#include "kit/TranslatableText.h"

#include <algorithm>
#include <cmath>

std::string RoundTripText(double value) { return ShortestText(value); }

std::string ShortText(double value, int digits) { return GeneralText(value, digits); }

std::string ReaderText(double value, int digits, TLanguage language)
{
    if (std::isnan(value)) return "–";
    if (std::isinf(value)) return value > 0 ? "∞" : "−∞";
    std::string text = WithDecimalMark(ShortText(value, digits), language);
    // Only the leading sign is replaced here; a minus in the exponent is turned into a superscript
    // below.
    if (text.front() == '-') text.replace(0, 1, "−");
    const std::size_t e = text.find('e');
    if (e == std::string::npos) return text;
    static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string exponent;
    std::size_t k = e + 1;
    if (k < text.size() && (text[k] == '-' || text[k] == '+')) {
        if (text[k] == '-') exponent += "⁻";
        ++k;
    }
    while (k + 1 < text.size() && text[k] == '0') ++k; // "e-05"
    for (; k < text.size(); ++k) exponent += kDigits[text[k] - '0'];
    const std::string mantissa = text.substr(0, e);
    // A mantissa of exactly 1 is dropped, so 1e-05 reads 10⁻⁵ rather than 1·10⁻⁵.
    if (mantissa == "1") return "10" + exponent;
    if (mantissa == "−1") return "−10" + exponent;
    return mantissa + "·10" + exponent;
}

std::string FixedText(double value, int decimals)
{
    // No more decimals than a double's text can take.
    return FormatFixed(value, 0, std::clamp(decimals, 0, 60));
}

std::optional<TFormulaPlace> FormulaPlace(const TLabMessage& message, std::string_view formula)
{
    if (message.Position < 0) return std::nullopt;
    const auto at = static_cast<std::size_t>(message.Position);
    // A UTF-8 continuation byte has the form 10xxxxxx, so counting only the other bytes counts
    // characters.
    const auto continuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    TFormulaPlace place{1, {}};
    // The count starts at 1 and adds one per character before the position. For "αx" with Position
    // 2, the two bytes of α count once, which gives character 2. A position past the end counts
    // every character.
    for (std::size_t i = 0; i < at && i < formula.size(); ++i) place.Character += !continuation(formula[i]);
    if (at < formula.size()) {
        // The character's own bytes run up to the next lead byte. Text stays empty when the
        // position is at or past the end.
        std::size_t end = at + 1;
        while (end < formula.size() && continuation(formula[end])) ++end;
        place.Text = std::string(formula.substr(at, end - at));
    }
    return place;
}

std::string ShownMessage(const TTexts& texts, const TLabMessage& message, std::string_view formula)
{
    std::string text = MessageIn(texts, message.Text, LabMsg::Patterns);
    if (const auto place = FormulaPlace(message, formula)) {
        const std::string character = std::to_string(place->Character);
        // An empty Text selects the pattern that names only the character's number.
        text += place->Text.empty()
                    ? FillPattern(texts.Text("Messages", QT_TRANSLATE_NOOP("Messages", " (znak %1)")), {character})
                    : FillPattern(texts.Text("Messages", QT_TRANSLATE_NOOP("Messages", " (znak %1: „%2“)")), {character, place->Text});
    }
    return text;
}
