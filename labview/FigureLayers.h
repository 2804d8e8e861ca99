#pragma once

#include "labview/Figure.h"

#include <QImage>

// The figure painted for a window that follows the mouse: the backdrop is
// kept as pixels and reused while only the nodes change, so that the
// interpolants can be drawn with real pens and the drag still keeps up.
class TFigureLayers {
public:
    // Paints the whole figure. With reuseBackdrop the kept backdrop is used
    // if it was painted for the same size, pixel ratio, view, options and plot area;
    // the caller promises that nothing else it shows has changed since.
    void Paint(QPainter& painter, QSizeF size, const TLabSession& session, const TPlotView& view,
               const TFigureOptions& options, bool reuseBackdrop);

    // The next Paint paints the backdrop anew.
    void Forget() { backdrop_ = QImage(); }

private:
    QImage backdrop_;
    QSizeF size_;
    TPlotView view_;
    TFigureOptions options_;
    QRectF mainArea_; // the legend placed by the nodes can move the plot
};
