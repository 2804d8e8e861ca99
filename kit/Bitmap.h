#pragma once

#include <QImage>

#include <cstddef>
#include <cstdint>

// A 24-bit bitmap with row access: row 0 at the top, three bytes per pixel in
// the order blue, green, red.
class TBitmap {
public:
    int Width() const { return width_; }
    int Height() const { return height_; }
    // A new size keeps no old pixels; the new ones are white.
    void SetWidth(int width) { Resize(width, height_); }
    void SetHeight(int height) { Resize(width_, height); }

    // Address of the first byte of a row; the caller keeps within the bitmap.
    std::uint8_t* ScanLine(int row) { return bits_ + static_cast<std::ptrdiff_t>(row) * stride_; }
    const std::uint8_t* ScanLine(int row) const { return bits_ + static_cast<std::ptrdiff_t>(row) * stride_; }

    const QImage& Image() const { return image_; }

private:
    void Resize(int width, int height);

    QImage image_;
    // The image's own pixel memory, fetched once: QImage::scanLine checks for
    // sharing on every call, too slow for pixel-by-pixel drawing.
    std::uint8_t* bits_ = nullptr;
    std::ptrdiff_t stride_ = 0;
    int width_ = 0;
    int height_ = 0;
};
