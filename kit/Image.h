#pragma once

#include "kit/Bitmap.h"
#include "kit/Canvas.h"

// What an image control asks of the window that shows it. An image without a
// host is drawn into all the same, with nobody to show it.
class TImageHost {
public:
    virtual ~TImageHost() = default;
    virtual void RepaintNow() = 0;   // paint the control from its bitmap at once
    virtual void RepaintLater() = 0; // mark the control for the next paint
};

// An image control: a size, a bitmap as its picture, and the canvas of that bitmap.
class TImage {
public:
    TImage() : Canvas(Picture) { Canvas.OnChange = [this] { Invalidate(); }; }
    TImage(const TImage&) = delete;
    TImage& operator=(const TImage&) = delete;

    int Width = 0;
    int Height = 0;
    TBitmap Picture;
    TCanvas Canvas;
    TImageHost* Host = nullptr;

    void Repaint() { if (Host) Host->RepaintNow(); }
    void Invalidate() { if (Host) Host->RepaintLater(); }
};
