#include "figure/Text.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t space = text.find(' ', start);
        const std::size_t end = space == std::string_view::npos ? text.size() : space;
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

} // namespace

double RolePixels(double fontPixels, TTextRole role)
{
    double share = 1;
    switch (role) {
    case TTextRole::Title: share = 1; break;
    case TTextRole::Tick: share = 0.9; break;
    case TTextRole::Legend: share = 0.9; break;
    case TTextRole::Readout: share = 0.85; break;
    case TTextRole::Label: share = 0.85; break;
    }
    // Whole pixels: every output sets text at the size it was measured at.
    return std::max(kMinTextPixels, std::round(fontPixels * share));
}

TTextItem PlaceText(const TTextMeasure& measure, std::string text, double pixels, TColour colour, double left, double top)
{
    const TFontMetrics metrics = measure.Metrics(pixels);
    TTextItem item;
    item.Box = {left, top, measure.Width(text, pixels), metrics.Height()};
    item.Baseline = top + metrics.Ascent;
    item.Pixels = pixels;
    item.Colour = colour;
    item.Text = std::move(text);
    return item;
}

std::optional<std::vector<std::string>> WrapText(const TTextMeasure& measure, std::string_view text, double pixels,
                                                 double width)
{
    // A box made as wide as its widest line gives back that width only to
    // rounding (widest + sample + gaps − sample − gaps): that line still fits.
    const double fits = width + 1e-9 * std::max(1.0, std::fabs(width));
    const std::vector<std::string_view> words = Words(text);
    // Most texts fit on one line: measured once, not word by word (a
    // legend's numbers are new texts at every step of a drag).
    std::string whole;
    for (std::string_view word : words) (whole.empty() ? whole : whole += ' ') += word;
    if (!whole.empty() && measure.Width(whole, pixels) <= fits) return std::vector<std::string>{std::move(whole)};
    std::vector<std::string> lines;
    std::string line;
    for (std::string_view word : words) {
        if (measure.Width(word, pixels) > fits) return std::nullopt;
        std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (!line.empty() && measure.Width(longer, pixels) > fits) {
            lines.push_back(std::move(line));
            line = std::string(word);
        } else {
            line = std::move(longer);
        }
    }
    if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
    return lines;
}

double WidestWord(const TTextMeasure& measure, std::string_view text, double pixels)
{
    double widest = 0;
    for (std::string_view word : Words(text)) widest = std::max(widest, measure.Width(word, pixels));
    return widest;
}

std::string PowerOfTen(int exponent)
{
    static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = "10";
    if (exponent < 0) text += "⁻";
    const std::string digits = std::to_string(exponent < 0 ? -static_cast<long>(exponent) : static_cast<long>(exponent));
    for (char digit : digits) text += kDigits[digit - '0'];
    return text;
}
