#pragma once

#include "lab/Session.h"

// The world window of the main plot. The error plot shares its x range.
struct TPlotView {
    double X1 = -1, X2 = 1;
    double Y1 = -1, Y2 = 1;

    bool operator==(const TPlotView&) const = default;
};

// The domain with a little room at the sides, and a y range that follows f
// on the domain (and the nodes), with a margin: a wild polynomial then runs
// off the plot instead of squashing f to a line. Without f, the nodes' span.
TPlotView DefaultView(const TLabSession& session);

// Whether the plots can map the view to pixels: finite ends, and on each axis
// a positive finite width. DefaultView always is; a zoom or pan that would
// leave such views is not taken.
bool UsableView(const TPlotView& view);
