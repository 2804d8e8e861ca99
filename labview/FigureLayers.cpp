/*
 * Paints the figure in two layers: the backdrop goes into an opaque image kept between calls, and
 * each Paint copies it into a second image, paints the overlay over the copy and draws that at
 * once. Keeps tells whether the kept image still fits a size and pixel ratio.
 */
#include "labview/FigureLayers.h"

#include "labview/QtFigure.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>
#include <cstring>

bool TFigureLayers::Keeps(TSize size, double ratio) const
{
    return !backdrop_.isNull() && size_ == size && backdrop_.devicePixelRatio() == ratio;
}

void TFigureLayers::Paint(QPainter& painter, const TFigureModel& model, bool reuseBackdrop)
{
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (!reuseBackdrop || !Keeps(model.Size, ratio)) {
        // Rounded up to whole pixels: 481 × 360 at ratio 1.5 gives 722 × 540.
        const QSize pixels(static_cast<int>(std::ceil(model.Size.Width * ratio)), static_cast<int>(std::ceil(model.Size.Height * ratio)));
        backdrop_ = QImage(pixels, QImage::Format_RGB32); // opaque: drawn by copying
        backdrop_.setDevicePixelRatio(ratio);
        QPainter backdropPainter(&backdrop_);
        TQtFigurePainter qt(backdropPainter);
        PaintFigure(model, qt, TFigurePart::Backdrop);
        size_ = model.Size;
    }
    if (frame_.size() != backdrop_.size() || frame_.format() != backdrop_.format()) frame_ = QImage(backdrop_.size(), backdrop_.format());
    frame_.setDevicePixelRatio(backdrop_.devicePixelRatio());
    // A plain byte copy, which holds because the frame has just been given the backdrop's size and
    // format.
    std::memcpy(frame_.bits(), backdrop_.constBits(), static_cast<std::size_t>(backdrop_.sizeInBytes()));
    {
        QPainter framePainter(&frame_);
        TQtFigurePainter qt(framePainter);
        PaintFigure(model, qt, TFigurePart::Overlay);
    }
    painter.drawImage(QPointF(0, 0), frame_);
}
