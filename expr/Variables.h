#pragma once

// The evaluator variables, held at unit level as the classic program expects:
// every run reads them and none writes them. They live with the engine so that
// it depends on nothing above it; the drawing surface reaches them through
// draw/Graph2D_Inter.h under the same names.

// X and Y; VarX is also the running abscissa of the sampling loops.
extern double VarX;
extern double VarY;
extern double VarT;
extern double VarR;
extern double VarS;
extern double VarK;
extern double VarN;

// Back to the values of a fresh process (all zero).
void ResetEvaluatorVariables();
