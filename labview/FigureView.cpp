#include "labview/FigureView.h"

#include "labview/QtFigure.h"

#include "kit/Dialogs.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace {

// The figure's pages, shown as tabs above it.
constexpr int kMaxPages = 4;

// A press that moves less than this is a click.
constexpr double kClickSlack = 4;
// A wheel notch (120 units) zooms by about 1.2.
constexpr double kZoomPerUnit = 1.0015;

bool ShiftHeld(const QInputEvent* event) { return event->modifiers().testFlag(Qt::ShiftModifier); }

} // namespace

TFigureView::TFigureView(TLabSession& session, QWidget* parent) : QWidget(parent), session_(session)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(480, 360);
    setFocusPolicy(Qt::ClickFocus);
    taylor_ = new TTaylorWorker(this);
    theory_.SetTaylorSource([this](const std::string& formula, TDomain domain, int order, std::span<const double> t) {
        return taylor_->Get(formula, domain, order, t);
    });
    // The bound's legend changes with it: laid out anew.
    connect(taylor_, &TTaylorWorker::Ready, this, [this] {
        laidOut_ = false;
        update();
    });
    ResetView();
}

void TFigureView::SetView(const TPlotView& view)
{
    view_ = view;
    update();
}

void TFigureView::ResetView()
{
    view_ = DefaultView(session_);
    update();
}

void TFigureView::SetOptions(const TFigureOptions& options)
{
    options_ = options;
    update();
}

const TFigureLayout& TFigureView::Layout() const
{
    const TFigureOptions options = PaintOptions();
    // While a node is dragged the plots and legends stay where they are.
    const bool same = laidOut_ && layoutSize_ == size() && layoutOptions_ == options && layoutView_ == view_ &&
                      (layoutRevision_ == session_.Revision() || Dragging());
    if (same) return layout_;
    layout_ = LayoutFigure(FigureInput(session_, view_, options, QSizeF(size()), kMaxPages));
    laidOut_ = true;
    layoutSize_ = size();
    layoutOptions_ = options;
    layoutView_ = view_;
    layoutRevision_ = session_.Revision();
    ++layouts_;
    // Queued: the pane's tabs change the figure's size, which a paint must not.
    QMetaObject::invokeMethod(const_cast<TFigureView*>(this), &TFigureView::LaidOut, Qt::QueuedConnection);
    return layout_;
}

void TFigureView::SetPage(int page)
{
    if (page == page_) return;
    page_ = page;
    update();
}

TFigureOptions TFigureView::PaintOptions() const
{
    TFigureOptions options = options_;
    options.Theory = WantsTheory(options) ? theory_.Update(session_, options.ShowBound) : nullptr;
    return options;
}

TFigureOptions TFigureView::SettledOptions() const
{
    TFigureOptions options = PaintOptions();
    // Once for the work under way, once more if that was for older inputs.
    for (int k = 0; k < 2 && options.Theory && options.Theory->BoundPending; ++k) {
        taylor_->Wait();
        options = PaintOptions();
    }
    return options;
}

QImage TFigureView::Render(QSize size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintFigure(painter, QSizeF(size), session_, view_, SettledOptions());
    return image;
}

void TFigureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const TFigureLayout& layout = Layout();
    const int page = std::min(page_, layout.Pages - 1);
    // While a node is dragged only what depends on the nodes changes: the
    // rest is kept as pixels, and not built again either.
    const bool keep = Dragging() && layers_.Keeps({size().width(), size().height()}, devicePixelRatioF());
    const TFigureModel model = BuildFigure(FigureInput(session_, view_, PaintOptions(), QSizeF(size()), kMaxPages), layout,
                                           page, keep ? TFigurePart::Overlay : TFigurePart::Whole);
    layers_.Paint(painter, model, keep);
}

TPlotFrame TFigureView::MainFrame() const
{
    TPlotFrame frame;
    if (const TPlotPlace* place = Layout().Place(TPlotKind::Main); place && place->Page == page_) frame.Area = place->Area;
    frame.X1 = view_.X1;
    frame.X2 = view_.X2;
    frame.Y1 = view_.Y1;
    frame.Y2 = view_.Y2;
    return frame;
}

std::optional<TRect> TFigureView::ErrorArea() const
{
    const TPlotPlace* place = Layout().Place(TPlotKind::Errors);
    if (!place || place->Page != page_) return std::nullopt;
    return place->Area;
}

int TFigureView::NodeAt(QPointF point) const
{
    const TNodeSet* nodes = session_.Nodes();
    if (!nodes || !options_.ShowNodes) return -1;
    const TPlotFrame frame = MainFrame();
    if (frame.Area.Empty()) return -1;
    int best = -1;
    double bestDistance = kGrabRadius;
    for (int k = 0; k < nodes->Size(); ++k) {
        const double distance = std::hypot(frame.ToPixelX(nodes->X[k]) - point.x(), frame.ToPixelY(nodes->Y[k]) - point.y());
        if (distance <= bestDistance) {
            best = k;
            bestDistance = distance;
        }
    }
    return best;
}

// A node at a point of the main plot: y from f there, unless asked to take
// the cursor's or f has no value there.
TNode TFigureView::NodeFor(QPointF point, bool atCursor) const
{
    const TPlotFrame frame = MainFrame();
    TNode node{frame.ToWorldX(point.x()), frame.ToWorldY(point.y())};
    if (!atCursor && session_.Function()) {
        if (const auto y = session_.Function()->At(node.X)) node.Y = *y;
    }
    return node;
}

void TFigureView::mousePressEvent(QMouseEvent* event)
{
    RunGuarded([&] {
        const TPlotFrame main = MainFrame();
        const std::optional<TRect> errors = ErrorArea();
        const QPointF at = event->position();
        const TPoint point{at.x(), at.y()};
        pressAt_ = at;
        pressView_ = view_;
        moved_ = false;
        addedNode_ = -1;
        drag_ = TDrag::None;
        if (main.Area.Contains(point)) {
            const int node = NodeAt(at);
            if (event->button() == Qt::RightButton) {
                if (node >= 0 && session_.Family() == TFamily::Custom) {
                    session_.RemoveNode(node);
                    emit NodesEdited();
                }
                return;
            }
            if (event->button() != Qt::LeftButton) return;
            if (node >= 0) {
                // Dragging a node of a generated family makes the nodes one's own.
                if (session_.Family() != TFamily::Custom) {
                    session_.SetFamily(TFamily::Custom);
                    emit CustomFamilyTaken();
                }
                drag_ = TDrag::Node;
                dragNode_ = node;
                return;
            }
            drag_ = TDrag::Pan;
        } else if (errors && errors->Contains(point) && event->button() == Qt::LeftButton) {
            drag_ = TDrag::PanX;
        }
    });
}

void TFigureView::mouseMoveEvent(QMouseEvent* event)
{
    RunGuarded([&] {
        const TPlotFrame main = MainFrame();
        const QPointF at = event->position();
        if (main.Area.Contains({at.x(), at.y()})) emit CursorAt(main.ToWorldX(at.x()), main.ToWorldY(at.y()));
        else emit CursorLeft();
        const int basis = drag_ == TDrag::None && (event->modifiers() & Qt::AltModifier) ? NodeAt(at) : -1;
        if (basis != options_.BasisIndex) {
            options_.BasisIndex = basis;
            update();
        }

        if (drag_ == TDrag::None) return;
        if (!moved_ && std::hypot(at.x() - pressAt_.x(), at.y() - pressAt_.y()) < kClickSlack) return;
        moved_ = true;
        if (drag_ == TDrag::Node) {
            dragNode_ = session_.MoveNode(dragNode_, NodeFor(at, ShiftHeld(event)));
            emit NodesEdited();
            update();
            return;
        }
        // Pan by the distance moved since the press, in the view of the press.
        const TRect area = main.Area;
        const double dx = (at.x() - pressAt_.x()) / area.Width * (pressView_.X2 - pressView_.X1);
        TPlotView panned = view_;
        panned.X1 = pressView_.X1 - dx;
        panned.X2 = pressView_.X2 - dx;
        if (drag_ == TDrag::Pan) {
            const double dy = (at.y() - pressAt_.y()) / area.Height * (pressView_.Y2 - pressView_.Y1);
            panned.Y1 = pressView_.Y1 + dy;
            panned.Y2 = pressView_.Y2 + dy;
        }
        // Not beyond the largest double: the view stays where it last could be.
        if (!UsableView(panned)) return;
        view_ = panned;
        emit ViewChanged();
        update();
    });
}

void TFigureView::mouseReleaseEvent(QMouseEvent* event)
{
    RunGuarded([&] {
        const bool click = drag_ == TDrag::Pan && !moved_ && event->button() == Qt::LeftButton;
        drag_ = TDrag::None;
        if (click && session_.Family() == TFamily::Custom) {
            addedNode_ = session_.AddNode(NodeFor(event->position(), ShiftHeld(event)));
            emit NodesEdited();
            update();
        }
    });
}

void TFigureView::mouseDoubleClickEvent(QMouseEvent* event)
{
    RunGuarded([&] {
        if (event->button() != Qt::LeftButton) return;
        // The click before this one added a node; a double click means the
        // view, so that very node goes again (it lies on f, maybe far from
        // the cursor). One on a node already there is no reset.
        if (addedNode_ >= 0) {
            session_.RemoveNode(addedNode_);
            emit NodesEdited();
        } else if (NodeAt(event->position()) >= 0) {
            return;
        }
        addedNode_ = -1;
        ResetView();
        emit ViewChanged();
    });
}

void TFigureView::wheelEvent(QWheelEvent* event)
{
    RunGuarded([&] {
        const TPlotFrame main = MainFrame();
        const std::optional<TRect> errors = ErrorArea();
        const QPointF at = event->position();
        const bool inMain = main.Area.Contains({at.x(), at.y()});
        const bool inErrors = errors && errors->Contains({at.x(), at.y()});
        if (!inMain && !inErrors) return;
        const double factor = std::pow(kZoomPerUnit, -event->angleDelta().y());
        // About the cursor: the world point under it stays under it.
        const double x = main.ToWorldX(at.x());
        TPlotView zoomed = view_;
        zoomed.X1 = x + (view_.X1 - x) * factor;
        zoomed.X2 = x + (view_.X2 - x) * factor;
        if (inMain) {
            const double y = main.ToWorldY(at.y());
            zoomed.Y1 = y + (view_.Y1 - y) * factor;
            zoomed.Y2 = y + (view_.Y2 - y) * factor;
        }
        // Not past what the doubles can tell apart, nor out to infinity.
        const auto resolved = [](double low, double high) {
            return high - low > 1e-12 * std::max(std::fabs(low), std::fabs(high));
        };
        if (!UsableView(zoomed) || !resolved(zoomed.X1, zoomed.X2) || !resolved(zoomed.Y1, zoomed.Y2)) return;
        view_ = zoomed;
        emit ViewChanged();
        update();
        event->accept();
    });
}

void TFigureView::leaveEvent(QEvent*)
{
    emit CursorLeft();
    if (options_.BasisIndex >= 0) {
        options_.BasisIndex = -1;
        update();
    }
}
