#pragma once

#include "figure/Painter.h"

#include <map>
#include <string>
#include <vector>

// The painter's calls recorded as numbers, for the page to replay onto a
// canvas: a flat list of floats (each call its op code, then its operands)
// and a table of the strings it names (texts and CSS colours). The page's
// player reads the list as a Float32Array view.
enum class TFigureOp {
    FillRect = 1,   // x y w h colour
    StrokeRect,     // x y w h colour width style
    HatchRect,      // x y w h colour
    Line,           // x1 y1 x2 y2 colour width style
    Polyline,       // count colour width style, then count x y pairs
    Discs,          // count radius fill outline outlineWidth, then count x y pairs
    HalfCircle,     // cx cy radius colour width style
    Text,           // x y text pixels colour
    PushClip,       // x y w h
    PopClip,        //
};

class TFigureCommands final : public TFigurePainter {
public:
    void FillRect(const TRect& rect, TColour colour) override;
    void StrokeRect(const TRect& rect, const TStroke& stroke) override;
    void HatchRect(const TRect& rect, TColour colour) override;
    void Line(TPoint from, TPoint to, const TStroke& stroke) override;
    void Polyline(std::span<const TPoint> points, const TStroke& stroke) override;
    void Discs(std::span<const TPoint> centres, double radius, TColour fill, const TStroke& outline) override;
    void HalfCircle(TPoint centre, double radius, const TStroke& stroke) override;
    void Text(TPoint baselineStart, std::string_view text, double pixels, TColour colour) override;
    void PushClip(const TRect& rect) override;
    void PopClip() override;

    const std::vector<float>& Numbers() const { return numbers_; }
    const std::vector<std::string>& Strings() const { return strings_; }
    void Clear();

private:
    float String(std::string text);
    float Colour(TColour colour);
    void Rect(TFigureOp op, const TRect& rect);
    void Stroke(const TStroke& stroke);

    std::vector<float> numbers_;
    std::vector<std::string> strings_;
    std::map<std::string, float, std::less<>> indices_;
};

// "rgba(r,g,b,a)" as CSS and SVG read it.
std::string CssColour(TColour colour);
