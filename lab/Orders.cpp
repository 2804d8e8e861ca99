/*
 * Fits an observed order of convergence for each method and node family of a convergence table.
 * ConvergenceOrders collects the methods with an order and the families in first-seen order, then
 * hands each pair's rows to Fit. Fit sorts them by n and keeps the unbroken run of measured errors
 * from kOrderFromCount on. It takes the least-squares slope of log10 error against log10 h, or a
 * Problem when too few errors are left. OrdersCsv writes the fits one per line.
 */
#include "lab/Orders.h"

#include "lab/SeminarTexts.h"
#include "lab/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

bool HasOrder(TMethod method) { return method != TMethod::Lagrange; }

// Example: on [-1, 1] with 5 nodes, h = 2/4 = 0.5.
double NominalSpacing(TDomain domain, int count) { return (domain.B - domain.A) / (count - 1); }

namespace {

// The slope and intercept of the least-squares line through (x, y).
std::pair<double, double> LeastSquares(const std::vector<double>& x, const std::vector<double>& y)
{
    const double n = static_cast<double>(x.size());
    double mx = 0, my = 0;
    for (std::size_t k = 0; k < x.size(); ++k) {
        // Each term is divided by n as it is added, so the sums are already the means.
        mx += x[k] / n;
        my += y[k] / n;
    }
    double sxy = 0, sxx = 0;
    for (std::size_t k = 0; k < x.size(); ++k) {
        sxy += (x[k] - mx) * (y[k] - my);
        sxx += (x[k] - mx) * (x[k] - mx);
    }
    const double slope = sxy / sxx;
    return {slope, my - slope * mx};
}

TOrderFit Fit(TMethod method, TFamily family, std::vector<const TConvergenceRow*> rows, TDomain domain)
{
    // Order starts as NaN so that a fit that returns early carries no order.
    TOrderFit fit{method, family, std::numeric_limits<double>::quiet_NaN(), 0, 0, 0, {}};
    // Sorting by n makes the measured rows a contiguous run in n, so the first unmeasured row
    // after it can end the loop.
    std::sort(rows.begin(), rows.end(), [](const TConvergenceRow* a, const TConvergenceRow* b) { return a->Count < b->Count; });
    std::vector<double> x, y;
    int counts = 0;
    bool failed = false;
    for (const TConvergenceRow* row : rows) {
        if (row->Count < kOrderFromCount) continue;
        ++counts;
        // Only rows read before the loop breaks count here, so a failure after the run does not
        // change the Problem.
        failed = failed || !row->Problem.empty();
        const bool measured = row->Problem.empty() && ReadError(row->MaxError, row->RoundingFloor) == TErrorReading::Measured;
        if (!measured) {
            // The run ends where rounding (or a failure) takes over; before
            // any error is measured, it has not begun.
            if (x.empty()) continue;
            break;
        }
        if (x.empty()) fit.FromCount = row->Count;
        fit.ToCount = row->Count;
        // Example: on [-1, 1], n = 5 gives log10(0.5) ≈ -0.301 as the point's x.
        x.push_back(std::log10(NominalSpacing(domain, row->Count)));
        y.push_back(std::log10(row->MaxError));
    }
    if (static_cast<int>(x.size()) < kOrderLeastPoints) {
        fit.FromCount = fit.ToCount = 0;
        // Too few n from kOrderFromCount is reported first, then a failure of f, else rounding
        // alone.
        fit.Problem = counts < kOrderLeastPoints ? LabMsg::OrderTableTooShort
                      : failed                  ? LabMsg::OrderNodesFailed
                                                : LabMsg::OrderRoundingOnly;
        return fit;
    }
    const auto [slope, intercept] = LeastSquares(x, y);
    fit.Order = slope;
    fit.Log10Constant = intercept;
    return fit;
}

} // namespace

std::vector<TOrderFit> ConvergenceOrders(std::span<const TConvergenceRow> rows, TDomain domain)
{
    std::vector<TMethod> methods;
    std::vector<TFamily> families;
    for (const TConvergenceRow& row : rows) {
        // Lagrange gets no fit: HasOrder is false for it.
        if (HasOrder(row.Method) && std::find(methods.begin(), methods.end(), row.Method) == methods.end()) methods.push_back(row.Method);
        if (std::find(families.begin(), families.end(), row.Family) == families.end()) families.push_back(row.Family);
    }
    std::vector<TOrderFit> fits;
    for (TMethod method : methods) {
        for (TFamily family : families) {
            std::vector<const TConvergenceRow*> series;
            for (const TConvergenceRow& row : rows) {
                if (row.Method == method && row.Family == family) series.push_back(&row);
            }
            fits.push_back(Fit(method, family, std::move(series), domain));
        }
    }
    return fits;
}

std::string OrdersCsv(const std::vector<TOrderFit>& fits)
{
    std::string csv = "method,family,order,from_n,to_n\n";
    for (const TOrderFit& fit : fits) {
        const bool has = std::isfinite(fit.Order);
        // A NaN order is written through RoundTripText, and its two counts are left empty.
        csv += std::string(MethodName(fit.Method)) + "," + std::string(FamilyName(fit.Family)) + "," + RoundTripText(fit.Order) + ",";
        if (has) csv += std::to_string(fit.FromCount) + "," + std::to_string(fit.ToCount);
        else csv += ",";
        csv += "\n";
    }
    return csv;
}
