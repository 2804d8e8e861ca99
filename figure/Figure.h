#pragma once

#include "figure/Model.h"
#include "figure/Options.h"
#include "figure/Painter.h"
#include "figure/View.h"
#include "kit/Texts.h"
#include "lab/Session.h"

#include <optional>
#include <vector>

// The lab's figure: laid out by rules from the measured texts, built into a
// TFigureModel, painted through TFigurePainter by every output.

struct TFigureInput {
    const TLabSession& Session;
    TPlotView View;
    TFigureOptions Options;
    TSize Size;
    const TTexts& Texts;
    const TTextMeasure& Measure;
    // The pages the output has room for: the window's tabs and PDF have
    // several, a picture one.
    int MaxPages = 1;
};

// Where a plot goes, and its legend.
struct TPlotPlace {
    TPlotKind Kind = TPlotKind::Main;
    int Page = 0;
    TRect Area;
    // Where its legend went: a corner (inside), beside, below, or Hidden
    // (also for a plot without one); never Automatic.
    TLegendPlacement Legend = TLegendPlacement::Hidden;
    TRect LegendBox;
    int LegendColumns = 1;
    // The y range of a plot that follows the data, chosen with the layout.
    std::optional<TYRange> Range;

    bool operator==(const TPlotPlace&) const = default;
};

// The arrangement of a figure: its font, the plots on each page with their
// legends, and the plots with no room at all. The window keeps it while a
// node is dragged, and makes it anew when anything else changes.
//
// The rules, in their order: a legend goes inside a corner of its plot where
// it covers no curve, node or note (automatic), else beside the plot, else
// below it in columns, its entries wrapping at their spaces (a number never
// breaks); the plots under the main plot share one row, else two rows, else
// the row under the main plot takes two and the rest go to a second page;
// only when none of these fits is the whole figure set smaller, step by
// step, down to text of kMinTextPixels; and only when even that does not fit
// are plots left out, the last of them first.
struct TFigureLayout {
    TSize Size;
    double Font = 13;
    int Pages = 1;
    std::vector<TPlotPlace> Places;
    std::vector<TPlotKind> Omitted;
    bool Fits = true; // false only where even the main plot alone has no room

    const TPlotPlace* Place(TPlotKind kind) const
    {
        for (const TPlotPlace& place : Places) {
            if (place.Kind == kind) return &place;
        }
        return nullptr;
    }
    bool operator==(const TFigureLayout&) const = default;
};

// The plots a figure with these options shows, the main plot first, then
// the others in the order they give up their room.
std::vector<TPlotKind> WantedPlots(const TFigureOptions& options);

// The text size a figure of this size uses at scale 1, in pixels; the rest
// scales with it.
double FigureFontPixels(TSize size);

TFigureLayout LayoutFigure(const TFigureInput& input);
// The model of one page of the figure as laid out; for the overlay alone,
// the items that stay while a node is dragged are left out (a window that
// keeps them as pixels does not need them built again).
TFigureModel BuildFigure(const TFigureInput& input, const TFigureLayout& layout, int page = 0,
                         TFigurePart part = TFigurePart::Whole);

void PaintFigure(const TFigureModel& model, TFigurePainter& painter, TFigurePart part = TFigurePart::Whole);
