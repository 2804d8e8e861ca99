/*
 * Builds the example settings offered by the control panel as plain texts, then turns a set of
 * texts into the panel input that the construction reads. PresetTexts picks by index. Indices 0
 * and 1 go through Fixed with three written nodes. Every other index, including negative ones,
 * goes to Runge, which computes its nine nodes with the formula engine. Runge therefore changes
 * the shared evaluator variables VarX, StepH and VarY as a side effect. PresetInput copies the
 * texts into a TPanelInput whose Cell callback reads the copied node arrays.
 */
#include "panel/Presets.h"

#include "draw/Graph2D_Inter.h"
#include "expr/Evaluate.h"
#include "kit/NumberText.h"

namespace {

// Column 0 of both rows holds the header text, and the three nodes fill columns 1 to 3. The
// remaining columns up to 10 stay empty strings.
TPresetTexts Fixed(const char* formula, std::array<const char*, 3> xs, std::array<const char*, 3> ys,
                   const char* d1, const char* d2, const char* x1, const char* x2, const char* y1, const char* y2)
{
    TPresetTexts p;
    p.NodeCount = 3;
    p.XCells[0] = "x(i)";
    p.YCells[0] = "y(i)";
    for (int i = 0; i < 3; ++i) {
        p.XCells[i + 1] = xs[i];
        p.YCells[i + 1] = ys[i];
    }
    p.Formula = formula;
    p.DomainX1 = d1;
    p.DomainX2 = d2;
    p.WindowX1 = x1;
    p.WindowX2 = x2;
    p.WindowY1 = y1;
    p.WindowY2 = y2;
    return p;
}

// Nine equidistant nodes of the Runge function on [-1, 1]. Every abscissa is
// exact in doubles, so the loop runs exactly nine times.
TPresetTexts Runge()
{
    TPresetTexts p;
    p.NodeCount = 9;
    p.Formula = "1/(1+25*x^2)";
    p.XCells[0] = "x(i)";
    p.YCells[0] = "y(i)";
    // The loop sets VarX before each call because the evaluator reads x from it. The abscissae run
    // -1, -0.75, …, 1. After the ninth node VarX becomes 1.25, which ends the loop.
    VarX = -1.0;
    int column = 1;
    StepH = 0.25;
    do {
        std::string errorText; // this formula cannot fail here
        VarY = EvaluateExpression(p.Formula, errorText);
        p.XCells[column] = FormatFixed(VarX, 3, 2);
        p.YCells[column] = FormatFixed(VarY, 6, 5);
        ++column;
        VarX = VarX + StepH;
    } while (!(VarX > 1.0) && column <= p.NodeCount);
    p.DomainX1 = "-1.3";
    p.DomainX2 = "1.3";
    p.WindowX1 = "-1.5";
    p.WindowX2 = "1.5";
    p.WindowY1 = "-1.2";
    p.WindowY2 = "2";
    return p;
}

} // namespace

TPresetTexts PresetTexts(int index)
{
    // Index 2 and any out-of-range index give the computed table.
    switch (index) {
    case 0:
        return Fixed("2*(x-1)*(x-2)/(-3-1)/(-3-2)+(x+3)*(x-2)/(1+3)/(1-2)+3*(x+3)*(x-1)/(2+3)/(2-1)",
                     {"-3", "1", "2"}, {"2", "1", "3"}, "-5", "5", "-5", "5", "-5", "5");
    case 1:
        return Fixed("sqrt(x)", {"1", "4", "9"}, {"1", "2", "3"}, "0", "10", "-5", "15", "-2", "5");
    default:
        return Runge();
    }
}

TPanelInput PresetInput(const TPresetTexts& preset)
{
    TPanelInput input;
    input.EditX1 = preset.WindowX1;
    input.EditX2 = preset.WindowX2;
    input.EditY1 = preset.WindowY1;
    input.EditY2 = preset.WindowY2;
    input.NodeCount = preset.NodeCount;
    // The lambda captures copies of the arrays, so the input does not depend on the preset object
    // staying alive. Row 0 reads x texts and any other row reads y texts. A column outside 0..10
    // gives an empty string.
    input.Cell = [xs = preset.XCells, ys = preset.YCells](int column, int row) {
        if (column < 0 || column >= static_cast<int>(xs.size())) return std::string();
        return row == 0 ? xs[column] : ys[column];
    };
    input.EditDX1 = preset.DomainX1;
    input.EditDX2 = preset.DomainX2;
    input.Formula = preset.Formula;
    return input;
}
