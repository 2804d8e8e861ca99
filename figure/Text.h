#pragma once

#include "figure/Geometry.h"
#include "figure/Painter.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The figure's texts: where each lies, measured, so that the layout can keep
// them apart and whole, and the tests can see that it did.

// No text of a figure is set smaller than this.
constexpr double kMinTextPixels = 12;

// The texts' sizes as shares of the figure's font, in whole pixels, never
// under kMinTextPixels.
enum class TTextRole { Title, Tick, Legend, Readout, Label };
double RolePixels(double fontPixels, TTextRole role);

struct TTextItem {
    std::string Text; // UTF-8, whole: a figure never cuts a text
    TRect Box;        // its extent: the advance width, ascent plus descent
    double Baseline = 0;
    double Pixels = 0;
    TColour Colour;

    bool operator==(const TTextItem&) const = default;
};

// A text with the top left of its box at (left, top).
TTextItem PlaceText(const TTextMeasure& measure, std::string text, double pixels, TColour colour, double left, double top);

// The text broken into lines of at most width pixels at its spaces (a word,
// and so a number, is never broken); nullopt when a word alone is wider.
std::optional<std::vector<std::string>> WrapText(const TTextMeasure& measure, std::string_view text, double pixels,
                                                 double width);

// The widest word of the text, which the narrowest wrapping needs.
double WidestWord(const TTextMeasure& measure, std::string_view text, double pixels);

// A power of ten as it is written, 10 with the exponent raised: "10⁻¹⁵".
std::string PowerOfTen(int exponent);
