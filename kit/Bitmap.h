#pragma once

#include <QImage>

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
    std::uint8_t* ScanLine(int row) { return image_.scanLine(row); }
    const std::uint8_t* ScanLine(int row) const { return image_.constScanLine(row); }

    const QImage& Image() const { return image_; }

private:
    void Resize(int width, int height);

    QImage image_;
    int width_ = 0;
    int height_ = 0;
};
