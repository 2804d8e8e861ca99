#pragma once

#include <algorithm>
#include <cstdint>

// Points, sizes and boxes of a figure in its logical pixels: x to the right,
// y downwards, as on a screen, a canvas and in SVG.

struct TPoint {
    double X = 0, Y = 0;

    bool operator==(const TPoint&) const = default;
};

struct TSize {
    double Width = 0, Height = 0;

    bool operator==(const TSize&) const = default;
};

struct TRect {
    double Left = 0, Top = 0, Width = 0, Height = 0;

    static TRect FromEdges(double left, double top, double right, double bottom)
    {
        return {left, top, right - left, bottom - top};
    }
    double Right() const { return Left + Width; }
    double Bottom() const { return Top + Height; }
    double CentreX() const { return Left + Width / 2; }
    double CentreY() const { return Top + Height / 2; }
    bool Empty() const { return !(Width > 0 && Height > 0); }
    bool Contains(TPoint p) const { return p.X >= Left && p.X <= Right() && p.Y >= Top && p.Y <= Bottom(); }
    // Whether other lies wholly inside, with slack pixels to spare for rounding.
    bool Holds(const TRect& other, double slack = 0.01) const
    {
        return other.Left >= Left - slack && other.Top >= Top - slack && other.Right() <= Right() + slack &&
               other.Bottom() <= Bottom() + slack;
    }
    // Whether the two share more than an edge.
    bool Overlaps(const TRect& other) const
    {
        return Left < other.Right() && other.Left < Right() && Top < other.Bottom() && other.Top < Bottom();
    }
    TRect Grown(double by) const { return {Left - by, Top - by, Width + 2 * by, Height + 2 * by}; }
    TRect Grown(double dx, double dy) const { return {Left - dx, Top - dy, Width + 2 * dx, Height + 2 * dy}; }

    bool operator==(const TRect&) const = default;
};

struct TColour {
    std::uint8_t R = 0, G = 0, B = 0, A = 255;

    bool operator==(const TColour&) const = default;
};
