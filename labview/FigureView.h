#pragma once

#include "labview/Figure.h"
#include "labview/FigureLayers.h"
#include "labview/TaylorWorker.h"

#include <cstdint>
#include <optional>

#include <QWidget>

// The lab's figure on screen: paints through PaintFigure, and turns the
// mouse into view changes (wheel zooms about the cursor, dragging empty
// space pans, a double click resets) and into edits of the custom nodes (a
// click adds one, dragging moves one, the right button removes one; with
// Shift the node takes the cursor's y instead of f's). Alt over a node shows
// its Lagrange basis polynomial.
class TFigureView : public QWidget {
    Q_OBJECT
public:
    explicit TFigureView(TLabSession& session, QWidget* parent = nullptr);

    const TPlotView& View() const { return view_; }
    void SetView(const TPlotView& view);
    // Back to DefaultView: the domain, and y following f.
    void ResetView();

    const TFigureOptions& Options() const { return options_; }
    void SetOptions(const TFigureOptions& options);
    // The options with the theory of the session as it is now, as the figure is painted.
    TFigureOptions PaintOptions() const;
    // The same with the bound worked out, waiting for it: for a file or the
    // clipboard, which show what is, not what is being computed.
    TFigureOptions SettledOptions() const;

    // The figure as it shows now, painted into an image of another size.
    QImage Render(QSize size) const;

    // The arrangement the figure shows now, made anew only when what it
    // depends on changes (and kept while a node is dragged).
    const TFigureLayout& Layout() const;
    // The main plot's frame as laid out now: its area on the widget and the view.
    TPlotFrame MainFrame() const;

    // The page shown, where the figure has more than one.
    int Page() const { return page_; }
    void SetPage(int page);
    // How many times the figure was laid out, for tests of when it is.
    int Layouts() const { return layouts_; }

    // The worker that computes the bound's slow part, for tests that wait for it.
    TTaylorWorker& TaylorWork() { return *taylor_; }

    // Nodes are grabbed within this many pixels of their centre: enough to
    // hit on a projector.
    static constexpr double kGrabRadius = 14;

    // The index of the node at a point of the widget, or -1.
    int NodeAt(QPointF point) const;

signals:
    void CursorAt(double x, double y); // world coordinates under the mouse
    void CursorLeft();
    void ViewChanged();                // by the mouse
    void NodesEdited();                // by the mouse, through the session
    void CustomFamilyTaken();          // a node of a generated family was grabbed
    void LaidOut();                    // the figure was laid out anew (its pages may differ)

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    enum class TDrag { None, Pan, PanX, Node };
    // The error plot's area, as laid out now, where it is on the page shown.
    std::optional<TRect> ErrorArea() const;
    TNode NodeFor(QPointF point, bool atCursor) const;
    bool Dragging() const { return drag_ == TDrag::Node && moved_; }

    TLabSession& session_;
    TPlotView view_;
    TFigureOptions options_;
    TFigureLayers layers_;
    // The layout and what it was made from.
    mutable TFigureLayout layout_;
    mutable bool laidOut_ = false;
    mutable TFigureOptions layoutOptions_;
    mutable TPlotView layoutView_;
    mutable QSize layoutSize_;
    mutable std::uint64_t layoutRevision_ = 0;
    mutable int layouts_ = 0;
    int page_ = 0;
    mutable TTheoryCache theory_;
    TTaylorWorker* taylor_ = nullptr; // the bound's slow part, beside the event loop
    TDrag drag_ = TDrag::None;
    int dragNode_ = -1;
    bool moved_ = false;
    int addedNode_ = -1; // the node the last click added, if it did
    QPointF pressAt_;
    TPlotView pressView_;
};
