/*
 * Defines the evaluator variables as plain globals, each starting at zero.
 */
#include "expr/Variables.h"

double VarX = 0;
double VarY = 0;
double VarT = 0;
double VarR = 0;
double VarS = 0;
double VarK = 0;
double VarN = 0;

void ResetEvaluatorVariables() { VarX = VarY = VarT = VarR = VarS = VarK = VarN = 0; }
