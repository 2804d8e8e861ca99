#include "panel/Construction.h"

#include "kit/FloatFault.h"

namespace {
long double Ext(double v) { return v; }
} // namespace

// A single node has no interval: there is nothing to draw beyond its marker.
void TConstruction::SplineBlock()
{
    NodeCount = NodeCount - 1;
    const int n = NodeCount;
    if (n < 1) return;

    const TCurve& nodes = draw_.Nodes;
    SampleCount = 200;
    SampleCurve[0].x = nodes[0].x;
    StepH = StoreDouble((Ext(nodes[n].x) - nodes[0].x) / 200);
    for (int k = 1; k <= SampleCount; ++k) SampleCurve[k].x = StoreDouble(Ext(SampleCurve[k - 1].x) + StepH);
    for (int i = 0; i <= n; ++i) {
        SplineX[i] = nodes[i].x;
        SplineY[i] = nodes[i].y;
    }
    for (int i = 1; i <= n; ++i) SplineH[i] = StoreDouble(Ext(SplineX[i]) - SplineX[i - 1]);
    SplineMoments();
    DrawSpline();
}

// Gauss-Seidel on the natural spline's tridiagonal system, with zero moments
// at both ends; no convergence test. Divergent sweeps end in the Overflow fault.
void TConstruction::SplineMoments()
{
    const int n = NodeCount;
    const auto& h = SplineH;
    const auto& y = SplineY;
    auto& M = SplineM;
    for (int i = 0; i <= n; ++i) M[i] = 0;
    for (int sweep = 0; sweep < 100; ++sweep) {
        for (int k = 1; k <= n - 1; ++k) {
            const long double left = CheckedDivide(6, h[k]);
            const long double right = CheckedDivide(6, h[k + 1]);
            const long double numerator = left * y[k - 1] - (left + right) * y[k] + right * y[k + 1] -
                                          Ext(h[k]) * M[k - 1] - Ext(h[k + 1]) * M[k + 1];
            M[k] = StoreDouble(CheckedDivide(numerator / 2, Ext(h[k]) + h[k + 1]));
        }
    }
}

double TConstruction::SplineValue(int i, double x) const
{
    const long double a = SplineX[i - 1];
    const long double b = SplineX[i];
    const long double h = SplineH[i];
    const auto& M = SplineM;
    const auto& y = SplineY;
    const long double t1 = CheckedDivide((b - x) * M[i - 1] * (b - x) * (b - x) / 6, h);
    const long double t2 = CheckedDivide((x - a) * M[i] * (x - a) * (x - a) / 6, h);
    const long double t3 = CheckedDivide((y[i - 1] - M[i - 1] * h * h / 6) * (b - x), h);
    const long double t4 = CheckedDivide((y[i] - M[i] * h * h / 6) * (x - a), h);
    return StoreDouble(t1 + t2 + t3 + t4);
}

// Samples from the first node's abscissa to the last one's. A sample on a node
// abscissa belongs to the interval on its left. The 801 points of the buffer
// bound the loop where the step cannot carry VarX past the last node.
void TConstruction::DrawSpline()
{
    const int n = NodeCount;
    const TCurve& nodes = draw_.Nodes;
    VarX = nodes[0].x;
    int k = 0;
    do {
        int j = 1;
        while (nodes[j].x < VarX && j != n) ++j;
        SampleCurve[k].x = VarX; // the same sums as the abscissae set before
        SampleCurve[k].y = SplineValue(j, VarX);
        VarX = StoreDouble(Ext(VarX) + StepH);
        ++k;
    } while (!(VarX > nodes[n].x) && k < kCurvePoints);
    draw_.DrawCurve(SampleCurve, static_cast<std::uint16_t>(k), 170, 0, 170);
    draw_.Image1.Repaint();
    Drawn("spline", SampleCurve, k);
}
