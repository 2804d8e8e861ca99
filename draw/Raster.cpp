#include "draw/Draw2D.h"

#include <cstdlib>
#include <utility>

bool TDraw2D::Inside(TPixelPoint p) const
{
    return p.X >= 0 && p.X < Image1.Width && p.Y >= 0 && p.Y < Image1.Height;
}

// Sets a pixel of the row that CurrentRow addresses.
void TDraw2D::SetPixel(std::int32_t x, std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    std::uint8_t* pixel = CurrentRow + 3 * x;
    pixel[0] = B;
    pixel[1] = G;
    pixel[2] = R;
}

// The integer line walk: max(dx, |dy|) + 1 pixels, both ends included, the same
// set whichever end comes first. A line with an end outside the bitmap is left
// out whole. The row address is fetched only when the row changes.
void TDraw2D::PutLine(TPixelPoint P, TPixelPoint Q, std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    if (!Inside(P) || !Inside(Q)) return;
    if (Q.X < P.X) std::swap(P, Q);
    const int dx = Q.X - P.X;
    const int dy = Q.Y - P.Y;

    CurrentRow = Image1.Picture.ScanLine(P.Y);
    SetPixel(P.X, R, G, B);
    if (dx == 0 && dy == 0) return;

    if (dx == 0) {
        const int sy = dy > 0 ? 1 : -1;
        for (int y = P.Y + sy;; y += sy) {
            CurrentRow = Image1.Picture.ScanLine(y);
            SetPixel(P.X, R, G, B);
            if (y == Q.Y) break;
        }
        return;
    }
    if (dy == 0) {
        for (int x = P.X + 1; x <= Q.X; ++x) SetPixel(x, R, G, B);
        return;
    }
    if (dx == dy || dx == -dy) {
        const int sy = dy > 0 ? 1 : -1;
        for (int k = 1; k <= dx; ++k) {
            CurrentRow = Image1.Picture.ScanLine(P.Y + sy * k);
            SetPixel(P.X + k, R, G, B);
        }
        return;
    }

    const int sy = dy > 0 ? 1 : -1;
    const int ady = std::abs(dy);
    int x = P.X;
    int y = P.Y;
    if (ady > dx) { // steep: y is the major axis
        int e = 2 * dx - ady;
        for (int step = 0; step < ady; ++step) {
            y += sy;
            if (e > 0) {
                ++x;
                e += 2 * (dx - ady);
            } else {
                e += 2 * dx;
            }
            CurrentRow = Image1.Picture.ScanLine(y);
            SetPixel(x, R, G, B);
        }
    } else { // shallow: x is the major axis
        int e = 2 * ady - dx;
        for (int step = 0; step < dx; ++step) {
            ++x;
            if (e > 0) {
                y += sy;
                CurrentRow = Image1.Picture.ScanLine(y);
                e += 2 * (ady - dx);
            } else {
                e += 2 * ady;
            }
            SetPixel(x, R, G, B);
        }
    }
}

// A plus sign 2a + 1 pixels across, drawn only when it fits wholly.
void TDraw2D::DrawCross(const TCurvePoint& point, std::uint8_t halfSize, std::uint8_t R, std::uint8_t G,
                        std::uint8_t B)
{
    const std::int32_t cx = ToScreenX(point.x);
    const std::int32_t cy = ToScreenY(point.y);
    const int a = halfSize;
    if (a <= cx && cx < Image1.Width - a && a <= cy && cy < Image1.Height - a) {
        PutLine({cx - a, cy}, {cx + a, cy}, R, G, B);
        PutLine({cx, cy - a}, {cx, cy + a}, R, G, B);
    }
    Image1.Repaint();
}

// A segment with an end outside the bitmap is left out whole. A count outside
// 1..801 draws nothing.
void TDraw2D::DrawCurve(const TCurve& curve, std::uint16_t count, std::uint8_t R, std::uint8_t G,
                        std::uint8_t B)
{
    if (count == 0 || count > curve.size()) return;
    TPixelPoint P{ToScreenX(curve[0].x), ToScreenY(curve[0].y)};
    for (std::size_t k = 1; k < count; ++k) {
        const TPixelPoint Q{ToScreenX(curve[k].x), ToScreenY(curve[k].y)};
        if (Inside(P) && Inside(Q)) PutLine(P, Q, R, G, B);
        P = Q;
    }
}
