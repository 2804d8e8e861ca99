/*
 * Connects the figure pipeline to Qt: it makes the input from the session, lays it out, builds
 * page 0 and paints it through TQtFigurePainter.
 */
#include "labview/Figure.h"

#include "kit/Translations.h"
#include "labview/QtFigure.h"

TFigureInput FigureInput(const TLabSession& session, const TPlotView& view, const TFigureOptions& options, QSizeF size,
                         int maxPages)
{
    // The texts are built once, at the first call, and shared by all later calls.
    static const TProgramTexts texts;
    return {session, view, SessionLayers(options, session), {size.width(), size.height()}, texts, FigureMeasure(), maxPages};
}

TFigureLayout PaintFigure(QPainter& painter, QSizeF size, const TLabSession& session, const TPlotView& view,
                          const TFigureOptions& options, TFigurePart part)
{
    // The default room of one page means only page 0 is built here.
    const TFigureInput input = FigureInput(session, view, options, size);
    const TFigureLayout layout = LayoutFigure(input);
    const TFigureModel model = BuildFigure(input, layout, 0);
    TQtFigurePainter qt(painter);
    PaintFigure(model, qt, part);
    return layout;
}
