/*
 * A readout label that shapes and caches its own text. setText splits the text into paragraphs at
 * newlines and shapes each one once. Prepare reuses those shaped lines when every paragraph fits
 * the width; otherwise Wrapped breaks the paragraphs at spaces and each resulting line is shaped
 * again. Widths come from a raw font's glyph advances, with QStaticText for text the font lacks
 * glyphs for. The widget reports height-for-width so layouts give it enough lines. After moves,
 * resizes and style changes it learns whether its parent's background is one colour, and if so
 * paints that colour itself and marks itself opaque.
 */
#include "labview/Readout.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace {

// Bounded: a drag brings new numbers at every step.
constexpr qsizetype kMostWords = 512;

} // namespace

// With height-for-width set, layouts ask heightForWidth how tall the wrapped text is at the width
// they offer.
TReadout::TReadout(Qt::Alignment alignment, QWidget* parent) : QWidget(parent), alignment_(alignment)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

double TReadout::WordWidth(const QFontMetricsF&, const QString& word) const
{
    auto known = wordWidths_.constFind(word);
    if (known == wordWidths_.cend()) {
        // The width is taken from Shaped, as the word is actually drawn. At 512 words the cache is
        // emptied whole.
        if (wordWidths_.size() >= kMostWords) wordWidths_.clear();
        // As the word is drawn: its glyphs' advances, or Qt's layout where the font lacks one.
        known = wordWidths_.insert(word, Shaped(word).Width);
    }
    return *known;
}

std::vector<QString> TReadout::Wrapped(int width) const
{
    // Cached by width. setText resets wrappedWidth_ to -1 so that a new text is wrapped again.
    if (width == wrappedWidth_) return wrapped_;
    const QFontMetricsF metrics(font());
    const double space = WordWidth(metrics, QStringLiteral(" "));
    std::vector<QString> lines;
    for (std::size_t k = 0; k < paragraphs_.size(); ++k) {
        // Most readouts fit: measured once, when they were set.
        if (paragraphWidths_[k] <= width) {
            lines.push_back(paragraphs_[k]);
            continue;
        }
        // Each word measured once; a line's width is its words' and spaces'.
        QString line;
        double lineWidth = 0;
        for (const QString& word : paragraphs_[k].split(QLatin1Char(' '))) {
            const double wordWidth = WordWidth(metrics, word);
            // A line breaks before a word when the space plus the word would pass the width. With
            // width 100, a space of 4 and words of 60, 30 and 20: 60, then 94 fits, then 118 does
            // not, so 20 starts a new line. A single word wider than the width still gets a line
            // to itself.
            if (!line.isEmpty() && lineWidth + space + wordWidth > width) {
                lines.push_back(line);
                line = word;
                lineWidth = wordWidth;
            } else {
                lineWidth += (line.isEmpty() ? 0 : space) + wordWidth;
                line = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            }
        }
        lines.push_back(line);
    }
    wrappedWidth_ = width;
    wrapped_ = lines;
    return lines;
}

TReadout::TLine TReadout::Shaped(const QString& text) const
{
    // The raw font is built lazily from the current font. A FontChange resets it, so it is rebuilt
    // then.
    if (!raw_.isValid()) {
        raw_ = QRawFont::fromFont(font());
        ascent_ = raw_.ascent();
    }
    TLine line;
    const QList<quint32> glyphs = raw_.glyphIndexesForString(text);
    // Glyph index 0 means the raw font has no glyph for a character. QStaticText's layout lets Qt
    // draw it with another font.
    if (glyphs.contains(0u)) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform(), font());
        line.Width = laid.size().width();
        line.Laid = std::move(laid);
        return line;
    }
    const QList<QPointF> advances = raw_.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    double x = 0;
    for (const QPointF& advance : advances) {
        // Each glyph sits at y = ascent, so the run's origin is the line's top, like a QStaticText
        // drawn from its top-left.
        positions.push_back(QPointF(x, ascent_));
        x += advance.x();
    }
    line.Glyphs.setRawFont(raw_);
    line.Glyphs.setGlyphIndexes(glyphs);
    line.Glyphs.setPositions(positions);
    line.Width = x;
    return line;
}

void TReadout::Prepare()
{
    lines_.clear();
    // Paragraphs that fit are lines as they were shaped.
    bool fit = true;
    // One paragraph that is too wide makes the whole text wrapped and shaped again.
    for (double width : paragraphWidths_) fit = fit && width <= this->width();
    if (fit) {
        lines_ = prepared_;
        return;
    }
    for (const QString& line : Wrapped(width())) lines_.push_back(Shaped(line));
}

void TReadout::setText(const QString& text)
{
    if (text == text_) return;
    // The line count and hint width before the change decide whether the layout has to run again.
    const std::size_t linesBefore = lines_.size();
    const int hintBefore = sizeHint().width();
    text_ = text;
    wrappedWidth_ = -1;
    paragraphs_.clear();
    paragraphWidths_.clear();
    prepared_.clear();
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        TLine measured = Shaped(paragraph);
        paragraphs_.push_back(paragraph);
        paragraphWidths_.push_back(measured.Width);
        prepared_.push_back(std::move(measured));
    }
    Prepare();
    // Laid out again only when it takes another shape.
    if (lines_.size() != linesBefore || sizeHint().width() > hintBefore) updateGeometry();
    update();
}

void TReadout::SetReserve(const QString& widest)
{
    reserve_ = widest;
    // A reserve as wide as the widest expected text keeps the size hint steady while the numbers
    // shown change.
    reserveWidth_ = Shaped(widest).Width;
    updateGeometry();
}

// The room of the widest word, or the reserve: the sidebar's width is its
// own, the readouts' column takes what is left of it, and a longer text
// wraps there. A wider text of more words (a message with numbers that
// change as a node is dragged) thus does not lay the sidebar out again.
QSize TReadout::sizeHint() const
{
    // The width is the larger of the reserve and the widest word, plus 2 px. The height is one
    // line per paragraph, at least one.
    const double widest = std::max(reserveWidth_, WidestWord());
    return {static_cast<int>(std::ceil(widest)) + 2,
            static_cast<int>(std::ceil(QFontMetricsF(font()).lineSpacing())) * static_cast<int>(std::max<std::size_t>(1, paragraphs_.size()))};
}

QSize TReadout::minimumSizeHint() const
{
    return {static_cast<int>(std::ceil(WidestWord())) + 2, static_cast<int>(std::ceil(QFontMetricsF(font()).lineSpacing()))};
}

double TReadout::WidestWord() const
{
    const QFontMetricsF metrics(font());
    double widest = 0;
    for (const QString& paragraph : paragraphs_) {
        for (const QString& word : paragraph.split(QLatin1Char(' '))) widest = std::max(widest, WordWidth(metrics, word));
    }
    return widest;
}

int TReadout::heightForWidth(int width) const
{
    // Shares Wrapped's cache with Prepare, so asking again at the same width costs nothing.
    return static_cast<int>(std::ceil(QFontMetricsF(font()).lineSpacing())) * static_cast<int>(Wrapped(width).size());
}

void TReadout::ForgetGround()
{
    // An invalid colour means the readout paints no background. Turning the opaque flag off lets
    // Qt paint the parent behind it again.
    ground_ = QColor();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // learning_ lets only one timer wait at a time. Hidden readouts wait for showEvent, which
    // calls this again.
    if (learning_ || !isVisible()) return;
    learning_ = true;
    // Outside any paint event: the parent is rendered to learn it.
    QTimer::singleShot(0, this, [this] {
        learning_ = false;
        LearnGround();
    });
}

void TReadout::LearnGround()
{
    QWidget* parent = parentWidget();
    // Returns early once a ground has been learnt, until ForgetGround clears it.
    if (!parent || !isVisible() || width() <= 0 || height() <= 0 || ground_.isValid()) return;
    QImage behind(size(), QImage::Format_ARGB32_Premultiplied);
    behind.fill(Qt::transparent);
    // Only the parent's own background inside this widget's rectangle is rendered: without
    // DrawChildren, neither the readout nor its siblings appear in the image.
    parent->render(&behind, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
    const QRgb first = behind.pixel(0, 0);
    // A translucent first pixel leaves the ground unlearnt, so the readout stays transparent.
    if (qAlpha(first) != 255) return;
    for (int y = 0; y < behind.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(behind.constScanLine(y));
        for (int x = 0; x < behind.width(); ++x) {
            if (line[x] != first) return; // not one colour: the parent keeps painting it
        }
    }
    ground_ = QColor::fromRgb(first);
    // Marked opaque, the widget no longer has Qt paint the parent behind it; paintEvent fills
    // ground_ instead.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    update();
}

void TReadout::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (ground_.isValid()) painter.fillRect(rect(), ground_);
    const double line = std::ceil(QFontMetricsF(font()).lineSpacing());
    double y = 0;
    const QFontMetricsF metrics(font());
    for (const TLine& text : lines_) {
        // Right alignment starts each line at the widget's width minus that line's width.
        const double x = alignment_.testFlag(Qt::AlignRight) ? this->width() - text.Width : 0;
        // Each line is centred vertically in the rounded-up line spacing, by half the gap between
        // that spacing and the font's height.
        const QPointF at(x, y + (line - metrics.height()) / 2);
        if (text.Laid) painter.drawStaticText(at, *text.Laid);
        else painter.drawGlyphRun(at, text.Glyphs);
        y += line;
    }
}

void TReadout::resizeEvent(QResizeEvent* event)
{
    // The lines are prepared for the new width before anything is painted.
    Prepare();
    ForgetGround();
    QWidget::resizeEvent(event);
}

void TReadout::moveEvent(QMoveEvent* event)
{
    ForgetGround();
    QWidget::moveEvent(event);
}

void TReadout::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Called after the base showEvent, so that isVisible is already true when ForgetGround checks
    // it.
    ForgetGround();
}

void TReadout::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::ParentChange: ForgetGround(); break;
    default: break;
    }
    if (event->type() == QEvent::FontChange) {
        // After a font change every cached width and the raw font are stale, and the reserve is
        // measured again. text_ is cleared so that setText does not return early on the equal
        // text, and it shapes everything again.
        wordWidths_.clear();
        raw_ = QRawFont();
        if (!reserve_.isEmpty()) SetReserve(reserve_);
        const QString text = text_;
        text_.clear();
        setText(text);
    }
    QWidget::changeEvent(event);
}
