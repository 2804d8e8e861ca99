/*
 * Reallocates a white image at the new size, negative sizes as zero, caching its pixel memory and
 * stride.
 */
#include "kit/Bitmap.h"

void TBitmap::Resize(int width, int height)
{
    width_ = width < 0 ? 0 : width;
    height_ = height < 0 ? 0 : height;
    image_ = QImage(width_, height_, QImage::Format_BGR888);
    image_.fill(Qt::white);
    bits_ = image_.bits();
    stride_ = image_.bytesPerLine();
}
