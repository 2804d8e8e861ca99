#include "draw/Draw2D.h"

#include "expr/Evaluate.h"
#include "kit/FloatFault.h"

#include <algorithm>
#include <cstring>

namespace {

// The low 32 bits of a truncated pixel value.
std::int32_t Low32(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

} // namespace

void TDraw2D::SetCaption(const std::string& caption)
{
    caption_ = caption;
    if (host_) host_->CaptionChanged(caption_);
}

void TDraw2D::SetVisible(bool visible)
{
    visible_ = visible;
    if (host_) host_->VisibleChanged(visible_);
}

void TDraw2D::InitImage(std::int32_t Width, std::int32_t Height)
{
    Image1.Picture.SetWidth(Width);
    Image1.Picture.SetHeight(Height);
    Image1.Width = Image1.Picture.Width();
    Image1.Height = Image1.Picture.Height();
    SetVisible(true);
}

void TDraw2D::FillImage(std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    const int height = std::min(Image1.Height, Image1.Picture.Height());
    const int width = std::min(Image1.Width, Image1.Picture.Width());
    // Eight pixels make 24 bytes, three 64-bit words: the row is written a
    // word at a time, the last pixels byte by byte.
    std::uint8_t pattern[24];
    for (int k = 0; k < 8; ++k) {
        pattern[3 * k] = B;
        pattern[3 * k + 1] = G;
        pattern[3 * k + 2] = R;
    }
    std::uint64_t words[3];
    std::memcpy(words, pattern, sizeof words);
    const int groups = width / 8;
    for (int row = 0; row < height; ++row) {
        CurrentRow = Image1.Picture.ScanLine(row);
        std::uint8_t* pixel = CurrentRow;
        for (int group = 0; group < groups; ++group, pixel += 24) {
            std::memcpy(pixel, &words[0], 8);
            std::memcpy(pixel + 8, &words[1], 8);
            std::memcpy(pixel + 16, &words[2], 8);
        }
        for (int column = groups * 8; column < width; ++column, pixel += 3) {
            pixel[0] = B;
            pixel[1] = G;
            pixel[2] = R;
        }
    }
    Image1.Repaint();
}

// Each coefficient is stored as soon as it is computed, so a fault in a later
// one leaves the earlier ones set.
void TDraw2D::SetScale(double x1, double x2, double y1, double y2)
{
    ScaleX = StoreDouble(CheckedDivide(Image1.Width, static_cast<long double>(x2) - x1));
    ScaleY = StoreDouble(CheckedDivide(Image1.Height, static_cast<long double>(y2) - y1));
    OriginX = StoreDouble(-static_cast<long double>(x1) * ScaleX);
    OriginY = StoreDouble(static_cast<long double>(y2) * ScaleY);
}

// Both directions are evaluated at extended precision, and the pixel is the
// truncation of the extended value itself: that decides the pixel of points
// just short of a boundary (the bottom edge of a window lands in the last row).
std::int64_t TDraw2D::PixelX(double x) const
{
    return TruncToInt64(static_cast<long double>(ScaleX) * x + OriginX);
}

std::int32_t TDraw2D::ToScreenX(double x) const { return Low32(PixelX(x)); }

double TDraw2D::ToWorldX(std::int32_t column) const
{
    return StoreDouble(CheckedDivide(static_cast<long double>(column) - OriginX, ScaleX));
}

std::int64_t TDraw2D::PixelY(double y) const
{
    return TruncToInt64(static_cast<long double>(OriginY) - static_cast<long double>(ScaleY) * y);
}

std::int32_t TDraw2D::ToScreenY(double y) const { return Low32(PixelY(y)); }

double TDraw2D::ToWorldY(std::int32_t row) const
{
    return StoreDouble(CheckedDivide(static_cast<long double>(OriginY) - row, ScaleY));
}

void TDraw2D::SetPoint(std::int32_t X, std::int32_t Y)
{
    // A full table takes no more nodes: nothing is drawn, nothing overwritten.
    if (MouseCount < 0 || MouseCount >= kCurvePoints) return;
    TCurvePoint p;
    p.x = ToWorldX(X);
    p.y = ToWorldY(Y);
    DrawCross(p, 10, 0, 200, 0);
    Image1.Repaint();
    Nodes[MouseCount].x = p.x;
    Nodes[MouseCount].y = p.y;
    ++MouseCount;
}

void TDraw2D::CompileExpression(std::string_view formula, std::string& errorText,
                                TPostfixProgram& program) const
{
    ::CompileExpression(formula, errorText, program);
}

double TDraw2D::RunPostfix(const TPostfixProgram& program, std::string& errorText) const
{
    return ::RunPostfix(program, errorText);
}

double TDraw2D::EvaluateExpression(std::string_view formula, std::string& errorText) const
{
    return ::EvaluateExpression(formula, errorText);
}
