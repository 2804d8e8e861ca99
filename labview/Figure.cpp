#include "labview/Figure.h"

#include "lab/Span.h"
#include "lab/Text.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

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
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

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
            p_.setFont(FigureFont(font_));
            p_.setPen(kAxisText);
            const QRectF titleRect(frame.Area.left(), frame.Area.top() - font_ * 1.5, frame.Area.width(), font_ * 1.4);
            p_.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, title);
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
        const int stride = std::max(1, (high - low + 1 + 7) / 8);
        const QFont base = FigureFont(font_ * 0.9), raised = FigureFont(font_ * 0.65);
        const QFontMetricsF baseMetrics(base), raisedMetrics(raised);
        for (int e = low; e <= high; ++e) {
            const double y = frame.Area.top() + (frame.Y2 - e) / (frame.Y2 - frame.Y1) * frame.Area.height();
            p_.setPen(QPen(kGrid, unit_));
            p_.drawLine(QPointF(frame.Area.left(), y), QPointF(frame.Area.right(), y));
            if ((e - low) % stride != 0) continue;
            const QString exponent = QString::number(e);
            const double right = frame.Area.left() - font_ * 0.35;
            const double exponentWidth = raisedMetrics.horizontalAdvance(exponent);
            const double tenWidth = baseMetrics.horizontalAdvance(QStringLiteral("10"));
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
        std::vector<QPolygonF> runs;
        QPolygonF run;
        auto flush = [&] {
            if (run.size() >= 2) runs.push_back(run);
            run.clear();
        };
        bool havePrevious = false;
        QPointF previous;
        for (std::size_t k = 0; k < x.size(); ++k) {
            double py = std::isfinite(y[k]) ? frame.ToPixelY(y[k]) : std::numeric_limits<double>::quiet_NaN();
            if (std::isnan(py)) {
                flush();
                havePrevious = false;
                continue;
            }
            if (std::isinf(py)) py = std::copysign(1e300, py);
            const QPointF point(frame.ToPixelX(x[k]), py);
            QPointF a = previous, b = point;
            const bool segment = havePrevious;
            previous = point;
            havePrevious = true;
            if (!segment) continue;
            if (!ClipSegment(a, b, band)) {
                flush();
                continue;
            }
            if (run.isEmpty() || run.back() != a) {
                flush();
                run.append(a);
            }
            run.append(b);
        }
        flush();

        p_.save();
        p_.setClipRect(frame.Area);
        p_.setBrush(Qt::NoBrush);
        if (Raster()) {
            // The raster engine strokes a wide antialiased pen slowly (the
            // window must follow the mouse); three hairlines a little apart
            // look the same and take a fifth of the time.
            QPen hairline(pen.color(), 1);
            hairline.setCosmetic(true);
            if (pen.style() != Qt::SolidLine) hairline.setDashPattern({4 * pen.widthF(), 2.5 * pen.widthF()});
            p_.setPen(hairline);
            const double r = (pen.widthF() - 1) / 2;
            for (const QPointF offset : {QPointF(0, -r), QPointF(0.866 * r, 0.5 * r), QPointF(-0.866 * r, 0.5 * r)}) {
                p_.translate(offset);
                for (const QPolygonF& part : runs) p_.drawPolyline(part);
                p_.translate(-offset);
            }
        } else {
            p_.setPen(pen);
            for (const QPolygonF& part : runs) p_.drawPolyline(part);
        }
        p_.restore();
    }

    // Filled discs for the nodes, rings for those of the family compared with.
    void Markers(const TPlotFrame& frame, const std::vector<double>& x, const std::vector<double>& y, double radius,
                 bool ring = false)
    {
        p_.save();
        p_.setClipRect(frame.Area.adjusted(-radius, -radius, radius, radius));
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
            const double py = frame.ToPixelY(y[k]);
            if (!std::isfinite(py)) continue;
            const QPointF centre(frame.ToPixelX(x[k]), py);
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

    // A legend in a corner of a plot: a sample of each line, then its text.
    enum class TSample { Line, Disc, Ring };
    struct TEntry {
        QPen pen;
        TSample sample = TSample::Line;
        QString text;
    };
    // With points given (in pixels, with their weights), the corner that
    // hides the least of them, the one asked for first among equals.
    void Legend(const TPlotFrame& frame, const std::vector<TEntry>& entries, Qt::Corner corner = Qt::TopRightCorner,
                const std::vector<std::pair<QPointF, int>>& shown = {})
    {
        if (entries.empty()) return;
        const QFont font = FigureFont(font_ * 0.9);
        const QFontMetricsF metrics(font);
        const double line = metrics.height() * 1.15, sample = font_ * 2.2, gap = font_ * 0.5;
        const double maxText = frame.Area.width() * 0.6 - sample - 3 * gap;
        double width = 0;
        std::vector<QString> texts;
        for (const TEntry& entry : entries) {
            texts.push_back(metrics.elidedText(entry.text, Qt::ElideRight, maxText));
            width = std::max(width, metrics.horizontalAdvance(texts.back()));
        }
        const QSizeF size(width + sample + 3 * gap, line * static_cast<double>(entries.size()) + gap);
        auto boxAt = [&](Qt::Corner at) {
            const bool right = at == Qt::TopRightCorner || at == Qt::BottomRightCorner;
            const bool top = at == Qt::TopRightCorner || at == Qt::TopLeftCorner;
            return QRectF(QPointF(right ? frame.Area.right() - size.width() - gap : frame.Area.left() + gap,
                                  top ? frame.Area.top() + gap : frame.Area.bottom() - size.height() - gap),
                          size);
        };
        QRectF box = boxAt(corner);
        if (!shown.empty()) {
            long fewest = -1;
            for (Qt::Corner candidate :
                 {corner, Qt::TopRightCorner, Qt::TopLeftCorner, Qt::BottomRightCorner, Qt::BottomLeftCorner}) {
                const QRectF candidateBox = boxAt(candidate);
                long hidden = 0;
                for (const auto& [point, weight] : shown) hidden += candidateBox.contains(point) ? weight : 0;
                if (fewest < 0 || hidden < fewest) {
                    fewest = hidden;
                    box = candidateBox;
                }
            }
        }
        p_.setPen(QPen(kFrame, unit_));
        p_.setBrush(QColor(255, 255, 255, 225));
        p_.drawRect(box);
        p_.setFont(font);
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const double y = box.top() + gap / 2 + line * (static_cast<double>(k) + 0.5);
            const double x = box.left() + gap;
            if (entries[k].sample != TSample::Line) {
                SetMarkerStyle(entries[k].sample == TSample::Ring);
                p_.drawEllipse(QPointF(x + sample / 2, y), 4.5 * unit_, 4.5 * unit_);
            } else {
                p_.setPen(entries[k].pen);
                p_.drawLine(QPointF(x, y), QPointF(x + sample, y));
            }
            p_.setPen(kAxisText);
            p_.drawText(QRectF(x + sample + gap, y - line / 2, width + gap, line), Qt::AlignLeft | Qt::AlignVCenter,
                        texts[k]);
        }
    }

    double UnitWidth() const { return unit_; }

private:
    QPainter& p_;
    double font_;
    double unit_;
};

QPen MethodPen(TMethod method, double unit, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(MethodColour(method), 2.2 * unit, style, Qt::RoundCap, Qt::RoundJoin);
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

void PaintMain(TPlotPainter& plot, QPainter& painter, const TPlotFrame& frame, const TLabSession& session,
               const TFigureOptions& options, double fontPixels, std::vector<double>& columns, std::vector<double>& f)
{
    const double unit = Unit(fontPixels);
    plot.Frame(frame, {});
    const TSampledFunction* sampled = session.Sampled();
    const TNodeSet* nodes = session.Nodes();
    if (sampled) {
        // The world outside the domain, lightly shaded.
        painter.save();
        painter.setClipRect(frame.Area);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kOutsideDomain);
        const double a = frame.ToPixelX(sampled->Domain.A), b = frame.ToPixelX(sampled->Domain.B);
        painter.drawRect(QRectF(QPointF(frame.Area.left(), frame.Area.top()), QPointF(a, frame.Area.bottom())));
        painter.drawRect(QRectF(QPointF(b, frame.Area.top()), QPointF(frame.Area.right(), frame.Area.bottom())));
        painter.restore();
    }
    HatchExtrapolation(painter, frame, session);
    plot.XAxis(frame, LinearTicks(frame.X1, frame.X2, std::max(2, static_cast<int>(frame.Area.width() / (fontPixels * 6)))));
    plot.YAxis(frame, LinearTicks(frame.Y1, frame.Y2, std::max(2, static_cast<int>(frame.Area.height() / (fontPixels * 3)))));
    // The axes themselves, where they are in view.
    painter.save();
    painter.setClipRect(frame.Area);
    painter.setPen(QPen(QColor(170, 170, 170), unit));
    painter.drawLine(QPointF(frame.ToPixelX(0), frame.Area.top()), QPointF(frame.ToPixelX(0), frame.Area.bottom()));
    painter.drawLine(QPointF(frame.Area.left(), frame.ToPixelY(0)), QPointF(frame.Area.right(), frame.ToPixelY(0)));
    painter.restore();

    std::vector<TPlotPainter::TEntry> legend;
    // What the legend should not hide: the curves' samples, and the nodes most of all.
    std::vector<std::pair<QPointF, int>> shown;
    auto show = [&](const std::vector<double>& x, const std::vector<double>& y, int weight) {
        for (std::size_t k = 0; k < x.size(); ++k) {
            const QPointF point(frame.ToPixelX(x[k]), frame.ToPixelY(y[k]));
            if (std::isfinite(point.y())) shown.emplace_back(point, weight);
        }
    };
    if (sampled && session.Function()) {
        columns = ColumnAbscissae(frame, sampled->Domain.A, sampled->Domain.B);
        f.assign(columns.size(), 0);
        std::vector<TSampleStatus> statuses(columns.size());
        session.Function()->Sample(columns, f, statuses);
        for (std::size_t k = 0; k < f.size(); ++k) {
            if (statuses[k] != TSampleStatus::Value) f[k] = std::numeric_limits<double>::quiet_NaN();
        }
    }
    // f first, as the reference the interpolants are drawn over.
    if (options.ShowFunction && !columns.empty()) {
        // While the text typed is no formula, the last good f stays, greyed and named so.
        const bool stale = session.Function()->Text() != session.FormulaText();
        const QPen pen(stale ? kStaleFunction : FunctionColour(), 2.6 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        plot.Curve(frame, columns, f, pen);
        show(columns, f, 1);
        QString text = QStringLiteral("f(x) = ") + Q(session.Function()->Text());
        if (stale) text += QCoreApplication::translate("Figure", " (poslední platný vzorec)");
        legend.push_back({pen, TPlotPainter::TSample::Line, text});
    }
    // The interpolants over the domain and over every node outside it; those
    // of the family compared with dashed.
    const TNodeSet* compare = session.CompareNodes();
    auto curves = [&](const std::vector<TMethodCurve>& list, const TNodeSet* set, Qt::PenStyle style) {
        if (!set) return;
        double low = sampled ? sampled->Domain.A : frame.X1, high = sampled ? sampled->Domain.B : frame.X2;
        low = std::min(low, set->X.front());
        high = std::max(high, set->X.back());
        const std::vector<double> x = ColumnAbscissae(frame, low, high);
        std::vector<double> s(x.size());
        for (const TMethodCurve& curve : list) {
            const TMethod method = curve.Interpolant.Method();
            curve.Interpolant.AtAscending(x, s);
            plot.Curve(frame, x, s, MethodPen(method, unit, style));
            show(x, s, 1);
            QString text = Q(MethodCzechName(method));
            if (compare) text += QStringLiteral(", ") + Q(FamilyCzechName(set->Family));
            text += QStringLiteral(":  max. chyba ") + Q(ErrorText(curve.Error.MaxError));
            if (sampled && Extrapolates(*set, sampled->Domain))
                text += QCoreApplication::translate("Figure", " (vč. extrapolace)");
            legend.push_back({MethodPen(method, unit, style), TPlotPainter::TSample::Line, text});
        }
    };
    curves(session.Curves(), nodes, Qt::SolidLine);
    curves(session.CompareCurves(), compare, Qt::DashLine);
    constexpr int kNodeWeight = 50;
    if (options.ShowNodes && compare) {
        plot.Markers(frame, compare->X, compare->Y, 4.5 * unit, true);
        show(compare->X, compare->Y, kNodeWeight);
    }
    if (options.ShowNodes && nodes) {
        plot.Markers(frame, nodes->X, nodes->Y, 5 * unit);
        show(nodes->X, nodes->Y, kNodeWeight);
        legend.push_back({QPen(), TPlotPainter::TSample::Disc,
                          QStringLiteral("uzly: ") + QString::number(nodes->Size()) + QStringLiteral(", ") +
                              Q(FamilyCzechName(nodes->Family))});
        if (compare) {
            legend.push_back({QPen(), TPlotPainter::TSample::Ring,
                              QStringLiteral("uzly: ") + QString::number(compare->Size()) + QStringLiteral(", ") +
                                  Q(FamilyCzechName(compare->Family))});
        }
    }
    plot.Border(frame);
    plot.Legend(frame, legend, Qt::TopRightCorner, shown);
}

void PaintErrors(TPlotPainter& plot, TPlotFrame& frame, const TLabSession& session, const TFigureOptions& options,
                 double fontPixels, const std::vector<double>& columns, const std::vector<double>& f)
{
    const double unit = Unit(fontPixels);
    struct TErrorLine {
        TMethod method;
        Qt::PenStyle style;
        std::vector<double> error;
    };
    std::vector<TErrorLine> lines;
    std::vector<double> all;
    auto measure = [&](const std::vector<TMethodCurve>& curves, Qt::PenStyle style) {
        for (const TMethodCurve& curve : curves) {
            std::vector<double> s(columns.size());
            curve.Interpolant.AtAscending(columns, s);
            std::vector<double> error(columns.size());
            for (std::size_t k = 0; k < columns.size(); ++k) {
                error[k] = std::isfinite(s[k]) ? std::fabs(f[k] - s[k]) : std::numeric_limits<double>::infinity();
            }
            all.insert(all.end(), error.begin(), error.end());
            lines.push_back({curve.Interpolant.Method(), style, std::move(error)});
        }
    };
    measure(session.Curves(), Qt::SolidLine);
    measure(session.CompareCurves(), Qt::DashLine);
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
    plot.Frame(frame, options.LogErrors ? QStringLiteral("chyba |f − s|, logaritmicky") : QStringLiteral("chyba |f − s|"));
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
        plot.Curve(frame, columns, line.error, MethodPen(line.method, unit, line.style));
    }
    plot.Border(frame);
}

void PaintConvergence(TPlotPainter& plot, QPainter& painter, TPlotFrame& frame, const TLabSession& session,
                      double fontPixels)
{
    const double unit = Unit(fontPixels);
    std::vector<double> all;
    for (const TConvergenceRow& row : session.Convergence()) {
        if (std::find(session.Methods().begin(), session.Methods().end(), row.Method) != session.Methods().end())
            all.push_back(row.MaxError);
    }
    const TDecadeRange decades = Decades(all, 18);
    frame.LogY = true;
    frame.Y1 = decades.Low;
    frame.Y2 = decades.High;
    plot.Frame(frame, QStringLiteral("max. chyba podle počtu uzlů n"));
    TTicks ticks;
    for (int n = 5; n <= kConvergenceMaxCount; n += 5) {
        ticks.Values.push_back(n);
        ticks.Labels.push_back(std::to_string(n));
    }
    ticks.Values.insert(ticks.Values.begin(), 2);
    ticks.Labels.insert(ticks.Labels.begin(), "2");
    plot.XAxis(frame, ticks);
    plot.LogYAxis(frame);
    // The current n.
    if (const TNodeSet* nodes = session.Nodes()) {
        const double x = frame.ToPixelX(nodes->Size());
        if (nodes->Size() <= kConvergenceMaxCount) {
            painter.setPen(QPen(QColor(120, 120, 120), 1.5 * unit, Qt::DotLine));
            painter.drawLine(QPointF(x, frame.Area.top()), QPointF(x, frame.Area.bottom()));
            painter.setPen(kAxisText);
            painter.setFont(FigureFont(fontPixels * 0.85));
            painter.drawText(QPointF(x + 3 * unit, frame.Area.top() + fontPixels), QStringLiteral("n = %1").arg(nodes->Size()));
        }
    }
    for (TMethod method : session.Methods()) {
        for (TFamily family : kConvergenceFamilies) {
            std::vector<double> x, y;
            for (const TConvergenceRow& row : session.Convergence()) {
                if (row.Method != method || row.Family != family) continue;
                x.push_back(row.Count);
                y.push_back(row.MaxError);
            }
            const Qt::PenStyle style = family == TFamily::Chebyshev ? Qt::SolidLine : Qt::DashLine;
            plot.Curve(frame, x, y, MethodPen(method, unit * 0.8, style));
        }
    }
    plot.Border(frame);
    std::vector<TPlotPainter::TEntry> legend;
    legend.push_back({QPen(kAxisText, 2 * unit, Qt::SolidLine), TPlotPainter::TSample::Line,
                      Q(FamilyCzechName(TFamily::Chebyshev))});
    legend.push_back({QPen(kAxisText, 2 * unit, Qt::DashLine), TPlotPainter::TSample::Line,
                      Q(FamilyCzechName(TFamily::Equidistant))});
    // Bottom left: the curves start high on the left and fall to the right.
    plot.Legend(frame, legend, Qt::BottomLeftCorner);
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
    const double room = (b - a) * 0.03;
    view.X1 = a - room;
    view.X2 = b + room;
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
    const double margin = high > low ? (high - low) * 0.15 : std::max(1.0, std::fabs(high) * 0.5);
    view.Y1 = low - margin;
    view.Y2 = high + margin;
    if (!std::isfinite(view.Y2 - view.Y1)) {
        view.Y1 = low;
        view.Y2 = high;
    }
    return view;
}

TFigureLayout LayoutFigure(QSizeF size, const TFigureOptions& options, const TPlotView& view)
{
    const double font = FigureFontPixels(size);
    const double pad = font * 0.8;
    const double left = QFontMetricsF(FigureFont(font * 0.9)).horizontalAdvance(QStringLiteral("-0.0000")) + pad;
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
    if (!lower) return layout;

    const double top = mainHeight + title;
    const double lowerBottom = size.height() - bottom;
    const double split = options.ShowErrors && options.ShowConvergence ? size.width() * 0.62 : size.width();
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
        layout.Convergence = convergence;
    }
    return layout;
}

TFigureLayout PaintFigure(QPainter& painter, QSizeF size, const TLabSession& session, const TPlotView& view,
                          const TFigureOptions& options)
{
    const double font = FigureFontPixels(size);
    TFigureLayout layout = LayoutFigure(size, options, view);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), size), QColor(250, 250, 250));
    TPlotPainter plot(painter, font);
    std::vector<double> columns, f;
    PaintMain(plot, painter, layout.Main, session, options, font, columns, f);
    if (layout.Errors) {
        // The error plot samples the same columns as the main plot: its own
        // frame has the same x range and the same width.
        std::vector<double> errorColumns = columns, errorF = f;
        if (layout.Errors->Area.width() != layout.Main.Area.width() && session.Function() && session.Sampled()) {
            errorColumns = ColumnAbscissae(*layout.Errors, session.Sampled()->Domain.A, session.Sampled()->Domain.B);
            errorF.assign(errorColumns.size(), 0);
            std::vector<TSampleStatus> statuses(errorColumns.size());
            session.Function()->Sample(errorColumns, errorF, statuses);
            for (std::size_t k = 0; k < errorF.size(); ++k) {
                if (statuses[k] != TSampleStatus::Value) errorF[k] = std::numeric_limits<double>::quiet_NaN();
            }
        }
        PaintErrors(plot, *layout.Errors, session, options, font, errorColumns, errorF);
    }
    if (layout.Convergence) PaintConvergence(plot, painter, *layout.Convergence, session, font);
    painter.restore();
    return layout;
}
