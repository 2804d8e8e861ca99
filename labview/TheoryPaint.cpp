/*
 * Paints the theory layers of the lab's plots from the values held in options.Theory and the
 * session's samples. On the error plot these are |ω|, the Lebesgue function and the derivative
 * bound; on the main plot they are a node's basis polynomial and a half-circle inset; and on a
 * plot of its own, the Lebesgue constant against n. Each painter draws its curves through
 * TPlotTools and collects one explanatory line per layer, which Notes draws last in a pale box in
 * a corner. AddTheoryErrorValues hands the error-plot values of these layers to the caller's list.
 */
#include "labview/TheoryPaint.h"

#include "kit/Translations.h"
#include "lab/Text.h"
#include "labview/TextWidths.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const QColor kOmegaColour(90, 90, 90);
const QColor kLebesgueColour(120, 70, 160);
const QColor kBasisColour(40, 40, 40);
const QColor kReferenceColour(150, 150, 150);
const QColor kText(60, 60, 60);

QString Q(const std::string& text) { return QString::fromStdString(text); }
QString Number(double value) { return Q(ShortText(value, 3)); }

// Sizes scale with the font: at 13 pixels one unit is one pixel, so a 1.6-unit pen is 1.6 pixels
// wide.
double Unit(double fontPixels) { return fontPixels / 13; }

QFont TextFont(double pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // Rounded to whole pixels and kept at least 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    return font;
}

QPen Pen(const QColor& colour, double width, Qt::PenStyle style)
{
    return QPen(colour, width, style, Qt::RoundCap, Qt::RoundJoin);
}

// Lines of text in a corner of a plot, on a pale ground that keeps them
// readable over the curves; each line in its curve's colour.
void Notes(QPainter& painter, const QRectF& area, const std::vector<std::pair<QString, QColor>>& lines, double fontPixels,
           bool top)
{
    if (lines.empty()) return;
    const QFont font = TextFont(fontPixels * 0.8);
    const QFontMetricsF metrics(font);
    double width = 0;
    for (const auto& [text, colour] : lines) width = std::max(width, TextWidth(font, text));
    // With three lines at 15 pixels' spacing and a 13-pixel font, pad is 4.55 and the height is 45
    // + 9.1 = 54.1.
    const double pad = fontPixels * 0.35, height = metrics.lineSpacing() * static_cast<double>(lines.size()) + 2 * pad;
    const double y = top ? area.top() + pad : area.bottom() - height - pad;
    // The box never reaches past the area, less the padding, and longer lines are elided to fit
    // it.
    const QRectF box(area.left() + pad, y, std::min(width + 2 * pad, area.width() - 2 * pad), height);
    painter.save();
    painter.setPen(Qt::NoPen);
    // Alpha 220 of 255 lets the curves show faintly through the box.
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawRect(box);
    painter.setFont(font);
    // The first baseline lies one ascent below the padded top.
    double baseline = box.top() + pad + metrics.ascent();
    for (const auto& [text, colour] : lines) {
        painter.setPen(colour);
        painter.drawText(QPointF(box.left() + pad, baseline), Elided(font, text, box.width() - 2 * pad));
        baseline += metrics.lineSpacing();
    }
    painter.restore();
}

// On a logarithmic scale an exact 0 (ω on a node) dips below the plot.
std::vector<double> Magnitudes(const std::vector<double>& values, const TPlotFrame& frame)
{
    std::vector<double> result(values.size());
    // Set one decade below the bottom of the log scale: with Y1 = −6 it is 1e−7.
    const double floor = frame.LogY ? std::pow(10.0, frame.Y1 - 1) : 0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        result[k] = std::fabs(values[k]);
        // Only exact zeros are replaced, since their logarithm has no finite value.
        if (frame.LogY && result[k] == 0) result[k] = floor;
    }
    return result;
}

QString FamilyText(TFamily family) { return CoreText("Names", FamilyCzechName(family)); }

} // namespace

bool WantsTheory(const TFigureOptions& options)
{
    // A chosen basis index counts as a layer, just like the switches.
    return options.ShowOmega || options.ShowLebesgue || options.ShowBound || options.ShowHalfCircle ||
           options.BasisIndex >= 0;
}

void AddTheoryErrorValues(const TFigureOptions& options, std::vector<double>& values)
{
    const TTheory* theory = options.Theory;
    if (!theory) return;
    // ω is stored with its sign, while the plot shows its magnitude.
    if (options.ShowOmega)
        for (double w : theory->Omega) values.push_back(std::fabs(w));
    if (options.ShowLebesgue) values.insert(values.end(), theory->Lebesgue.begin(), theory->Lebesgue.end());
    if (options.ShowBound) values.insert(values.end(), theory->Bound.begin(), theory->Bound.end());
}

void PaintTheoryErrors(const TPlotTools& tools, QPainter& painter, const TPlotFrame& frame, const TLabSession& session,
                       const TFigureOptions& options, double fontPixels)
{
    const TTheory* theory = options.Theory;
    const TSampledFunction* sampled = session.Sampled();
    const TNodeSet* nodes = session.Nodes();
    // Without any one of these, nothing is drawn.
    if (!theory || !sampled || !nodes) return;
    const double unit = Unit(fontPixels);
    std::vector<std::pair<QString, QColor>> notes;
    const int n = nodes->Size();
    if (options.ShowOmega) {
        tools.Curve(frame, sampled->T, Magnitudes(theory->Omega, frame), Pen(kOmegaColour, 1.6 * unit, Qt::DashDotLine));
        notes.push_back({QCoreApplication::translate("TheoryPaint", 
                                                     "|ω(x)| = |Π (x − xᵢ)|:  max %1,  u Čebyševových 2((b − a)/4)ⁿ = %2")
                             .arg(Number(theory->OmegaMax), Number(theory->ChebyshevOmegaMax)),
                         kOmegaColour});
    }
    if (options.ShowLebesgue) {
        tools.Curve(frame, sampled->T, theory->Lebesgue, Pen(kLebesgueColour, 1.6 * unit, Qt::SolidLine));
        QString families;
        // Each row adds a name and its constant, and every row after the first has a comma before
        // it, giving text such as "Λ = 4.5; Chebyshev 1.9, Equidistant 30".
        for (const TLebesgueRow& row : theory->LebesgueAtCount)
            families += QStringLiteral("%1 %2 %3").arg(families.isEmpty() ? QString() : QStringLiteral(","),
                                                       FamilyText(row.Family), Number(row.Lebesgue));
        notes.push_back({QCoreApplication::translate("TheoryPaint", "λ(x) = Σ |ℓᵢ(x)|:  Λ = %1;%2")
                             .arg(Number(theory->LebesgueMax), families),
                         kLebesgueColour});
    }
    if (options.ShowBound) {
        const QColor colour = MethodColour(TMethod::Lagrange);
        // When no bound could be computed, the problem text takes the curve's place in the notes.
        if (theory->Bound.empty()) {
            notes.push_back({MessageText(theory->BoundProblem, LabMsg::Patterns), colour});
        } else {
            tools.Curve(frame, sampled->T, Magnitudes(theory->Bound, frame), Pen(colour, 1.2 * unit, Qt::DotLine));
            notes.push_back({QCoreApplication::translate("TheoryPaint", 
                                                         "odhad chyby max|f⁽ⁿ⁾|/n!·|ω(x)|, n = %1: maximum přes vzorky, ne důkaz")
                                 .arg(n),
                             colour});
        }
    }
    // The error plot's notes sit at the bottom, while the main plot's sit at the top.
    Notes(painter, frame.Area, notes, fontPixels, false);
}

void PaintTheoryMain(const TPlotTools& tools, QPainter& painter, const TPlotFrame& frame, const TLabSession& session,
                     const TFigureOptions& options, double fontPixels)
{
    const TSampledFunction* sampled = session.Sampled();
    const TNodeSet* nodes = session.Nodes();
    if (!options.Theory || !sampled || !nodes) return;
    const double unit = Unit(fontPixels);
    std::vector<std::pair<QString, QColor>> notes;
    // An index outside the node set draws nothing.
    if (options.BasisIndex >= 0 && options.BasisIndex < nodes->Size()) {
        const TBasisCurve basis = BasisPolynomial(*nodes, options.BasisIndex, sampled->T);
        tools.Curve(frame, sampled->T, basis.Values, Pen(kBasisColour, 2 * unit, Qt::DashLine));
        notes.push_back({QCoreApplication::translate("TheoryPaint", "ℓ%1(x), bázový polynom uzlu x = %2:  max |ℓ| = %3 v x = %4")
                             .arg(options.BasisIndex + 1)
                             .arg(Number(nodes->X[static_cast<std::size_t>(options.BasisIndex)]), Number(basis.MaxAbs),
                                  Number(basis.MaxAt)),
                         kBasisColour});
    }
    Notes(painter, frame.Area, notes, fontPixels, true);

    const TFamily family = nodes->Family;
    // The inset is drawn only for the two families whose nodes are shown here as equal angles
    // dropped onto a diameter.
    if (!options.ShowHalfCircle || (family != TFamily::Chebyshev && family != TFamily::Lobatto)) return;
    // The inset: a half circle over the domain, n equal angles on it, each
    // point dropped onto the diameter where it gives its node. Top left,
    // below the basis polynomial's line: these nodes keep the polynomial
    // tame, so it seldom runs there.
    const double width = std::min(frame.Area.width() * 0.3, frame.Area.height() * 0.7);
    // For an 800 × 400 area and a 13-pixel font, the width is min(240, 280) = 240 and the radius
    // is 120 − 7.8 = 112.2.
    const double radius = width / 2 - fontPixels * 0.6;
    // The inset moves down below the basis polynomial's note line when that line is there.
    const double top = frame.Area.top() + fontPixels * (notes.empty() ? 0.4 : 2.2);
    const QRectF box(frame.Area.left() + fontPixels * 0.4, top, width, radius + fontPixels * 2);
    // The diameter lies 0.9 font heights above the box's bottom.
    const QPointF centre(box.center().x(), box.bottom() - fontPixels * 0.9);
    painter.save();
    painter.setPen(Pen(QColor(200, 200, 200), unit, Qt::SolidLine));
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawRect(box);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Pen(kText, 1.2 * unit, Qt::SolidLine));
    QPainterPath arc;
    arc.moveTo(centre + QPointF(radius, 0));
    // From 0° to 180° anticlockwise, this sweeps the upper half of the circle.
    arc.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 0, 180);
    painter.drawPath(arc);
    painter.drawLine(centre - QPointF(radius, 0), centre + QPointF(radius, 0));
    const int n = nodes->Size();
    for (int k = 0; k < n; ++k) {
        // For Chebyshev nodes with n = 3 the angles are π/6, π/2 and 5π/6, so neither end is used;
        // the Lobatto angles include both 0 and π. max(1, n − 1) keeps the division defined at n =
        // 1.
        const double angle = family == TFamily::Chebyshev ? (2.0 * k + 1) * std::numbers::pi / (2.0 * n)
                                                          : k * std::numbers::pi / std::max(1, n - 1);
        // The sine is negated because screen y grows downward, which puts the points on the upper
        // arc.
        const QPointF onCircle = centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
        // Dropped straight down to the diameter at the same x, where the node lies.
        const QPointF onAxis(onCircle.x(), centre.y());
        painter.setPen(Pen(kReferenceColour, unit, Qt::DotLine));
        painter.drawLine(onCircle, onAxis);
        painter.drawLine(centre, onCircle);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kText);
        painter.drawEllipse(onCircle, 2 * unit, 2 * unit);
        painter.setBrush(NodeColour());
        painter.drawEllipse(onAxis, 3 * unit, 3 * unit);
        painter.setBrush(Qt::NoBrush);
    }
    painter.setPen(kText);
    painter.setFont(TextFont(fontPixels * 0.75));
    const QString title = family == TFamily::Chebyshev ? QCoreApplication::translate("TheoryPaint", "úhly (2k + 1)π/2n")
                                                       : QCoreApplication::translate("TheoryPaint", "úhly kπ/(n − 1)");
    painter.drawText(QRectF(box.left(), box.top() + unit, box.width(), fontPixels), Qt::AlignHCenter | Qt::AlignTop, title);
    painter.restore();
}

bool ShowsLebesgueByCount(const TFigureOptions& options)
{
    return options.ShowLebesgue && options.ShowConvergence && options.Theory;
}

void PaintLebesgueByCount(const TPlotTools& tools, QPainter& painter, TPlotFrame& frame, const TLabSession& session,
                          const TFigureOptions& options, double fontPixels)
{
    const TTheory* theory = options.Theory;
    if (!theory) return;
    const double unit = Unit(fontPixels);
    double largest = 1;
    for (const TLebesgueRow& row : theory->LebesgueByCount) {
        if (std::isfinite(row.Lebesgue)) largest = std::max(largest, row.Lebesgue);
    }
    // The caller's frame is changed here: it becomes a log scale from 10^0 up to the decade above
    // the largest finite constant. largest starts at 1, so Y2 is at least 1; with 2500 it is 4.
    frame.LogY = true;
    frame.Y1 = 0;
    frame.Y2 = std::max(1.0, std::ceil(std::log10(largest)));
    tools.Frame(frame, QCoreApplication::translate("TheoryPaint", "konstanta Λ podle n"));
    // The convergence plot's n axis, and each family in its style there.
    const int reach = session.ConvergenceCount();
    // Half a step past the last count, so the last point does not lie on the border.
    frame.X2 = reach + 0.5;
    tools.XAxis(frame, CountTicks(reach, frame.Area.width(), fontPixels));
    const std::vector<TFamily> families(std::begin(kLebesgueFamilies), std::end(kLebesgueFamilies));
    const std::vector<Qt::PenStyle> styles = FamilyLineStyles(session, families);
    auto styleOf = [&](TFamily family) {
        // styles is in the same order as families, so a family's position in that list picks its
        // style.
        return styles[static_cast<std::size_t>(std::find(families.begin(), families.end(), family) - families.begin())];
    };
    // A text picture of each line style for the legend.
    auto sample = [](Qt::PenStyle style) {
        switch (style) {
        case Qt::SolidLine: return QStringLiteral("—— ");
        case Qt::DashLine: return QStringLiteral("– – ");
        case Qt::DotLine: return QStringLiteral("····· ");
        case Qt::DashDotLine: return QStringLiteral("–·–· ");
        default: return QStringLiteral("–··– ");
        }
    };
    tools.LogYAxis(frame);
    // The growth laws, for the degree d = n - 1: 2^(d+1)/(e d ln d) for
    // equidistant nodes, (2/π) ln n + 0.9625 for the zeros of T_n.
    std::vector<double> counts, equidistant, chebyshev;
    // The laws start at n = 3: at n = 2, d = 1, ln 1 is 0 and the equidistant law would divide by
    // zero. At n = 11, d = 10 gives 2048/(e·10·ln 10) ≈ 32.7 and (2/π)·ln 11 + 0.9625 ≈ 2.49.
    for (int n = 3; n <= reach; ++n) {
        const double d = n - 1;
        counts.push_back(n);
        equidistant.push_back(std::pow(2.0, d + 1) / (std::numbers::e * d * std::log(d)));
        chebyshev.push_back(2 / std::numbers::pi * std::log(static_cast<double>(n)) + 0.9625);
    }
    // The reference laws are drawn grey, each in the line style of the family it describes.
    tools.Curve(frame, counts, equidistant, Pen(kReferenceColour, 1.2 * unit, styleOf(TFamily::Equidistant)));
    tools.Curve(frame, counts, chebyshev, Pen(kReferenceColour, 1.2 * unit, styleOf(TFamily::Chebyshev)));
    const QColor colour = kLebesgueColour;
    std::vector<std::pair<QString, QColor>> notes;
    // One curve per family, all in the Lebesgue colour and told apart only by line style.
    for (TFamily family : kLebesgueFamilies) {
        std::vector<double> x, y;
        for (const TLebesgueRow& row : theory->LebesgueByCount) {
            if (row.Family != family) continue;
            x.push_back(row.Count);
            y.push_back(row.Lebesgue);
        }
        tools.Curve(frame, x, y, Pen(colour, 2 * unit, styleOf(family)));
    }
    // A dotted vertical line marks the present node count, but only within the plot's reach.
    if (const TNodeSet* nodes = session.Nodes(); nodes && nodes->Size() <= reach) {
        const double x = frame.ToPixelX(nodes->Size());
        painter.setPen(Pen(QColor(120, 120, 120), 1.5 * unit, Qt::DotLine));
        painter.drawLine(QPointF(x, frame.Area.top()), QPointF(x, frame.Area.bottom()));
    }
    tools.Border(frame);
    // Each legend line starts with a sample of its family's line style.
    for (TFamily family : families) notes.push_back({sample(styleOf(family)) + FamilyText(family), colour});
    notes.push_back({QCoreApplication::translate("TheoryPaint", "šedě 2ⁿ/(e·d·ln d), d = n − 1"), kReferenceColour});
    notes.push_back({QCoreApplication::translate("TheoryPaint", "a (2/π)·ln n + 0,96"), kReferenceColour});
    QRectF area = frame.Area;
    // These notes are drawn in the top corner, in a font 0.9 times the usual size.
    Notes(painter, area, notes, fontPixels * 0.9, true);
}
