#include "panel/Construction.h"

#include "kit/FloatFault.h"

// Evaluated afresh in Lagrange form for every sample, N * N steps, each
// partial product and sum rounded to double where it is stored. The N products
// are built side by side, each still over j in increasing order, so that the
// divisions of different products overlap.
double TConstruction::LagrangeValue(double x) const
{
    double p[kMaxNodes];
    for (int i = 0; i < NodeCount; ++i) p[i] = 1;
    for (int j = 0; j < NodeCount; ++j) {
        const long double factor = static_cast<long double>(x) - LagrangeX[j];
        for (int i = 0; i < NodeCount; ++i) {
            if (i == j) continue;
            p[i] = StoreDouble(CheckedDivide(factor * p[i], static_cast<long double>(LagrangeX[i]) - LagrangeX[j]));
        }
    }
    double sum = 0;
    for (int i = 0; i < NodeCount; ++i) sum = StoreDouble(static_cast<long double>(LagrangeY[i]) * p[i] + sum);
    return sum;
}

// 200 samples across the world window, the last one step short of its right edge.
void TConstruction::LagrangeBlock()
{
    SampleCount = 200;
    SampleCurve[0].x = GraphX1;
    StepH = StoreDouble((static_cast<long double>(GraphX2) - GraphX1) / 200);
    for (int i = 0; i < NodeCount; ++i) {
        LagrangeX[i] = draw_.Nodes[i].x;
        LagrangeY[i] = draw_.Nodes[i].y;
    }
    for (int k = 1; k < SampleCount; ++k) {
        SampleCurve[k].x = StoreDouble(static_cast<long double>(SampleCurve[k - 1].x) + StepH);
    }
    for (int k = 0; k < SampleCount; ++k) SampleCurve[k].y = LagrangeValue(SampleCurve[k].x);
    draw_.DrawCurve(SampleCurve, static_cast<std::uint16_t>(SampleCount), 0, 0, 200);
    draw_.Image1.Repaint();
    Drawn("lagrange", SampleCurve, SampleCount);
    MouseCount = 0;
}
