/*
 * Paints a figure model through TFigurePainter, as a backdrop, as an overlay, or both. The
 * backdrop is the paper, the background and border of every plot whose motion is not All, the
 * whole of each Still plot, and the legends and blocks that do not move. The overlay holds what
 * moves: plots with motion All are painted whole, and for other non-Still plots their content is
 * painted and the border drawn again on top. Within a plot, drawing runs back to front: fill,
 * shading, grid, labels, title, then hatching, clipped curves, markers, notes, inset, blocks.
 */
#include "figure/Figure.h"

namespace {

void PaintBackground(const TPlotItem& plot, TFigurePainter& painter)
{
    // The shaded rectangles go on top of the area's fill, and under the grid.
    painter.FillRect(plot.Frame.Area, FigureColour::Plot);
    for (const TRect& rect : plot.Shaded) painter.FillRect(rect, FigureColour::OutsideDomain);
    for (const TLineItem& line : plot.Grid) painter.Line(line.From, line.To, line.Stroke);
    for (const TTextItem& label : plot.Labels) painter.Text({label.Box.Left, label.Baseline}, label.Text, label.Pixels, label.Colour);
    for (const TTextItem& title : plot.Title) painter.Text({title.Box.Left, title.Baseline}, title.Text, title.Pixels, title.Colour);
}

void PaintBlock(const TTextBlock& block, TFigurePainter& painter)
{
    // The white is at alpha 220 of 255, so the plot shows faintly behind the block's lines.
    painter.FillRect(block.Box, {255, 255, 255, 220});
    for (const TTextItem& line : block.Lines) painter.Text({line.Box.Left, line.Baseline}, line.Text, line.Pixels, line.Colour);
}

void PaintInset(const TInsetItem& inset, double unit, TFigurePainter& painter)
{
    painter.FillRect(inset.Box, {255, 255, 255, 235});
    painter.StrokeRect(inset.Box, {{200, 200, 200}, unit});
    const TStroke outline{FigureColour::Text, 1.2 * unit};
    painter.HalfCircle(inset.Centre, inset.Radius, outline);
    painter.Line({inset.Centre.X - inset.Radius, inset.Centre.Y}, {inset.Centre.X + inset.Radius, inset.Centre.Y}, outline);
    const TStroke dotted{FigureColour::Reference, unit, TLineStyle::Dot};
    // OnCircle and OnAxis are read at the same index. Each circle point is joined to its axis
    // point and to the centre by dotted lines.
    for (std::size_t k = 0; k < inset.OnCircle.size(); ++k) {
        painter.Line(inset.OnCircle[k], inset.OnAxis[k], dotted);
        painter.Line(inset.Centre, inset.OnCircle[k], dotted);
    }
    // An outline width of 0 means no outline.
    painter.Discs(inset.OnCircle, 2 * unit, FigureColour::Text, {FigureColour::Text, 0});
    painter.Discs(inset.OnAxis, 3 * unit, NodeColour(), {NodeColour(), 0});
    painter.Text({inset.Title.Box.Left, inset.Title.Baseline}, inset.Title.Text, inset.Title.Pixels, inset.Title.Colour);
}

void PaintContent(const TPlotItem& plot, double unit, TFigurePainter& painter)
{
    const TRect& area = plot.Frame.Area;
    // The hatching is drawn before the clip is pushed, so it is not clipped.
    for (const TRect& rect : plot.Hatched) painter.HatchRect(rect, FigureColour::Extrapolation);
    painter.PushClip(area);
    for (const TCurveItem& curve : plot.Curves) {
        for (const TPolyline& run : curve.Runs) painter.Polyline(run, curve.Stroke);
    }
    painter.PopClip();
    for (const TDiscsItem& discs : plot.Markers) {
        // The clip is widened by the radius plus the outline width, so a marker centred on the
        // area's edge is drawn whole.
        painter.PushClip(area.Grown(discs.Radius + discs.Outline.Width));
        painter.Discs(discs.Centres, discs.Radius, discs.Fill, discs.Outline);
        painter.PopClip();
    }
    for (const TTextItem& note : plot.Notes) painter.Text({note.Box.Left, note.Baseline}, note.Text, note.Pixels, note.Colour);
    if (plot.Inset) PaintInset(*plot.Inset, unit, painter);
    for (const TTextBlock& block : plot.Blocks) PaintBlock(block, painter);
}

void PaintBorder(const TPlotItem& plot, double unit, TFigurePainter& painter)
{
    painter.StrokeRect(plot.Frame.Area, {FigureColour::Frame, unit});
}

void PaintLegend(const TLegendItem& legend, double unit, TFigurePainter& painter)
{
    painter.FillRect(legend.Box, FigureColour::LegendGround);
    painter.StrokeRect(legend.Box, {FigureColour::Frame, unit});
    for (const TLegendRow& row : legend.Rows) {
        const TPoint at = row.SampleAt;
        switch (row.Sample) {
        case TLegendSample::None: break;
        case TLegendSample::Line:
            painter.Line({at.X - legend.SampleWidth / 2, at.Y}, {at.X + legend.SampleWidth / 2, at.Y}, row.Stroke);
            break;
        case TLegendSample::Disc:
        // Disc and Ring share a radius and differ only by the row's fill and stroke. NoiseRing's
        // 2.6 units matches the rings of the orders plot.
        case TLegendSample::Ring: painter.Discs({&at, 1}, 4.5 * unit, row.Fill, row.Stroke); break;
        case TLegendSample::NoiseRing: painter.Discs({&at, 1}, 2.6 * unit, row.Fill, row.Stroke); break;
        }
        for (const TTextItem& line : row.Lines) painter.Text({line.Box.Left, line.Baseline}, line.Text, line.Pixels, line.Colour);
    }
}

} // namespace

void PaintFigure(const TFigureModel& model, TFigurePainter& painter, TFigurePart part)
{
    // At 13 font pixels one unit is one pixel. All widths scale with it.
    const double unit = model.FontPixels / 13;
    if (part != TFigurePart::Overlay) {
        // Only a pass that paints the backdrop clears the paper. The overlay draws over a backdrop
        // already there.
        painter.FillRect({0, 0, model.Size.Width, model.Size.Height}, FigureColour::Paper);
        for (const TPlotItem& plot : model.Plots) {
            if (plot.Motion == TPlotMotion::All) continue;
            PaintBackground(plot, painter);
            if (plot.Motion == TPlotMotion::Still) PaintContent(plot, unit, painter);
            PaintBorder(plot, unit, painter);
        }
        for (const TLegendItem& legend : model.Legends) {
            if (!legend.Moving) PaintLegend(legend, unit, painter);
        }
        for (const TTextBlock& block : model.Blocks) {
            if (!block.Moving) PaintBlock(block, painter);
        }
    }
    // A backdrop-only pass ends here.
    if (part == TFigurePart::Backdrop) return;
    for (const TPlotItem& plot : model.Plots) {
        // Still plots were painted whole in the backdrop.
        if (plot.Motion == TPlotMotion::Still) continue;
        if (plot.Motion == TPlotMotion::All) PaintBackground(plot, painter);
        PaintContent(plot, unit, painter);
        PaintBorder(plot, unit, painter);
    }
    for (const TLegendItem& legend : model.Legends) {
        if (legend.Moving) PaintLegend(legend, unit, painter);
    }
    for (const TTextBlock& block : model.Blocks) {
        if (block.Moving) PaintBlock(block, painter);
    }
}

bool WantsTheory(const TFigureOptions& options)
{
    // A BasisIndex of 0 or more asks for a basis function, so it counts as a theory layer too.
    return options.ShowOmega || options.ShowLebesgue || options.ShowBound || options.ShowHalfCircle || options.BasisIndex >= 0;
}

TFigureOptions SessionLayers(TFigureOptions options, const TLabSession& session)
{
    // Data without f keep ω, λ, the basis and the half circle, which need only the nodes.
    if (session.DataOnly()) options.ShowErrors = options.ShowConvergence = options.ShowBound = false;
    return options;
}
