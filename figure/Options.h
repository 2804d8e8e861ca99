#pragma once

#include "lab/Solution.h"
#include "lab/Theory.h"

#include <optional>

// Where a plot's legend goes. Automatic takes a corner of the plot that
// covers no curve and no node, else a place beside the plot, else below it.
enum class TLegendPlacement { Automatic, OutsideRight, OutsideBelow, TopLeft, TopRight, BottomLeft, BottomRight, Hidden };

// A fixed range of the error plot's logarithmic axis (decimal exponents), as
// the film keeps it for its whole run.
struct TDecadeRange {
    int Low = -16, High = 0;

    bool operator==(const TDecadeRange&) const = default;
};

// What a figure shows besides the interpolants.
struct TFigureOptions {
    bool ShowFunction = true;
    bool ShowNodes = true;
    bool ShowErrors = true;       // the error plot below the main plot
    bool ShowConvergence = false; // max error against n
    bool LogErrors = true;        // the error plot's scale
    // Why Chebyshev nodes work, from Theory: |ω| and λ in a plot of their
    // own (and Λ against n beside the convergence plot), the error bound in
    // the error plot, ℓ_BasisIndex in the main plot, the half circle the
    // Chebyshev and Lobatto nodes come from.
    bool ShowOmega = false;
    bool ShowLebesgue = false;
    bool ShowBound = false;
    bool ShowHalfCircle = false;
    int BasisIndex = -1;
    const TTheory* Theory = nullptr; // none of the above without it
    TLegendPlacement Legend = TLegendPlacement::Automatic;
    double Scale = 1; // the figure's text, lines and markers together, for a projector
    std::optional<TDecadeRange> ErrorRange; // the error plot's log range, where it is kept fixed
    // The Newton form node by node over the main plot: p_0 .. p_NewtonStep
    // (every step for a larger value, none for -1), the nodes taken in
    // NewtonOrder; for at most kSolutionMaxNodes nodes, as the worked solution.
    int NewtonStep = -1;
    TNewtonOrder NewtonOrder = TNewtonOrder::Sorted;
    // The observed orders of convergence: max error against h = (b - a)/(n - 1), log-log.
    bool ShowOrders = false;

    bool operator==(const TFigureOptions&) const = default;
};

// The steps of TFigureOptions::Scale that the window offers, smallest first.
inline constexpr double kFigureScales[] = {0.8, 1, 1.25, 1.5, 1.75, 2};

// Whether any theory layer is asked for (and so the theory must be computed).
bool WantsTheory(const TFigureOptions& options);

// The layers a session has: data without f have no error to plot, no
// convergence and no bound (ω, λ and the basis need only the nodes).
TFigureOptions SessionLayers(TFigureOptions options, const TLabSession& session);
