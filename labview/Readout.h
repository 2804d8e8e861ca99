#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QGlyphRun>
#include <QRawFont>
#include <QStaticText>
#include <QString>
#include <QWidget>

#include <optional>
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
    // The widest text the readout is to show (a number's widest form): asked
    // for that room from the start, so that a new number as a node is dragged
    // does not lay the sidebar out again.
    void SetReserve(const QString& widest);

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
    double WidestWord() const;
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
    // A line as the font's glyphs side by side: a readout's new number costs
    // a text layout several times what its glyphs cost. A text with a
    // character the font lacks is laid out by Qt, which finds another font.
    struct TLine {
        QGlyphRun Glyphs;
        std::optional<QStaticText> Laid;
        double Width = 0;
    };
    TLine Shaped(const QString& text) const;
    std::vector<TLine> prepared_; // each paragraph
    std::vector<double> paragraphWidths_;
    std::vector<TLine> lines_; // at the present width
    mutable QRawFont raw_; // of font(), made when first needed
    mutable double ascent_ = 0;
    // The last wrapping: the layout asks for it again at the same width.
    mutable int wrappedWidth_ = -1;
    mutable std::vector<QString> wrapped_;
    // Words measured: only the numbers among them change from step to step.
    mutable QHash<QString, double> wordWidths_;
    QString reserve_;
    double reserveWidth_ = 0;
    QColor ground_;
    bool learning_ = false;
};
