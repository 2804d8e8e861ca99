#pragma once

#include "figure/Geometry.h"
#include "figure/Style.h"

#include <span>
#include <string_view>

// What a figure needs of a text renderer: widths and heights of the one face
// the figure is set in (DejaVu Sans) at a size in pixels. The window and the
// exports measure with Qt, the browser with its canvas, the tests with either.
struct TFontMetrics {
    double Ascent = 0, Descent = 0;
    double Height() const { return Ascent + Descent; }
};

class TTextMeasure {
public:
    virtual ~TTextMeasure() = default;
    virtual double Width(std::string_view text, double pixels) const = 0;
    virtual TFontMetrics Metrics(double pixels) const = 0;
};

// The one small interface every output paints the figure through. Texts are
// UTF-8; a polyline's dash pattern runs on across its segments.
class TFigurePainter {
public:
    virtual ~TFigurePainter() = default;

    virtual void FillRect(const TRect& rect, TColour colour) = 0;
    virtual void StrokeRect(const TRect& rect, const TStroke& stroke) = 0;
    // Diagonal lines across the rectangle, as a hatch.
    virtual void HatchRect(const TRect& rect, TColour colour) = 0;
    virtual void Line(TPoint from, TPoint to, const TStroke& stroke) = 0;
    virtual void Polyline(std::span<const TPoint> points, const TStroke& stroke) = 0;
    // Discs of one look: filled, with an outline (none where its width is 0).
    virtual void Discs(std::span<const TPoint> centres, double radius, TColour fill, const TStroke& outline) = 0;
    // The upper half of a circle, open.
    virtual void HalfCircle(TPoint centre, double radius, const TStroke& stroke) = 0;
    // A text with its left end at x and its baseline at y.
    virtual void Text(TPoint baselineStart, std::string_view text, double pixels, TColour colour) = 0;
    // Later drawing is cut to the rectangle, until PopClip.
    virtual void PushClip(const TRect& rect) = 0;
    virtual void PopClip() = 0;
};
