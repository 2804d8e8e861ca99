#pragma once

#include "figure/Geometry.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <span>

// Solid curves stroked straight into 32-bit pixels, many times faster than a
// general stroker for what the figure draws most: a polyline along x with
// thousands of steep segments (the errors on a logarithmic scale).
//
// The stroke is the set of points within width/2 of the polyline, a capsule
// round each segment. For a curve along x that set meets each vertical line
// in one interval (between two of its points the curve passes every height
// within reach), so a pixel column is covered by one interval per
// sub-column: four sub-columns give the horizontal coverage, the interval's
// ends the vertical. Each pixel is blended once per curve, so joins are not
// darkened twice. Returns false, drawing nothing, where it does not apply:
// x not ascending, an image format other than RGB32 and premultiplied ARGB32.
// With flatEnds the curve ends square at its first and last point, as a
// dash of a dashed line does; its joins stay round.
bool StrokeCurve(QImage& image, const QRect& clip, std::span<const TPoint> points, double width, QColor colour,
                 bool flatEnds = false);

// An axis-parallel rectangle (in pixels, edges anywhere) filled straight into
// 32-bit pixels, each edge pixel by the share of it covered: what an
// antialiased fill gives, without the rasterizer's set-up for each of the
// frames and grid lines a figure repaints at every step of a drag. Returns
// false, drawing nothing, for another image format.
bool FillArea(QImage& image, const QRect& clip, double left, double top, double right, double bottom, QColor colour);
