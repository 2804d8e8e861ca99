#pragma once

#include "figure/Painter.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPainter>

#include <vector>

// The figure's painter and measure over Qt: the window, PNG, SVG, PDF and the
// clipboard paint the model through these.

QColor ToQColor(TColour colour);

// The figure's one face at a size in whole pixels, as the model measured it.
QFont FigureFont(double pixels);

// Widths and heights of DejaVu Sans through Qt's font metrics, remembered:
// a figure that follows the mouse measures the same texts every frame.
class TQtTextMeasure final : public TTextMeasure {
public:
    double Width(std::string_view text, double pixels) const override;
    TFontMetrics Metrics(double pixels) const override;

private:
    mutable QHash<QString, double> widths_;
    mutable QHash<int, TFontMetrics> metrics_;
};

// The measure the program's figures use (one per thread).
const TQtTextMeasure& FigureMeasure();

class TQtFigurePainter final : public TFigurePainter {
public:
    explicit TQtFigurePainter(QPainter& painter);
    ~TQtFigurePainter() override;

    void FillRect(const TRect& rect, TColour colour) override;
    void StrokeRect(const TRect& rect, const TStroke& stroke) override;
    void HatchRect(const TRect& rect, TColour colour) override;
    void Line(TPoint from, TPoint to, const TStroke& stroke) override;
    void Polyline(std::span<const TPoint> points, const TStroke& stroke) override;
    void Discs(std::span<const TPoint> centres, double radius, TColour fill, const TStroke& outline) override;
    void HalfCircle(TPoint centre, double radius, const TStroke& stroke) override;
    void Text(TPoint baselineStart, std::string_view text, double pixels, TColour colour) override;
    void PushClip(const TRect& rect) override;
    void PopClip() override;

private:
    QPen Pen(const TStroke& stroke) const;
    // The image painted into where curves can be stroked into its pixels
    // directly, else nullptr.
    QImage* DirectImage() const;
    // The pixels of that image the clips leave, in its device pixels.
    QRect DirectClip(const QImage& image) const;
    // A rectangle filled, straight into the pixels where it can be.
    void Fill(const QRectF& rect, TColour colour);
    QPainter& p_;
    bool raster_;
    std::vector<TRect> clips_;
};
