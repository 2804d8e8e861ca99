#pragma once

#include "labview/Figure.h"

#include <QPen>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

// The layers of the figure that show why Chebyshev nodes work, painted from
// TFigureOptions::Theory into the figure's plots.

// The figure's own plot primitives, lent to these layers.
struct TPlotTools {
    std::function<void(const TPlotFrame&, const std::vector<double>&, const std::vector<double>&, const QPen&)> Curve;
    std::function<void(const TPlotFrame&, const QString&)> Frame;
    std::function<void(const TPlotFrame&, const TTicks&)> XAxis;
    std::function<void(const TPlotFrame&)> LogYAxis;
    std::function<void(const TPlotFrame&)> Border;
};

// Whether any theory layer is asked for (and so the theory must be computed).
bool WantsTheory(const TFigureOptions& options);

// The values the shown theory curves of the error plot reach, so that its
// range takes them in.
void AddTheoryErrorValues(const TFigureOptions& options, std::vector<double>& values);

// |ω|, λ and the error bound in the error plot, with the readouts beside them.
void PaintTheoryErrors(const TPlotTools& tools, QPainter& painter, const TPlotFrame& frame, const TLabSession& session,
                       const TFigureOptions& options, double fontPixels);

// The basis polynomial pointed at and the half-circle inset in the main plot.
void PaintTheoryMain(const TPlotTools& tools, QPainter& painter, const TPlotFrame& frame, const TLabSession& session,
                     const TFigureOptions& options, double fontPixels);

// Whether the figure has Λ against n beside the convergence plot.
bool ShowsLebesgueByCount(const TFigureOptions& options);

// Λ against n for the families of kLebesgueFamilies, with the growth laws
// they follow; frame.Y1 and Y2 are set here.
void PaintLebesgueByCount(const TPlotTools& tools, QPainter& painter, TPlotFrame& frame, const TLabSession& session,
                          const TFigureOptions& options, double fontPixels);
