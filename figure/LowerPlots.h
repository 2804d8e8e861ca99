#pragma once

#include "figure/Options.h"

#include <span>

// The decades a logarithmic plot of errors spans: from the decade above the
// largest maximum down to where the smallest maximum still shows a few
// decades of its shape, at least `least` decades, more only where a curve's
// maximum would otherwise fall outside. Maxima that are 0, NaN or infinite
// do not count; with none, the decades of rounding noise.
TDecadeRange ErrorDecades(std::span<const double> maxima, int below = 3, int least = 4);

// The decades a logarithmic plot of sampled curves spans: up to the decade
// above the largest value, down to a decade below where the lowest twentieth
// of the values lie (the bulk of each curve, not the dips to 0 at the
// nodes), and at least a decade below every curve's maximum, so that no
// curve lies wholly outside; at least `least` decades.
TDecadeRange SampleDecades(std::span<const std::span<const double>> curves, int least = 4);
