/*
 * Draws lines and text straight into the bytes of a TBitmap through Plot, which drops any pixel
 * outside the bitmap, and calls OnChange after each LineTo or TextOut except a zero-length line.
 * LineTo walks a Bresenham line from the pen position, first narrowing the major-axis steps to
 * those inside the bitmap. TextOut copies a one-bit mask of the string, rendered with Qt once and
 * then kept in a bounded cache, with ink in the font colour and the rest in white.
 */
#include "kit/Canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr TColor kBrushColor = RGBColor(255, 255, 255);
constexpr std::size_t kMaxCachedTexts = 4096;

// Bresenham's minor coordinate after t major steps: the exact line rounded to
// the nearest pixel, halves away from the start.
std::int64_t MinorAt(std::int64_t start, int sign, std::int64_t minor, std::int64_t major, std::int64_t t)
{
    // The product 2 * minor * t can pass 2^63 for 32-bit spans, hence 128 bits. The floor of (2
    // minor t + major) / (2 major) is minor t / major rounded, halves up: from (0,0) to (4,2), t =
    // 0..3 gives y = 0, 1, 1, 2.
    const __int128 numerator = static_cast<__int128>(2) * minor * t + major;
    return start + sign * static_cast<std::int64_t>(numerator / (static_cast<__int128>(2) * major));
}

// The steps t in [0, last] whose coordinate start + sign * t lies in [0, size).
bool ClipSteps(std::int64_t start, int sign, std::int64_t size, std::int64_t last, std::int64_t& from,
               std::int64_t& to)
{
    if (sign > 0) {
        // E.g. start -5 rising in a size of 10 with last 20 gives steps 5 to 14, the coordinates 0
        // to 9.
        from = std::max<std::int64_t>(0, -start);
        to = std::min<std::int64_t>(last, size - 1 - start);
    } else {
        from = std::max<std::int64_t>(0, start - (size - 1));
        to = std::min<std::int64_t>(last, start);
    }
    return from <= to;
}

} // namespace

TCanvas::TCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}

QFont TCanvas::DefaultFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    // Glyphs in the font colour only, with no blended edge pixels.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void TCanvas::MoveTo(std::int32_t x, std::int32_t y)
{
    penX_ = x;
    penY_ = y;
}

void TCanvas::LineTo(std::int32_t x, std::int32_t y)
{
    // The pen moves to (x, y) before anything is drawn, so it moves even for a line that is empty
    // or wholly clipped.
    const std::int64_t x0 = penX_;
    const std::int64_t y0 = penY_;
    penX_ = x;
    penY_ = y;
    const std::int64_t dx = std::llabs(x - x0);
    const std::int64_t dy = std::llabs(y - y0);
    const int sx = x >= x0 ? 1 : -1;
    const int sy = y >= y0 ? 1 : -1;
    const std::int64_t steps = std::max(dx, dy);
    // A zero-length line plots nothing and does not call OnChange.
    if (steps == 0) return;
    // Only the steps that can land inside the bitmap are walked, so a line
    // from far outside costs no more than one across it.
    std::int64_t from = 0;
    std::int64_t to = 0;
    if (dx >= dy) {
        // steps - 1 as the last step leaves out the end pixel; only the major axis is clipped
        // here, so Plot still drops minor coordinates outside the bitmap.
        if (ClipSteps(x0, sx, bitmap_.Width(), steps - 1, from, to)) {
            for (std::int64_t t = from; t <= to; ++t) Plot(x0 + sx * t, MinorAt(y0, sy, dy, dx, t), PenColor);
        }
    } else {
        if (ClipSteps(y0, sy, bitmap_.Height(), steps - 1, from, to)) {
            for (std::int64_t t = from; t <= to; ++t) Plot(MinorAt(x0, sx, dx, dy, t), y0 + sy * t, PenColor);
        }
    }
    Changed();
}

void TCanvas::TextOut(std::int32_t x, std::int32_t y, const std::string& text)
{
    const TTextMask& mask = MaskOf(text);
    for (int row = 0; row < mask.height; ++row) {
        for (int column = 0; column < mask.width; ++column) {
            const bool ink = mask.ink[static_cast<std::size_t>(row) * mask.width + column] != 0;
            // 64-bit sums keep x + column from overflowing near the int32 limit before Plot clips
            // it.
            Plot(static_cast<std::int64_t>(x) + column, static_cast<std::int64_t>(y) + row,
                 ink ? FontColor : kBrushColor);
        }
    }
    Changed();
}

int TCanvas::TextWidth(const std::string& text) { return MaskOf(text).width; }

// The empty text gives width 0 and the font's line height, the height every mask has.
int TCanvas::TextHeight() { return MaskOf(std::string()).height; }

const TCanvas::TTextMask& TCanvas::MaskOf(const std::string& text)
{
    const auto found = masks_.find(text);
    if (found != masks_.end()) return found->second;
    // Tick labels of ever new windows would grow the cache without end.
    if (masks_.size() >= kMaxCachedTexts) masks_.clear();

    if (!fontReady_) {
        font_ = DefaultFont();
        fontReady_ = true;
    }
    const QFontMetrics metrics(font_);
    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    TTextMask mask;
    mask.width = metrics.horizontalAdvance(qtext);
    mask.height = metrics.height();
    mask.ink.assign(static_cast<std::size_t>(mask.width) * mask.height, 0);
    if (mask.width > 0 && mask.height > 0) {
        QImage glyphs(mask.width, mask.height, QImage::Format_ARGB32_Premultiplied);
        glyphs.fill(Qt::transparent);
        {
            // The painter ends with this scope, so the text is finished before the scan lines are
            // read.
            QPainter painter(&glyphs);
            painter.setFont(font_);
            painter.setPen(Qt::black);
            painter.drawText(0, metrics.ascent(), qtext);
        }
        for (int row = 0; row < mask.height; ++row) {
            const auto* line = reinterpret_cast<const QRgb*>(glyphs.constScanLine(row));
            for (int column = 0; column < mask.width; ++column) {
                mask.ink[static_cast<std::size_t>(row) * mask.width + column] = qAlpha(line[column]) >= 128;
            }
        }
    }
    return masks_.emplace(text, std::move(mask)).first->second;
}

void TCanvas::Plot(std::int64_t x, std::int64_t y, TColor color)
{
    if (x < 0 || y < 0 || x >= bitmap_.Width() || y >= bitmap_.Height()) return;
    // Three bytes per pixel, blue first, so the red in TColor's low byte goes last.
    std::uint8_t* pixel = bitmap_.ScanLine(static_cast<int>(y)) + 3 * x;
    pixel[0] = static_cast<std::uint8_t>(color >> 16); // blue
    pixel[1] = static_cast<std::uint8_t>(color >> 8);  // green
    pixel[2] = static_cast<std::uint8_t>(color);       // red
}

void TCanvas::Changed()
{
    if (OnChange) OnChange();
}
