#pragma once

#include "lab/Function.h"
#include "lab/Interpolant.h"
#include "lab/Measure.h"
#include "lab/Nodes.h"
#include "lab/Session.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Why Chebyshev nodes work: the node polynomial, the error bound from the
// n-th derivative, the Lebesgue function and constant, one basis polynomial.

// The largest |f^(n)(t)| / n! over the samples t, the n-th Taylor coefficient.
struct TTaylorMaximum {
    int Order = 0;
    double Value = 0; // NaN where there is none
    double At = 0;    // the sample that gives it
    std::string Problem; // where some sample has no n-th derivative: where and why
};

// With stop, the work ends early (its result then says nothing) once *stop
// is set: a window asks for it beside its event loop and newer input makes
// it void.
TTaylorMaximum MaxTaylorCoefficient(const TLabFunction& f, std::span<const double> t, int order,
                                    const std::atomic<bool>* stop = nullptr);

// max |ω| on the domain for the zeros of T_n mapped onto it: 2 ((b - a) / 4)^n,
// the least any n nodes can reach.
double ChebyshevOmegaMax(TDomain domain, int n);

// One Lebesgue constant of a family's n nodes on the samples.
struct TLebesgueRow {
    int Count = 0;
    TFamily Family = TFamily::Equidistant;
    double Lebesgue = 0;
};

TLebesgueRow FamilyLebesgue(TDomain domain, TFamily family, int n, std::uint64_t seed, std::span<const double> t);

// Λ for n = 2 .. maxCount (n outermost) for each family; only the nodes'
// places matter, so f is not needed.
std::vector<TLebesgueRow> LebesgueTable(TDomain domain, std::span<const TFamily> families, int maxCount,
                                        std::uint64_t seed, std::span<const double> t);

// The Lagrange basis polynomial ℓ_i of the nodes on the samples, with its
// largest magnitude there.
struct TBasisCurve {
    int Index = -1;
    std::vector<double> Values;
    double MaxAbs = 0;
    double MaxAt = 0;
};

TBasisCurve BasisPolynomial(const TNodeSet& nodes, int index, std::span<const double> t);

// The families whose Λ is plotted against n.
inline constexpr TFamily kLebesgueFamilies[] = {TFamily::Equidistant, TFamily::Chebyshev, TFamily::Lobatto};

// What the theory views show for the session's current inputs.
struct TTheory {
    // Of the current nodes, on the session's Grid(): T.
    std::vector<double> T;
    std::vector<double> Omega; // ω(t)
    double OmegaMax = 0;       // max |ω|
    double ChebyshevOmegaMax = 0; // the same for n Chebyshev nodes
    std::vector<double> Lebesgue; // λ(t)
    double LebesgueMax = 0;       // Λ on the samples
    // The bound max|f^(n)|/n! · |ω(t)| + λ(t) · max|y_i - f(x_i)|, f's part
    // and the data's: the polynomial through the nodes is that through f's
    // values plus that through the data's deviations. Empty where
    // BoundProblem says why: f has no n-th derivative, or the data lie so
    // far from f that their part would exceed f's.
    TTaylorMaximum Taylor;
    std::vector<double> Bound;
    std::string BoundProblem;
    // The Taylor part for the current f, domain and n is still being worked
    // out: Bound (if any) is the last one there was, for other inputs.
    bool BoundPending = false;
    double DataDeviation = 0; // max|y_i - f(x_i)|: 0 for nodes on f, which add no part
    double DataDeviationAt = 0; // the node's x where it is reached
    double FunctionPartMax = 0; // max over the samples of f's part
    double DataPartMax = 0;     // and of the data's
    bool HasDataPart() const { return DataDeviation > 0; }
    // Λ for n = 2 .. max(40, n) of kLebesgueFamilies, and of each
    // of them at the current n.
    std::vector<TLebesgueRow> LebesgueByCount;
    std::vector<TLebesgueRow> LebesgueAtCount;
};

// Keeps a TTheory up to date with a session, recomputing only what changed:
// the Taylor maximum with f, the domain and n (and only when the bound is
// wanted), the Λ table with the domain, the rest with the nodes.
class TTheoryCache {
public:
    // Who works out the Taylor maximum, the part of the bound that can take
    // seconds: the result, or nullopt while it is not ready. Without one the
    // cache works it out itself.
    using TTaylorSource = std::function<std::optional<TTaylorMaximum>(const std::string& formula, TDomain domain, int order,
                                                                      std::span<const double> t)>;
    void SetTaylorSource(TTaylorSource source) { taylorSource_ = std::move(source); }

    // Returns the theory of the session's last good results; nullptr while it has no nodes.
    const TTheory* Update(const TLabSession& session, bool withBound);
    const TTheory* Current() const { return valid_ ? &theory_ : nullptr; }

    struct TWork {
        int TaylorRuns = 0;
        int LebesgueTables = 0;
        int NodeCurves = 0;
    };
    const TWork& Work() const { return work_; }

private:
    TTheory theory_;
    bool valid_ = false;
    // What the parts were computed from.
    std::string taylorFormula_;
    TDomain taylorDomain_{0, 0};
    int taylorOrder_ = -1;
    TDomain tableDomain_{0, 0};
    std::uint64_t tableSeed_ = 0;
    std::vector<TLebesgueRow> table_; // every count measured so far, n outermost
    std::vector<double> nodesX_, nodesY_;
    TFamily nodesFamily_ = TFamily::Custom;
    TDomain nodesDomain_{0, 0};
    int atCount_ = 0;
    TDomain atDomain_{0, 0};
    TWork work_;
    TTaylorSource taylorSource_;
};
