#pragma once

#include "figure/Painter.h"

#include <map>
#include <string>
#include <tuple>

// The figure written as an SVG document through the same painter interface
// as the canvas: what the page saves as a vector picture. Texts are set in
// DejaVu Sans, the face the layout measured (Verdana, of nearly the same
// widths, where a viewer has no DejaVu).
class TSvgPainter final : public TFigurePainter {
public:
    explicit TSvgPainter(TSize size);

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

    // The whole document; clips still open are closed.
    std::string Document() const;

private:
    std::string StrokeAttributes(const TStroke& stroke) const;
    std::string HatchPattern(TColour colour);

    TSize size_;
    std::string defs_, body_;
    int clips_ = 0, open_ = 0;
    std::map<std::tuple<int, int, int, int>, std::string> hatches_;
};
