#pragma once

#include "lab/Measure.h"
#include "lab/Nodes.h"

#include <span>
#include <string>
#include <vector>

// Observed orders of convergence. Where the nodes lie h = (b - a)/(n - 1)
// apart, the maximum error of a cubic spline falls like C h^4 and that of
// the broken line like C h^2 for smooth f (de Boor, A Practical Guide to
// Splines, ch. IV and V); the natural spline keeps h^4 only where f''
// vanishes at the ends, and falls like h^2 near them otherwise. The
// observed order p is the least-squares slope of log(max error) against
// log h over a convergence table; for families that are not equidistant,
// h is their nominal spacing.

// Whether the method's error falls like a power of h: the splines' and the
// broken line's do; the polynomial's does not.
bool HasOrder(TMethod method);

// (b - a)/(n - 1).
double NominalSpacing(TDomain domain, int count);

// The fit starts at n = 5: with fewer nodes the not-a-knot spline is a
// single polynomial and no method has reached its rate yet. It needs at
// least three errors.
constexpr int kOrderFromCount = 5;
constexpr int kOrderLeastPoints = 3;

// One method on one family of the table.
struct TOrderFit {
    TMethod Method = TMethod::Spline;
    TFamily Family = TFamily::Equidistant;
    // NaN where there is none; then Problem says why.
    double Order = 0;
    // The fit's range: from kOrderFromCount (or the first n measured after
    // it) up to the last n before an error no longer lies above its
    // rounding floor (ReadError: measured).
    int FromCount = 0, ToCount = 0;
    // log10 of C in C h^Order, for drawing the fit.
    double Log10Constant = 0;
    std::string Problem;
};

// A fit for each method with an order and each family in the rows, methods
// outermost, in the order they first appear.
std::vector<TOrderFit> ConvergenceOrders(std::span<const TConvergenceRow> rows, TDomain domain);

// method,family,order,from_n,to_n: "nan" and empty counts where there is no order.
std::string OrdersCsv(const std::vector<TOrderFit>& fits);
