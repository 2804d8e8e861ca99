#include "panel/Construction.h"

#include "kit/Dialogs.h"
#include "kit/FloatFault.h"
#include "kit/NumberText.h"
#include "kit/TranslatableText.h"

#include <algorithm>

double ReadNumber(const std::string& text)
{
    int errorPosition = 0;
    const double value = TextToFloat(text, errorPosition);
    if (errorPosition == 0) return value;
    if (text.find(',') != std::string::npos && text.find('.') == std::string::npos) {
        std::string withPoint = text;
        std::replace(withPoint.begin(), withPoint.end(), ',', '.');
        const double retried = TextToFloat(withPoint, errorPosition);
        if (errorPosition == 0) return retried;
    }
    return 0;
}

void TConstruction::Run(const TPanelInput& input)
{
    draw_.FillImage(255, 255, 255);
    GraphX1 = ReadNumber(input.EditX1);
    GraphX2 = ReadNumber(input.EditX2);
    GraphY1 = ReadNumber(input.EditY1);
    GraphY2 = ReadNumber(input.EditY2);
    draw_.SetScale(GraphX1, GraphX2, GraphY1, GraphY2);
    draw_.DrawXAxis(GraphX1, GraphX2, 0, 200, 0, 0);
    draw_.DrawYAxis(GraphY1, GraphY2, 0, 200, 0, 0);

    GatherNodes(input);
    if (input.DrawNodes) DrawNodeMarkers();
    if (input.DrawLagrange) {
        if (NodeCount == 0) {
            MessageDlgError(QT_TRANSLATE_NOOP("Messages", "Set Points by Mouse!"));
            return;
        }
        LagrangeBlock();
    }
    if (input.DrawSpline) SplineBlock();
    if (input.DrawFunction) FunctionGraph(input);
}

void TConstruction::GatherNodes(const TPanelInput& input)
{
    if (input.MouseNodes) {
        NodeCount = std::clamp<std::int32_t>(MouseCount, 0, kMaxNodes);
        return;
    }
    // The box keeps a typed count until it loses the focus; the table has no
    // more entries than Nodes.
    NodeCount = std::clamp<std::int32_t>(input.NodeCount, 0, kMaxNodes);
    for (int i = 0; i < NodeCount; ++i) {
        draw_.Nodes[i].x = ReadNumber(input.Cell ? input.Cell(i + 1, 0) : std::string());
        draw_.Nodes[i].y = ReadNumber(input.Cell ? input.Cell(i + 1, 1) : std::string());
    }
}

void TConstruction::DrawNodeMarkers()
{
    for (int i = 0; i < NodeCount; ++i) draw_.DrawCross(draw_.Nodes[i], 10, 0, 150, 0);
}

// The graph of f over its domain, each sample a full evaluation of the formula
// text. A step too small to move VarX (an empty domain among them) would never
// pass the end: the buffer's 801 points bound the loop.
void TConstruction::FunctionGraph(const TPanelInput& input)
{
    DomainX1 = ReadNumber(input.EditDX1);
    DomainX2 = ReadNumber(input.EditDX2);
    VarX = DomainX1;
    StepH = StoreDouble((static_cast<long double>(DomainX2) - DomainX1) / 200);
    int k = 0;
    do {
        FunctionCurve[k].x = VarX;
        FunctionCurve[k].y = draw_.EvaluateExpression(input.Formula, ErrorText);
        if (!ErrorText.empty()) {
            ShowMessage(ErrorText);
            return;
        }
        VarX = StoreDouble(static_cast<long double>(VarX) + StepH);
        ++k;
    } while (!(VarX > DomainX2) && k < kCurvePoints);
    draw_.DrawCurve(FunctionCurve, static_cast<std::uint16_t>(k), 150, 0, 0);
    Drawn("function", FunctionCurve, k);
}

void TConstruction::Drawn(const char* name, const TCurve& curve, int count)
{
    if (OnCurve) OnCurve(name, curve, count);
}
