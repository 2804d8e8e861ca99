/*
 * Checks a laid-out figure model for what would make it hard to read, and returns one sentence per
 * problem found. Each plot's tick labels, titles, notes, readouts and inset title go through one
 * lambda. It checks each text against the figure, against an optional container box, against the
 * least size, and for an ellipsis, and it records the text for later. Plots are then checked
 * against each other, and error curves against their axis range. Each legend is checked against
 * the plots, curves and node markers. The pairwise text checks run last because they need every
 * text to be recorded first.
 */
#include "figure/Legibility.h"

#include "figure/Polyline.h"

#include <cmath>
#include <sstream>

namespace {

// Writes a rectangle as "[left, top, width x height]"; for example {10, 20, 30, 40} gives "[10,
// 20, 30 x 40]".
std::string Describe(const TRect& r)
{
    std::ostringstream text;
    text << "[" << r.Left << ", " << r.Top << ", " << r.Width << " x " << r.Height << "]";
    return text.str();
}

// Item points into the model passed to LegibilityProblems, so it stays valid only for that call.
struct TPlacedText {
    const TTextItem* Item;
    std::string Where;
};

const char* KindName(TPlotKind kind)
{
    switch (kind) {
    case TPlotKind::Main: return "main plot";
    case TPlotKind::Errors: return "error plot";
    case TPlotKind::NodeCurves: return "node polynomial plot";
    case TPlotKind::Convergence: return "convergence plot";
    case TPlotKind::LebesgueByCount: return "Lebesgue constant plot";
    case TPlotKind::Orders: return "orders plot";
    }
    return "plot";
}

bool Meets(const TRect& box, const TCurveItem& curve)
{
    // Grows the box by half the stroke width, so a line counts even when only its edge touches the
    // box; a 3 px stroke grows the box by 1.5 px.
    const TRect reach = box.Grown(curve.Stroke.Width / 2);
    for (const TPolyline& run : curve.Runs) {
        // Only consecutive points form segments, so a run with fewer than two points can never
        // meet the box.
        for (std::size_t k = 1; k < run.size(); ++k) {
            if (SegmentMeets(run[k - 1], run[k], reach)) return true;
        }
    }
    return false;
}

} // namespace

std::vector<std::string> LegibilityProblems(const TFigureModel& model, double leastTextPixels)
{
    std::vector<std::string> problems;
    const TRect figure{0, 0, model.Size.Width, model.Size.Height};
    std::vector<TPlacedText> texts;
    // Every text is recorded in texts for the overlap checks at the end. A null container, as for
    // tick labels sitting beside the area, skips the box check, which otherwise allows 0.5 px of
    // slack.
    auto text = [&](const TTextItem& item, std::string where, const TRect* container) {
        texts.push_back({&item, where});
        const std::string name = "\"" + item.Text + "\" (" + where + ")";
        if (!figure.Holds(item.Box)) problems.push_back(name + " runs off the figure: " + Describe(item.Box));
        if (container && !container->Holds(item.Box, 0.5))
            problems.push_back(name + " is not inside its box " + Describe(*container) + ": " + Describe(item.Box));
        // The 1e-9 slack keeps a size computed to exactly the minimum from being flagged.
        if (item.Pixels < leastTextPixels - 1e-9)
            problems.push_back(name + " is set at " + std::to_string(item.Pixels) + " px, under " + std::to_string(leastTextPixels));
        // Either the single ellipsis character or three dots counts as a text cut short.
        if (item.Text.find("…") != std::string::npos || item.Text.find("...") != std::string::npos)
            problems.push_back(name + " is cut short");
    };
    for (const TPlotItem& plot : model.Plots) {
        const std::string name = KindName(plot.Kind);
        const TRect& area = plot.Frame.Area;
        if (!figure.Holds(area)) problems.push_back(name + " runs off the figure: " + Describe(area));
        for (const TTextItem& label : plot.Labels) text(label, name + ", tick label", nullptr);
        for (const TTextItem& title : plot.Title) {
            // A title is held to the plot's width only; its own top and height are reused, so a
            // title above the area still passes.
            const TRect over{area.Left, title.Box.Top, area.Width, title.Box.Height};
            text(title, name + ", title", &over);
        }
        for (const TTextItem& note : plot.Notes) text(note, name + ", note", &area);
        for (const TTextBlock& block : plot.Blocks) {
            if (!area.Holds(block.Box, 0.5)) problems.push_back(name + ": a block of readouts leaves the plot");
            for (const TTextItem& line : block.Lines) text(line, name + ", readout", &block.Box);
        }
        if (plot.Inset) text(plot.Inset->Title, name + ", inset", &plot.Inset->Box);
        // Every error curve shown is at least partly inside its axis range.
        if (plot.Kind == TPlotKind::Errors) {
            for (const TCurveItem& curve : plot.Curves) {
                if (curve.Role != TCurveRole::Error) continue;
                bool inside = false;
                for (const TPolyline& run : curve.Runs) {
                    // One point of any run inside the area is enough for the curve to count as
                    // shown.
                    for (const TPoint& p : run) inside = inside || area.Contains(p);
                }
                if (!inside) problems.push_back(name + ": an error curve lies wholly outside the axis range");
            }
        }
        for (const TPlotItem& other : model.Plots) {
            // Plots share one vector, so comparing addresses visits each unordered pair once and
            // reports each overlap once.
            if (&other != &plot && &other > &plot && other.Frame.Area.Overlaps(area))
                problems.push_back(name + " and " + KindName(other.Kind) + " overlap");
        }
    }
    for (const TLegendItem& legend : model.Legends) {
        const std::string name = std::string("legend of the ") + KindName(legend.Plot);
        if (!figure.Holds(legend.Box)) problems.push_back(name + " runs off the figure: " + Describe(legend.Box));
        for (const TLegendRow& row : legend.Rows) {
            for (const TTextItem& line : row.Lines) text(line, name, &legend.Box);
        }
        for (const TPlotItem& plot : model.Plots) {
            const bool own = plot.Kind == legend.Plot;
            // A legend outside its plot, or any plot that is not its own, must not touch that
            // plot's area at all.
            if (!own || !legend.Inside) {
                if (plot.Frame.Area.Overlaps(legend.Box))
                    problems.push_back(name + " lies over the " + KindName(plot.Kind) + " " + Describe(legend.Box));
                continue;
            }
            if (!plot.Frame.Area.Holds(legend.Box, 0.5)) problems.push_back(name + " sticks out of its plot");
            for (const TCurveItem& curve : plot.Curves) {
                // The break reports at most one covered curve per legend and plot.
                if (Meets(legend.Box, curve)) {
                    problems.push_back(name + " covers a curve " + Describe(legend.Box));
                    break;
                }
            }
            for (const TDiscsItem& discs : plot.Markers) {
                for (const TPoint& centre : discs.Centres) {
                    // Growing the legend box by the disc radius flags a marker whose disc reaches
                    // the box even when its centre lies outside.
                    if (legend.Box.Grown(discs.Radius).Contains(centre)) {
                        problems.push_back(name + " covers a marker");
                        break;
                    }
                }
            }
        }
    }
    // No two texts over each other, nor over another legend's box.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            // Shrunk a little: glyph boxes of neighbouring lines touch.
            if (texts[i].Item->Box.Grown(-0.5, -1).Overlaps(texts[j].Item->Box.Grown(-0.5, -1)))
                problems.push_back("\"" + texts[i].Item->Text + "\" (" + texts[i].Where + ") and \"" + texts[j].Item->Text +
                                   "\" (" + texts[j].Where + ") overlap");
        }
    }
    for (const TLegendItem& legend : model.Legends) {
        for (const TPlacedText& placed : texts) {
            // A legend's own lines are found by pointer identity, so only texts from elsewhere,
            // including other legends' rows, are flagged.
            bool own = false;
            for (const TLegendRow& row : legend.Rows) {
                for (const TTextItem& line : row.Lines) own = own || &line == placed.Item;
            }
            if (!own && legend.Box.Overlaps(placed.Item->Box.Grown(-0.5, -1)))
                problems.push_back("legend of the " + std::string(KindName(legend.Plot)) + " lies over \"" + placed.Item->Text + "\"");
        }
    }
    // Empty when no check failed.
    return problems;
}
