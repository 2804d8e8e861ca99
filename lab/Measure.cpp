/*
 * Samples f on an even grid over its domain, optionally merging in the nodes, and measures each
 * interpolant against those samples. For each sample it records the error and a rounding floor
 * below which the error reads as noise; it also keeps the largest error and where it falls.
 * MakeInterpolant builds an interpolant, taking the clamped spline's end slopes from typed values
 * or from f'. ConvergenceTable repeats this over node counts, families and methods, and keeps each
 * failure as a row's message instead of stopping.
 */
#include "lab/Measure.h"

#include "lab/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

// Expects count ≥ 2 so that the step is defined. The last point is set to B itself because A +
// (count−1)·step may round off it; for A = 0, B = 1, count = 5 the grid is 0, 0.25, 0.5, 0.75, 1.
std::vector<double> SampleGrid(TDomain domain, int count)
{
    std::vector<double> t(static_cast<std::size_t>(count));
    const double step = (domain.B - domain.A) / (count - 1);
    for (int k = 0; k < count; ++k) t[static_cast<std::size_t>(k)] = domain.A + k * step;
    t.back() = domain.B;
    return t;
}

TSampledFunction SampleFunction(const TLabFunction& f, TDomain domain, int count)
{
    TSampledFunction sampled;
    sampled.Domain = domain;
    sampled.T = SampleGrid(domain, count);
    sampled.F.resize(sampled.T.size());
    sampled.Status.resize(sampled.T.size());
    f.Sample(sampled.T, sampled.F, sampled.Status);
    // Undefined counts every sample whose status is anything but Value.
    for (TSampleStatus status : sampled.Status) sampled.Undefined += status != TSampleStatus::Value;
    return sampled;
}

TSampledFunction WithNodeSamples(const TSampledFunction& sampled, const TLabFunction& f, const TNodeSet& nodes)
{
    std::vector<double> x;
    for (double xi : nodes.X) {
        if (xi >= sampled.Domain.A && xi <= sampled.Domain.B) x.push_back(xi);
    }
    std::vector<double> values(x.size());
    std::vector<TSampleStatus> statuses(x.size());
    f.Sample(x, values, statuses);
    TSampledFunction merged;
    merged.Domain = sampled.Domain;
    merged.Undefined = sampled.Undefined;
    const std::size_t count = sampled.T.size() + x.size();
    merged.T.reserve(count);
    merged.F.reserve(count);
    merged.Status.reserve(count);
    std::size_t next = 0;
    // The extra pass with k equal to the size, bound infinite, takes any nodes after the last
    // sample before the loop breaks.
    for (std::size_t k = 0; k <= sampled.T.size(); ++k) {
        // The nodes before this sample; one on a sample is that sample.
        const double bound = k < sampled.T.size() ? sampled.T[k] : INFINITY;
        for (; next < x.size() && x[next] <= bound; ++next) {
            if (x[next] == bound) continue;
            merged.T.push_back(x[next]);
            // An undefined node's value is stored as 0; its status marks it, and it adds to
            // Undefined.
            merged.F.push_back(statuses[next] == TSampleStatus::Value ? values[next] : 0);
            merged.Status.push_back(statuses[next]);
            merged.Undefined += statuses[next] != TSampleStatus::Value;
        }
        if (k == sampled.T.size()) break;
        merged.T.push_back(sampled.T[k]);
        merged.F.push_back(sampled.F[k]);
        merged.Status.push_back(sampled.Status[k]);
    }
    return merged;
}

TErrorReading ReadError(double error, double floor)
{
    // NaN is tested first, since isfinite is also false for NaN and NaN would otherwise read as
    // Overflow.
    if (std::isnan(error)) return TErrorReading::None;
    if (!std::isfinite(error) || !std::isfinite(floor)) return TErrorReading::Overflow;
    // An error within kNoiseFloors times its rounding floor is not told apart from rounding.
    return error <= kNoiseFloors * floor ? TErrorReading::Noise : TErrorReading::Measured;
}

std::string_view ErrorReadingName(TErrorReading reading)
{
    switch (reading) {
    case TErrorReading::Measured: return "measured";
    case TErrorReading::Noise: return "noise";
    case TErrorReading::Overflow: return "overflow";
    case TErrorReading::None: break;
    }
    // None has no name and gives the empty string.
    return "";
}

namespace {

// f' at an outer node, or the message of why the clamped spline has none there.
TLabResult<double> EndSlope(const TLabFunction& f, double x)
{
    const auto slope = f.SlopeAt(x);
    if (slope) return slope;
    // Rounding loss has its own text, which takes only the node; any other reason is put in as %2.
    const bool lost = slope.Message().Text == LabMsg::DerivativeLostToRounding;
    std::string text = lost ? LabMsg::EndSlopeLostToRounding : LabMsg::NoEndSlope;
    text.replace(text.find("%1"), 2, ShortText(x, 6));
    if (!lost) text.replace(text.find("%2"), 2, slope.Message().Text);
    return TLabMessage{TLabField::Methods, text};
}

} // namespace

TLabResult<TEndSlopes> EndSlopes(const TLabFunction& f, const TNodeSet& nodes) { return EndSlopes(&f, nodes, {}); }

// Each end takes the typed slope if there is one, else f' there, so f may be null only when both
// ends are typed. The first end that fails returns its message, and the last end is then not
// tried.
TLabResult<TEndSlopes> EndSlopes(const TLabFunction* f, const TNodeSet& nodes, const TSlopeChoice& typed)
{
    TEndSlopes slopes;
    for (const bool first : {true, false}) {
        const std::optional<TTypedSlope>& given = first ? typed.First : typed.Last;
        double& slope = first ? slopes.First : slopes.Last;
        if (given) {
            slope = given->Value;
            continue;
        }
        if (!f) return TLabMessage{TLabField::Methods, LabMsg::SlopesNeeded};
        const auto derivative = EndSlope(*f, first ? nodes.X.front() : nodes.X.back());
        if (!derivative) return derivative.Message();
        slope = *derivative;
    }
    return slopes;
}

TLabResult<TInterpolant> MakeInterpolant(const TLabFunction& f, const TNodeSet& nodes, TMethod method)
{
    return MakeInterpolant(&f, nodes, method, {});
}

TLabResult<TInterpolant> MakeInterpolant(const TLabFunction* f, const TNodeSet& nodes, TMethod method,
                                         const TSlopeChoice& typed)
{
    // Only the clamped spline needs end slopes; other methods ignore f and typed, so f may be null
    // for them.
    if (method != TMethod::Clamped) return TInterpolant(nodes, method);
    const auto slopes = EndSlopes(f, nodes, typed);
    if (!slopes) return slopes.Message();
    return TInterpolant(nodes, method, *slopes);
}

TErrorCurve UnmeasuredError(TMethod method)
{
    TErrorCurve curve;
    curve.Method = method;
    // NaN in MaxError and RoundingFloor marks a method with no measurement.
    curve.MaxError = curve.RoundingFloor = std::numeric_limits<double>::quiet_NaN();
    return curve;
}

TErrorCurve MeasureError(const TSampledFunction& f, const TInterpolant& s, bool withNodeCurves)
{
    // The unit roundoff of double, u = 2^-53.
    constexpr double kUnitRoundoff = 0x1p-53;
    const std::size_t count = f.T.size();
    TErrorCurve curve;
    curve.Method = s.Method();
    curve.T = f.T;
    curve.F.resize(count);
    curve.S.resize(count);
    curve.Error.resize(count);
    curve.Floor.resize(count);
    // With node curves, the polynomial's floor is its Lebesgue function times √n·u·max|y_i|, taken
    // from the same pass that fills Lebesgue and Omega. Otherwise the floor comes from
    // AtAscendingWithFloor, which needs ascending T, as both grids are.
    if (withNodeCurves && s.Method() == TMethod::Lagrange) {
        curve.Lebesgue.resize(count);
        curve.Omega.resize(count);
        s.LagrangeWithLebesgue(f.T, curve.S, curve.Lebesgue, curve.Omega);
        const double factor = s.LagrangeFloorFactor();
        for (std::size_t k = 0; k < count; ++k) curve.Floor[k] = curve.Lebesgue[k] * factor;
    } else {
        s.AtAscendingWithFloor(f.T, curve.S, curve.Floor);
    }
    double largest = -1;
    for (std::size_t k = 0; k < count; ++k) {
        if (!f.Defined(k)) {
            curve.F[k] = curve.Error[k] = curve.Floor[k] = std::numeric_limits<double>::quiet_NaN();
            ++curve.Undefined;
            continue;
        }
        curve.F[k] = f.F[k];
        // f's own sample carries rounding too, so u·|f| is added to the interpolant's floor.
        curve.Floor[k] += kUnitRoundoff * std::fabs(f.F[k]);
        curve.RoundingFloor = std::max(curve.RoundingFloor, curve.Floor[k]);
        // An interpolant without a value is as wrong as can be.
        const double error = std::isfinite(curve.S[k]) ? std::fabs(f.F[k] - curve.S[k])
                                                       : std::numeric_limits<double>::infinity();
        curve.Error[k] = error;
        // The strict comparison keeps MaxAt at the first sample with the largest error; largest
        // starts at −1, so a zero error still counts.
        if (error > largest) {
            largest = error;
            curve.MaxAt = f.T[k];
        }
    }
    // With no defined sample, largest stays −1 and both summaries become NaN.
    curve.MaxError = largest < 0 ? std::numeric_limits<double>::quiet_NaN() : largest;
    if (largest < 0) curve.RoundingFloor = std::numeric_limits<double>::quiet_NaN();
    return curve;
}

// Rows come ordered by node count, then family, then method, with one row for each combination
// from n = max(firstCount, kLabMinNodes) to maxCount.
std::vector<TConvergenceRow> ConvergenceTable(const TLabFunction& f, const TSampledFunction& sampled,
                                              std::span<const TFamily> families, std::span<const TMethod> methods,
                                              int maxCount, std::uint64_t seed, int firstCount)
{
    std::vector<TConvergenceRow> rows;
    for (int n = std::max(firstCount, kLabMinNodes); n <= maxCount; ++n) {
        for (TFamily family : families) {
            // The nodes and the merged samples are made once per count and family and shared by
            // all methods.
            const auto nodes = FamilyNodes(f, family, sampled.Domain, n, seed);
            std::optional<TSampledFunction> samples;
            if (nodes) samples = WithNodeSamples(sampled, f, *nodes);
            for (TMethod method : methods) {
                TConvergenceRow row{n, family, method, std::numeric_limits<double>::quiet_NaN(), {},
                                    std::numeric_limits<double>::quiet_NaN()};
                // When the nodes fail, each method's row carries the same message, with NaN error
                // and floor.
                if (!nodes) {
                    row.Problem = nodes.Message().Text;
                } else if (const auto interpolant = MakeInterpolant(f, *nodes, method)) {
                    const TErrorCurve curve = MeasureError(*samples, *interpolant);
                    row.MaxError = curve.MaxError;
                    row.RoundingFloor = curve.RoundingFloor;
                } else {
                    row.Problem = interpolant.Message().Text;
                }
                rows.push_back(std::move(row));
            }
        }
    }
    return rows;
}
