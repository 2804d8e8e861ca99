#include "lab/Span.h"

#include <algorithm>
#include <cmath>
#include <limits>

TDomain NodeSpan(const TNodeSet& nodes) { return {nodes.X.front(), nodes.X.back()}; }

bool Extrapolates(const TNodeSet& nodes, TDomain domain)
{
    // The zeros of T_n stop short of the ends by design, and the lesson
    // counts them as interpolating on the whole domain.
    if (nodes.Family == TFamily::Chebyshev) return false;
    return !nodes.X.empty() && (domain.A < nodes.X.front() || nodes.X.back() < domain.B);
}

int NodesOutside(const TNodeSet& nodes, TDomain domain)
{
    return static_cast<int>(
        std::count_if(nodes.X.begin(), nodes.X.end(), [&](double x) { return x < domain.A || x > domain.B; }));
}

double MaxErrorWithin(const TSampledFunction& f, const TErrorCurve& curve, TDomain span)
{
    double largest = -1;
    for (std::size_t k = 0; k < curve.Error.size() && k < f.T.size(); ++k) {
        if (f.T[k] < span.A || f.T[k] > span.B || !f.Defined(k)) continue;
        largest = std::max(largest, curve.Error[k]);
    }
    return largest < 0 ? std::numeric_limits<double>::quiet_NaN() : largest;
}
