#pragma once

#include "figure/Figure.h"

#include <QImage>

class QPainter;

// The figure painted for a window that follows the mouse: the items that
// stay while a node is dragged are kept as pixels and reused, so that the
// moving ones can be drawn with real pens and the drag still keeps up.
class TFigureLayers {
public:
    // Paints the model. With reuseBackdrop the kept backdrop is used if it
    // was painted at the same size and pixel ratio; the caller promises that
    // nothing of it has changed since. A model built for the overlay alone
    // needs a kept backdrop.
    void Paint(QPainter& painter, const TFigureModel& model, bool reuseBackdrop);

    // Whether Paint would use the kept backdrop for a figure of this size.
    bool Keeps(TSize size, double ratio) const;

    // The next Paint paints the backdrop anew.
    void Forget() { backdrop_ = QImage(); }

private:
    QImage backdrop_;
    // The backdrop with the overlay over it: painted as pixels, so that the
    // curves go straight into them, then shown at once.
    QImage frame_;
    TSize size_;
};
