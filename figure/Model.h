#pragma once

#include "figure/Frame.h"
#include "figure/Geometry.h"
#include "figure/Polyline.h"
#include "figure/Style.h"
#include "figure/Text.h"

#include <optional>
#include <string>
#include <vector>

// The figure as plain data: every plot, axis, tick label, curve, marker,
// legend and block of readouts with its box in the figure's pixels. Laid out
// once from the texts' measured widths, painted by every output the same
// way, and read by the tests.
//
// Each item says whether it moves with the nodes: a window keeps the rest as
// pixels while a node is dragged. Items are painted in their order, the
// still ones first.

enum class TPlotKind { Main, Errors, NodeCurves, Convergence, LebesgueByCount };

// Which items to paint: those that stay while a node is dragged, those that
// move, or all (the same as the first then the second).
enum class TFigurePart { Whole, Backdrop, Overlay };

struct TLineItem {
    TPoint From, To;
    TStroke Stroke;
};

// What a curve is, for the tests that check every one shows.
enum class TCurveRole { Function, Interpolant, Error, Bound, Omega, Lebesgue, Basis, Reference, Convergence };

struct TCurveItem {
    TCurveRole Role = TCurveRole::Interpolant;
    std::vector<TPolyline> Runs; // in pixels, clipped to just beyond the plot
    TStroke Stroke;
};

struct TDiscsItem {
    std::vector<TPoint> Centres;
    double Radius = 1;
    TColour Fill;
    TStroke Outline;
    bool Nodes = false; // node markers, which no legend may cover
};

// The half circle whose equal angles give the Chebyshev or Lobatto nodes.
struct TInsetItem {
    TRect Box;
    TPoint Centre;
    double Radius = 0;
    std::vector<TPoint> OnCircle, OnAxis;
    TTextItem Title;
};

// Lines of readouts in a box of their own, each in its curve's colour.
struct TTextBlock {
    TRect Box;
    bool Moving = false;
    std::vector<TTextItem> Lines;
};

// What of a plot changes while a node is dragged: nothing, what is drawn in
// its area (the main plot: curves, nodes, hatching, notes), or all of it (a
// plot whose range follows the errors).
enum class TPlotMotion { Still, Content, All };

struct TPlotItem {
    TPlotKind Kind = TPlotKind::Main;
    TPlotFrame Frame;
    TPlotMotion Motion = TPlotMotion::Still;
    std::vector<TTextItem> Title; // one line, or more where it wraps
    std::vector<TRect> Shaded;    // the world outside the domain
    std::vector<TRect> Hatched;   // extrapolation beyond the nodes' span
    std::vector<TLineItem> Grid;  // grid lines, the axes, the marker of n
    std::vector<TTextItem> Labels; // tick labels, beside the area
    std::vector<TCurveItem> Curves;
    std::vector<TDiscsItem> Markers;
    std::vector<TTextItem> Notes; // texts inside the area: "n = 15", "↑ 10²²"
    std::optional<TInsetItem> Inset;
    std::vector<TTextBlock> Blocks; // readouts on a pale ground in the area
};

// None: a line of text with no sample, such as why a curve is missing.
enum class TLegendSample { None, Line, Disc, Ring, NoiseRing };

struct TLegendRow {
    TLegendSample Sample = TLegendSample::Line;
    TStroke Stroke;     // the line, or the outline of a disc or ring
    TColour Fill;       // a disc's
    TPoint SampleAt;    // the sample's middle
    std::vector<TTextItem> Lines; // the text, wrapped
};

struct TLegendItem {
    TPlotKind Plot = TPlotKind::Main; // whose legend
    TRect Box;
    bool Inside = false; // in a corner of its plot's area
    bool Moving = false;
    double SampleWidth = 0;
    std::vector<TLegendRow> Rows;
};

struct TFigureModel {
    TSize Size;
    double FontPixels = 13; // after any scaling down to fit
    int Page = 0, Pages = 1;
    std::vector<TPlotItem> Plots;
    std::vector<TLegendItem> Legends;
    std::vector<TTextBlock> Blocks;
    std::vector<TPlotKind> OnOtherPages; // shown on another page of the figure
    std::vector<TPlotKind> Omitted;      // no room on any page at this size

    const TPlotItem* Plot(TPlotKind kind) const
    {
        for (const TPlotItem& plot : Plots) {
            if (plot.Kind == kind) return &plot;
        }
        return nullptr;
    }
};
