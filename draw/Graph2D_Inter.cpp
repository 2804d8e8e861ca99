/*
 * Holds the state the subsystems share, each value zero at start; ResetSharedState zeroes it
 * again, along with the evaluator variables.
 */
#include "draw/Graph2D_Inter.h"

TDraw2D* Draw2D = nullptr;

double ScaleX = 0;
double ScaleY = 0;
double OriginX = 0;
double OriginY = 0;

double GraphX1 = 0;
double GraphX2 = 0;
double GraphY1 = 0;
double GraphY2 = 0;

double StepH = 0;

std::int32_t MouseCount = 0;

TCurve FunctionCurve{};

void ResetSharedState()
{
    ScaleX = ScaleY = OriginX = OriginY = 0;
    GraphX1 = GraphX2 = GraphY1 = GraphY2 = 0;
    StepH = 0;
    // The Draw2D pointer is left as it is, so a surface set before a reset stays reachable.
    ResetEvaluatorVariables();
    MouseCount = 0;
    FunctionCurve = TCurve{};
}
