#include "draw/Draw2D.h"

#include "kit/FloatFault.h"
#include "kit/NumberText.h"

#include <algorithm>

namespace {

// Tick indices are searched within ±2^62, far beyond any axis that draws
// readable ticks, so that index arithmetic never overflows.
constexpr std::int64_t kIndexLimit = std::int64_t{1} << 62;

// Ticks this far outside the bitmap still have a label that reaches into it.
constexpr std::int64_t kPixelMargin = 300;

std::int32_t Wrap32(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

// The step is 1e30 divided by ten, one rounded division at a time, until the
// range holds at least three steps; k is its power of ten. An empty or
// reversed range drives the step to 0 and faults on the next division.
void AxisStep(double from, double to, double& step, int& k)
{
    const long double range = static_cast<long double>(to) - from;
    step = 1e30;
    k = 30;
    while (CheckedDivide(range, step) < 3) {
        step = static_cast<double>(static_cast<long double>(step) / 10);
        --k;
    }
}

// The midpoint of [lo, hi], rounded up or down, without overflow.
std::int64_t MidDown(std::int64_t lo, std::int64_t hi)
{
    return lo + static_cast<std::int64_t>((static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo)) / 2);
}
std::int64_t MidUp(std::int64_t lo, std::int64_t hi)
{
    return lo + static_cast<std::int64_t>((static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1) / 2);
}

// b - a for a <= b, without overflow.
std::uint64_t Distance(std::int64_t a, std::int64_t b)
{
    return static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a);
}

long double Multiple(std::int64_t i, double step) { return static_cast<long double>(i) * step; }

// Largest i in [lo, hi] with i * step <= v, or lo - 1 if there is none.
std::int64_t LastAtMost(long double v, double step, std::int64_t lo, std::int64_t hi)
{
    if (Multiple(lo, step) > v) return lo - 1;
    while (lo < hi) {
        const std::int64_t mid = MidUp(lo, hi);
        if (Multiple(mid, step) <= v) lo = mid;
        else hi = mid - 1;
    }
    return lo;
}

// Smallest i in [lo, hi] with i * step >= v, or hi + 1 if there is none.
std::int64_t FirstAtLeast(long double v, double step, std::int64_t lo, std::int64_t hi)
{
    if (Multiple(hi, step) < v) return hi + 1;
    while (lo < hi) {
        const std::int64_t mid = MidDown(lo, hi);
        if (Multiple(mid, step) >= v) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

// The indices the tick loop walks: the first is the largest i >= 1 with
// i * step <= from (1 if none) when from >= 0, else the smallest i <= -1 with
// i * step >= from; the loop then goes on while (i + 1) * step <= to.
void TickIndices(double from, double to, double step, std::int64_t& first, std::int64_t& last)
{
    if (from >= 0) first = std::max<std::int64_t>(1, LastAtMost(from, step, 1, kIndexLimit));
    else first = std::min<std::int64_t>(-1, FirstAtLeast(from, step, -kIndexLimit, -1));
    last = std::max(first, LastAtMost(to, step, -kIndexLimit, kIndexLimit) - 1);
}

// Calls draw(i, pixel) for the ticks first..last whose pixel lies within the
// margin around [0, size), in index order. The pixel is monotonic in the index,
// so the visible ticks form one run found by bisection. Where several ticks
// fall on one pixel only the last is drawn: each would cover the one before.
template <class PixelOf, class Draw>
void ForVisibleTicks(std::int64_t first, std::int64_t last, std::int64_t size, PixelOf pixelOf, Draw draw)
{
    const bool ascending = pixelOf(first) <= pixelOf(last);
    auto key = [&](std::int64_t i) { return ascending ? pixelOf(i) : -pixelOf(i); };
    const std::int64_t lowKey = ascending ? -kPixelMargin : -(size + kPixelMargin) + 1;
    const std::int64_t highKey = ascending ? size + kPixelMargin : kPixelMargin + 1;

    std::int64_t lo = first;
    std::int64_t hi = last + 1;
    while (lo < hi) {
        const std::int64_t mid = MidDown(lo, hi);
        if (key(mid) >= lowKey) hi = mid;
        else lo = mid + 1;
    }
    for (std::int64_t i = lo; i <= last;) {
        const std::int64_t k = key(i);
        if (k >= highKey) break;
        // Gallop to the last index on this pixel.
        std::int64_t known = i;
        std::uint64_t stride = 1;
        while (Distance(known, last) >= stride && key(known + static_cast<std::int64_t>(stride)) <= k) {
            known += static_cast<std::int64_t>(stride);
            stride *= 2;
        }
        std::int64_t beyond = Distance(known, last) >= stride ? known + static_cast<std::int64_t>(stride) : last + 1;
        while (Distance(known, beyond) > 1) {
            const std::int64_t mid = MidDown(known, beyond);
            if (key(mid) <= k) known = mid;
            else beyond = mid;
        }
        draw(known, pixelOf(known));
        i = known + 1;
    }
}

// What both axes share after their line: the colours, the step with its power
// and the range of tick indices.
struct TAxisTicks {
    double step = 0;
    int power = 0;
    std::int64_t first = 0;
    std::int64_t last = 0;
};

TAxisTicks PrepareAxis(TCanvas& canvas, double from, double to, std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    canvas.FontColor = RGBColor(R, G, B);
    canvas.PenColor = RGBColor(R, G, B);
    TAxisTicks ticks;
    AxisStep(from, to, ticks.step, ticks.power);
    TickIndices(from, to, ticks.step, ticks.first, ticks.last);
    return ticks;
}

} // namespace

void TDraw2D::CanvasLine(const TCurvePoint& first, const TCurvePoint& second, std::uint8_t R, std::uint8_t G,
                         std::uint8_t B)
{
    TCanvas& canvas = Image1.Canvas;
    canvas.PenColor = RGBColor(R, G, B);
    canvas.MoveTo(ToScreenX(first.x), ToScreenY(first.y));
    canvas.LineTo(ToScreenX(second.x), ToScreenY(second.y));
}

void TDraw2D::CanvasHLine(double x1, double x2, double y, std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    CanvasLine({x1, y, 0}, {x2, y, 0}, R, G, B);
}

void TDraw2D::CanvasVLine(double y1, double y2, double x, std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    CanvasLine({x, y1, 0}, {x, y2, 0}, R, G, B);
}

// Ticks at multiples of a power-of-ten step, each labelled with its multiple,
// and "*10" with the power at the right end.
void TDraw2D::DrawXAxis(double x1, double x2, double y, std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    CanvasHLine(x1, x2, y, R, G, B);
    TCanvas& canvas = Image1.Canvas;
    const TAxisTicks ticks = PrepareAxis(canvas, x1, x2, R, G, B);
    const std::int64_t ty = ToScreenY(y);
    ForVisibleTicks(
        ticks.first, ticks.last, Image1.Width,
        [&](std::int64_t i) { return PixelX(static_cast<double>(Multiple(i, ticks.step))); },
        [&](std::int64_t i, std::int64_t pixel) {
            const std::int32_t tx = Wrap32(pixel);
            canvas.MoveTo(tx, Wrap32(ty - 3));
            canvas.LineTo(tx, Wrap32(ty + 3));
            canvas.TextOut(Wrap32(std::int64_t{tx} + 3), Wrap32(ty + 5), IntToText(i));
        });

    const std::int64_t endX = ToScreenX(x2);
    canvas.TextOut(Wrap32(endX - 40), Wrap32(ty + 5), "*10");
    canvas.TextOut(Wrap32(endX - 20), Wrap32(ty + 1), IntToText(ticks.power));
}

void TDraw2D::DrawYAxis(double y1, double y2, double x, std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    CanvasVLine(y1, y2, x, R, G, B);
    TCanvas& canvas = Image1.Canvas;
    const TAxisTicks ticks = PrepareAxis(canvas, y1, y2, R, G, B);
    const std::int64_t tx = ToScreenX(x);
    ForVisibleTicks(
        ticks.first, ticks.last, Image1.Height,
        [&](std::int64_t i) { return PixelY(static_cast<double>(Multiple(i, ticks.step))); },
        [&](std::int64_t i, std::int64_t pixel) {
            const std::int32_t ty = Wrap32(pixel);
            canvas.MoveTo(Wrap32(tx - 3), ty);
            canvas.LineTo(Wrap32(tx + 3), ty);
            canvas.TextOut(Wrap32(tx - 25), Wrap32(std::int64_t{ty} - 15), IntToText(i));
        });

    const std::int64_t topY = ToScreenY(y2);
    // The blanks clear the box before "*10" is drawn over it.
    canvas.TextOut(Wrap32(tx + 5), Wrap32(topY + 10), "    ");
    canvas.TextOut(Wrap32(tx + 5), Wrap32(topY + 10), "*10");
    canvas.TextOut(Wrap32(tx + 25), Wrap32(topY + 3), IntToText(ticks.power));
}
