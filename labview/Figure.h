#pragma once

#include "figure/Figure.h"

#include <QSizeF>

class QPainter;

// The lab's figure in the program's language, measured and painted with Qt:
// what the window, the exports and the clipboard share.

// The input of a figure of this size, read in the program's language, for
// an output with room for this many pages.
TFigureInput FigureInput(const TLabSession& session, const TPlotView& view, const TFigureOptions& options, QSizeF size,
                         int maxPages = 1);

// Lays out, builds and paints a figure of one page. Returns its layout.
TFigureLayout PaintFigure(QPainter& painter, QSizeF size, const TLabSession& session, const TPlotView& view,
                          const TFigureOptions& options, TFigurePart part = TFigurePart::Whole);
