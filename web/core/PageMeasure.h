#pragma once

#include "figure/Painter.h"

#include <emscripten/val.h>

#include <string>
#include <unordered_map>

// The figure's texts measured by the page's canvas in the bundled DejaVu
// Sans, so that the layout measures what the canvas draws. The page passes
// an object with width(text, pixels) and metrics(pixels) -> [ascent, descent];
// sizes are whole pixels, as the figure sets them. Widths are remembered: a
// drag measures the same texts every frame, and each call into the page costs.
class TPageMeasure final : public TTextMeasure {
public:
    explicit TPageMeasure(emscripten::val measure) : measure_(std::move(measure)) {}

    double Width(std::string_view text, double pixels) const override;
    TFontMetrics Metrics(double pixels) const override;

private:
    emscripten::val measure_;
    mutable std::unordered_map<std::string, double> widths_;
    mutable std::unordered_map<int, TFontMetrics> metrics_;
};
