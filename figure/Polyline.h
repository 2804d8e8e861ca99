#pragma once

#include "figure/Frame.h"
#include "figure/Geometry.h"

#include <span>
#include <vector>

// Curves in pixels: the figure's samples mapped to a plot, clipped to just
// beyond its area, and lightened where points add nothing one could see.

using TPolyline = std::vector<TPoint>;

// The curve through (x[k], y[k]) in the frame's pixels as runs, broken
// wherever a value is missing (NaN, or not positive on a logarithmic scale)
// and wherever it leaves the band of margin pixels about the plot. With more
// samples than pixel columns a run keeps at most four points a column (the
// first, the lowest, the highest, the last); then points within tolerance
// pixels of the line through their neighbours go.
std::vector<TPolyline> CurveRuns(const TPlotFrame& frame, std::span<const double> x, std::span<const double> y,
                                 double margin = 4, double tolerance = 0.25);

// Whether any part of the segment a-b lies in the rectangle.
bool SegmentMeets(TPoint a, TPoint b, const TRect& rect);

// The pieces of a polyline that a dash pattern (lengths in pixels, dash
// first) leaves drawn, the pattern running on from one segment to the next
// and starting phase pixels into it.
std::vector<TPolyline> DashPieces(std::span<const TPoint> polyline, std::span<const double> pattern, double phase = 0);
