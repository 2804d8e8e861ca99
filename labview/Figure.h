#pragma once

#include "lab/Session.h"
#include "lab/Theory.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <string>
#include <vector>

class QPainter;

// What a figure shows besides the interpolants.
struct TFigureOptions {
    bool ShowFunction = true;
    bool ShowNodes = true;
    bool ShowErrors = true;      // the error plot below the main plot
    bool ShowConvergence = false; // max error against n
    bool LogErrors = true;        // the error plot's scale
    // Why Chebyshev nodes work, from Theory: |ω| and λ in the error plot
    // (and Λ against n beside the convergence plot), the error bound beside
    // the polynomial's error, ℓ_BasisIndex in the main plot, the half circle
    // the Chebyshev and Lobatto nodes come from.
    bool ShowOmega = false;
    bool ShowLebesgue = false;
    bool ShowBound = false;
    bool ShowHalfCircle = false;
    int BasisIndex = -1;
    const TTheory* Theory = nullptr; // none of the above without it
};

// The world window of the main plot. The error plot shares its x range.
struct TPlotView {
    double X1 = -1, X2 = 1;
    double Y1 = -1, Y2 = 1;
};

// The domain with a little room at the sides, and a y range that follows f
// on the domain (and the nodes), with a margin: a wild polynomial then runs
// off the plot instead of squashing f to a line.
TPlotView DefaultView(const TLabSession& session);

// A plot's area in the figure and its world window. On a logarithmic axis
// Y1 and Y2 are decimal exponents.
struct TPlotFrame {
    QRectF Area;
    double X1 = 0, X2 = 1, Y1 = 0, Y2 = 1;
    bool LogY = false;

    double ToPixelX(double x) const { return Area.left() + (x - X1) / (X2 - X1) * Area.width(); }
    double ToPixelY(double y) const;
    double ToWorldX(double px) const { return X1 + (px - Area.left()) / Area.width() * (X2 - X1); }
    double ToWorldY(double py) const { return Y2 - (py - Area.top()) / Area.height() * (Y2 - Y1); }
};

// Where the plots of a figure lie; the y ranges of the lower plots follow
// their data and are set when the figure is painted.
struct TFigureLayout {
    TPlotFrame Main;
    std::optional<TPlotFrame> Errors;
    std::optional<TPlotFrame> Convergence;
    std::optional<TPlotFrame> LebesgueByCount; // beside the convergence plot
};

TFigureLayout LayoutFigure(QSizeF size, const TFigureOptions& options, const TPlotView& view);

// The one painting path of the lab: the window, PNG, SVG and PDF all show
// what this paints. size is in the painter's logical pixels.
TFigureLayout PaintFigure(QPainter& painter, QSizeF size, const TLabSession& session, const TPlotView& view,
                          const TFigureOptions& options);

// The text size a figure of this size uses, in pixels; the rest scales with it.
double FigureFontPixels(QSizeF size);

QColor FunctionColour();
QColor NodeColour();
QColor MethodColour(TMethod method);

// Nicely rounded tick values covering [low, high]: steps of 1, 2 or 5 times
// a power of ten, at most about maxTicks of them; the labels in decimal
// notation with just the digits the step needs.
struct TTicks {
    std::vector<double> Values;
    std::vector<std::string> Labels;
};
TTicks LinearTicks(double low, double high, int maxTicks);
