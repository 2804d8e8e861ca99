#pragma once

#include "figure/Geometry.h"

#include <cmath>
#include <limits>

// A plot's y range: on a logarithmic axis, decimal exponents.
struct TYRange {
    double Y1 = 0, Y2 = 1;
    bool LogY = false;

    bool operator==(const TYRange&) const = default;
};

// A plot's area in the figure and the world window it shows there. On a
// logarithmic axis Y1 and Y2 are decimal exponents. The two directions of
// the mapping are kept together.
struct TPlotFrame {
    TRect Area;
    double X1 = 0, X2 = 1, Y1 = 0, Y2 = 1;
    bool LogY = false;

    double ToPixelX(double x) const { return Area.Left + (x - X1) / (X2 - X1) * Area.Width; }
    double ToWorldX(double px) const { return X1 + (px - Area.Left) / Area.Width * (X2 - X1); }
    // NaN for a value a logarithmic axis cannot show (none, or not positive).
    double ToPixelY(double y) const
    {
        double value = y;
        if (LogY) {
            if (!(y > 0)) return std::numeric_limits<double>::quiet_NaN();
            value = std::log10(y);
        }
        return Area.Top + (Y2 - value) / (Y2 - Y1) * Area.Height;
    }
    double ToWorldY(double py) const
    {
        const double value = Y2 - (py - Area.Top) / Area.Height * (Y2 - Y1);
        return LogY ? std::pow(10.0, value) : value;
    }

    bool operator==(const TPlotFrame&) const = default;
};
