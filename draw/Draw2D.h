#pragma once

#include "draw/Graph2D_Inter.h"
#include "expr/Compile.h"
#include "kit/Image.h"

#include <cstdint>
#include <string>
#include <string_view>

// A pixel position in the bitmap: column X, row Y (row 0 at the top).
struct TPixelPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// What the drawing surface asks of the window that hosts it.
class TFormHost {
public:
    virtual ~TFormHost() = default;
    virtual void CaptionChanged(const std::string& caption) = 0;
    virtual void VisibleChanged(bool visible) = 0;
};

// The drawing window's surface: its bitmap with the world/pixel mapping, the
// raster primitives, the axes, node entry by mouse and the node table. It runs
// without a display; a window only hosts it. Text output needs a QGuiApplication.
class TDraw2D {
public:
    TDraw2D() = default;
    TDraw2D(const TDraw2D&) = delete;
    TDraw2D& operator=(const TDraw2D&) = delete;

    TImage Image1;
    std::uint8_t* CurrentRow = nullptr; // row being written; scratch between calls
    TCurve Nodes{};

    // The form: caption and visibility, passed on to the host window.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void SetHost(TFormHost* host) { host_ = host; }

    // Bitmap and mapping.
    void InitImage(std::int32_t Width, std::int32_t Height);
    void FillImage(std::uint8_t R, std::uint8_t G, std::uint8_t B);
    // The world window: x1 to column 0, x2 to column W, y2 to row 0, y1 to row H.
    void SetScale(double x1, double x2, double y1, double y2);
    std::int32_t ToScreenX(double x) const;
    double ToWorldX(std::int32_t column) const;
    std::int32_t ToScreenY(double y) const;
    double ToWorldY(std::int32_t row) const;

    // Raster primitives, straight into row memory.
    void PutLine(TPixelPoint P, TPixelPoint Q, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    void DrawCross(const TCurvePoint& point, std::uint8_t halfSize, std::uint8_t R, std::uint8_t G,
                   std::uint8_t B);
    void DrawCurve(const TCurve& curve, std::uint16_t count, std::uint8_t R, std::uint8_t G, std::uint8_t B);

    // Canvas lines and the axes.
    void CanvasLine(const TCurvePoint& first, const TCurvePoint& second, std::uint8_t R, std::uint8_t G,
                    std::uint8_t B);
    void CanvasHLine(double x1, double x2, double y, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    void CanvasVLine(double y1, double y2, double x, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    void DrawXAxis(double x1, double x2, double y, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    void DrawYAxis(double y1, double y2, double x, std::uint8_t R, std::uint8_t G, std::uint8_t B);

    // A mouse press at pixel (X, Y): a green cross and a new node.
    void SetPoint(std::int32_t X, std::int32_t Y);

    // The formula engine, reached through the window as the panel expects.
    void CompileExpression(std::string_view formula, std::string& errorText, TPostfixProgram& program) const;
    double RunPostfix(const TPostfixProgram& program, std::string& errorText) const;
    double EvaluateExpression(std::string_view formula, std::string& errorText) const;

private:
    // The truncated pixel value before it is cut to 32 bits.
    std::int64_t PixelX(double x) const;
    std::int64_t PixelY(double y) const;
    void SetPixel(std::int32_t x, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    bool Inside(TPixelPoint p) const;

    std::string caption_ = "2D - Curves";
    bool visible_ = false;
    TFormHost* host_ = nullptr;
};
