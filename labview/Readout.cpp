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

TReadout::TReadout(Qt::Alignment alignment, QWidget* parent) : QWidget(parent), alignment_(alignment)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

double TReadout::WordWidth(const QFontMetricsF& metrics, const QString& word) const
{
    auto known = wordWidths_.constFind(word);
    if (known == wordWidths_.cend()) {
        if (wordWidths_.size() >= kMostWords) wordWidths_.clear();
        known = wordWidths_.insert(word, metrics.horizontalAdvance(word));
    }
    return *known;
}

std::vector<QString> TReadout::Wrapped(int width) const
{
    if (width == wrappedWidth_) return wrapped_;
    const QFontMetricsF metrics(font());
    const double space = metrics.horizontalAdvance(QLatin1Char(' '));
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

void TReadout::Prepare()
{
    lines_.clear();
    // Paragraphs that fit are lines as they were shaped.
    bool fit = true;
    for (double width : paragraphWidths_) fit = fit && width <= this->width();
    if (fit) {
        lines_ = prepared_;
        return;
    }
    for (const QString& line : Wrapped(width())) {
        QStaticText text(line);
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), font());
        lines_.push_back(text);
    }
}

void TReadout::setText(const QString& text)
{
    if (text == text_) return;
    const std::size_t linesBefore = lines_.size();
    const int hintBefore = sizeHint().width();
    text_ = text;
    wrappedWidth_ = -1;
    paragraphs_.clear();
    paragraphWidths_.clear();
    prepared_.clear();
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QStaticText measured(paragraph);
        measured.setTextFormat(Qt::PlainText);
        measured.prepare(QTransform(), font());
        paragraphs_.push_back(paragraph);
        paragraphWidths_.push_back(measured.size().width());
        prepared_.push_back(measured);
    }
    Prepare();
    // Laid out again only when it takes another shape.
    if (lines_.size() != linesBefore || sizeHint().width() > hintBefore) updateGeometry();
    update();
}

QSize TReadout::sizeHint() const
{
    double widest = 0;
    for (double width : paragraphWidths_) widest = std::max(widest, width);
    return {static_cast<int>(std::ceil(widest)) + 2,
            static_cast<int>(std::ceil(QFontMetricsF(font()).lineSpacing())) * static_cast<int>(std::max<std::size_t>(1, paragraphs_.size()))};
}

QSize TReadout::minimumSizeHint() const
{
    const QFontMetricsF metrics(font());
    double widest = 0;
    for (const QString& paragraph : paragraphs_) {
        for (const QString& word : paragraph.split(QLatin1Char(' '))) widest = std::max(widest, WordWidth(metrics, word));
    }
    return {static_cast<int>(std::ceil(widest)) + 2, static_cast<int>(std::ceil(metrics.lineSpacing()))};
}

int TReadout::heightForWidth(int width) const
{
    return static_cast<int>(std::ceil(QFontMetricsF(font()).lineSpacing())) * static_cast<int>(Wrapped(width).size());
}

void TReadout::ForgetGround()
{
    ground_ = QColor();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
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
    if (!parent || !isVisible() || width() <= 0 || height() <= 0 || ground_.isValid()) return;
    QImage behind(size(), QImage::Format_ARGB32_Premultiplied);
    behind.fill(Qt::transparent);
    parent->render(&behind, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
    const QRgb first = behind.pixel(0, 0);
    if (qAlpha(first) != 255) return;
    for (int y = 0; y < behind.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(behind.constScanLine(y));
        for (int x = 0; x < behind.width(); ++x) {
            if (line[x] != first) return; // not one colour: the parent keeps painting it
        }
    }
    ground_ = QColor::fromRgb(first);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    update();
}

void TReadout::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (ground_.isValid()) painter.fillRect(rect(), ground_);
    const double line = std::ceil(QFontMetricsF(font()).lineSpacing());
    double y = 0;
    for (const QStaticText& text : lines_) {
        const double width = text.size().width();
        const double x = alignment_.testFlag(Qt::AlignRight) ? this->width() - width : 0;
        painter.drawStaticText(QPointF(x, y + (line - text.size().height()) / 2), text);
        y += line;
    }
}

void TReadout::resizeEvent(QResizeEvent* event)
{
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
        wordWidths_.clear();
        const QString text = text_;
        text_.clear();
        setText(text);
    }
    QWidget::changeEvent(event);
}
