// Prints the lab's rule for rounding noise (how many floors) and the
// polynomial's maximum errors over the table of lab_noise.py
// (four functions, three families, n = 2 .. 100) with what that script needs
// to find each true maximum error in 50-digit arithmetic cheaply: the nodes,
// max |ω| over the samples, and the samples where the true error can be
// largest. Rounding moves the computed error e(t) by at most
// B(t) = (3n + 8) u λ(t) max|y| + (3n + 2) u λ(t) |p(t)| + 4u |f(t)| (the
// first barycentric form's bound, the rounded data and f's own rounding), so
// the true maximum lies among the samples where e + B reaches max (e - B).
#include "lab/Measure.h"
#include "lab/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

int main()
{
    struct TFunction {
        const char* name;
        const char* formula;
        TDomain domain;
    };
    const TFunction functions[] = {
        {"runge", "1/(1+25*x^2)", {-1, 1}},
        {"sin", "sin(x)", {-1, 1}},
        {"exp", "exp(x)", {-2, 1}},
        {"ln", "ln(2+x)", {-1, 1}},
    };
    constexpr double u = 0x1p-53;
    std::printf("noise_floors %s\n", RoundTripText(kNoiseFloors).c_str());
    for (const TFunction& function : functions) {
        const auto f = TLabFunction::Compile(function.formula);
        const TSampledFunction grid = SampleFunction(*f, function.domain);
        for (TFamily family : {TFamily::Equidistant, TFamily::Chebyshev, TFamily::Lobatto}) {
            for (int n = 2; n <= 100; ++n) {
                const auto nodes = FamilyNodes(*f, family, function.domain, n, 1);
                if (!nodes) return 1;
                const TInterpolant p(*nodes, TMethod::Lagrange);
                const TErrorCurve curve = MeasureError(WithNodeSamples(grid, *f, *nodes), p, true);
                double largestY = 0, omega = 0, lower = 0;
                for (double y : nodes->Y) largestY = std::max(largestY, std::fabs(y));
                std::vector<double> bound(curve.T.size());
                for (std::size_t k = 0; k < curve.T.size(); ++k) {
                    bound[k] = (3 * n + 8) * u * curve.Lebesgue[k] * largestY +
                               (3 * n + 2) * u * curve.Lebesgue[k] * std::fabs(curve.S[k]) + 4 * u * std::fabs(curve.F[k]);
                    lower = std::max(lower, curve.Error[k] - bound[k]);
                    omega = std::max(omega, std::fabs(curve.Omega[k]));
                }
                std::vector<double> candidates;
                for (std::size_t k = 0; k < curve.T.size(); ++k) {
                    if (curve.Error[k] + bound[k] >= lower) candidates.push_back(curve.T[k]);
                }
                std::printf("row %s %s %d %s %s %s %zu\n", function.name, std::string(FamilyName(family)).c_str(), n,
                            RoundTripText(curve.MaxError).c_str(), RoundTripText(curve.RoundingFloor).c_str(),
                            RoundTripText(omega).c_str(), candidates.size());
                for (double x : nodes->X) std::printf("%s\n", RoundTripText(x).c_str());
                for (double t : candidates) std::printf("%s\n", RoundTripText(t).c_str());
            }
        }
    }
    return 0;
}
