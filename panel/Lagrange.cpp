#include "panel/Construction.h"

#include "kit/FloatFault.h"

// Evaluated afresh in Lagrange form for every sample, N * N steps, each
// partial product and sum rounded to double where it is stored.
double TConstruction::LagrangeValue(double x) const
{
    double sum = 0;
    for (int i = 0; i < NodeCount; ++i) {
        double p = 1;
        for (int j = 0; j < NodeCount; ++j) {
            if (j == i) continue;
            p = StoreDouble(CheckedDivide((static_cast<long double>(x) - LagrangeX[j]) * p,
                                          static_cast<long double>(LagrangeX[i]) - LagrangeX[j]));
        }
        sum = StoreDouble(static_cast<long double>(LagrangeY[i]) * p + sum);
    }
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
