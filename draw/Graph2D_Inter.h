#pragma once

// The state that the subsystems share, held at unit level as the whole program
// expects: the world window, the mapping, the evaluator variables, the sampling
// step, the mouse-node count and the function buffer. Plain C++; the evaluator
// variables are the formula engine's own, named here as the windows know them.

#include "expr/Variables.h"

#include <array>
#include <cstdint>

struct TCurvePoint {
    double x = 0;
    double y = 0;
    double z = 0; // carried along, never used
};

constexpr int kCurvePoints = 801;
using TCurve = std::array<TCurvePoint, kCurvePoints>;

class TDraw2D;

extern TDraw2D* Draw2D;

extern double ScaleX;  // pixels per world unit along x
extern double ScaleY;  // pixels per world unit along y
extern double OriginX; // pixel column of world x = 0, before truncation
extern double OriginY; // pixel row of world y = 0, before truncation

// The world window last chosen on the panel.
extern double GraphX1;
extern double GraphX2;
extern double GraphY1;
extern double GraphY2;

// The evaluator variables VarX … VarN are the engine's (expr/Variables.h).
extern double StepH; // sampling step of the plotting loops

// Nodes entered by mouse since the last reset; index of the next free entry of Nodes.
extern std::int32_t MouseCount;

extern TCurve FunctionCurve;

// Back to the values of a fresh process (all zero), so that tests can start clean.
void ResetSharedState();
