/*
 * Lays out the figure's plots and legends on one or more pages, and builds the model of one page
 * from that layout. LayoutFigure lists candidate plans (Plans, using RowChoices per page) and
 * hands each to a TArranger, which cuts a page into rows and cells and places every plot with its
 * legend through PlacePlot; the first plan whose plots all fit wins. Failing every plan, the font
 * shrinks by tenths, then trailing plots are dropped, and at last the main plot alone is placed.
 * BuildFigure then builds the page's plots at the chosen font, handing the laid-out y ranges to
 * the builders through the context's Ranges.
 */
#include "figure/Figure.h"
#include "figure/Parts.h"

#include <algorithm>
#include <cmath>

namespace {

// Plots that share the main plot's x range, and those along n.
bool AlongX(TPlotKind kind) { return kind == TPlotKind::Errors || kind == TPlotKind::NodeCurves; }

// Edge padding in pixels, scaled from the font; at font 13 it is 7.8.
double Pad(double font) { return font * 0.6; }

// Layout and BuildFigure both build their context here, so text is measured at the same font in
// each.
TFigureContext Context(const TFigureInput& input, double font)
{
    return {input.Session, input.Options, input.Texts, input.Measure, font, input.Size};
}

// A kind not listed yields no entries, and PlacePlot then gives the plot no legend.
std::vector<TLegendEntry> LegendOf(const TFigureContext& context, TPlotKind kind)
{
    switch (kind) {
    case TPlotKind::Main: return MainLegend(context);
    case TPlotKind::Errors: return ErrorLegend(context);
    case TPlotKind::NodeCurves: return NodeCurvesLegend(context);
    case TPlotKind::Convergence: return ConvergenceLegend(context);
    case TPlotKind::LebesgueByCount: return LebesgueLegend(context);
    }
    return {};
}

// The plot's content for an area: its frame's ranges and everything in it.
TPlotItem Content(const TFigureContext& context, const TPlotView& view, TPlotKind kind, const TRect& area)
{
    // The frame starts from the view's window; the builder for the kind then fills the plot's
    // items.
    TPlotItem plot;
    plot.Kind = kind;
    plot.Frame.Area = area;
    plot.Frame.X1 = view.X1;
    plot.Frame.X2 = view.X2;
    plot.Frame.Y1 = view.Y1;
    plot.Frame.Y2 = view.Y2;
    switch (kind) {
    case TPlotKind::Main: BuildMainPlot(context, plot); break;
    case TPlotKind::Errors: BuildErrorPlot(context, plot); break;
    case TPlotKind::NodeCurves: BuildNodeCurvesPlot(context, plot); break;
    case TPlotKind::Convergence: BuildConvergencePlot(context, plot); break;
    case TPlotKind::LebesgueByCount: BuildLebesguePlot(context, plot); break;
    }
    return plot;
}

// Whether a box inside a plot would hide anything of it: a curve, a node, a
// note, a readout or the inset.
bool Covers(const TRect& box, const TPlotItem& plot)
{
    // A segment counts when it meets the box grown by half the stroke width plus one pixel, so a
    // line grazing the box edge also counts.
    for (const TCurveItem& curve : plot.Curves) {
        const TRect reach = box.Grown(curve.Stroke.Width / 2 + 1);
        for (const TPolyline& run : curve.Runs) {
            for (std::size_t k = 1; k < run.size(); ++k) {
                if (SegmentMeets(run[k - 1], run[k], reach)) return true;
            }
        }
    }
    for (const TDiscsItem& discs : plot.Markers) {
        // Growing by radius plus half the outline lets a centre test stand in for the whole disc
        // touching the box.
        const TRect reach = box.Grown(discs.Radius + discs.Outline.Width / 2 + 1);
        for (const TPoint& centre : discs.Centres) {
            if (reach.Contains(centre)) return true;
        }
    }
    for (const TTextItem& note : plot.Notes) {
        if (note.Box.Overlaps(box)) return true;
    }
    for (const TTextBlock& block : plot.Blocks) {
        if (block.Box.Overlaps(box)) return true;
    }
    return plot.Inset && plot.Inset->Box.Overlaps(box);
}

// Example: area Left 50, Width 400, box width 100, gap 6, TopRight gives left 350 - 6 = 344 and
// top area.Top + 6.
TRect CornerBox(const TRect& area, double width, double height, TLegendPlacement corner, double gap)
{
    const bool right = corner == TLegendPlacement::TopRight || corner == TLegendPlacement::BottomRight;
    const bool top = corner == TLegendPlacement::TopRight || corner == TLegendPlacement::TopLeft;
    return {right ? area.Right() - width - gap : area.Left + gap, top ? area.Top + gap : area.Bottom() - height - gap, width, height};
}

// The width of the labels beside a plot's y axis.
double LabelWidth(const TFigureContext& context, const TPlotView& view, TPlotKind kind, double height)
{
    // The main plot measures ticks over the view's y range; the other kinds first get their own
    // range from SetLowerRange at this height.
    const double pixels = context.Pixels(TTextRole::Tick), gap = pixels * 0.35;
    if (kind == TPlotKind::Main) return YLabelWidth(context, FittingYTicks(context, view.Y1, view.Y2, height));
    TPlotFrame frame;
    frame.Area.Height = height;
    SetLowerRange(context, frame, kind);
    if (!frame.LogY) {
        // On a linear axis the margin is at least as wide as a "-0.0000" label with the language's
        // decimal mark, so a range change needs no relayout.
        return std::max(YLabelWidth(context, FittingYTicks(context, frame.Y1, frame.Y2, height)),
                        context.Measure.Width(WithDecimalMark("-0.0000", context.Language()), pixels) + gap);
    }
    // Wide enough for the labels a drag may bring, not only today's.
    double widest = context.Measure.Width(PowerOfTen(-16), pixels);
    // Example: Y1 -3.2 and Y2 0.5 measure the powers 10^-4 and 10^1, beside the fixed 10^-16.
    for (double e : {std::floor(frame.Y1), std::ceil(frame.Y2)}) widest = std::max(widest, context.Measure.Width(PowerOfTen(static_cast<int>(e)), pixels));
    return widest + gap;
}

class TArranger {
public:
    // Holds the input by reference, so the arranger must not outlive it.
    TArranger(const TFigureInput& input, double font) : input_(input), context_(Context(input, font)), font_(font) {}

    // The plots of each page in rows; page 0 starts with the main plot's row.
    std::optional<std::vector<TPlotPlace>> Arrange(const std::vector<std::vector<std::vector<TPlotKind>>>& pages)
    {
        // One plot that does not fit on any page rejects the whole plan.
        std::vector<TPlotPlace> places;
        for (std::size_t page = 0; page < pages.size(); ++page) {
            if (!ArrangePage(pages[page], static_cast<int>(page), places)) return std::nullopt;
        }
        return places;
    }

private:
    bool ArrangePage(const std::vector<std::vector<TPlotKind>>& rows, int page, std::vector<TPlotPlace>& places)
    {
        const TSize size = input_.Size;
        // Only page 0 has this shape, since Plans puts the main plot alone in its first row.
        const bool withMain = !rows.empty() && rows.front().size() == 1 && rows.front().front() == TPlotKind::Main;
        const std::size_t lower = rows.size() - (withMain ? 1 : 0);
        // Example: height 800 with two lower rows gives the main plot 0.48 * 800 = 384 and each
        // lower row (800 - 384) / 2 = 208.
        const double mainShare = !withMain ? 0 : lower == 0 ? 1 : lower == 1 ? 0.58 : 0.48;
        const double lowerHeight = lower == 0 ? 0 : size.Height * (1 - mainShare) / static_cast<double>(lower);
        // The first column of every row shares one left margin, so that the
        // plots along x line up under the main plot.
        double firstLeft = 0;
        double top = 0;
        std::vector<TRect> rowRects;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const double height = withMain && r == 0 ? size.Height * mainShare : lowerHeight;
            rowRects.push_back({0, top, size.Width, height});
            top += height;
            // The shared margin is the widest first-column label width over all rows, each
            // measured at its own row height.
            firstLeft = std::max(firstLeft, LabelWidth(context_, input_.View, rows[r].front(), height));
        }
        for (std::size_t r = 0; r < rows.size(); ++r) {
            double weights = 0;
            // Plots along x weigh 1.4: Errors beside Convergence gives weights 2.4, widths 1.4/2.4
            // ≈ 58% and 1/2.4 ≈ 42%.
            for (TPlotKind kind : rows[r]) weights += AlongX(kind) ? 1.4 : 1;
            double left = 0;
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                const TPlotKind kind = rows[r][c];
                const double width = size.Width * (AlongX(kind) ? 1.4 : 1) / weights;
                const TRect cell{left, rowRects[r].Top, width, rowRects[r].Height};
                left += width;
                // Columns after the first use only their own label width.
                const double margin = c == 0 ? firstLeft : LabelWidth(context_, input_.View, kind, cell.Height);
                // The page height matters only to the main plot's least height, so pages without
                // it pass 0.
                auto place = PlacePlot(kind, cell, margin, withMain ? size.Height : 0);
                if (!place) return false;
                place->Page = page;
                places.push_back(*place);
            }
        }
        return true;
    }

    std::optional<TPlotPlace> PlacePlot(TPlotKind kind, const TRect& cell, double leftMargin, double pageHeight)
    {
        const double pad = Pad(font_);
        const bool main = kind == TPlotKind::Main;
        // Lower plots leave room for their title above; every plot leaves room for x labels below.
        TRect area = TRect::FromEdges(cell.Left + std::max(leftMargin, pad), cell.Top + (main ? pad : TitleHeight(context_)),
                                      cell.Right() - pad, cell.Bottom() - XLabelHeight(context_));
        // The least a plot is still read at: the main plot keeps most of the page.
        const double minWidth = (main ? 10 : 9) * font_;
        // Example at font 13 on an 800-pixel page: main needs 130 wide and max(78, 280) = 280
        // high; a lower plot 117 wide and 71.5 high.
        const double minHeight = main ? std::max(6 * font_, 0.35 * pageHeight) : 5.5 * font_;
        // A lower plot's title is one line over its area.
        const double titleWidth =
            main ? 0 : context_.Measure.Width(PlotTitle(context_, kind), context_.Pixels(TTextRole::Title));
        // A lower plot must also be at least as wide as its one-line title.
        auto big = [&](const TRect& r) { return r.Width >= std::max(minWidth, titleWidth) && r.Height >= minHeight; };
        if (!big(area)) return std::nullopt;
        TPlotPlace place;
        place.Kind = kind;
        place.Area = area;
        // The range is taken from the area before a legend beside or below narrows it, and
        // BuildFigure hands it on through Ranges.
        if (kind == TPlotKind::Errors || kind == TPlotKind::NodeCurves) {
            TPlotFrame frame;
            frame.Area = area;
            SetLowerRange(context_, frame, kind);
            place.Range = TYRange{frame.Y1, frame.Y2, frame.LogY};
        }
        const std::vector<TLegendEntry> entries = LegendOf(context_, kind);
        // Only the main plot follows the chosen placement; the others always go automatic.
        TLegendPlacement wanted = main ? input_.Options.Legend : TLegendPlacement::Automatic;
        // An empty legend or a hidden one leaves Legend at Hidden.
        if (entries.empty() || wanted == TLegendPlacement::Hidden) return place;
        const double gap = context_.Pixels(TTextRole::Legend) * 0.5;

        auto inside = [&](std::vector<TLegendPlacement> corners, bool check) -> bool {
            // The legend may take at most half the width and 45% of the height; an automatic one
            // also no more than a fifth of the area, and must cover nothing, the corners being
            // tried in the order given. A corner chosen by the user is taken without that check.
            const auto m = MeasureLegend(context_, entries, area.Width * 0.5);
            if (!m || m->Width > area.Width * 0.5 || m->Height > area.Height * 0.45) return false;
            if (check && m->Width * m->Height > 0.2 * area.Width * area.Height) return false;
            std::optional<TPlotItem> content;
            if (check) content = Content(context_, input_.View, kind, area);
            for (TLegendPlacement corner : corners) {
                const TRect box = CornerBox(area, m->Width, m->Height, corner, gap);
                if (check && Covers(box, *content)) continue;
                place.Legend = corner;
                place.LegendBox = box;
                return true;
            }
            return false;
        };
        // Beside the plot; unless allowed to wrap, only where every entry
        // stays one line.
        auto beside = [&](bool wrap) -> bool {
            // Width allowed is 38% of the span from the area's left to the cell's right.
            const auto m = MeasureLegend(context_, entries, (cell.Right() - area.Left) * 0.38);
            if (!m || m->Height > area.Height) return false;
            if (!wrap) {
                // Measured with no width limit, every entry stays one line; if that is wider than
                // the wrapped measure, some entry wrapped and the one-line rule fails.
                const auto one = MeasureLegend(context_, entries, 1e9);
                if (!one || one->Width > m->Width + 0.5) return false;
            }
            TRect narrower = area;
            narrower.Width -= m->Width + gap;
            // The plot, narrowed by the legend and gap, must still meet its least size.
            if (!big(narrower)) return false;
            place.Area = narrower;
            place.Legend = TLegendPlacement::OutsideRight;
            place.LegendBox = {narrower.Right() + gap, narrower.Top, m->Width, m->Height};
            return true;
        };
        // Below the plot in the columns that make it lowest, fewer columns
        // among equals.
        auto below = [&]() -> bool {
            std::optional<TLegendMeasure> best;
            for (int columns = 1; columns <= static_cast<int>(entries.size()); ++columns) {
                const auto m = MeasureLegend(context_, entries, area.Width, columns);
                // A new column count wins only when more than half a pixel lower, so ties go to
                // fewer columns.
                if (m && (!best || m->Height < best->Height - 0.5)) best = m;
            }
            // A legend taller than 40% of the cell is refused.
            if (!best || best->Height > 0.4 * cell.Height) return false;
            TRect lower = area;
            lower.Height -= best->Height + gap;
            if (!big(lower)) return false;
            place.Area = lower;
            place.Legend = TLegendPlacement::OutsideBelow;
            // The box starts under the x labels, not right at the plot's bottom edge.
            place.LegendBox = {lower.Left, lower.Bottom() + XLabelHeight(context_), lower.Width, best->Height};
            place.LegendColumns = best->Columns;
            return true;
        };
        // A requested corner that does not fit falls through to the automatic order; a requested
        // outside place tries only the two outside places, and failing both the plot has no room
        // at this font.
        switch (wanted) {
        case TLegendPlacement::TopLeft:
        case TLegendPlacement::TopRight:
        case TLegendPlacement::BottomLeft:
        case TLegendPlacement::BottomRight:
            if (inside({wanted}, false)) return place;
            break;
        case TLegendPlacement::OutsideRight:
            if (beside(true) || below()) return place;
            return std::nullopt;
        case TLegendPlacement::OutsideBelow:
            if (below() || beside(true)) return place;
            return std::nullopt;
        default: break;
        }
        const std::vector<TLegendPlacement> corners{TLegendPlacement::TopRight, TLegendPlacement::TopLeft,
                                                    TLegendPlacement::BottomRight, TLegendPlacement::BottomLeft};
        // Automatic order: an uncovered corner, beside with one-line entries, below, then beside
        // with wrapping.
        if (inside(corners, true) || beside(false) || below() || beside(true)) return place;
        return std::nullopt;
    }

    const TFigureInput& input_;
    TFigureContext context_;
    double font_;
};

using TRows = std::vector<std::vector<TPlotKind>>;
using TPages = std::vector<TRows>;

// The ways to set plots in rows on a page: all in one row, else those along
// x over those along n, else each in a row of its own.
std::vector<TRows> RowChoices(const std::vector<TPlotKind>& plots)
{
    // Example: Errors, NodeCurves, Convergence give one row; Errors and NodeCurves over
    // Convergence; and each in its own row. Four plots get no own-row choice, and one plot only
    // the single row.
    if (plots.empty()) return {TRows{}};
    std::vector<TRows> choices{{plots}};
    if (plots.size() < 2) return choices;
    std::vector<TPlotKind> alongX, alongN;
    // Splitting keeps the plots' order within each group.
    for (TPlotKind kind : plots) (AlongX(kind) ? alongX : alongN).push_back(kind);
    if (!alongX.empty() && !alongN.empty()) choices.push_back({alongX, alongN});
    if (plots.size() <= 3) {
        TRows each;
        for (TPlotKind kind : plots) each.push_back({kind});
        choices.push_back(each);
    }
    return choices;
}

// The arrangements to try for the plots under the main plot, in order: on
// as few pages as can be, the first page holding as many as can be, fewer
// rows first. The plots keep their order, so that the errors stay with the
// main plot as long as anything does.
std::vector<TPages> Plans(const std::vector<TPlotKind>& lower, int maxPages)
{
    const std::vector<TPlotKind> main{TPlotKind::Main};
    std::vector<TPages> plans;
    const std::size_t count = lower.size();
    // Each way to cut the plots into consecutive pages: bit k (below
    // count - 1) set cuts after plot k; page 1 holds the main plot and the
    // plots before the first cut, or the main plot alone where bit count - 1 is set.
    struct TCut {
        std::vector<std::vector<TPlotKind>> Groups;
    };
    std::vector<TCut> cuts;
    // Example with Errors, Convergence: mask 0 gives [E,C]; 1 gives [E],[C]; 2 gives [],[E,C]; 3
    // gives [],[E],[C]. With four lower plots this is 16 masks.
    for (unsigned mask = 0; mask < (1u << count); ++mask) {
        TCut cut;
        cut.Groups.emplace_back();
        // The high bit adds an empty first group, leaving page 0 with the main plot alone.
        if (count > 0 && (mask & (1u << (count - 1)))) cut.Groups.emplace_back();
        for (std::size_t k = 0; k < count; ++k) {
            cut.Groups.back().push_back(lower[k]);
            if (k + 1 < count && (mask & (1u << k))) cut.Groups.emplace_back();
        }
        // With MaxPages 1 only mask 0 survives, since any set bit yields a second group.
        if (static_cast<int>(cut.Groups.size()) <= maxPages) cuts.push_back(std::move(cut));
    }
    // Stable, so among equal page counts and first-page sizes the mask order holds.
    std::stable_sort(cuts.begin(), cuts.end(), [](const TCut& a, const TCut& b) {
        if (a.Groups.size() != b.Groups.size()) return a.Groups.size() < b.Groups.size();
        return a.Groups.front().size() > b.Groups.front().size();
    });
    for (const TCut& cut : cuts) {
        // Every combination of the pages' row choices, fewer rows first.
        std::vector<TPages> partial{TPages{}};
        for (std::size_t page = 0; page < cut.Groups.size(); ++page) {
            std::vector<TPages> next;
            for (const TPages& before : partial) {
                for (TRows rows : RowChoices(cut.Groups[page])) {
                    // Page 0 always gets the main plot as its own first row.
                    if (page == 0) rows.insert(rows.begin(), main);
                    TPages pages = before;
                    pages.push_back(std::move(rows));
                    next.push_back(std::move(pages));
                }
            }
            partial = std::move(next);
        }
        plans.insert(plans.end(), partial.begin(), partial.end());
    }
    return plans;
}

} // namespace

// The order sets which plots give up room first: trailing ones are omitted first.
std::vector<TPlotKind> WantedPlots(const TFigureOptions& options)
{
    std::vector<TPlotKind> plots{TPlotKind::Main};
    if (options.ShowErrors) plots.push_back(TPlotKind::Errors);
    if (options.Theory && (options.ShowOmega || options.ShowLebesgue)) plots.push_back(TPlotKind::NodeCurves);
    if (options.ShowConvergence) plots.push_back(TPlotKind::Convergence);
    if (options.Theory && options.ShowLebesgue && options.ShowConvergence) plots.push_back(TPlotKind::LebesgueByCount);
    return plots;
}

// Example: 1100×700 gives 700/55 ≈ 12.7; a 300-pixel side clamps to 9; 1500 clamps to 22.
double FigureFontPixels(TSize size) { return std::clamp(std::min(size.Width, size.Height) / 55, 9.0, 22.0); }

TFigureLayout LayoutFigure(const TFigureInput& input)
{
    TFigureLayout layout;
    layout.Size = input.Size;
    const std::vector<TPlotKind> wanted = WantedPlots(input.Options);
    const std::vector<TPlotKind> lower(wanted.begin() + 1, wanted.end());
    // Below this the figure's text would not get smaller: every role is at its least.
    const double least = kMinTextPixels / 0.85;
    // The user's scale multiplies the size-derived font before any shrinking.
    const double start = FigureFontPixels(input.Size) * input.Options.Scale;
    // The layout is changed only when a plan fits; at each font, plans are tried in Plans' order.
    auto tryAll = [&](double font, const std::vector<TPlotKind>& plots) {
        TArranger arranger(input, font);
        for (const TPages& plan : Plans(plots, input.MaxPages)) {
            if (auto places = arranger.Arrange(plan)) {
                layout.Font = font;
                layout.Places = std::move(*places);
                layout.Pages = static_cast<int>(plan.size());
                return true;
            }
        }
        return false;
    };
    double font = start;
    // Bounded: each step takes a tenth off, down to the least.
    for (;;) {
        // Example: 13, then 11.7, then 10.53, until clamped at the least, which is tried once more
        // before giving up.
        if (tryAll(font, lower)) return layout;
        if (font <= least) break;
        font = std::max(least, font * 0.9);
    }
    // Plots are dropped from the end at the last font tried; keep 0 tries the main plot alone.
    for (std::size_t keep = lower.size(); keep-- > 0;) {
        const std::vector<TPlotKind> kept(lower.begin(), lower.begin() + static_cast<std::ptrdiff_t>(keep));
        if (tryAll(font, kept)) {
            layout.Omitted.assign(lower.begin() + static_cast<std::ptrdiff_t>(keep), lower.end());
            return layout;
        }
    }
    // Not even the main plot alone has room: it is drawn as well as it can be.
    layout.Omitted = lower;
    layout.Fits = false;
    layout.Font = font;
    const TFigureContext context = Context(input, font);
    TPlotPlace place;
    const double pad = Pad(font);
    place.Area = TRect::FromEdges(std::min(input.Size.Width / 3, LabelWidth(context, input.View, TPlotKind::Main, input.Size.Height)),
                                  pad, input.Size.Width - pad, input.Size.Height - XLabelHeight(context));
    layout.Places = {place};
    return layout;
}

TFigureModel BuildFigure(const TFigureInput& input, const TFigureLayout& layout, int page, TFigurePart part)
{
    // Each kind's range comes from the layout; kinds with no stored range get none.
    TFigureContext context = Context(input, layout.Font);
    context.Part = part;
    for (const TPlotPlace& place : layout.Places) context.Ranges[static_cast<std::size_t>(place.Kind)] = place.Range;
    TFigureModel model;
    model.Size = input.Size;
    model.FontPixels = layout.Font;
    model.Page = page;
    model.Pages = layout.Pages;
    model.Omitted = layout.Omitted;
    for (const TPlotPlace& place : layout.Places) {
        // Plots on other pages are only listed, so the page can say where they went.
        if (place.Page != page) {
            model.OnOtherPages.push_back(place.Kind);
            continue;
        }
        // Main, Errors and NodeCurves are rebuilt every time; Convergence and LebesgueByCount,
        // where the context does not build still items, keep just their kind and area.
        const bool moving = place.Kind != TPlotKind::Convergence && place.Kind != TPlotKind::LebesgueByCount;
        if (!moving && !context.BuildsStill()) {
            TPlotItem frame;
            frame.Kind = place.Kind;
            frame.Frame.Area = place.Area;
            model.Plots.push_back(std::move(frame));
            continue;
        }
        TPlotItem plot = Content(context, input.View, place.Kind, place.Area);
        // Only lower plots get a title.
        if (place.Kind != TPlotKind::Main) SetTitle(context, plot, PlotTitle(context, place.Kind));
        model.Plots.push_back(std::move(plot));
        if (place.Legend == TLegendPlacement::Hidden) continue;
        // Outside placements are not inside; Hidden was skipped above, so the rest are corners.
        const bool inside = place.Legend != TLegendPlacement::OutsideRight && place.Legend != TLegendPlacement::OutsideBelow;
        model.Legends.push_back(PlaceLegend(context, place.Kind, LegendOf(context, place.Kind), place.LegendBox,
                                            place.LegendColumns, inside, moving));
    }
    return model;
}
