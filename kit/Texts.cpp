/*
 * Translates engine messages through any TTexts and puts the reader's decimal mark into number
 * texts.
 */
#include "kit/Texts.h"

#include "kit/TextPattern.h"

#include <vector>

std::string MessageIn(const TTexts& texts, std::string_view message, std::span<const char* const> patterns)
{
    for (const char* pattern : patterns) {
        // The first pattern the message fits wins; its arguments are translated in turn without
        // patterns, so an argument is matched only as a whole message.
        const auto arguments = PatternArguments(pattern, message);
        if (!arguments) continue;
        std::vector<std::string> translated;
        for (const std::string& argument : *arguments) translated.push_back(MessageIn(texts, argument));
        return FillPattern(texts.Text("Messages", pattern), translated);
    }
    return texts.Text("Messages", message);
}

char DecimalMark(TLanguage language) { return language == TLanguage::Czech ? ',' : '.'; }

std::string WithDecimalMark(std::string text, TLanguage language)
{
    const char mark = DecimalMark(language);
    if (mark == '.') return text;
    for (std::size_t k = 0; k < text.size(); ++k) {
        // Only a point between digits is a decimal point.
        const bool digitBefore = k > 0 && text[k - 1] >= '0' && text[k - 1] <= '9';
        const bool digitAfter = k + 1 < text.size() && text[k + 1] >= '0' && text[k + 1] <= '9';
        // In Czech "1.5" becomes "1,5", while ".5", "1." or a lone point stay.
        if (text[k] == '.' && digitBefore && digitAfter) text[k] = mark;
    }
    return text;
}
