#include "labview/Figure.h"

#include "kit/Translations.h"
#include "labview/TextWidths.h"
#include "labview/TheoryPaint.h"

#include "lab/Span.h"
#include "lab/Text.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace {

// The log scale of the error plots spans at most this many decades.
constexpr int kMaxDecades = 14;

const QColor kGrid(225, 225, 225);
const QColor kAxisText(60, 60, 60);
const QColor kFrame(140, 140, 140);
const QColor kOutsideDomain(246, 246, 246);
const QColor kStaleFunction(165, 165, 165);
const QColor kExtrapolation(200, 200, 215);

QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The scale of lines and markers against a figure at the 13-pixel font.
double Unit(double fontPixels) { return fontPixels / 13; }

QFont FigureFont(double pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    return font;
}

// A label of a tick on a linear axis: decimals as the step needs them, an
// exponent only where the numbers would be too long for the margin.
std::string TickLabel(double value, double step, double largest)
{
    if (value == 0) return "0";
    const int decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    if (largest >= 1e6 || decimals > 4) {
        // As many significant digits as tell neighbouring ticks apart.
        const int digits = static_cast<int>(std::floor(std::log10(largest)) - std::floor(std::log10(step))) + 1;
        return ShortText(value, std::clamp(digits, 1, 17));
    }
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
    return std::string(buffer, end);
}

struct TDecadeRange {
    int Low = -16, High = 0;
};

// The decades that hold the positive finite values, at most kMaxDecades
// wide, measured down from the largest.
TDecadeRange Decades(const std::vector<double>& values, int maxDecades)
{
    double largest = 0, smallest = std::numeric_limits<double>::infinity();
    for (double v : values) {
        if (!(v > 0) || !std::isfinite(v)) continue;
        largest = std::max(largest, v);
        smallest = std::min(smallest, v);
    }
    if (largest == 0) return {-16, 0};
    TDecadeRange range;
    range.High = static_cast<int>(std::ceil(std::log10(largest)));
    range.Low = std::max(range.High - maxDecades, static_cast<int>(std::floor(std::log10(smallest))));
    if (range.Low >= range.High) range.Low = range.High - 1;
    return range;
}

// Clips the segment a-b to a rectangle (Liang and Barsky); false when none
// of it is inside.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& r)
{
    // Most segments of a curve lie wholly inside.
    if (a.x() >= r.left() && a.x() <= r.right() && a.y() >= r.top() && a.y() <= r.bottom() && b.x() >= r.left() &&
        b.x() <= r.right() && b.y() >= r.top() && b.y() <= r.bottom())
        return true;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double enter = 0, leave = 1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) enter = std::max(enter, t);
        else leave = std::min(leave, t);
        if (enter > leave) return false;
    }
    const QPointF start = a;
    if (enter > 0) a = QPointF(start.x() + enter * dx, start.y() + enter * dy);
    if (leave < 1) b = QPointF(start.x() + leave * dx, start.y() + leave * dy);
    return true;
}

using TPolyline = std::vector<QPointF>;

// The same point, exactly: QPointF's own == is a fuzzy compare, and costly
// at thousands of points a frame.
bool Same(const QPointF& a, const QPointF& b) { return a.x() == b.x() && a.y() == b.y(); }

// The polyline with at most four points in each pixel column, for x
// ascending: the first, the lowest, the highest and the last, in their
// order. More samples than columns (the 2001 error samples) then draw the
// same column extents with a fraction of the segments.
TPolyline ColumnEnvelope(const TPolyline& run)
{
    if (run.size() <= 4) return run;
    TPolyline kept;
    kept.reserve(run.size());
    std::size_t start = 0;
    while (start < run.size()) {
        const double column = std::floor(run[start].x());
        std::size_t end = start + 1, low = start, high = start;
        for (; end < run.size() && std::floor(run[end].x()) == column; ++end) {
            if (run[end].y() < run[low].y()) low = end;
            if (run[end].y() > run[high].y()) high = end;
        }
        kept.push_back(run[start]);
        for (const std::size_t k : {std::min(low, high), std::max(low, high), end - 1}) {
            if (k != start && !Same(kept.back(), run[k])) kept.push_back(run[k]);
        }
        start = end;
    }
    return kept;
}

// The polyline without the points that lie within tolerance pixels (in y)
// of the line through their neighbours kept, for x ascending: a smooth curve
// sampled at every pixel column keeps a few of its points and looks the same.
TPolyline Thinned(const TPolyline& run, double tolerance)
{
    if (run.size() <= 2) return run;
    TPolyline kept;
    kept.reserve(run.size());
    kept.push_back(run.front());
    QPointF anchor = run.front();
    double low = -std::numeric_limits<double>::infinity(), high = -low;
    for (std::size_t k = 1; k < run.size(); ++k) {
        const QPointF point = run[k];
        // One division a point: a curve has thousands of them each frame.
        double dx = point.x() - anchor.x(), inverse = 1 / dx;
        const double slope = dx > 0 ? (point.y() - anchor.y()) * inverse : std::numeric_limits<double>::quiet_NaN();
        if (!(slope >= low && slope <= high)) {
            // The line from the anchor cannot reach this point and pass near
            // every point skipped: the last point becomes the next anchor.
            if (k > 1 && !Same(run[k - 1], anchor)) {
                anchor = run[k - 1];
                kept.push_back(anchor);
                dx = point.x() - anchor.x();
                inverse = 1 / dx;
            }
            low = -std::numeric_limits<double>::infinity();
            high = -low;
            if (!(dx > 0)) {
                anchor = point;
                kept.push_back(anchor);
                continue;
            }
        }
        low = std::max(low, (point.y() - tolerance - anchor.y()) * inverse);
        high = std::min(high, (point.y() + tolerance - anchor.y()) * inverse);
    }
    if (!Same(kept.back(), run.back())) kept.push_back(run.back());
    return kept;
}

enum class TLegendSample { Line, Disc, Ring };
struct TLegendEntry {
    QPen pen;
    TLegendSample sample = TLegendSample::Line;
    QString text;
};

// The measures of a legend: its rows, the width of each column's text, and
// its whole size.
struct TLegendMetrics {
    QFont Font;
    double Line = 0, Sample = 0, Gap = 0, TextWidth = 0;
    int Columns = 1;
    QSizeF Size;
};

// A legend at most maxWidth wide in the given number of columns; texts
// longer than their column are cut with an ellipsis.
TLegendMetrics MeasureLegend(const std::vector<TLegendEntry>& entries, double fontPixels, double maxWidth, int columns)
{
    TLegendMetrics m;
    m.Font = FigureFont(fontPixels * 0.9);
    const QFontMetricsF metrics(m.Font);
    m.Line = metrics.height() * 1.15;
    m.Sample = fontPixels * 2.2;
    m.Gap = fontPixels * 0.5;
    m.Columns = std::max(1, columns);
    const double maxText = std::max(fontPixels, maxWidth / m.Columns - m.Sample - 3 * m.Gap);
    for (const TLegendEntry& entry : entries) m.TextWidth = std::max(m.TextWidth, std::min(maxText, TextWidth(m.Font, entry.text)));
    const auto rows = static_cast<double>((entries.size() + static_cast<std::size_t>(m.Columns) - 1) / static_cast<std::size_t>(m.Columns));
    m.Size = QSizeF((m.TextWidth + m.Sample + 3 * m.Gap) * m.Columns, m.Line * rows + m.Gap);
    return m;
}

class TPlotPainter {
public:
    TPlotPainter(QPainter& painter, double fontPixels) : p_(painter), font_(fontPixels), unit_(Unit(fontPixels)) {}
    QPainter& Painter() { return p_; }

    void Frame(const TPlotFrame& frame, const QString& title)
    {
        p_.setPen(Qt::NoPen);
        p_.setBrush(Qt::white);
        p_.drawRect(frame.Area);
        if (!title.isEmpty()) {
            // A title wider than its plot (the narrow plots side by side)
            // is set smaller, and cut with an ellipsis only below three
            // quarters of the size: never run into the next plot or off the figure.
            const double width = frame.Area.width();
            QFont font = FigureFont(font_);
            const double natural = TextWidth(font, title);
            if (natural > width) font = FigureFont(font_ * std::max(0.75, width / natural));
            p_.setFont(font);
            p_.setPen(kAxisText);
            const QRectF titleRect(frame.Area.left(), frame.Area.top() - font_ * 1.5, width, font_ * 1.4);
            p_.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, Elided(font, title, width));
        }
    }

    void Border(const TPlotFrame& frame)
    {
        p_.setBrush(Qt::NoBrush);
        p_.setPen(QPen(kFrame, unit_));
        p_.drawRect(frame.Area);
    }

    void XAxis(const TPlotFrame& frame, const TTicks& ticks)
    {
        p_.setFont(FigureFont(font_ * 0.9));
        for (std::size_t k = 0; k < ticks.Values.size(); ++k) {
            const double x = frame.ToPixelX(ticks.Values[k]);
            if (!(x >= frame.Area.left() - 1 && x <= frame.Area.right() + 1)) continue;
            p_.setPen(QPen(kGrid, unit_));
            p_.drawLine(QPointF(x, frame.Area.top()), QPointF(x, frame.Area.bottom()));
            p_.setPen(kAxisText);
            const QRectF label(x - font_ * 5, frame.Area.bottom() + font_ * 0.25, font_ * 10, font_ * 1.2);
            p_.drawText(label, Qt::AlignHCenter | Qt::AlignTop, Q(ticks.Labels[k]));
        }
    }

    void YAxis(const TPlotFrame& frame, const TTicks& ticks)
    {
        p_.setFont(FigureFont(font_ * 0.9));
        for (std::size_t k = 0; k < ticks.Values.size(); ++k) {
            const double y = frame.ToPixelY(ticks.Values[k]);
            if (!(y >= frame.Area.top() - 1 && y <= frame.Area.bottom() + 1)) continue;
            p_.setPen(QPen(kGrid, unit_));
            p_.drawLine(QPointF(frame.Area.left(), y), QPointF(frame.Area.right(), y));
            p_.setPen(kAxisText);
            const QRectF label(0, y - font_ * 0.7, frame.Area.left() - font_ * 0.35, font_ * 1.4);
            p_.drawText(label, Qt::AlignRight | Qt::AlignVCenter, Q(ticks.Labels[k]));
        }
    }

    // Decades of a logarithmic y axis, labelled 10 with the exponent raised.
    void LogYAxis(const TPlotFrame& frame)
    {
        const int low = static_cast<int>(std::ceil(frame.Y1)), high = static_cast<int>(std::floor(frame.Y2));
        // At most eight labels, and a label's height and a half apart.
        const double decade = frame.Area.height() / std::max(1e-9, frame.Y2 - frame.Y1);
        const int apart = decade > 0 ? static_cast<int>(std::min(1e6, std::ceil(1.5 * font_ / decade))) : 1;
        const int stride = std::max({1, (high - low + 1 + 7) / 8, apart});
        const QFont base = FigureFont(font_ * 0.9), raised = FigureFont(font_ * 0.75);
        const QFontMetricsF baseMetrics(base), raisedMetrics(raised);
        for (int e = low; e <= high; ++e) {
            const double y = frame.Area.top() + (frame.Y2 - e) / (frame.Y2 - frame.Y1) * frame.Area.height();
            p_.setPen(QPen(kGrid, unit_));
            p_.drawLine(QPointF(frame.Area.left(), y), QPointF(frame.Area.right(), y));
            if ((e - low) % stride != 0) continue;
            const QString exponent = QString::number(e);
            const double right = frame.Area.left() - font_ * 0.35;
            const double exponentWidth = TextWidth(raised, exponent);
            const double tenWidth = TextWidth(base, QStringLiteral("10"));
            p_.setPen(kAxisText);
            p_.setFont(base);
            p_.drawText(QPointF(right - exponentWidth - tenWidth, y + baseMetrics.ascent() * 0.45), QStringLiteral("10"));
            p_.setFont(raised);
            p_.drawText(QPointF(right - exponentWidth, y - baseMetrics.ascent() * 0.2), exponent);
        }
    }

    // A curve through (x[k], y[k]) in world coordinates, broken wherever a
    // value is missing (NaN, or infinite on a logarithmic scale).
    void Curve(const TPlotFrame& frame, const std::vector<double>& x, const std::vector<double>& y, const QPen& pen)
    {
        // Each segment clipped to just beyond the plot: a wild polynomial's
        // far excursions cost nothing to draw.
        const QRectF band = frame.Area.adjusted(-4, -4, 4, 4);
        std::vector<TPolyline> runs;
        TPolyline run;
        run.reserve(x.size());
        auto flush = [&] {
            if (run.size() >= 2) runs.push_back(run);
            run.clear();
        };
        bool havePrevious = false;
        QPointF previous;
        // ToPixelX and ToPixelY with their divisions taken out of the loop.
        const double left = frame.Area.left(), xScale = frame.Area.width() / (frame.X2 - frame.X1);
        const double top = frame.Area.top(), yScale = frame.Area.height() / (frame.Y2 - frame.Y1);
        for (std::size_t k = 0; k < x.size(); ++k) {
            double py = std::numeric_limits<double>::quiet_NaN();
            if (std::isfinite(y[k]) && (!frame.LogY || y[k] > 0))
                py = top + (frame.Y2 - (frame.LogY ? std::log10(y[k]) : y[k])) * yScale;
            const double px = left + (x[k] - frame.X1) * xScale;
            if (std::isnan(py) || !std::isfinite(px)) {
                flush();
                havePrevious = false;
                continue;
            }
            if (std::isinf(py)) py = std::copysign(1e300, py);
            const QPointF point(px, py);
            QPointF a = previous, b = point;
            const bool segment = havePrevious;
            previous = point;
            havePrevious = true;
            if (!segment) continue;
            if (!ClipSegment(a, b, band)) {
                flush();
                continue;
            }
            if (run.empty() || !Same(run.back(), a)) {
                flush();
                run.push_back(a);
            }
            run.push_back(b);
        }
        flush();

        p_.save();
        p_.setClipRect(frame.Area);
        p_.setBrush(Qt::NoBrush);
        if (Raster()) {
            // The raster engine strokes separate segments of a solid or dashed
            // pen with square caps as quads of their own, many times faster
            // than the outline of a polyline; the caps close the joints.
            QPen segmentPen = pen;
            segmentPen.setCapStyle(Qt::SquareCap);
            p_.setPen(segmentPen);
            std::vector<QLineF> segments;
            // A quarter pixel off the sampled line cannot be seen under an
            // antialiased pen of two or more pixels, and each segment saved
            // is a quad the rasterizer need not set up.
            const bool dense = static_cast<double>(x.size()) > 1.5 * frame.Area.width();
            for (const TPolyline& run : runs) {
                const TPolyline part = Thinned(dense ? ColumnEnvelope(run) : run, 0.25);
                for (std::size_t k = 1; k < part.size(); ++k) segments.emplace_back(part[k - 1], part[k]);
            }
            p_.drawLines(segments.data(), static_cast<int>(segments.size()));
        } else {
            p_.setPen(pen);
            for (const TPolyline& part : runs) p_.drawPolyline(part.data(), static_cast<int>(part.size()));
        }
        p_.restore();
    }

    // Filled discs for the nodes, rings for those of the family compared with.
    void Markers(const TPlotFrame& frame, const std::vector<double>& x, const std::vector<double>& y, double radius,
                 bool ring = false)
    {
        p_.save();
        const QRectF reach = frame.Area.adjusted(-radius, -radius, radius, radius);
        p_.setClipRect(reach);
        SetMarkerStyle(ring);
        // On pixels one antialiased marker is drawn once and copied to each
        // node, which keeps a hundred of them cheap while a node is dragged.
        const bool raster = Raster();
        QImage sprite;
        if (raster) {
            const double ratio = p_.device()->devicePixelRatioF();
            const int side = static_cast<int>(std::ceil((2 * radius + 4 * unit_) * ratio));
            sprite = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
            sprite.fill(Qt::transparent);
            sprite.setDevicePixelRatio(ratio);
            QPainter painter(&sprite);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(p_.pen());
            painter.setBrush(p_.brush());
            const double centre = side / ratio / 2;
            painter.drawEllipse(QPointF(centre, centre), radius, radius);
        }
        for (std::size_t k = 0; k < x.size(); ++k) {
            // Also what lies far off the plot: Qt's drawing has no answer for
            // a position beyond its integers, or for none at all.
            const QPointF centre(frame.ToPixelX(x[k]), frame.ToPixelY(y[k]));
            if (!reach.contains(centre)) continue;
            if (raster) {
                const QSizeF size = sprite.deviceIndependentSize();
                p_.drawImage(QPointF(std::round(centre.x() - size.width() / 2), std::round(centre.y() - size.height() / 2)),
                             sprite);
            } else {
                p_.drawEllipse(centre, radius, radius);
            }
        }
        p_.restore();
    }

    bool Raster() const { return p_.paintEngine() && p_.paintEngine()->type() == QPaintEngine::Raster; }

    void SetMarkerStyle(bool ring)
    {
        if (ring) {
            p_.setPen(QPen(NodeColour().darker(140), 2 * unit_));
            p_.setBrush(Qt::white);
        } else {
            p_.setPen(QPen(Qt::black, 1.2 * unit_));
            p_.setBrush(NodeColour());
        }
    }

    // A legend in its box: a sample of each line, then its text, row by row
    // in as many columns as measured.
    void Legend(const QRectF& box, const std::vector<TLegendEntry>& entries, const TLegendMetrics& m)
    {
        if (entries.empty()) return;
        p_.save();
        p_.setClipRect(box.adjusted(-unit_, -unit_, unit_, unit_));
        p_.setPen(QPen(kFrame, unit_));
        p_.setBrush(QColor(255, 255, 255, 225));
        p_.drawRect(box);
        p_.setFont(m.Font);
        const QFontMetricsF metrics(m.Font);
        const double column = m.TextWidth + m.Sample + 3 * m.Gap;
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const auto row = static_cast<double>(k / static_cast<std::size_t>(m.Columns));
            const auto col = static_cast<double>(k % static_cast<std::size_t>(m.Columns));
            const double y = box.top() + m.Gap / 2 + m.Line * (row + 0.5);
            const double x = box.left() + m.Gap + col * column;
            if (entries[k].sample != TLegendSample::Line) {
                SetMarkerStyle(entries[k].sample == TLegendSample::Ring);
                p_.drawEllipse(QPointF(x + m.Sample / 2, y), 4.5 * unit_, 4.5 * unit_);
            } else {
                p_.setPen(entries[k].pen);
                p_.drawLine(QPointF(x, y), QPointF(x + m.Sample, y));
            }
            p_.setPen(kAxisText);
            p_.drawText(QRectF(x + m.Sample + m.Gap, y - m.Line / 2, m.TextWidth + m.Gap, m.Line),
                        Qt::AlignLeft | Qt::AlignVCenter, Elided(m.Font, entries[k].text, m.TextWidth));
        }
        p_.restore();
    }

    double UnitWidth() const { return unit_; }

private:
    QPainter& p_;
    double font_;
    double unit_;
};

TPlotTools Tools(TPlotPainter& plot)
{
    TPlotTools tools;
    tools.Curve = [&plot](const TPlotFrame& frame, const std::vector<double>& x, const std::vector<double>& y,
                          const QPen& pen) { plot.Curve(frame, x, y, pen); };
    tools.Frame = [&plot](const TPlotFrame& frame, const QString& title) { plot.Frame(frame, title); };
    tools.XAxis = [&plot](const TPlotFrame& frame, const TTicks& ticks) { plot.XAxis(frame, ticks); };
    tools.LogYAxis = [&plot](const TPlotFrame& frame) { plot.LogYAxis(frame); };
    tools.Border = [&plot](const TPlotFrame& frame) { plot.Border(frame); };
    return tools;
}

QPen MethodPen(TMethod method, double unit, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(MethodColour(method), 2.2 * unit, style, Qt::FlatCap, Qt::BevelJoin);
    return pen;
}

// The abscissae of a plot's pixel columns within [low, high], both ends included.
std::vector<double> ColumnAbscissae(const TPlotFrame& frame, double low, double high)
{
    std::vector<double> x;
    low = std::max(low, frame.X1);
    high = std::min(high, frame.X2);
    if (!(low < high)) return x;
    const double first = std::ceil(frame.ToPixelX(low)), last = std::floor(frame.ToPixelX(high));
    if (!(last - first <= frame.Area.width() + 2)) return {}; // a column per pixel, whatever the view
    x.push_back(low);
    for (double px = first; px <= last; px += 1) {
        const double world = frame.ToWorldX(px);
        if (world > low && world < high) x.push_back(world);
    }
    x.push_back(high);
    return x;
}

std::string ErrorText(double error)
{
    if (std::isnan(error)) return "–";
    return ShortText(error, 3);
}

// A maximum error that rounding alone could show is marked as such, and
// one beyond the range of numbers is an overflow.
QString MarkedErrorText(const TErrorCurve& curve)
{
    const QString text = Q(ErrorText(curve.MaxError));
    switch (ReadError(curve.MaxError, curve.RoundingFloor)) {
    case TErrorReading::Noise:
        return QStringLiteral("~") + text + QStringLiteral(" (") +
               QCoreApplication::translate("Figure", "šum zaokrouhlení") + QStringLiteral(")");
    case TErrorReading::Overflow:
        return text + QStringLiteral(" (") + QCoreApplication::translate("Figure", "přetečení") + QStringLiteral(")");
    default: return text;
    }
}

// Each node's abscissa within the columns' range joins them: a curve passes
// through its own nodes, and a spike between two columns is drawn.
std::vector<double> WithNodeAbscissae(std::vector<double> x, const TLabSession& session)
{
    if (x.empty()) return x;
    const double low = x.front(), high = x.back();
    for (const TNodeSet* nodes : {session.Nodes(), session.CompareNodes()}) {
        if (!nodes) continue;
        for (double xi : nodes->X) {
            if (xi > low && xi < high) x.push_back(xi);
        }
    }
    std::sort(x.begin(), x.end());
    x.erase(std::unique(x.begin(), x.end()), x.end());
    return x;
}

// Whether the error samples lie at least as close as the frame's pixel
// columns across the domain: then the curves are drawn through the values
// measured there rather than evaluated again at the columns.
bool SamplesFillColumns(const TPlotFrame& frame, const TLabSession& session)
{
    const TSampledFunction* sampled = session.Sampled();
    return sampled && std::fabs(frame.ToPixelX(sampled->Domain.B) - frame.ToPixelX(sampled->Domain.A)) <=
                          static_cast<double>(sampled->T.size()) - 1;
}

// While the text typed is no formula, the last good f stays, greyed and named so.
bool StaleFunction(const TLabSession& session)
{
    return session.Function() && session.Function()->Text() != session.FormulaText();
}

QPen FunctionPen(double unit, bool stale = false)
{
    return QPen(stale ? kStaleFunction : FunctionColour(), 1.3 * unit, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
}

double MarkerRadius(double unit) { return 5 * unit; }

// Markers shrink where the nodes crowd, so that a hundred of them stay a row
// of discs: at most a little less than half the typical distance between
// neighbours on the plot, and never smaller than a dot one can still see.
double SpacedMarkerRadius(const TPlotFrame& frame, const TNodeSet& set, double radius, double unit)
{
    std::vector<double> distances;
    for (std::size_t k = 1; k < set.X.size(); ++k) {
        const double d = std::hypot(frame.ToPixelX(set.X[k]) - frame.ToPixelX(set.X[k - 1]),
                                    frame.ToPixelY(set.Y[k]) - frame.ToPixelY(set.Y[k - 1]));
        if (std::isfinite(d)) distances.push_back(d);
    }
    if (distances.empty()) return radius;
    const auto middle = distances.begin() + static_cast<std::ptrdiff_t>(distances.size() / 2);
    std::nth_element(distances.begin(), middle, distances.end());
    return std::clamp(0.42 * *middle, std::min(radius, 2 * unit), radius);
}

// The main plot's legend: f, each interpolant with its error, the nodes.
// For measuring, every error is given the widest text one can have, so that
// a legend outside the plot keeps its size while the nodes move.
std::vector<TLegendEntry> MainLegend(const TLabSession& session, const TFigureOptions& options, double unit, bool measuring)
{
    std::vector<TLegendEntry> legend;
    if (options.ShowFunction && session.Function() && session.Sampled())
        legend.push_back({FunctionPen(unit, StaleFunction(session)), TLegendSample::Line,
                          QStringLiteral("f(x) = ") + Q(session.Function()->Text()) +
                              (StaleFunction(session) ? QCoreApplication::translate("Figure", " (poslední platný vzorec)")
                                                      : QString())});
    const TNodeSet* nodes = session.Nodes();
    const TNodeSet* compare = session.CompareNodes();
    auto curves = [&](const std::vector<TMethodCurve>& list, const TNodeSet* set) {
        if (!set) return;
        for (const TMethodCurve& curve : list) {
            const TMethod method = curve.Interpolant.Method();
            QString text = CoreText("Names", MethodCzechName(method));
            if (compare) text += QStringLiteral(", ") + CoreText("Names", FamilyCzechName(set->Family));
            // Measured with the widest number, and the noise mark where it shows.
            QString error = MarkedErrorText(curve.Error);
            if (measuring) error.replace(Q(ErrorText(curve.Error.MaxError)), QStringLiteral("8.88e-888"));
            text += QStringLiteral(":  ") + QCoreApplication::translate("Figure", "max. chyba %1").arg(error);
            if (session.Sampled() && Extrapolates(*set, session.Sampled()->Domain))
                text += QCoreApplication::translate("Figure", " (vč. extrapolace)");
            legend.push_back({MethodPen(method, unit, FamilyLineStyle(session, set->Family)), TLegendSample::Line, text});
        }
    };
    curves(session.Curves(), nodes);
    curves(session.CompareCurves(), compare);
    if (options.ShowNodes && nodes) {
        legend.push_back({QPen(), TLegendSample::Disc,
                          QCoreApplication::translate("Figure", "uzly: %1, %2")
                              .arg(nodes->Size())
                              .arg(CoreText("Names", FamilyCzechName(nodes->Family)))});
        if (compare) {
            legend.push_back({QPen(), TLegendSample::Ring,
                              QCoreApplication::translate("Figure", "uzly: %1, %2")
                                  .arg(compare->Size())
                                  .arg(CoreText("Names", FamilyCzechName(compare->Family)))});
        }
    }
    return legend;
}

// What a legend inside the plot must never cover, in pixels: every node shown
// and the highest point of f in view.
std::vector<QPointF> LegendObstacles(const TPlotFrame& frame, const TLabSession& session, const TFigureOptions& options)
{
    std::vector<QPointF> points;
    if (options.ShowNodes) {
        for (const TNodeSet* set : {session.Nodes(), session.CompareNodes()}) {
            if (!set) continue;
            for (std::size_t k = 0; k < set->X.size(); ++k) points.emplace_back(frame.ToPixelX(set->X[k]), frame.ToPixelY(set->Y[k]));
        }
    }
    const TSampledFunction* sampled = session.Sampled();
    if (options.ShowFunction && sampled) {
        std::optional<std::size_t> highest;
        for (std::size_t k = 0; k < sampled->T.size(); ++k) {
            if (!sampled->Defined(k) || sampled->T[k] < frame.X1 || sampled->T[k] > frame.X2) continue;
            if (!highest || sampled->F[k] > sampled->F[*highest]) highest = k;
        }
        if (highest) points.emplace_back(frame.ToPixelX(sampled->T[*highest]), frame.ToPixelY(sampled->F[*highest]));
    }
    return points;
}

bool Blocked(const QRectF& box, const std::vector<QPointF>& obstacles, double radius)
{
    const QRectF reach = box.adjusted(-radius, -radius, radius, radius);
    return std::any_of(obstacles.begin(), obstacles.end(), [&](const QPointF& p) { return reach.contains(p); });
}

std::vector<Qt::Corner> LegendCorners(TLegendPlacement placement)
{
    switch (placement) {
    case TLegendPlacement::TopLeft: return {Qt::TopLeftCorner};
    case TLegendPlacement::TopRight: return {Qt::TopRightCorner};
    case TLegendPlacement::BottomLeft: return {Qt::BottomLeftCorner};
    case TLegendPlacement::BottomRight: return {Qt::BottomRightCorner};
    default: return {Qt::TopRightCorner, Qt::TopLeftCorner, Qt::BottomRightCorner, Qt::BottomLeftCorner};
    }
}

QRectF LegendBoxAt(const TPlotFrame& frame, QSizeF size, Qt::Corner corner, double fontPixels)
{
    const double gap = fontPixels * 0.5;
    const bool right = corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner;
    const bool top = corner == Qt::TopRightCorner || corner == Qt::TopLeftCorner;
    return QRectF(QPointF(right ? frame.Area.right() - size.width() - gap : frame.Area.left() + gap,
                          top ? frame.Area.top() + gap : frame.Area.bottom() - size.height() - gap),
                  size);
}

// Where the nodes do not span the domain the interpolants extrapolate: that
// part of the plot is hatched, so that its errors are not read as interpolation's.
void HatchExtrapolation(QPainter& painter, const TPlotFrame& frame, const TLabSession& session)
{
    const TSampledFunction* sampled = session.Sampled();
    const TNodeSet* nodes = session.Nodes();
    if (!sampled || !nodes || !Extrapolates(*nodes, sampled->Domain)) return;
    painter.save();
    painter.setClipRect(frame.Area);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(kExtrapolation, Qt::BDiagPattern));
    painter.setRenderHint(QPainter::Antialiasing, false); // a pattern of whole pixels: no edges to smooth, much faster
    const TDomain span = NodeSpan(*nodes);
    const auto hatch = [&](double low, double high) {
        if (!(low < high)) return;
        const double a = std::max(frame.ToPixelX(low), frame.Area.left() - 1);
        const double b = std::min(frame.ToPixelX(high), frame.Area.right() + 1);
        if (a < b) painter.drawRect(QRectF(QPointF(a, frame.Area.top()), QPointF(b, frame.Area.bottom())));
    };
    hatch(sampled->Domain.A, span.A);
    hatch(span.B, sampled->Domain.B);
    painter.restore();
}

// What of the main plot stays while a node moves: the paper, the outside of
// the domain, the grid with its labels and the axes.
void PaintMainBackdrop(TPlotPainter& plot, QPainter& painter, const TPlotFrame& frame, const TLabSession& session,
                       double fontPixels)
{
    const double unit = Unit(fontPixels);
    plot.Frame(frame, {});
    const TSampledFunction* sampled = session.Sampled();
    if (sampled) {
        // The world outside the domain, lightly shaded.
        painter.save();
        painter.setClipRect(frame.Area);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kOutsideDomain);
        const double a = std::clamp(frame.ToPixelX(sampled->Domain.A), frame.Area.left(), frame.Area.right());
        const double b = std::clamp(frame.ToPixelX(sampled->Domain.B), frame.Area.left(), frame.Area.right());
        painter.drawRect(QRectF(QPointF(frame.Area.left(), frame.Area.top()), QPointF(a, frame.Area.bottom())));
        painter.drawRect(QRectF(QPointF(b, frame.Area.top()), QPointF(frame.Area.right(), frame.Area.bottom())));
        painter.restore();
    }
    plot.XAxis(frame, LinearTicks(frame.X1, frame.X2, std::max(2, static_cast<int>(frame.Area.width() / (fontPixels * 6)))));
    plot.YAxis(frame, LinearTicks(frame.Y1, frame.Y2, std::max(2, static_cast<int>(frame.Area.height() / (fontPixels * 3)))));
    // The axes themselves, where they are in view.
    painter.save();
    painter.setClipRect(frame.Area);
    painter.setPen(QPen(QColor(170, 170, 170), unit));
    const double zeroX = frame.ToPixelX(0), zeroY = frame.ToPixelY(0);
    if (zeroX >= frame.Area.left() && zeroX <= frame.Area.right())
        painter.drawLine(QPointF(zeroX, frame.Area.top()), QPointF(zeroX, frame.Area.bottom()));
    if (zeroY >= frame.Area.top() && zeroY <= frame.Area.bottom())
        painter.drawLine(QPointF(frame.Area.left(), zeroY), QPointF(frame.Area.right(), zeroY));
    painter.restore();
}

void PaintMain(TPlotPainter& plot, QPainter& painter, const TPlotFrame& frame, const TLabSession& session,
               const TFigureOptions& options, double fontPixels, TFigurePart part, const QRectF& legendBox,
               int legendColumns, std::vector<double>& columns, std::vector<double>& f)
{
    const double unit = Unit(fontPixels);
    const TSampledFunction* sampled = session.Sampled();
    const TNodeSet* nodes = session.Nodes();
    if (part != TFigurePart::Overlay) PaintMainBackdrop(plot, painter, frame, session, fontPixels);
    if (part == TFigurePart::Backdrop) return;
    // With the moving parts: the nodes' span changes as they are dragged.
    HatchExtrapolation(painter, frame, session);
    if (sampled && session.Function()) {
        columns = WithNodeAbscissae(ColumnAbscissae(frame, sampled->Domain.A, sampled->Domain.B), session);
        f.assign(columns.size(), 0);
        std::vector<TSampleStatus> statuses(columns.size());
        session.Function()->Sample(columns, f, statuses);
        for (std::size_t k = 0; k < f.size(); ++k) {
            if (statuses[k] != TSampleStatus::Value) f[k] = std::numeric_limits<double>::quiet_NaN();
        }
    }
    // What the legend should rather not hide: the curves' samples.
    std::vector<QPointF> shown;
    auto show = [&](const std::vector<double>& x, const std::vector<double>& y) {
        for (std::size_t k = 0; k < x.size(); ++k) {
            const QPointF point(frame.ToPixelX(x[k]), frame.ToPixelY(y[k]));
            if (std::isfinite(point.y())) shown.push_back(point);
        }
    };
    // f over the interpolants and thinner than they are: where one lies on
    // f, f still shows as a dark line along its middle.
    const bool showFunction = options.ShowFunction && !columns.empty();
    if (showFunction) show(columns, f);
    // The interpolants over the domain and over every node outside it.
    const TNodeSet* compare = session.CompareNodes();
    auto curves = [&](const std::vector<TMethodCurve>& list, const TNodeSet* set) {
        double low = sampled ? sampled->Domain.A : frame.X1, high = sampled ? sampled->Domain.B : frame.X2;
        // The error samples hold every node, but not the curves' reach
        // beyond the domain to nodes outside it.
        const bool measured = sampled && set->X.front() >= low && set->X.back() <= high && SamplesFillColumns(frame, session);
        low = std::min(low, set->X.front());
        high = std::max(high, set->X.back());
        const std::vector<double> x = measured ? std::vector<double>() : WithNodeAbscissae(ColumnAbscissae(frame, low, high), session);
        std::vector<double> s(x.size());
        for (const TMethodCurve& curve : list) {
            const QPen pen = MethodPen(curve.Interpolant.Method(), unit, FamilyLineStyle(session, set->Family));
            if (measured) {
                plot.Curve(frame, curve.Error.T, curve.Error.S, pen);
                show(curve.Error.T, curve.Error.S);
                continue;
            }
            curve.Interpolant.AtAscending(x, s);
            plot.Curve(frame, x, s, pen);
            show(x, s);
        }
    };
    if (nodes) curves(session.Curves(), nodes);
    if (compare) curves(session.CompareCurves(), compare);
    if (showFunction) plot.Curve(frame, columns, f, FunctionPen(unit, StaleFunction(session)));
    const double radius = MarkerRadius(unit);
    if (options.ShowNodes && compare)
        plot.Markers(frame, compare->X, compare->Y, SpacedMarkerRadius(frame, *compare, radius * 0.9, unit), true);
    if (options.ShowNodes && nodes) plot.Markers(frame, nodes->X, nodes->Y, SpacedMarkerRadius(frame, *nodes, radius, unit));
    PaintTheoryMain(Tools(plot), painter, frame, session, options, fontPixels);
    plot.Border(frame);

    const std::vector<TLegendEntry> legend = MainLegend(session, options, unit, false);
    if (options.Legend == TLegendPlacement::Hidden || legend.empty()) return;
    if (!legendBox.isEmpty()) {
        plot.Legend(legendBox, legend, MeasureLegend(legend, fontPixels, legendBox.width(), legendColumns));
        return;
    }
    const TLegendMetrics metrics = MeasureLegend(legend, fontPixels, frame.Area.width() * 0.6, 1);
    const std::vector<QPointF> obstacles = LegendObstacles(frame, session, options);
    std::optional<QRectF> best;
    long fewest = 0;
    for (const Qt::Corner corner : LegendCorners(options.Legend)) {
        const QRectF box = LegendBoxAt(frame, metrics.Size, corner, fontPixels);
        // Among the corners that hide no node and not the maximum of f, the
        // one hiding the least of the curves; the first among equals.
        const bool blocked = Blocked(box, obstacles, radius);
        long hidden = 0;
        const double left = box.left(), right = box.right(), top = box.top(), bottom = box.bottom();
        for (const QPointF& point : shown)
            hidden += point.x() >= left && point.x() <= right && point.y() >= top && point.y() <= bottom;
        if (blocked) hidden += 1000000;
        if (!best || hidden < fewest) {
            best = box;
            fewest = hidden;
        }
    }
    if (best) plot.Legend(*best, legend, metrics);
}

void PaintErrors(TPlotPainter& plot, QPainter& painter, TPlotFrame& frame, const TLabSession& session,
                 const TFigureOptions& options, double fontPixels, const std::vector<double>& columns,
                 const std::vector<double>& f)
{
    const double unit = Unit(fontPixels);
    struct TErrorLine {
        TMethod method;
        Qt::PenStyle style;
        std::vector<double> x, error;
    };
    std::vector<TErrorLine> lines;
    std::vector<double> all;
    // Each column shows the measured error nearest its middle, and every
    // node's: the readouts' own numbers, nothing evaluated again.
    const bool measured = SamplesFillColumns(frame, session);
    auto measuredLine = [&](const TErrorCurve& curve, const TNodeSet* nodes, TErrorLine& line) {
        const std::size_t count = curve.T.size();
        // 1 nearest a column's middle, 2 a node (both sorted, walked together).
        std::vector<char> keep(count, 0);
        std::vector<double> pixel(count);
        const double scale = frame.Area.width() / (frame.X2 - frame.X1);
        for (std::size_t k = 0; k < count; ++k) pixel[k] = frame.Area.left() + (curve.T[k] - frame.X1) * scale;
        std::size_t node = 0;
        for (std::size_t k = 0; k < count;) {
            const double column = std::floor(pixel[k]);
            std::size_t nearest = k;
            double distance = std::numeric_limits<double>::infinity();
            for (; k < count && std::floor(pixel[k]) == column; ++k) {
                while (nodes && node < nodes->X.size() && nodes->X[node] < curve.T[k]) ++node;
                if (nodes && node < nodes->X.size() && nodes->X[node] == curve.T[k]) keep[k] = 2;
                const double off = std::fabs(pixel[k] - column - 0.5);
                if (off < distance) {
                    distance = off;
                    nearest = k;
                }
            }
            keep[nearest] = std::max<char>(keep[nearest], 1);
        }
        for (std::size_t k = 0; k < count; ++k) {
            // A node of its own where it is exact says nothing the columns do not.
            if (!keep[k] || (keep[k] == 2 && curve.Error[k] == 0)) continue;
            line.x.push_back(curve.T[k]);
            line.error.push_back(curve.Error[k]);
        }
    };
    auto measure = [&](const std::vector<TMethodCurve>& curves, const TNodeSet* nodes, Qt::PenStyle style) {
        for (const TMethodCurve& curve : curves) {
            if (measured) {
                TErrorLine line{curve.Interpolant.Method(), style, {}, {}};
                measuredLine(curve.Error, nodes, line);
                all.insert(all.end(), line.error.begin(), line.error.end());
                lines.push_back(std::move(line));
                continue;
            }
            std::vector<double> s(columns.size());
            curve.Interpolant.AtAscending(columns, s);
            TErrorLine line{curve.Interpolant.Method(), style, {}, {}};
            line.x.reserve(columns.size());
            line.error.reserve(columns.size());
            for (std::size_t k = 0; k < columns.size(); ++k) {
                const double error = std::isfinite(s[k]) ? std::fabs(f[k] - s[k]) : std::numeric_limits<double>::infinity();
                // A node of its own where it is exact says nothing the columns do not.
                if (error == 0 && nodes && std::binary_search(nodes->X.begin(), nodes->X.end(), columns[k])) continue;
                line.x.push_back(columns[k]);
                line.error.push_back(error);
            }
            all.insert(all.end(), line.error.begin(), line.error.end());
            lines.push_back(std::move(line));
        }
    };
    measure(session.Curves(), session.Nodes(), Qt::SolidLine);
    if (session.CompareNodes())
        measure(session.CompareCurves(), session.CompareNodes(), FamilyLineStyle(session, session.CompareNodes()->Family));
    AddTheoryErrorValues(options, all);
    if (options.LogErrors) {
        const TDecadeRange decades = Decades(all, kMaxDecades);
        frame.LogY = true;
        frame.Y1 = decades.Low;
        frame.Y2 = decades.High;
    } else {
        double largest = 0;
        for (double e : all) {
            if (std::isfinite(e)) largest = std::max(largest, e);
        }
        frame.LogY = false;
        frame.Y1 = 0;
        frame.Y2 = largest > 0 ? largest * 1.08 : 1;
    }
    plot.Frame(frame, options.LogErrors ? QCoreApplication::translate("Figure", "chyba |f − s|, logaritmicky") : QCoreApplication::translate("Figure", "chyba |f − s|"));
    HatchExtrapolation(plot.Painter(), frame, session);
    plot.XAxis(frame, LinearTicks(frame.X1, frame.X2, std::max(2, static_cast<int>(frame.Area.width() / (fontPixels * 6)))));
    if (frame.LogY) plot.LogYAxis(frame);
    else plot.YAxis(frame, LinearTicks(frame.Y1, frame.Y2, std::max(2, static_cast<int>(frame.Area.height() / (fontPixels * 2.5)))));
    for (TErrorLine& line : lines) {
        // An exact zero (at a node) dips below the plot on the log scale.
        if (frame.LogY) {
            for (double& e : line.error) {
                if (e == 0) e = std::pow(10.0, frame.Y1 - 1);
            }
        }
        plot.Curve(frame, line.x, line.error, MethodPen(line.method, unit, line.style));
    }
    PaintTheoryErrors(Tools(plot), painter, frame, session, options, fontPixels);
    plot.Border(frame);
}

void PaintConvergence(TPlotPainter& plot, QPainter& painter, TPlotFrame& frame, const TLabSession& session,
                      double fontPixels)
{
    const double unit = Unit(fontPixels);
    const std::span<const TConvergenceRow> rows = session.Convergence();
    std::vector<double> all;
    for (const TConvergenceRow& row : rows) {
        if (std::find(session.Methods().begin(), session.Methods().end(), row.Method) != session.Methods().end())
            all.push_back(row.MaxError);
    }
    const TDecadeRange decades = Decades(all, 18);
    frame.LogY = true;
    frame.Y1 = decades.Low;
    frame.Y2 = decades.High;
    // As far as the current n reaches, so that its marker is always in view.
    const int reach = session.ConvergenceCount();
    frame.X2 = reach + 0.5;
    plot.Frame(frame, QCoreApplication::translate("Figure", "max. chyba podle počtu uzlů n"));
    plot.XAxis(frame, CountTicks(reach, frame.Area.width(), fontPixels));
    plot.LogYAxis(frame);
    if (const TNodeSet* nodes = session.Nodes()) {
        const double x = frame.ToPixelX(nodes->Size());
        painter.setPen(QPen(QColor(120, 120, 120), 1.5 * unit, Qt::DotLine));
        painter.drawLine(QPointF(x, frame.Area.top()), QPointF(x, frame.Area.bottom()));
        painter.setPen(kAxisText);
        painter.setFont(FigureFont(fontPixels * 0.85));
        const QString label = QStringLiteral("n = %1").arg(nodes->Size());
        // Left of the line where the label would leave the plot.
        const double width = TextWidth(painter.font(), label);
        const double left = x + 3 * unit + width > frame.Area.right() ? x - 3 * unit - width : x + 3 * unit;
        painter.drawText(QPointF(left, frame.Area.top() + fontPixels), label);
    }
    const std::vector<TFamily>& families = session.ConvergenceFamilies();
    const std::vector<Qt::PenStyle> styles = FamilyLineStyles(session, families);
    auto styleOf = [&](std::size_t index) { return styles[index]; };
    // Points that rounding alone could show are hollow rings over the line.
    std::vector<std::pair<QPointF, QColor>> noise;
    for (TMethod method : session.Methods()) {
        for (std::size_t index = 0; index < families.size(); ++index) {
            std::vector<double> x, y;
            for (const TConvergenceRow& row : rows) {
                if (row.Method != method || row.Family != families[index]) continue;
                x.push_back(row.Count);
                y.push_back(row.MaxError);
                const QPointF point(frame.ToPixelX(row.Count), frame.ToPixelY(row.MaxError));
                if (ReadError(row.MaxError, row.RoundingFloor) == TErrorReading::Noise && std::isfinite(point.y()))
                    noise.emplace_back(point, MethodColour(method));
            }
            plot.Curve(frame, x, y, MethodPen(method, unit * 0.8, styleOf(index)));
        }
    }
    painter.save();
    painter.setClipRect(frame.Area);
    painter.setBrush(Qt::white);
    for (const auto& [point, colour] : noise) {
        painter.setPen(QPen(colour, 1.2 * unit));
        painter.drawEllipse(point, 2.6 * unit, 2.6 * unit);
    }
    painter.restore();
    plot.Border(frame);
    std::vector<TLegendEntry> legend;
    for (std::size_t index = 0; index < families.size(); ++index) {
        legend.push_back({QPen(kAxisText, 2 * unit, styleOf(index)), TLegendSample::Line,
                          CoreText("Names", FamilyCzechName(families[index]))});
    }
    if (!noise.empty()) {
        legend.push_back({QPen(Qt::NoPen), TLegendSample::Line,
                          QCoreApplication::translate("Figure", "○ šum zaokrouhlení")});
    }
    // Bottom left: the curves start high on the left and fall to the right.
    const TLegendMetrics metrics = MeasureLegend(legend, fontPixels, frame.Area.width() * 0.6, 1);
    plot.Legend(LegendBoxAt(frame, metrics.Size, Qt::BottomLeftCorner, fontPixels), legend, metrics);
}

} // namespace

double TPlotFrame::ToPixelY(double y) const
{
    double value = y;
    if (LogY) {
        if (!(y > 0)) return std::numeric_limits<double>::quiet_NaN();
        value = std::log10(y);
    }
    return Area.top() + (Y2 - value) / (Y2 - Y1) * Area.height();
}

Qt::PenStyle FamilyLineStyle(const TLabSession& session, TFamily family)
{
    if (family == session.Family()) return Qt::SolidLine;
    if (family == session.CompareFamily()) return Qt::DashLine;
    return Qt::DotLine;
}

std::vector<Qt::PenStyle> FamilyLineStyles(const TLabSession& session, const std::vector<TFamily>& families)
{
    constexpr Qt::PenStyle kOthers[] = {Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
    std::vector<Qt::PenStyle> styles;
    std::size_t others = 0;
    for (TFamily family : families) {
        Qt::PenStyle style = FamilyLineStyle(session, family);
        if (style == Qt::DotLine) style = kOthers[std::min(others++, std::size(kOthers) - 1)];
        styles.push_back(style);
    }
    return styles;
}

TTicks CountTicks(int reach, double width, double fontPixels)
{
    // A label of up to three digits with a gap is about two font sizes wide.
    const double fit = std::max(1.0, width / (2.2 * fontPixels));
    int step = 50;
    for (int candidate : {1, 2, 5, 10, 20, 50}) {
        if (reach / candidate + 1 <= fit) {
            step = candidate;
            break;
        }
    }
    TTicks ticks{{2}, {"2"}};
    for (int n = step; n <= reach; n += step) {
        // 2 and a neighbour closer than a label's width would overlap.
        if (n != 2 && (n - 2) * width / std::max(1, reach) < 2.2 * fontPixels) continue;
        if (n == 2) continue;
        ticks.Values.push_back(n);
        ticks.Labels.push_back(std::to_string(n));
    }
    // Where no step fits between, the far end alone if it does.
    if (ticks.Values.size() == 1 && (reach - 2) * width / std::max(1, reach) >= 2.2 * fontPixels) {
        ticks.Values.push_back(reach);
        ticks.Labels.push_back(std::to_string(reach));
    }
    return ticks;
}

QColor FunctionColour() { return QColor(20, 20, 20); }
QColor NodeColour() { return QColor(230, 159, 0); }

// Colours told apart also by the colour-blind (Okabe and Ito's palette).
QColor MethodColour(TMethod method)
{
    switch (method) {
    case TMethod::Lagrange: return QColor(0, 114, 178);
    case TMethod::Spline: return QColor(213, 94, 0);
    case TMethod::NotAKnot: return QColor(0, 158, 115);
    case TMethod::Linear: return QColor(204, 121, 167);
    case TMethod::Clamped: return QColor(86, 180, 233);
    }
    return Qt::gray;
}

double FigureFontPixels(QSizeF size) { return std::clamp(std::min(size.width(), size.height()) / 55, 9.0, 22.0); }

TTicks LinearTicks(double low, double high, int maxTicks)
{
    TTicks ticks;
    if (!(high > low) || !std::isfinite(high - low)) return ticks;
    const double rough = (high - low) / std::max(1, maxTicks);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power * 10;
    for (double factor : {1.0, 2.0, 5.0}) {
        if (power * factor >= rough) {
            step = power * factor;
            break;
        }
    }
    const double largest = std::max(std::fabs(low), std::fabs(high));
    // Bounded whatever the range: at most maxTicks + 2 steps fit.
    for (double k = std::ceil(low / step); k * step <= high && ticks.Values.size() <= static_cast<std::size_t>(maxTicks) + 2; k += 1) {
        const double value = std::fabs(k * step) < step * 1e-9 ? 0.0 : k * step;
        ticks.Values.push_back(value);
        ticks.Labels.push_back(TickLabel(value, step, largest));
    }
    return ticks;
}

namespace {

// [low, high] with room of share of its width at each side, as far as the
// doubles reach; a range wider than the doubles can span is cut about its middle.
std::pair<double, double> Widened(double low, double high, double share)
{
    constexpr double kMax = std::numeric_limits<double>::max();
    if (!std::isfinite(high - low)) {
        const double middle = low / 2 + high / 2;
        return {middle - kMax / 2, middle + kMax / 2};
    }
    const double room = std::clamp((high - low) * share, 0.0, (kMax - (high - low)) / 2);
    return {std::max(low - room, -kMax), std::min(high + room, kMax)};
}

bool UsableRange(double low, double high)
{
    return std::isfinite(low) && std::isfinite(high) && std::isfinite(high - low) && high - low > 0;
}

} // namespace

bool UsableView(const TPlotView& view) { return UsableRange(view.X1, view.X2) && UsableRange(view.Y1, view.Y2); }

TPlotView DefaultView(const TLabSession& session)
{
    TPlotView view;
    const TSampledFunction* sampled = session.Sampled();
    if (!sampled) return view;
    double a = sampled->Domain.A, b = sampled->Domain.B;
    // Nodes outside the domain stay in view: they change the interpolants.
    // (Unless the view would then overflow: nodes near the double range.)
    if (const TNodeSet* nodes = session.Nodes()) {
        const double low = std::min(a, nodes->X.front()), high = std::max(b, nodes->X.back());
        if (std::isfinite((high - low) * 1.1)) {
            a = low;
            b = high;
        }
    }
    std::tie(view.X1, view.X2) = Widened(a, b, 0.03);
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (std::size_t k = 0; k < sampled->T.size(); ++k) {
        if (!sampled->Defined(k)) continue;
        low = std::min(low, sampled->F[k]);
        high = std::max(high, sampled->F[k]);
    }
    if (const TNodeSet* nodes = session.Nodes()) {
        for (double y : nodes->Y) {
            low = std::min(low, y);
            high = std::max(high, y);
        }
    }
    if (!(low <= high)) return {view.X1, view.X2, -1, 1};
    if (high > low) {
        std::tie(view.Y1, view.Y2) = Widened(low, high, 0.15);
    } else {
        constexpr double kMax = std::numeric_limits<double>::max();
        const double margin = std::max(1.0, std::fabs(high) * 0.5);
        view.Y1 = std::max(low - margin, -kMax);
        view.Y2 = std::min(high + margin, kMax);
    }
    return view;
}

namespace {

// Makes room beside or below the main plot for a legend placed there, or
// placed automatically where every corner of the plot would cover a node or
// the maximum of f.
void PlaceLegendOutside(TFigureLayout& layout, QSizeF size, const TFigureOptions& options, const TLabSession& session,
                        double font)
{
    TPlotFrame& main = layout.Main;
    const double unit = Unit(font), pad = font * 0.8;
    const std::vector<TLegendEntry> legend = MainLegend(session, options, unit, true);
    if (legend.empty()) return;
    TLegendPlacement placement = options.Legend;
    if (placement == TLegendPlacement::Automatic) {
        const QSizeF inside = MeasureLegend(legend, font, main.Area.width() * 0.6, 1).Size;
        const std::vector<QPointF> obstacles = LegendObstacles(main, session, options);
        const auto corners = LegendCorners(placement);
        const bool free = std::any_of(corners.begin(), corners.end(), [&](Qt::Corner corner) {
            return !Blocked(LegendBoxAt(main, inside, corner, font), obstacles, MarkerRadius(unit));
        });
        // A long legend (several methods, a comparison) would hide too much
        // of the curves in any corner.
        const bool small = inside.width() * inside.height() <= 0.1 * main.Area.width() * main.Area.height();
        if (free && small) return;
        // Beside the plot while that leaves it most of its width, else below.
        const double beside = MeasureLegend(legend, font, size.width() * 0.4, 1).Size.width() + pad;
        placement = beside <= 0.35 * main.Area.width() ? TLegendPlacement::OutsideRight : TLegendPlacement::OutsideBelow;
    }
    if (placement == TLegendPlacement::OutsideRight) {
        const TLegendMetrics m = MeasureLegend(legend, font, size.width() * 0.4, 1);
        const double right = main.Area.right() - m.Size.width() - pad;
        layout.Legend = QRectF(QPointF(right + pad, main.Area.top()),
                               QSizeF(m.Size.width(), std::min(m.Size.height(), main.Area.height())));
        main.Area.setRight(right);
    } else if (placement == TLegendPlacement::OutsideBelow) {
        const double entryWidth = MeasureLegend(legend, font, main.Area.width(), 1).Size.width();
        const int columns = std::clamp(static_cast<int>(main.Area.width() / entryWidth), 1, static_cast<int>(legend.size()));
        const TLegendMetrics m = MeasureLegend(legend, font, main.Area.width(), columns);
        // Whole rows in at most 40 % of the plot's height; the rest of a long legend is cut.
        const double rows = std::max(1.0, std::floor((main.Area.height() * 0.4 - m.Gap) / m.Line));
        const double height = std::min(m.Size.height(), rows * m.Line + m.Gap);
        const double labels = font * 1.6;
        const double bottom = main.Area.bottom();
        main.Area.setBottom(bottom - height - pad / 2);
        layout.Legend = QRectF(QPointF(main.Area.left(), main.Area.bottom() + labels), QSizeF(main.Area.width(), height));
        layout.LegendColumns = columns;
    }
}

} // namespace

TFigureLayout LayoutFigure(QSizeF size, const TFigureOptions& options, const TPlotView& view, const TLabSession* session)
{
    const double font = FigureFontPixels(size) * options.Scale;
    const double pad = font * 0.8;
    const double left = TextWidth(FigureFont(font * 0.9), QStringLiteral("-0.0000")) + pad;
    const double bottom = font * 1.6;
    const double title = font * 1.7;
    const bool lower = options.ShowErrors || options.ShowConvergence;
    const double mainHeight = lower ? size.height() * 0.6 : size.height();

    TFigureLayout layout;
    layout.Main.Area = QRectF(QPointF(left, pad), QPointF(size.width() - pad, mainHeight - bottom));
    layout.Main.X1 = view.X1;
    layout.Main.X2 = view.X2;
    layout.Main.Y1 = view.Y1;
    layout.Main.Y2 = view.Y2;
    if (session) PlaceLegendOutside(layout, size, options, *session, font);
    if (!lower) return layout;

    const double top = mainHeight + title;
    const double lowerBottom = size.height() - bottom;
    // Λ against n beside the convergence plot takes a part of the errors' width.
    const double share = ShowsLebesgueByCount(options) ? 0.5 : 0.62;
    const double split = options.ShowErrors && options.ShowConvergence ? size.width() * share : size.width();
    if (options.ShowErrors) {
        TPlotFrame errors;
        errors.Area = QRectF(QPointF(left, top), QPointF(split - pad, lowerBottom));
        errors.X1 = view.X1;
        errors.X2 = view.X2;
        layout.Errors = errors;
    }
    if (options.ShowConvergence) {
        TPlotFrame convergence;
        const double start = options.ShowErrors ? split + left : left;
        convergence.Area = QRectF(QPointF(start, top), QPointF(size.width() - pad, lowerBottom));
        convergence.X1 = kLabMinNodes - 0.5;
        convergence.X2 = kConvergenceMaxCount + 0.5;
        if (ShowsLebesgueByCount(options)) {
            // Λ against n shares the convergence plot's place and its n axis.
            TPlotFrame lebesgue = convergence;
            const double middle = convergence.Area.center().x();
            convergence.Area.setRight(middle - pad);
            lebesgue.Area.setLeft(middle + left);
            layout.LebesgueByCount = lebesgue;
        }
        layout.Convergence = convergence;
    }
    return layout;
}

TFigureLayout PaintFigure(QPainter& painter, QSizeF size, const TLabSession& session, const TPlotView& view,
                          const TFigureOptions& options, TFigurePart part)
{
    const double font = FigureFontPixels(size) * options.Scale;
    TFigureLayout layout = LayoutFigure(size, options, view, &session);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (part != TFigurePart::Overlay) painter.fillRect(QRectF(QPointF(0, 0), size), QColor(250, 250, 250));
    TPlotPainter plot(painter, font);
    std::vector<double> columns, f;
    PaintMain(plot, painter, layout.Main, session, options, font, part, layout.Legend, layout.LegendColumns, columns, f);
    if (layout.Errors && part != TFigurePart::Backdrop) {
        // The error plot samples the same columns as the main plot: its own
        // frame has the same x range and the same width.
        std::vector<double> errorColumns = columns, errorF = f;
        if (layout.Errors->Area.width() != layout.Main.Area.width() && session.Function() && session.Sampled() &&
            !SamplesFillColumns(*layout.Errors, session)) {
            errorColumns = WithNodeAbscissae(
                ColumnAbscissae(*layout.Errors, session.Sampled()->Domain.A, session.Sampled()->Domain.B), session);
            errorF.assign(errorColumns.size(), 0);
            std::vector<TSampleStatus> statuses(errorColumns.size());
            session.Function()->Sample(errorColumns, errorF, statuses);
            for (std::size_t k = 0; k < errorF.size(); ++k) {
                if (statuses[k] != TSampleStatus::Value) errorF[k] = std::numeric_limits<double>::quiet_NaN();
            }
        }
        PaintErrors(plot, painter, *layout.Errors, session, options, font, errorColumns, errorF);
    }
    if (layout.Convergence && part != TFigurePart::Overlay) PaintConvergence(plot, painter, *layout.Convergence, session, font);
    if (layout.LebesgueByCount && part != TFigurePart::Overlay)
        PaintLebesgueByCount(Tools(plot), painter, *layout.LebesgueByCount, session, options, font);
    painter.restore();
    return layout;
}

QString ShownMessage(const TLabMessage& message, std::string_view formula)
{
    QString text = MessageText(message.Text, LabMsg::Patterns);
    if (const auto place = FormulaPlace(message, formula)) {
        text += place->Text.empty()
                    ? CoreText("Messages", QT_TRANSLATE_NOOP("Messages", " (znak %1)")).arg(place->Character)
                    : CoreText("Messages", QT_TRANSLATE_NOOP("Messages", " (znak %1: „%2“)"))
                          .arg(place->Character)
                          .arg(QString::fromStdString(place->Text));
    }
    return text;
}
