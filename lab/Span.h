#pragma once

#include "lab/Measure.h"
#include "lab/Nodes.h"

// Where the nodes lie against D(f). Between the outer nodes an interpolant
// interpolates; on the rest of the domain it extrapolates, and its error
// there says little about interpolation.

// From the first node to the last.
TDomain NodeSpan(const TNodeSet& nodes);

// Whether part of the domain lies outside the nodes' span; never for
// Chebyshev nodes, which are made for the domain.
bool Extrapolates(const TNodeSet& nodes, TDomain domain);

// How many nodes lie outside the domain.
int NodesOutside(const TNodeSet& nodes, TDomain domain);

// The largest error over the samples within span where f has a value; NaN
// when there are none.
double MaxErrorWithin(const TSampledFunction& f, const TErrorCurve& curve, TDomain span);
