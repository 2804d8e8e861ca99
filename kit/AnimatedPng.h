#pragma once

#include <QByteArray>

#include <span>
#include <string>

// An animated PNG (APNG) of frames encoded as ordinary PNG files (as Qt's
// own PNG writer makes them): the first frame is the file's default image,
// which readers without animation show, and every frame covers the whole
// picture for the same time. Qt has no APNG writer and Debian's libpng none
// either; the format only wraps the frames' PNG data in chunks of its own.
struct TAnimatedPng {
    QByteArray Bytes;   // the file, empty when there is none
    std::string Problem; // why there is none
};

// pngs: complete PNG files, all of one size and pixel format. delayMilliseconds:
// how long each frame shows; plays: how many times the whole film runs, 0 for
// ever. Returns the reason instead for no frames, a frame that is no PNG, or
// frames of different sizes or pixel formats.
TAnimatedPng AnimatedPng(std::span<const QByteArray> pngs, int delayMilliseconds, int plays = 0);
