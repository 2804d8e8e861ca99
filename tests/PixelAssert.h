/*
 * Reads 24-bit pixels from the drawing surface's picture and turns colour checks into GoogleTest
 * assertion results that name the pixel, the colour found and the colour expected; PaintedPixels
 * collects the coordinates of every pixel that differs from the background.
 */
#pragma once

#include "draw/Draw2D.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>

// Helpers for picture tests: they name the pixel that differed.

struct TRgb {
    std::uint8_t r, g, b;
    bool operator==(const TRgb&) const = default;
};

inline TRgb PixelAt(TDraw2D& surface, int x, int y)
{
    // Three bytes per pixel in blue, green, red order, so red is p[2]; x and y are not
    // range-checked.
    const std::uint8_t* p = surface.Image1.Picture.ScanLine(y) + 3 * x;
    return {p[2], p[1], p[0]};
}

inline ::testing::AssertionResult HasColour(TDraw2D& surface, int x, int y, TRgb expected)
{
    const TRgb got = PixelAt(surface, x, y);
    if (got == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << int(got.r) << ", "
                                         << int(got.g) << ", " << int(got.b) << "), expected (" << int(expected.r)
                                         << ", " << int(expected.g) << ", " << int(expected.b) << ")";
}

// Every pixel that is not the background colour.
inline std::set<std::pair<int, int>> PaintedPixels(TDraw2D& surface, TRgb background = {255, 255, 255})
{
    std::set<std::pair<int, int>> painted;
    for (int y = 0; y < surface.Image1.Picture.Height(); ++y)
        for (int x = 0; x < surface.Image1.Picture.Width(); ++x)
            if (!(PixelAt(surface, x, y) == background)) painted.insert({x, y});
    return painted;
}
