#include "labview/FigureLayers.h"

#include "labview/QtFigure.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

bool TFigureLayers::Keeps(const TFigureModel& model, double ratio) const
{
    return !backdrop_.isNull() && size_ == model.Size && backdrop_.devicePixelRatio() == ratio;
}

void TFigureLayers::Paint(QPainter& painter, const TFigureModel& model, bool reuseBackdrop)
{
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (!reuseBackdrop || !Keeps(model, ratio)) {
        const QSize pixels(static_cast<int>(std::ceil(model.Size.Width * ratio)), static_cast<int>(std::ceil(model.Size.Height * ratio)));
        backdrop_ = QImage(pixels, QImage::Format_RGB32); // opaque: drawn by copying
        backdrop_.setDevicePixelRatio(ratio);
        QPainter backdropPainter(&backdrop_);
        TQtFigurePainter qt(backdropPainter);
        PaintFigure(model, qt, TFigurePart::Backdrop);
        size_ = model.Size;
    }
    painter.drawImage(QPointF(0, 0), backdrop_);
    TQtFigurePainter qt(painter);
    PaintFigure(model, qt, TFigurePart::Overlay);
}
