#pragma once

#include "lab/Measure.h"
#include "lab/Session.h"
#include "lab/Theory.h"

#include <string>
#include <vector>

// The lab's tables as CSV text, "." decimals, every number in the shortest
// form that reads back to the same double ("nan" where there is none), a
// zero without its sign.

// n,family,method,max_error,rounding_floor,reading: reading as ReadError
// tells it ("measured", "noise", "overflow"; empty where there is no error).
std::string ConvergenceCsv(const std::vector<TConvergenceRow>& rows);

// t,f,method,value,error,rounding_floor,reading: the samples of every curve (the
// grid and the nodes), method after method.
std::string ErrorSamplesCsv(const std::vector<TMethodCurve>& curves);

// t,omega,lebesgue,bound,data_part on the theory's grid: data_part is the data's
// share of the bound, λ(t)·max|y_i - f(x_i)| (0 for nodes on f); both are
// empty where there is no bound.
std::string TheoryCsv(const TTheory& theory);

// n,family,lebesgue
std::string LebesgueCsv(const std::vector<TLebesgueRow>& rows);
