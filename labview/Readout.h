#pragma once

#include <QFontMetricsF>
#include <QHash>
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
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The text's lines as they wrap at width.
    std::vector<QString> Wrapped(int width) const;
    double WordWidth(const QFontMetricsF& metrics, const QString& word) const;
    void Prepare();
    // What lies behind the readout, when it is one colour: the readout then
    // paints it itself, and a new text does not repaint the group box round
    // it (most of a drag step's sidebar). Learnt from the parent after each
    // move, resize or change of look; until then the parent paints it.
    void ForgetGround();
    void LearnGround();

    QString text_;
    Qt::Alignment alignment_;
    std::vector<QString> paragraphs_;
    std::vector<QStaticText> prepared_; // each paragraph, shaped
    std::vector<double> paragraphWidths_;
    std::vector<QStaticText> lines_; // at the present width
    // The last wrapping: the layout asks for it again at the same width.
    mutable int wrappedWidth_ = -1;
    mutable std::vector<QString> wrapped_;
    // Words measured: only the numbers among them change from step to step.
    mutable QHash<QString, double> wordWidths_;
    QColor ground_;
    bool learning_ = false;
};
