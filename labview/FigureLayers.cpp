#include "labview/FigureLayers.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

void TFigureLayers::Paint(QPainter& painter, QSizeF size, const TLabSession& session, const TPlotView& view,
                          const TFigureOptions& options, bool reuseBackdrop)
{
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QRectF mainArea = LayoutFigure(size, options, view, &session).Main.Area;
    const bool kept = reuseBackdrop && !backdrop_.isNull() && size_ == size && view_ == view && options_ == options &&
                      mainArea_ == mainArea && backdrop_.devicePixelRatio() == ratio;
    if (!kept) {
        const QSize pixels(static_cast<int>(std::ceil(size.width() * ratio)), static_cast<int>(std::ceil(size.height() * ratio)));
        backdrop_ = QImage(pixels, QImage::Format_RGB32); // opaque: drawn by copying
        backdrop_.setDevicePixelRatio(ratio);
        QPainter backdropPainter(&backdrop_);
        PaintFigure(backdropPainter, size, session, view, options, TFigurePart::Backdrop);
        size_ = size;
        view_ = view;
        options_ = options;
        mainArea_ = mainArea;
    }
    painter.drawImage(QPointF(0, 0), backdrop_);
    PaintFigure(painter, size, session, view, options, TFigurePart::Overlay);
}
