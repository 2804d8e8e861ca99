/*
 * Builds three plots and their legends from the session and the theory: |ω| and the Lebesgue
 * function over x, the maximal error against the node count per method and node family, and the
 * Lebesgue constant against the count beside two growth laws. Each Build function fills a
 * TPlotItem's kind, motion, frame range, axes, curves and markers, in that order, because the axes
 * and the count marker read the frame's range and area. Each Legend function returns entries whose
 * strokes come from the same helpers as the curves. Each entry also carries a second text filled
 * with wide numbers.
 */
#include "figure/Parts.h"

#include "kit/TextPattern.h"
#include "kit/TranslatableText.h"
#include "lab/Theory.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace {

// On a logarithmic scale an exact 0 (ω on a node) reaches down to the floor.
std::vector<double> Magnitudes(const std::vector<double>& values, const TPlotFrame& frame)
{
    std::vector<double> result(values.size());
    // Y1 serves as the lower end's power of ten: with Y1 = −16 an exact zero becomes 1e−16, on the
    // plot's bottom edge, and every other value is taken by magnitude.
    const double floor = std::pow(10.0, frame.Y1);
    for (std::size_t k = 0; k < values.size(); ++k) {
        result[k] = std::fabs(values[k]);
        if (result[k] == 0) result[k] = floor;
    }
    return result;
}

// The plot and its legend both call these helpers, so a legend sample always matches its curve.
TStroke OmegaStroke(const TFigureContext& context) { return {FigureColour::Omega, 1.8 * context.Unit(), TLineStyle::DashDot}; }
TStroke LebesgueStroke(const TFigureContext& context, TLineStyle style = TLineStyle::Solid)
{
    return {FigureColour::Lebesgue, 2 * context.Unit(), style};
}

// The marker of the current n on an axis of counts, with its label where it
// leaves the plot room.
void AddCountMarker(const TFigureContext& context, TPlotItem& plot, bool labelled)
{
    const TNodeSet* nodes = context.Session.Nodes();
    // The count axis runs only up to ConvergenceCount, so a larger current n has no place on it
    // and gets no marker.
    if (!nodes || nodes->Size() > context.Session.ConvergenceCount()) return;
    const TPlotFrame& frame = plot.Frame;
    const double x = frame.ToPixelX(nodes->Size());
    plot.Grid.push_back({{x, frame.Area.Top}, {x, frame.Area.Bottom()}, {FigureColour::Marker, 1.5 * context.Unit(), TLineStyle::Dot}});
    if (!labelled) return;
    const double pixels = context.Pixels(TTextRole::Label);
    const std::string label = "n = " + std::to_string(nodes->Size());
    const double width = context.Measure.Width(label, pixels), gap = 3 * context.Unit();
    // Left of the line where the label would leave the plot.
    const double left = x + gap + width > frame.Area.Right() ? x - gap - width : x + gap;
    plot.Notes.push_back(PlaceText(context.Measure, label, pixels, FigureColour::Text, left, frame.Area.Top + gap));
}

} // namespace

void BuildNodeCurvesPlot(const TFigureContext& context, TPlotItem& plot)
{
    const TFigureOptions& options = context.Options;
    plot.Kind = TPlotKind::NodeCurves;
    plot.Motion = TPlotMotion::Content;
    // The range comes first: the x ticks below read X1, X2 and the area's width.
    SetLowerRange(context, plot.Frame, TPlotKind::NodeCurves);
    if (context.BuildsStill()) {
        AddXAxis(context, plot, FittingXTicks(context, plot.Frame.X1, plot.Frame.X2, plot.Frame.Area.Width));
        AddLogYAxis(context, plot);
    }
    const TTheory* theory = options.Theory;
    if (!theory) return;
    // A curve is added only when its values pair up with T, so a theory with lengths that don't
    // match draws nothing for that curve.
    if (options.ShowOmega && theory->Omega.size() == theory->T.size())
        AddCurve(plot, TCurveRole::Omega, theory->T, Magnitudes(theory->Omega, plot.Frame), OmegaStroke(context));
    if (options.ShowLebesgue && theory->Lebesgue.size() == theory->T.size())
        AddCurve(plot, TCurveRole::Lebesgue, theory->T, theory->Lebesgue, LebesgueStroke(context));
}

std::vector<TLegendEntry> NodeCurvesLegend(const TFigureContext& context)
{
    const TFigureOptions& options = context.Options;
    const TTheory* theory = options.Theory;
    std::vector<TLegendEntry> legend;
    if (!theory) return legend;
    // Measured with the widest numbers, as the legends of errors are.
    const std::string widest = context.Number(-8.88e-300);
    // Each readout an entry of its own, short enough to sit in a column.
    if (options.ShowOmega) {
        const std::string pattern = context.Tr(QT_TRANSLATE_NOOP("Figure", "|ω(x)| = |Π (x − xᵢ)|, max %1"));
        legend.push_back({TLegendSample::Line, OmegaStroke(context), {}, FillPattern(pattern, {context.Number(theory->OmegaMax)}),
                          FillPattern(pattern, {widest})});
        const std::string chebyshev = context.Tr(QT_TRANSLATE_NOOP("Figure", "Čebyševovy uzly: max 2((b − a)/4)ⁿ = %1"));
        legend.push_back({TLegendSample::None, OmegaStroke(context), {},
                          FillPattern(chebyshev, {context.Number(theory->ChebyshevOmegaMax)}), FillPattern(chebyshev, {widest})});
    }
    if (options.ShowLebesgue) {
        const std::string pattern = context.Tr(QT_TRANSLATE_NOOP("Figure", "λ(x) = Σ |ℓᵢ(x)|, Λ = %1"));
        legend.push_back({TLegendSample::Line, LebesgueStroke(context), {},
                          FillPattern(pattern, {context.Number(theory->LebesgueMax)}), FillPattern(pattern, {widest})});
        std::string families, widestFamilies;
        for (const TLebesgueRow& row : theory->LebesgueAtCount) {
            // The separator keeps a comma off the front: two rows give "A 1.5, B 2.3".
            const std::string separator = families.empty() ? "" : ", ";
            families += separator + FamilyText(context, row.Family) + " " + context.Number(row.Lebesgue);
            widestFamilies += separator + FamilyText(context, row.Family) + " " + widest;
        }
        const std::string others = context.Tr(QT_TRANSLATE_NOOP("Figure", "Λ při stejném n: %1"));
        legend.push_back({TLegendSample::None, LebesgueStroke(context), {}, FillPattern(others, {families}),
                          FillPattern(others, {widestFamilies})});
    }
    return legend;
}

void BuildConvergencePlot(const TFigureContext& context, TPlotItem& plot)
{
    const TLabSession& session = context.Session;
    plot.Kind = TPlotKind::Convergence;
    plot.Motion = TPlotMotion::Still;
    TPlotFrame& frame = plot.Frame;
    SetLowerRange(context, frame, TPlotKind::Convergence);
    const int reach = session.ConvergenceCount();
    const double pixels = context.Pixels(TTextRole::Tick);
    // A count label needs the width of three digits plus one font size of space before its
    // neighbour.
    AddXAxis(context, plot, CountTicks(reach, frame.Area.Width, context.Measure.Width("100", pixels) + pixels));
    AddLogYAxis(context, plot);
    AddCountMarker(context, plot, true);
    const std::span<const TConvergenceRow> rows = session.Convergence();
    const std::vector<TFamily>& families = session.ConvergenceFamilies();
    // Styles are indexed like families: the colour tells the method, the line style the family.
    const std::vector<TLineStyle> styles = FamilyLineStyles(session, families);
    // Points that rounding alone could show are hollow rings over the line.
    for (TMethod method : session.Methods()) {
        TDiscsItem noise;
        noise.Radius = 2.6 * context.Unit();
        noise.Fill = FigureColour::Plot;
        noise.Outline = {MethodColour(method), 1.2 * context.Unit()};
        for (std::size_t index = 0; index < families.size(); ++index) {
            std::vector<double> x, y;
            for (const TConvergenceRow& row : rows) {
                if (row.Method != method || row.Family != families[index]) continue;
                x.push_back(row.Count);
                y.push_back(row.MaxError);
                const TPoint point{frame.ToPixelX(row.Count), frame.ToPixelY(row.MaxError)};
                // A ring is added only for a finite pixel inside the area, so a point off the plot
                // or mapped to infinity gets none, yet it still joins the curve.
                if (ReadError(row.MaxError, row.RoundingFloor) == TErrorReading::Noise && std::isfinite(point.Y) && frame.Area.Contains(point))
                    noise.Centres.push_back(point);
            }
            // Every method and family pair gets a curve, empty when no row matches.
            AddCurve(plot, TCurveRole::Convergence, x, y, MethodStroke(context, method, styles[index], 0.8));
        }
        // A method without any ring adds no marker set.
        if (!noise.Centres.empty()) plot.Markers.push_back(std::move(noise));
    }
}

std::vector<TLegendEntry> ConvergenceLegend(const TFigureContext& context)
{
    const TLabSession& session = context.Session;
    std::vector<TLegendEntry> legend;
    const std::vector<TFamily>& families = session.ConvergenceFamilies();
    const std::vector<TLineStyle> styles = FamilyLineStyles(session, families);
    for (std::size_t index = 0; index < families.size(); ++index) {
        const std::string text = FamilyText(context, families[index]);
        // The samples use the text colour, since in this plot families differ only by line style.
        legend.push_back({TLegendSample::Line, {FigureColour::Text, 2 * context.Unit(), styles[index]}, {}, text, text});
    }
    bool noise = false;
    // The noise entry appears only if at least one row reads as rounding noise.
    for (const TConvergenceRow& row : session.Convergence()) noise = noise || ReadError(row.MaxError, row.RoundingFloor) == TErrorReading::Noise;
    if (noise) {
        const std::string text = context.Tr(QT_TRANSLATE_NOOP("Figure", "šum zaokrouhlení"));
        legend.push_back({TLegendSample::NoiseRing, {FigureColour::Text, 1.2 * context.Unit()}, FigureColour::Plot, text, text});
    }
    return legend;
}

void BuildLebesguePlot(const TFigureContext& context, TPlotItem& plot)
{
    const TLabSession& session = context.Session;
    const TTheory* theory = context.Options.Theory;
    plot.Kind = TPlotKind::LebesgueByCount;
    plot.Motion = TPlotMotion::Still;
    TPlotFrame& frame = plot.Frame;
    SetLowerRange(context, frame, TPlotKind::LebesgueByCount);
    const int reach = session.ConvergenceCount();
    const double pixels = context.Pixels(TTextRole::Tick);
    AddXAxis(context, plot, CountTicks(reach, frame.Area.Width, context.Measure.Width("100", pixels) + pixels));
    AddLogYAxis(context, plot);
    AddCountMarker(context, plot, false);
    if (!theory) return;
    const std::vector<TFamily> families(std::begin(kLebesgueFamilies), std::end(kLebesgueFamilies));
    const std::vector<TLineStyle> styles = FamilyLineStyles(session, families);
    // Maps a family to the style at its position in kLebesgueFamilies, the same order
    // FamilyLineStyles was given.
    auto styleOf = [&](TFamily family) {
        return styles[static_cast<std::size_t>(std::find(families.begin(), families.end(), family) - families.begin())];
    };
    // The growth laws, for the degree d = n - 1: 2^(d+1)/(e d ln d) for
    // equidistant nodes, (2/π) ln n + 0.9625 for the zeros of T_n.
    std::vector<double> counts, equidistant, chebyshev;
    // The loop starts at n = 3, because n = 2 gives d = 1 and ln 1 = 0 in the denominator. At n =
    // 3 the laws give 8/(e·2·ln 2) ≈ 2.12 and (2/π)·ln 3 + 0.9625 ≈ 1.66.
    for (int n = 3; n <= reach; ++n) {
        const double d = n - 1;
        counts.push_back(n);
        equidistant.push_back(std::pow(2.0, d + 1) / (std::numbers::e * d * std::log(d)));
        chebyshev.push_back(2 / std::numbers::pi * std::log(static_cast<double>(n)) + 0.9625);
    }
    // Each law is drawn in the reference colour with the line style of the family it describes.
    AddCurve(plot, TCurveRole::Reference, counts, equidistant,
             {FigureColour::Reference, 1.2 * context.Unit(), styleOf(TFamily::Equidistant)});
    AddCurve(plot, TCurveRole::Reference, counts, chebyshev,
             {FigureColour::Reference, 1.2 * context.Unit(), styleOf(TFamily::Chebyshev)});
    for (TFamily family : kLebesgueFamilies) {
        std::vector<double> x, y;
        for (const TLebesgueRow& row : theory->LebesgueByCount) {
            if (row.Family != family) continue;
            x.push_back(row.Count);
            y.push_back(row.Lebesgue);
        }
        // One curve per family, from the theory's rows for that family in their stored order.
        AddCurve(plot, TCurveRole::Lebesgue, x, y, LebesgueStroke(context, styleOf(family)));
    }
}

std::vector<TLegendEntry> LebesgueLegend(const TFigureContext& context)
{
    const TLabSession& session = context.Session;
    const std::vector<TFamily> families(std::begin(kLebesgueFamilies), std::end(kLebesgueFamilies));
    const std::vector<TLineStyle> styles = FamilyLineStyles(session, families);
    std::vector<TLegendEntry> legend;
    for (std::size_t k = 0; k < families.size(); ++k) {
        const std::string text = FamilyText(context, families[k]);
        legend.push_back({TLegendSample::Line, LebesgueStroke(context, styles[k]), {}, text, text});
    }
    // A single grey entry stands for both growth laws.
    const std::string laws = context.Tr(QT_TRANSLATE_NOOP("Figure", "šedě: 2ⁿ/(e·d·ln d), d = n − 1, a (2/π)·ln n + %1"));
    const std::string text = FillPattern(laws, {context.Number(0.96, 2)});
    legend.push_back({TLegendSample::Line, {FigureColour::Reference, 1.2 * context.Unit(), TLineStyle::Solid}, {}, text, text});
    return legend;
}
