#include "lab/Text.h"

#include "kit/NumberText.h"

std::string RoundTripText(double value) { return ShortestText(value); }

std::string ShortText(double value, int digits) { return GeneralText(value, digits); }

std::optional<TFormulaPlace> FormulaPlace(const TLabMessage& message, std::string_view formula)
{
    if (message.Position < 0) return std::nullopt;
    const auto at = static_cast<std::size_t>(message.Position);
    const auto continuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    TFormulaPlace place{1, {}};
    for (std::size_t i = 0; i < at && i < formula.size(); ++i) place.Character += !continuation(formula[i]);
    if (at < formula.size()) {
        std::size_t end = at + 1;
        while (end < formula.size() && continuation(formula[end])) ++end;
        place.Text = std::string(formula.substr(at, end - at));
    }
    return place;
}
