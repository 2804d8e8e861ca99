// Prints the lab's polynomials on ill-conditioned node sets for
// lab_precision.py to check against 50-digit arithmetic: the nodes as
// they are in double, then per sample t, f(t), p(t), λ(t) and the floor.
#include "lab/Conditioning.h"
#include "lab/Measure.h"
#include "lab/Text.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

void Print(const char* name, const TSampledFunction& f, const TNodeSet& nodes)
{
    const TInterpolant p(nodes, TMethod::Lagrange);
    const TErrorCurve curve = MeasureError(f, p);
    const std::vector<double> lambda = LebesgueFunction(p, f.T);
    std::printf("case %s %d %zu %s %s\n", name, nodes.Size(), f.T.size(), RoundTripText(curve.MaxError).c_str(),
                RoundTripText(curve.RoundingFloor).c_str());
    for (int i = 0; i < nodes.Size(); ++i)
        std::printf("%s %s\n", RoundTripText(nodes.X[i]).c_str(), RoundTripText(nodes.Y[i]).c_str());
    for (std::size_t k = 0; k < f.T.size(); ++k) {
        std::printf("%s %s %s %s %s\n", RoundTripText(f.T[k]).c_str(), RoundTripText(f.F[k]).c_str(),
                    RoundTripText(curve.S[k]).c_str(), RoundTripText(lambda[k]).c_str(),
                    RoundTripText(curve.Floor[k]).c_str());
    }
}

} // namespace

int main()
{
    const auto runge = TLabFunction::Compile("1/(1+25*x^2)");
    const TSampledFunction sampled = SampleFunction(*runge, {-1, 1});
    for (int n : {65, 80, 100}) {
        const std::string name = "equidistant-" + std::to_string(n);
        Print(name.c_str(), sampled, *FamilyNodes(*runge, TFamily::Equidistant, {-1, 1}, n, 1));
    }
    Print("random-40", sampled, *FamilyNodes(*runge, TFamily::Random, {-1, 1}, 40, 1));
    std::vector<TNode> cluster;
    for (double x : {-1.0, 0.0, 1e-8, 2e-8, 1.0}) cluster.push_back({x, 1 / (1 + 25 * x * x)});
    Print("cluster", sampled, *CustomNodes(cluster));
    // Well-conditioned: the second form's quotient, which keeps constants exact.
    Print("chebyshev-100", sampled, *FamilyNodes(*runge, TFamily::Chebyshev, {-1, 1}, 100, 1));
    const auto constant = TLabFunction::Compile("3");
    const TSampledFunction three = SampleFunction(*constant, {-1, 1});
    Print("constant-lobatto-60", three, *FamilyNodes(*constant, TFamily::Lobatto, {-1, 1}, 60, 1));
    return 0;
}
