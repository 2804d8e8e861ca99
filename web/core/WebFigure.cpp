/*
 * Keeps the web figure's view, options and page, and lays the figure out only when size, painting
 * options, view, language or session revision change. While a node is dragged, a revision change
 * alone is ignored. Painting, SVG, the model and legibility reports all build from that cached
 * layout through Input. Reading the view first catches up with a newly sampled f. Pointer
 * positions map to world values through the main plot's frame, whose x the error plot shares. Zoom
 * and pan go through SetView, which stops y from following f.
 */
#include "web/core/WebFigure.h"

#include "figure/Legibility.h"
#include "figure/LowerPlots.h"
#include "web/core/SvgPainter.h"

#include <algorithm>
#include <cmath>

namespace {

// The figure's pages, shown as tabs above it, as on the desktop.
constexpr int kMaxPages = 4;

// Names are looked up by their Czech source in the TFigurePane context, so one key serves every
// language; an unlisted kind gives an empty name.
std::string PlotName(const TTexts& texts, TPlotKind kind)
{
    switch (kind) {
    case TPlotKind::Main: return texts.Text("TFigurePane", "graf");
    case TPlotKind::Errors: return texts.Text("TFigurePane", "chyby");
    case TPlotKind::NodeCurves: return texts.Text("TFigurePane", "ω a λ");
    case TPlotKind::Convergence: return texts.Text("TFigurePane", "konvergence");
    case TPlotKind::LebesgueByCount: return texts.Text("TFigurePane", "Λ podle n");
    }
    return {};
}

} // namespace

TWebFigure::TWebFigure(TWebLab& lab, const TTextMeasure& measure) : lab_(lab), measure_(measure) { ResetView(); }

void TWebFigure::SetSize(double width, double height)
{
    // A figure is never laid out smaller than a phone held upright shows it.
    size_ = {std::max(width, 200.0), std::max(height, 150.0)};
}

TFigureOptions TWebFigure::PaintOptions()
{
    TFigureOptions options = options_;
    // The theory is fetched only when WantsTheory says a layer needs it; otherwise it stays null.
    options.Theory = WantsTheory(options) ? lab_.Theory(options.ShowBound) : nullptr;
    return options;
}

// A new f or domain (f sampled anew): the view's x follows it, and its y
// too unless the view was zoomed or panned by hand.
void TWebFigure::FollowFunction()
{
    const TSampledFunction* sampled = lab_.Session().Sampled();
    // The sampled function's address marks a new f: while it is the same object, a hand-set x
    // range survives every call.
    if (sampled == followed_) return;
    followed_ = sampled;
    const TPlotView fresh = DefaultView(lab_.Session());
    view_.X1 = fresh.X1;
    view_.X2 = fresh.X2;
    // y follows f only while autoY_ holds; SetView clears it and ResetView sets it again.
    if (autoY_) {
        view_.Y1 = fresh.Y1;
        view_.Y2 = fresh.Y2;
    }
}

const TPlotView& TWebFigure::View()
{
    FollowFunction();
    return view_;
}

bool TWebFigure::SetView(const TPlotView& view)
{
    // Any accepted view clears autoY_, even a pan along x alone, so y no longer follows a new f.
    if (!UsableView(view)) return false;
    view_ = view;
    autoY_ = false;
    return true;
}

void TWebFigure::ResetView()
{
    // Recording the current sample keeps the next View from resetting the view again.
    followed_ = lab_.Session().Sampled();
    view_ = DefaultView(lab_.Session());
    autoY_ = true;
}

TFigureInput TWebFigure::Input(TSize size, int maxPages)
{
    return {lab_.Session(), View(), PaintOptions(), size, lab_.Texts(), measure_, maxPages};
}

const TFigureLayout& TWebFigure::Layout()
{
    const TFigureOptions options = PaintOptions();
    const TPlotView& view = View();
    // During a drag, a new session revision alone does not lay out again, so moving a node keeps
    // the arrangement. After release the revision differs, and the next call lays out anew. A
    // change of size, options, view or language always does.
    const bool same = laidOut_ && layoutSize_ == size_ && layoutOptions_ == options && layoutView_ == view &&
                      layoutLanguage_ == lab_.Texts().Language() &&
                      (layoutRevision_ == lab_.Session().Revision() || dragging_);
    if (same) return layout_;
    layout_ = LayoutFigure(Input(size_, kMaxPages));
    laidOut_ = true;
    layoutSize_ = size_;
    layoutOptions_ = options;
    layoutView_ = view;
    layoutRevision_ = lab_.Session().Revision();
    layoutLanguage_ = lab_.Texts().Language();
    ++layouts_;
    return layout_;
}

std::vector<std::string> TWebFigure::PageNames()
{
    const TFigureLayout& layout = Layout();
    // One name per page, with plots sharing a page joined by commas, e.g. main and errors on page
    // 0 give "graf, chyby". Each place's page must lie below Pages.
    std::vector<std::string> names(static_cast<std::size_t>(layout.Pages));
    for (const TPlotPlace& place : layout.Places) {
        std::string& name = names[static_cast<std::size_t>(place.Page)];
        name += (name.empty() ? "" : ", ") + PlotName(lab_.Texts(), place.Kind);
    }
    return names;
}

std::vector<std::string> TWebFigure::OmittedNames()
{
    std::vector<std::string> names;
    for (TPlotKind kind : Layout().Omitted) names.push_back(PlotName(lab_.Texts(), kind));
    return names;
}

const TFigureCommands& TWebFigure::Paint(TFigurePart part)
{
    const TFigureLayout& layout = Layout();
    // The single command buffer is cleared and refilled, so the reference returned is overwritten
    // by the next Paint.
    const TFigureModel model = BuildFigure(Input(size_, kMaxPages), layout, Page(), part);
    commands_.Clear();
    PaintFigure(model, commands_, part);
    return commands_;
}

std::string TWebFigure::Svg()
{
    TSvgPainter svg(size_);
    // Unlike Paint it passes no part, drawing into a fresh painter each call.
    PaintFigure(Model(), svg);
    return svg.Document();
}

TFigureModel TWebFigure::Model()
{
    const TFigureLayout& layout = Layout();
    return BuildFigure(Input(size_, kMaxPages), layout, Page());
}

std::string TWebFigure::LegibilityReport(double leastTextPixels)
{
    const TFigureLayout& layout = Layout();
    const TFigureInput input = Input(size_, kMaxPages);
    std::string report;
    // Every page is built and checked, not only the one shown, and pages are numbered from 1 in
    // the report.
    for (int page = 0; page < layout.Pages; ++page) {
        for (const std::string& problem : LegibilityProblems(BuildFigure(input, layout, page), leastTextPixels))
            report += "page " + std::to_string(page + 1) + ": " + problem + "\n";
    }
    return report;
}

TPlotFrame TWebFigure::MainFrame()
{
    TPlotFrame frame;
    // With no main plot on the shown page, the frame keeps its default area, which callers test
    // with Empty; its ranges are still the view's.
    if (const TPlotPlace* place = Layout().Place(TPlotKind::Main); place && place->Page == Page()) frame.Area = place->Area;
    const TPlotView& view = View();
    frame.X1 = view.X1;
    frame.X2 = view.X2;
    frame.Y1 = view.Y1;
    frame.Y2 = view.Y2;
    return frame;
}

std::optional<TRect> TWebFigure::ErrorArea()
{
    const TPlotPlace* place = Layout().Place(TPlotKind::Errors);
    if (!place || place->Page != Page()) return std::nullopt;
    return place->Area;
}

std::string TWebFigure::PlotAt(TPoint point)
{
    if (MainFrame().Area.Contains(point)) return "main";
    if (const auto errors = ErrorArea(); errors && errors->Contains(point)) return "errors";
    return "";
}

int TWebFigure::NodeAt(TPoint point)
{
    const TNodeSet* nodes = lab_.Session().Nodes();
    // Without nodes, with nodes hidden, or with the main plot off this page, nothing can be
    // grabbed.
    if (!nodes || !options_.ShowNodes) return -1;
    const TPlotFrame frame = MainFrame();
    if (frame.Area.Empty()) return -1;
    int best = -1;
    // Starting from the grab radius keeps only nodes within 14 pixels. Because of the <=, a later
    // node at an equal distance wins, so of two overlapping nodes the higher index is taken.
    double bestDistance = kGrabRadius;
    for (int k = 0; k < nodes->Size(); ++k) {
        const double distance = std::hypot(frame.ToPixelX(nodes->X[k]) - point.X, frame.ToPixelY(nodes->Y[k]) - point.Y);
        if (distance <= bestDistance) {
            best = k;
            bestDistance = distance;
        }
    }
    return best;
}

TNode TWebFigure::NodeFor(TPoint point, bool atCursor)
{
    const TPlotFrame frame = MainFrame();
    // The pixel maps straight to world values. Unless atCursor is set, y is then replaced by f at
    // that x where f has a value, putting the node on the curve.
    TNode node{frame.ToWorldX(point.X), frame.ToWorldY(point.Y)};
    if (!atCursor && lab_.Session().Function()) {
        if (const auto y = lab_.Session().Function()->At(node.X)) node.Y = *y;
    }
    return node;
}

TPlotFrame TWebFigure::FrameAt(const std::string& plot)
{
    TPlotFrame frame = MainFrame();
    // The error plot keeps the main frame's ranges and takes only its own area, or an empty one
    // where it has none.
    if (plot == "errors") frame.Area = ErrorArea().value_or(TRect{});
    return frame;
}

bool TWebFigure::ZoomAt(TPoint point, double factor)
{
    const std::string plot = PlotAt(point);
    // Points outside both plots are refused, as are factors that are zero, negative, NaN or
    // infinite.
    if (plot.empty() || !(factor > 0) || !std::isfinite(factor)) return false;
    const TPlotFrame frame = FrameAt(plot);
    const TPlotView view = View();
    const double x = frame.ToWorldX(point.X);
    const double y = frame.ToWorldY(point.Y);
    TPlotView zoomed = view;
    // Scaling distances from the world point under the pointer keeps it fixed: view 0..10, pointer
    // at 4 and factor 0.5 give 2..7.
    zoomed.X1 = x + (view.X1 - x) * factor;
    zoomed.X2 = x + (view.X2 - x) * factor;
    // In the error plot only x zooms, and y is kept.
    if (plot == "main") {
        zoomed.Y1 = y + (view.Y1 - y) * factor;
        zoomed.Y2 = y + (view.Y2 - y) * factor;
    }
    // Not past what the doubles can tell apart, nor out to infinity.
    const auto resolved = [](double low, double high) { return high - low > 1e-12 * std::max(std::fabs(low), std::fabs(high)); };
    // Each span must exceed 1e-12 of its larger endpoint's size, so near 1e6 a span under about
    // 1e-6 is refused.
    if (!UsableView(zoomed) || !resolved(zoomed.X1, zoomed.X2) || !resolved(zoomed.Y1, zoomed.Y2)) return false;
    if (!SetView(zoomed)) return false;
    // The new view may lay the figure out anew (a legend moved in or out of
    // the plot, wider tick labels): the point stays under the pointer in the
    // new arrangement, by one shift that keeps the zoom's span.
    const TPlotFrame after = FrameAt(plot);
    // If the plot left the page under the new layout, the zoom stands without the correction.
    if (after.Area.Empty()) return true;
    TPlotView shifted = zoomed;
    // dx is how far the world point under the pointer drifted in the new frame; moving both ends
    // by it keeps the span.
    const double dx = x - after.ToWorldX(point.X);
    shifted.X1 += dx;
    shifted.X2 += dx;
    if (plot == "main") {
        const double dy = y - after.ToWorldY(point.Y);
        shifted.Y1 += dy;
        shifted.Y2 += dy;
    }
    // If the shifted view is unusable, the unshifted zoom stays and true is still returned.
    if (UsableView(shifted)) SetView(shifted);
    return true;
}

bool TWebFigure::PanFrom(const TPlotView& pressed, double dx, double dy, bool xOnly)
{
    const TRect area = FrameAt(xOnly ? "errors" : "main").Area;
    if (area.Empty()) return false;
    // Pixels become world units by the press view's span over the area: a 400-pixel area showing
    // 0..10, dragged 40 pixels right, gives wx = 1 and the view -1..9.
    const double wx = dx / area.Width * (pressed.X2 - pressed.X1);
    // Working from the press view, not the current one, keeps successive moves from adding up;
    // starting from View keeps the fields a pan leaves alone.
    TPlotView panned = View();
    panned.X1 = pressed.X1 - wx;
    panned.X2 = pressed.X2 - wx;
    if (!xOnly) {
        const double wy = dy / area.Height * (pressed.Y2 - pressed.Y1);
        // y is added, not subtracted: the shift's sign is opposite to x's.
        panned.Y1 = pressed.Y1 + wy;
        panned.Y2 = pressed.Y2 + wy;
    }
    return SetView(panned);
}

void TWebFigure::StartFilm(int count)
{
    const TLabSession& session = lab_.Session();
    std::vector<double> maxima;
    for (const TConvergenceRow& row : session.Convergence()) {
        const bool shown = row.Family == session.Family() || row.Family == session.CompareFamily();
        const bool method = std::find(session.Methods().begin(), session.Methods().end(), row.Method) != session.Methods().end();
        // Only rows of the shown or compared family, of a chosen method, and with n up to count
        // set the range, so the error axis holds still while the film runs.
        if (shown && method && row.Count <= count) maxima.push_back(row.MaxError);
    }
    options_.ErrorRange = ErrorDecades(maxima);
}
