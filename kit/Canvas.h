#pragma once

#include "kit/Bitmap.h"

#include <QFont>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

// A colour as the single value R + 256 G + 65536 B.
using TColor = std::uint32_t;

constexpr TColor RGBColor(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return static_cast<TColor>(r) | static_cast<TColor>(g) << 8 | static_cast<TColor>(b) << 16;
}

// Drawing on a bitmap with a pen, a font and a white brush, in pixel
// coordinates. Everything is clipped to the bitmap.
class TCanvas {
public:
    explicit TCanvas(TBitmap& bitmap);

    TColor PenColor = 0;
    TColor FontColor = 0;

    void MoveTo(std::int32_t x, std::int32_t y);
    // A one-pixel line from the current position to (x, y), leaving out that
    // final pixel; (x, y) becomes the current position.
    void LineTo(std::int32_t x, std::int32_t y);
    // The text in the font colour on an opaque box of the brush colour whose
    // top-left corner is (x, y).
    void TextOut(std::int32_t x, std::int32_t y, const std::string& text);

    // Size of the box TextOut fills for a text.
    int TextWidth(const std::string& text);
    int TextHeight();

    // Called after every drawing operation, so that the image can be marked for repainting.
    std::function<void()> OnChange;

    // The canvas font. Needs a running QGuiApplication.
    static QFont DefaultFont();

private:
    struct TTextMask {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> ink; // width * height, 1 where the glyphs are
    };

    const TTextMask& MaskOf(const std::string& text);
    void Plot(std::int64_t x, std::int64_t y, TColor color);
    void Changed();

    TBitmap& bitmap_;
    std::int32_t penX_ = 0;
    std::int32_t penY_ = 0;
    std::unordered_map<std::string, TTextMask> masks_;
    bool fontReady_ = false;
    QFont font_;
};
