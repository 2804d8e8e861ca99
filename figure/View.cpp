#include "figure/View.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace {

// [low, high] with room of share of its width at each side, as far as the
// doubles reach; a range wider than the doubles can span is cut about its middle.
std::pair<double, double> Widened(double low, double high, double share)
{
    constexpr double kMax = std::numeric_limits<double>::max();
    if (!std::isfinite(high - low)) {
        const double middle = low / 2 + high / 2;
        return {middle - kMax / 2, middle + kMax / 2};
    }
    const double room = std::clamp((high - low) * share, 0.0, (kMax - (high - low)) / 2);
    return {std::max(low - room, -kMax), std::min(high + room, kMax)};
}

bool UsableRange(double low, double high)
{
    return std::isfinite(low) && std::isfinite(high) && std::isfinite(high - low) && high - low > 0;
}

// A range about a single value: a unit, or half the value, each way.
std::pair<double, double> AroundValue(double value)
{
    constexpr double kMax = std::numeric_limits<double>::max();
    const double margin = std::max(1.0, std::fabs(value) * 0.5);
    return {std::max(value - margin, -kMax), std::min(value + margin, kMax)};
}

} // namespace

bool UsableView(const TPlotView& view) { return UsableRange(view.X1, view.X2) && UsableRange(view.Y1, view.Y2); }

TPlotView DefaultView(const TLabSession& session)
{
    TPlotView view;
    const TSampledFunction* sampled = session.Sampled();
    const TNodeSet* nodes = session.Nodes();
    if (!sampled && !nodes) return view;
    double a = sampled ? sampled->Domain.A : nodes->X.front(), b = sampled ? sampled->Domain.B : nodes->X.back();
    // Nodes outside the domain stay in view: they change the interpolants.
    // (Unless the view would then overflow: nodes near the double range.)
    if (nodes) {
        const double low = std::min(a, nodes->X.front()), high = std::max(b, nodes->X.back());
        if (std::isfinite((high - low) * 1.1)) {
            a = low;
            b = high;
        }
    }
    if (a < b) std::tie(view.X1, view.X2) = Widened(a, b, 0.03);
    else std::tie(view.X1, view.X2) = AroundValue(a);
    double low = std::numeric_limits<double>::infinity(), high = -low;
    if (sampled) {
        for (std::size_t k = 0; k < sampled->T.size(); ++k) {
            if (!sampled->Defined(k)) continue;
            low = std::min(low, sampled->F[k]);
            high = std::max(high, sampled->F[k]);
        }
    }
    if (nodes) {
        for (double y : nodes->Y) {
            low = std::min(low, y);
            high = std::max(high, y);
        }
    }
    if (!(low <= high)) return {view.X1, view.X2, -1, 1};
    if (high > low) std::tie(view.Y1, view.Y2) = Widened(low, high, 0.15);
    else std::tie(view.Y1, view.Y2) = AroundValue(high);
    return view;
}
