#include "labview/Readout.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

TReadout::TReadout(Qt::Alignment alignment, QWidget* parent) : QWidget(parent), alignment_(alignment)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

std::vector<QString> TReadout::Wrapped(int width) const
{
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
            const double wordWidth = metrics.horizontalAdvance(word);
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
        for (const QString& word : paragraph.split(QLatin1Char(' '))) widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    return {static_cast<int>(std::ceil(widest)) + 2, static_cast<int>(std::ceil(metrics.lineSpacing()))};
}

int TReadout::heightForWidth(int width) const
{
    return static_cast<int>(std::ceil(QFontMetricsF(font()).lineSpacing())) * static_cast<int>(Wrapped(width).size());
}

void TReadout::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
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
    QWidget::resizeEvent(event);
}

void TReadout::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        const QString text = text_;
        text_.clear();
        setText(text);
    }
    QWidget::changeEvent(event);
}
