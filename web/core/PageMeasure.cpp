/*
 * Measures texts through the page's measuring object and caches the answers. Widths are keyed by
 * rounded size and text, and metrics by size, so a drag's repeated layouts stop calling into the
 * page.
 */
#include "web/core/PageMeasure.h"

#include <algorithm>
#include <cmath>

namespace {

// Bounded: the numbers in the texts change while a node is dragged.
constexpr std::size_t kMostWidths = 4096;

// Rounds to the nearest whole pixel, at least 1: 12.6 gives 13 and 0.3 gives 1, so sizes that
// round alike share entries.
int WholePixels(double pixels) { return std::max(1, static_cast<int>(std::lround(pixels))); }

} // namespace

double TPageMeasure::Width(std::string_view text, double pixels) const
{
    const int size = WholePixels(pixels);
    // The key "13|text" keeps the same text at two sizes apart.
    std::string key = std::to_string(size) + "|";
    key.append(text);
    if (const auto found = widths_.find(key); found != widths_.end()) return found->second;
    // When full, the whole cache is dropped at once, and later misses refill it.
    if (widths_.size() >= kMostWidths) widths_.clear();
    const double width = measure_.call<double>("width", std::string(text), size);
    widths_.emplace(std::move(key), width);
    return width;
}

TFontMetrics TPageMeasure::Metrics(double pixels) const
{
    const int size = WholePixels(pixels);
    if (const auto found = metrics_.find(size); found != metrics_.end()) return found->second;
    const emscripten::val both = measure_.call<emscripten::val>("metrics", size);
    const TFontMetrics metrics{both[0].as<double>(), both[1].as<double>()};
    metrics_.emplace(size, metrics);
    return metrics;
}
