/*
 * Records drawing calls as a flat list of floats plus a table of distinct strings, which a player
 * on the page replays. Each command starts with its TFigureOp code and is followed by a fixed run
 * of operands. A stroke adds three numbers: colour index, width and style code. Polylines and
 * discs also carry a point count, followed by the x, y pairs. Texts and CSS colours are interned,
 * so each distinct string is stored once and referred to by its index as a float.
 */
#include "web/core/FigureCommands.h"

#include "kit/NumberText.h"

namespace {

// The style's index for the player, which holds the same patterns as DashPattern.
float StyleCode(TLineStyle style) { return static_cast<float>(static_cast<int>(style)); }

} // namespace

// Full opacity (A 255) gives rgb(r,g,b); otherwise the result is rgba(r,g,b,a) with a = A/255, so
// A 51 gives a = 0.2.
std::string CssColour(TColour colour)
{
    const std::string rgb = std::to_string(colour.R) + "," + std::to_string(colour.G) + "," + std::to_string(colour.B);
    if (colour.A == 255) return "rgb(" + rgb + ")";
    return "rgba(" + rgb + "," + ShortestText(colour.A / 255.0) + ")";
}

// The index map is cleared along with the strings; otherwise stale indices would point past the
// new table.
void TFigureCommands::Clear()
{
    numbers_.clear();
    strings_.clear();
    indices_.clear();
}

// A repeated text gets its earlier index back, and a new one gets the next index, the table's
// size. A float holds integers exactly only up to 2^24, which is how far indices stay exact.
float TFigureCommands::String(std::string text)
{
    if (const auto found = indices_.find(text); found != indices_.end()) return found->second;
    const auto index = static_cast<float>(strings_.size());
    strings_.push_back(text);
    indices_.emplace(std::move(text), index);
    return index;
}

float TFigureCommands::Colour(TColour colour) { return String(CssColour(colour)); }

// The op code, then left, top, width and height, each narrowed from double to float.
void TFigureCommands::Rect(TFigureOp op, const TRect& rect)
{
    numbers_.insert(numbers_.end(), {static_cast<float>(op), static_cast<float>(rect.Left), static_cast<float>(rect.Top),
                                     static_cast<float>(rect.Width), static_cast<float>(rect.Height)});
}

// Always three numbers: the colour's string index, the width and the style code.
void TFigureCommands::Stroke(const TStroke& stroke)
{
    numbers_.insert(numbers_.end(), {Colour(stroke.Colour), static_cast<float>(stroke.Width), StyleCode(stroke.Style)});
}

void TFigureCommands::FillRect(const TRect& rect, TColour colour)
{
    Rect(TFigureOp::FillRect, rect);
    numbers_.push_back(Colour(colour));
}

void TFigureCommands::StrokeRect(const TRect& rect, const TStroke& stroke)
{
    Rect(TFigureOp::StrokeRect, rect);
    Stroke(stroke);
}

void TFigureCommands::HatchRect(const TRect& rect, TColour colour)
{
    Rect(TFigureOp::HatchRect, rect);
    numbers_.push_back(Colour(colour));
}

void TFigureCommands::Line(TPoint from, TPoint to, const TStroke& stroke)
{
    numbers_.insert(numbers_.end(), {static_cast<float>(TFigureOp::Line), static_cast<float>(from.X), static_cast<float>(from.Y),
                                     static_cast<float>(to.X), static_cast<float>(to.Y)});
    Stroke(stroke);
}

// Fewer than two points emit nothing. Otherwise: op, count, three stroke numbers, then one x, y
// pair per point.
void TFigureCommands::Polyline(std::span<const TPoint> points, const TStroke& stroke)
{
    if (points.size() < 2) return;
    numbers_.insert(numbers_.end(), {static_cast<float>(TFigureOp::Polyline), static_cast<float>(points.size())});
    Stroke(stroke);
    numbers_.reserve(numbers_.size() + 2 * points.size());
    for (const TPoint& point : points) numbers_.insert(numbers_.end(), {static_cast<float>(point.X), static_cast<float>(point.Y)});
}

// No centres emit nothing. The layout is op, count, radius, fill index, outline colour index and
// outline width, with no style, then the centre pairs.
void TFigureCommands::Discs(std::span<const TPoint> centres, double radius, TColour fill, const TStroke& outline)
{
    if (centres.empty()) return;
    numbers_.insert(numbers_.end(), {static_cast<float>(TFigureOp::Discs), static_cast<float>(centres.size()), static_cast<float>(radius),
                                     Colour(fill), Colour(outline.Colour), static_cast<float>(outline.Width)});
    for (const TPoint& centre : centres) numbers_.insert(numbers_.end(), {static_cast<float>(centre.X), static_cast<float>(centre.Y)});
}

void TFigureCommands::HalfCircle(TPoint centre, double radius, const TStroke& stroke)
{
    numbers_.insert(numbers_.end(), {static_cast<float>(TFigureOp::HalfCircle), static_cast<float>(centre.X),
                                     static_cast<float>(centre.Y), static_cast<float>(radius)});
    Stroke(stroke);
}

// The op code, x, y, the text's string index, size in pixels, then the colour index.
void TFigureCommands::Text(TPoint baselineStart, std::string_view text, double pixels, TColour colour)
{
    numbers_.insert(numbers_.end(), {static_cast<float>(TFigureOp::Text), static_cast<float>(baselineStart.X),
                                     static_cast<float>(baselineStart.Y), String(std::string(text)), static_cast<float>(pixels),
                                     Colour(colour)});
}

void TFigureCommands::PushClip(const TRect& rect) { Rect(TFigureOp::PushClip, rect); }

// Carries no operands; it closes the most recent PushClip.
void TFigureCommands::PopClip() { numbers_.push_back(static_cast<float>(TFigureOp::PopClip)); }
