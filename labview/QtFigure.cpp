/*
 * Implements the figure's drawing and text measuring on top of Qt's QPainter. TQtTextMeasure
 * answers width and ascent/descent queries from caches keyed by the rounded pixel size, so layout
 * and painting use the same whole-pixel font. TQtFigurePainter wraps a QPainter for its own
 * lifetime: it saves the painter's state on construction and restores it on destruction, together
 * with one restore for each clip still pushed. When the painter draws into a QImage through the
 * raster engine with no transform, fills and opaque curves are written straight into the image's
 * pixels by FillArea and StrokeCurve. It falls back to ordinary QPainter calls whenever those
 * return false, and on vector devices.
 */
#include "labview/QtFigure.h"

#include "figure/Polyline.h"
#include "labview/CurveRaster.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPaintEngine>
#include <QPainterPath>
#include <QStaticText>

#include <cmath>
#include <vector>

namespace {

// Bounded: the numbers in the texts change while a node is dragged.
constexpr qsizetype kMostWidths = 4096;

// Converts by explicit length, so the view needs no terminating null.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QPointF P(TPoint point) { return {point.X, point.Y}; }
QRectF R(const TRect& rect) { return {rect.Left, rect.Top, rect.Width, rect.Height}; }

Qt::PenStyle QtStyle(TLineStyle style)
{
    switch (style) {
    case TLineStyle::Solid: return Qt::SolidLine;
    case TLineStyle::Dash: return Qt::DashLine;
    case TLineStyle::Dot: return Qt::DotLine;
    case TLineStyle::DashDot: return Qt::DashDotLine;
    case TLineStyle::DashDotDot: return Qt::DashDotDotLine;
    }
    // Reached only for a value outside the enumerators, which is then drawn solid.
    return Qt::SolidLine;
}

} // namespace

QColor ToQColor(TColour colour) { return QColor(colour.R, colour.G, colour.B, colour.A); }

QFont FigureFont(double pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // Rounds to whole pixels with a floor of 1. For example, 12.5 gives 13 (lround rounds halves
    // away from zero) and 0.3 gives 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    return font;
}

double TQtTextMeasure::Width(std::string_view text, double pixels) const
{
    const int size = std::max(1, static_cast<int>(std::lround(pixels)));
    // The key joins the rounded size and the text. A text measured at 11.6 px and at 12.4 px
    // therefore shares the one "12|…" entry.
    QString key = QString::number(size) + QLatin1Char('|') + Q(text);
    if (const auto found = widths_.constFind(key); found != widths_.cend()) return *found;
    // At 4096 entries the whole cache is emptied rather than trimmed. Memory stays bounded at the
    // cost of measuring again.
    if (widths_.size() >= kMostWidths) widths_.clear();
    const double width = QFontMetricsF(FigureFont(size)).horizontalAdvance(Q(text));
    widths_.insert(std::move(key), width);
    return width;
}

TFontMetrics TQtTextMeasure::Metrics(double pixels) const
{
    const int size = std::max(1, static_cast<int>(std::lround(pixels)));
    if (const auto found = metrics_.constFind(size); found != metrics_.cend()) return *found;
    const QFontMetricsF metrics(FigureFont(size));
    const TFontMetrics result{metrics.ascent(), metrics.descent()};
    metrics_.insert(size, result);
    return result;
}

const TQtTextMeasure& FigureMeasure()
{
    // thread_local because the caches are mutable QHashes with no locking. Each thread gets its
    // own measure, kept until that thread ends.
    thread_local TQtTextMeasure measure;
    return measure;
}

// raster_ is decided once, here. A painter with no paint engine, one that is not active, counts as
// not raster.
TQtFigurePainter::TQtFigurePainter(QPainter& painter)
    : p_(painter), raster_(painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster)
{
    // This save pairs with the last restore in the destructor, so the render hints, pens and
    // brushes set while drawing never reach the caller's painter.
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setRenderHint(QPainter::TextAntialiasing);
}

TQtFigurePainter::~TQtFigurePainter()
{
    // Each clip still pushed holds one save of its own. These are restored before the
    // constructor's save, so the painter returns to its earlier state even when PopClip was not
    // called for every PushClip.
    for (std::size_t k = 0; k < clips_.size(); ++k) p_.restore();
    p_.restore();
}

QImage* TQtFigurePainter::DirectImage() const
{
    QPaintDevice* device = p_.device();
    // Writing pixels directly needs the raster engine, an image device and an identity transform.
    // Under a scale or translation, the painter's coordinates would no longer be the image's
    // pixels.
    if (!raster_ || !device || device->devType() != QInternal::Image || !p_.transform().isIdentity()) return nullptr;
    return static_cast<QImage*>(device);
}

QPen TQtFigurePainter::Pen(const TStroke& stroke) const
{
    return QPen(ToQColor(stroke.Colour), stroke.Width, QtStyle(stroke.Style), Qt::FlatCap, Qt::BevelJoin);
}

QRect TQtFigurePainter::DirectClip(const QImage& image) const
{
    const double ratio = image.devicePixelRatio();
    // Starts from the whole image in device-independent units and intersects each pushed clip. It
    // then widens outward to device pixels: origin floored, size ceiled. At ratio 2, a clip left
    // of 10.3 with width 5.2 becomes x 20 and width 11.
    QRectF clip(0, 0, image.width() / ratio, image.height() / ratio);
    for (const TRect& rect : clips_) clip = clip.intersected(R(rect));
    return {static_cast<int>(std::floor(clip.left() * ratio)), static_cast<int>(std::floor(clip.top() * ratio)),
            static_cast<int>(std::ceil(clip.width() * ratio)), static_cast<int>(std::ceil(clip.height() * ratio))};
}

void TQtFigurePainter::Fill(const QRectF& rect, TColour colour)
{
    // Only fully opaque colours are written directly; translucent fills go through fillRect. If
    // FillArea returns false, the painter fills the rectangle instead.
    if (QImage* image = DirectImage(); image && colour.A == 255) {
        const double ratio = image->devicePixelRatio();
        if (FillArea(*image, DirectClip(*image), rect.left() * ratio, rect.top() * ratio, rect.right() * ratio, rect.bottom() * ratio,
                     ToQColor(colour)))
            return;
    }
    p_.fillRect(rect, ToQColor(colour));
}

void TQtFigurePainter::FillRect(const TRect& rect, TColour colour) { Fill(R(rect), colour); }

void TQtFigurePainter::StrokeRect(const TRect& rect, const TStroke& stroke)
{
    // Four edges filled: a stroked rectangle goes through the general stroker.
    if (stroke.Style == TLineStyle::Solid) {
        const double w = stroke.Width, h = w / 2;
        // The top and bottom edges span the full width plus one stroke width, covering the
        // corners. The left and right edges fill only between them, so no pixel is covered twice.
        // For a 100×100 rectangle at (10,10) with width 2: top spans x 9..111, y 9..11; left spans
        // x 9..11, y 11..109.
        Fill(QRectF(rect.Left - h, rect.Top - h, rect.Width + w, w), stroke.Colour);
        Fill(QRectF(rect.Left - h, rect.Bottom() - h, rect.Width + w, w), stroke.Colour);
        Fill(QRectF(rect.Left - h, rect.Top + h, w, rect.Height - w), stroke.Colour);
        Fill(QRectF(rect.Right() - h, rect.Top + h, w, rect.Height - w), stroke.Colour);
        return;
    }
    p_.setBrush(Qt::NoBrush);
    QPen pen = Pen(stroke);
    // Dashed outlines use a miter join, so the rectangle's corners come out square rather than
    // cut.
    pen.setJoinStyle(Qt::MiterJoin);
    p_.setPen(pen);
    p_.drawRect(R(rect));
}

void TQtFigurePainter::HatchRect(const TRect& rect, TColour colour)
{
    p_.save();
    p_.setPen(Qt::NoPen);
    p_.setBrush(QBrush(ToQColor(colour), Qt::BDiagPattern));
    p_.setRenderHint(QPainter::Antialiasing, false); // whole pixels: no edges to smooth, much faster
    p_.drawRect(R(rect));
    p_.restore();
}

void TQtFigurePainter::Line(TPoint from, TPoint to, const TStroke& stroke)
{
    // The negated comparison also rejects a NaN width.
    if (!(stroke.Width > 0)) return;
    // A solid grid line is a thin rectangle: filled, not stroked.
    if (stroke.Style == TLineStyle::Solid && (from.X == to.X || from.Y == to.Y)) {
        const double h = stroke.Width / 2;
        // The rectangle runs exactly between the two ends, without caps, with its thickness
        // centred on the line.
        const QRectF rect = from.X == to.X ? QRectF(QPointF(from.X - h, std::min(from.Y, to.Y)), QPointF(from.X + h, std::max(from.Y, to.Y)))
                                           : QRectF(QPointF(std::min(from.X, to.X), from.Y - h), QPointF(std::max(from.X, to.X), from.Y + h));
        Fill(rect, stroke.Colour);
        return;
    }
    p_.setPen(Pen(stroke));
    p_.drawLine(P(from), P(to));
}

void TQtFigurePainter::Polyline(std::span<const TPoint> points, const TStroke& stroke)
{
    // Fewer than two points make no segment, so nothing is drawn.
    if (points.size() < 2 || !(stroke.Width > 0)) return;
    p_.setBrush(Qt::NoBrush);
    if (!raster_) {
        // Vector outputs keep the curve one path, its dashes running on.
        p_.setPen(Pen(stroke));
        std::vector<QPointF> path(points.size());
        for (std::size_t k = 0; k < points.size(); ++k) path[k] = P(points[k]);
        p_.drawPolyline(path.data(), static_cast<int>(path.size()));
        return;
    }
    // A curve straight into the pixels where it can be (a dashed one dash by
    // dash): the stroker's set-up for each of thousands of steep segments is
    // most of a frame.
    if (QImage* image = DirectImage(); image && stroke.Colour.A == 255) {
        const double ratio = image->devicePixelRatio();
        const QRect pixels = DirectClip(*image);
        std::vector<TPoint> scaled(points.begin(), points.end());
        // The points and the width are scaled to device pixels, since the direct path works in the
        // image's own pixels.
        for (TPoint& point : scaled) point = {point.X * ratio, point.Y * ratio};
        const QColor colour = ToQColor(stroke.Colour);
        const double width = stroke.Width * ratio;
        bool drawn = true;
        if (stroke.Style == TLineStyle::Solid) {
            drawn = StrokeCurve(*image, pixels, scaled, width, colour);
        } else {
            std::vector<double> pattern;
            // Each length from DashPattern is a multiple of the stroke width. A length of 4 at
            // width 1.5 and ratio 2 becomes 12 device pixels.
            for (double length : DashPattern(stroke.Style)) pattern.push_back(length * width);
            // Once one piece fails, the && skips the rest, and the curve goes on to the QPainter
            // path below.
            for (const TPolyline& piece : DashPieces(scaled, pattern)) drawn = drawn && StrokeCurve(*image, pixels, piece, width, colour, true);
        }
        if (drawn) return;
    }
    // On pixels each segment is a quad of its own, many times faster than
    // the outline of a polyline; square caps close the joints. Dashes are cut
    // here, so that the pattern runs on across the segments.
    std::vector<double> pattern;
    // An empty pattern means a solid line.
    for (double length : DashPattern(stroke.Style)) pattern.push_back(length * stroke.Width);
    QPen pen = Pen({stroke.Colour, stroke.Width, TLineStyle::Solid});
    // Square caps close the joints between a solid line's separate segments. Flat caps keep each
    // dash at its cut length.
    pen.setCapStyle(pattern.empty() ? Qt::SquareCap : Qt::FlatCap);
    p_.setPen(pen);
    std::vector<QLineF> segments;
    if (pattern.empty()) {
        segments.reserve(points.size());
        for (std::size_t k = 1; k < points.size(); ++k) segments.emplace_back(P(points[k - 1]), P(points[k]));
    } else {
        for (const TPolyline& piece : DashPieces(points, pattern)) {
            for (std::size_t k = 1; k < piece.size(); ++k) segments.emplace_back(P(piece[k - 1]), P(piece[k]));
        }
    }
    // All segments go to the painter in one call.
    p_.drawLines(segments.data(), static_cast<int>(segments.size()));
}

void TQtFigurePainter::Discs(std::span<const TPoint> centres, double radius, TColour fill, const TStroke& outline)
{
    if (centres.empty()) return;
    p_.save();
    p_.setPen(outline.Width > 0 ? QPen(ToQColor(outline.Colour), outline.Width) : QPen(Qt::NoPen));
    p_.setBrush(ToQColor(fill));
    // Vector outputs, and fewer than four discs, draw each circle directly. The sprite below pays
    // off only over several copies.
    if (!raster_ || centres.size() < 4) {
        for (const TPoint& centre : centres) p_.drawEllipse(P(centre), radius, radius);
        p_.restore();
        return;
    }
    // On pixels one antialiased disc is drawn once and copied to each place,
    // which keeps a hundred nodes cheap while one is dragged.
    const double ratio = p_.device()->devicePixelRatioF();
    // The sprite's side covers the diameter, the outline on both sides and a 4-unit margin for
    // antialiasing, in device pixels. Radius 5, outline 1 and ratio 2 give ceil((10 + 2 + 4) × 2)
    // = 32.
    const int side = static_cast<int>(std::ceil((2 * radius + 2 * outline.Width + 4) * ratio));
    QImage sprite(side, side, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    sprite.setDevicePixelRatio(ratio);
    {
        QPainter painter(&sprite);
        painter.setRenderHint(QPainter::Antialiasing);
        // Copies the pen and brush just set on p_, so the sprite matches what drawEllipse would
        // draw.
        painter.setPen(p_.pen());
        painter.setBrush(p_.brush());
        // The centre in device-independent units: side 32 at ratio 2 gives 8.
        const double middle = side / ratio / 2;
        painter.drawEllipse(QPointF(middle, middle), radius, radius);
    }
    const QSizeF size = sprite.deviceIndependentSize();
    for (const TPoint& centre : centres)
        p_.drawImage(QPointF(std::round(centre.X - size.width() / 2), std::round(centre.Y - size.height() / 2)), sprite);
    p_.restore();
}

void TQtFigurePainter::HalfCircle(TPoint centre, double radius, const TStroke& stroke)
{
    p_.setPen(Pen(stroke));
    p_.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(centre.X + radius, centre.Y);
    // In Qt, 0 to 180 degrees sweeps counter-clockwise from the right-hand point, which draws the
    // half above the centre on screen.
    arc.arcTo(QRectF(centre.X - radius, centre.Y - radius, 2 * radius, 2 * radius), 0, 180);
    p_.drawPath(arc);
}

void TQtFigurePainter::Text(TPoint baselineStart, std::string_view text, double pixels, TColour colour)
{
    const QFont font = FigureFont(pixels);
    p_.setFont(font);
    p_.setPen(ToQColor(colour));
    if (!raster_) {
        // Vector outputs take the text at its baseline, with no caching.
        p_.drawText(P(baselineStart), Q(text));
        return;
    }
    // On pixels each text is shaped once and kept: most of a frame's texts
    // (ticks, titles, legends) are the ones of the frame before.
    thread_local QHash<QString, QStaticText> shaped;
    // The key uses the font's rounded pixel size, as the width cache does. At 4096 entries the
    // cache is emptied in the same way.
    QString key = QString::number(font.pixelSize()) + QLatin1Char('|') + Q(text);
    auto found = shaped.find(key);
    if (found == shaped.end()) {
        if (shaped.size() >= kMostWidths) shaped.clear();
        QStaticText prepared(Q(text));
        prepared.setTextFormat(Qt::PlainText);
        prepared.setPerformanceHint(QStaticText::AggressiveCaching);
        // Shaped once with an identity transform and this font, then reused for every frame that
        // draws the same text at the same size.
        prepared.prepare(QTransform(), font);
        found = shaped.insert(std::move(key), prepared);
    }
    // drawStaticText places the text's top-left corner. The baseline point is therefore raised by
    // the ascent that the measure reports for the same rounded size.
    const double ascent = FigureMeasure().Metrics(pixels).Ascent;
    p_.drawStaticText(QPointF(baselineStart.X, baselineStart.Y - ascent), *found);
}

void TQtFigurePainter::PushClip(const TRect& rect)
{
    p_.save();
    clips_.push_back(rect);
    // Each clip intersects the ones already pushed, narrowing them. The save before it is what
    // PopClip restores.
    p_.setClipRect(R(rect), Qt::IntersectClip);
}

void TQtFigurePainter::PopClip()
{
    // A pop with nothing pushed does nothing, which keeps the saves matched to clips_.
    if (clips_.empty()) return;
    clips_.pop_back();
    p_.restore();
}
