#include "figure/Ticks.h"

#include "figure/Text.h"
#include "lab/Text.h"

#include <algorithm>
#include <cmath>

namespace {

// A label of a tick on a linear axis: decimals as the step needs them, an
// exponent only where the numbers would be too long.
std::string TickLabel(double value, double step, double largest)
{
    if (value == 0) return "0";
    const int decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    if (largest >= 1e6 || decimals > 4) {
        // As many significant digits as tell neighbouring ticks apart.
        const int digits = static_cast<int>(std::floor(std::log10(largest)) - std::floor(std::log10(step))) + 1;
        return ShortText(value, std::clamp(digits, 1, 17));
    }
    return FixedText(value, decimals);
}

} // namespace

TTicks LinearTicks(double low, double high, int maxTicks)
{
    TTicks ticks;
    if (!(high > low) || !std::isfinite(high - low)) return ticks;
    const double rough = (high - low) / std::max(1, maxTicks);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power * 10;
    for (double factor : {1.0, 2.0, 5.0}) {
        if (power * factor >= rough) {
            step = power * factor;
            break;
        }
    }
    const double largest = std::max(std::fabs(low), std::fabs(high));
    // Bounded whatever the range: at most maxTicks + 2 steps fit.
    for (double k = std::ceil(low / step); k * step <= high && ticks.Values.size() <= static_cast<std::size_t>(maxTicks) + 2;
         k += 1) {
        const double value = std::fabs(k * step) < step * 1e-9 ? 0.0 : k * step;
        ticks.Values.push_back(value);
        std::string label = TickLabel(value, step, largest);
        if (label.front() == '-') label.replace(0, 1, "−"); // a minus sign, not a hyphen
        ticks.Labels.push_back(std::move(label));
    }
    return ticks;
}

TTicks CountTicks(int reach, double width, double labelSpace)
{
    const double perCount = width / std::max(1, reach);
    int step = 50;
    for (int candidate : {1, 2, 5, 10, 20, 50}) {
        if (candidate * perCount >= labelSpace) {
            step = candidate;
            break;
        }
    }
    TTicks ticks{{2}, {"2"}};
    for (int n = step; n <= reach; n += step) {
        // 2 and a neighbour closer than a label would overlap.
        if (n <= 2 || (n - 2) * perCount < labelSpace) continue;
        ticks.Values.push_back(n);
        ticks.Labels.push_back(std::to_string(n));
    }
    // Where no step fits between, the far end alone if it does.
    if (ticks.Values.size() == 1 && (reach - 2) * perCount >= labelSpace) {
        ticks.Values.push_back(reach);
        ticks.Labels.push_back(std::to_string(reach));
    }
    return ticks;
}

TTicks DecadeTicks(double low, double high, double height, double labelSpace)
{
    TTicks ticks;
    const int first = static_cast<int>(std::ceil(low)), last = static_cast<int>(std::floor(high));
    if (!(high > low) || last < first) return ticks;
    const double decade = height / (high - low);
    const int apart = decade > 0 ? static_cast<int>(std::min(1e6, std::ceil(labelSpace / decade))) : 1;
    // Strides that are 1, 2, 5, 10 … keep the labels on round exponents.
    int stride = 1;
    for (int candidate : {1, 2, 3, 5, 10, 20, 50, 100, 200, 500}) {
        stride = candidate;
        if (candidate >= apart && (last - first) / candidate + 1 <= 8) break;
    }
    const int start = static_cast<int>(std::ceil(static_cast<double>(first) / stride)) * stride;
    for (int e = start; e <= last; e += stride) {
        ticks.Values.push_back(e);
        ticks.Labels.push_back(PowerOfTen(e));
    }
    return ticks;
}

std::vector<int> DecadeLines(double low, double high, double height, double minGap, const TTicks& labelled)
{
    const int first = static_cast<int>(std::ceil(low)), last = static_cast<int>(std::floor(high));
    if (!(high > low) || last < first) return {};
    if (height / (high - low) >= minGap && last - first <= 400) {
        std::vector<int> lines;
        for (int e = first; e <= last; ++e) lines.push_back(e);
        return lines;
    }
    std::vector<int> lines;
    for (double value : labelled.Values) lines.push_back(static_cast<int>(value));
    return lines;
}
