#pragma once

#include <QStaticText>
#include <QString>
#include <QWidget>

#include <vector>

// A readout of the sidebar: lines of text, wrapped at their spaces where the
// sidebar is narrow. The readouts change at every step of a drag; a new text
// of the same shape (as many lines, none wider than the room) is only
// repainted, where a label would lay the whole sidebar out again, and each
// line is shaped once for measuring and painting both.
class TReadout : public QWidget {
public:
    explicit TReadout(Qt::Alignment alignment = Qt::AlignLeft, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The text's lines as they wrap at width.
    std::vector<QString> Wrapped(int width) const;
    void Prepare();

    QString text_;
    Qt::Alignment alignment_;
    std::vector<QString> paragraphs_;
    std::vector<QStaticText> prepared_; // each paragraph, shaped
    std::vector<double> paragraphWidths_;
    std::vector<QStaticText> lines_; // at the present width
};
