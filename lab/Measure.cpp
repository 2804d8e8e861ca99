#include "lab/Measure.h"

#include "lab/Text.h"

#include <cmath>
#include <limits>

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
    for (TSampleStatus status : sampled.Status) sampled.Undefined += status != TSampleStatus::Value;
    return sampled;
}

TLabResult<TInterpolant> MakeInterpolant(const TLabFunction& f, const TNodeSet& nodes, TMethod method)
{
    if (method != TMethod::Clamped) return TInterpolant(nodes, method);
    TEndSlopes slopes;
    for (const bool first : {true, false}) {
        const double x = first ? nodes.X.front() : nodes.X.back();
        const auto slope = f.SlopeAt(x);
        if (!slope) {
            std::string text = LabMsg::NoEndSlope;
            text.replace(text.find("%1"), 2, ShortText(x, 6));
            text.replace(text.find("%2"), 2, slope.Message().Text);
            return TLabMessage{TLabField::Methods, text};
        }
        (first ? slopes.First : slopes.Last) = *slope;
    }
    return TInterpolant(nodes, method, slopes);
}

TErrorCurve MeasureError(const TSampledFunction& f, const TInterpolant& s)
{
    const std::size_t count = f.T.size();
    TErrorCurve curve;
    curve.Method = s.Method();
    curve.S.resize(count);
    curve.Error.resize(count);
    s.AtAscending(f.T, curve.S);
    double largest = -1;
    for (std::size_t k = 0; k < count; ++k) {
        if (!f.Defined(k)) {
            curve.Error[k] = std::numeric_limits<double>::quiet_NaN();
            ++curve.Undefined;
            continue;
        }
        // An interpolant without a value is as wrong as can be.
        const double error = std::isfinite(curve.S[k]) ? std::fabs(f.F[k] - curve.S[k])
                                                       : std::numeric_limits<double>::infinity();
        curve.Error[k] = error;
        if (error > largest) {
            largest = error;
            curve.MaxAt = f.T[k];
        }
    }
    curve.MaxError = largest < 0 ? std::numeric_limits<double>::quiet_NaN() : largest;
    return curve;
}

std::vector<TConvergenceRow> ConvergenceTable(const TLabFunction& f, const TSampledFunction& sampled,
                                              std::span<const TFamily> families, std::span<const TMethod> methods,
                                              int maxCount, std::uint64_t seed)
{
    std::vector<TConvergenceRow> rows;
    for (int n = kLabMinNodes; n <= maxCount; ++n) {
        for (TFamily family : families) {
            const auto nodes = FamilyNodes(f, family, sampled.Domain, n, seed);
            for (TMethod method : methods) {
                TConvergenceRow row{n, family, method, std::numeric_limits<double>::quiet_NaN(), {}};
                if (!nodes) {
                    row.Problem = nodes.Message().Text;
                } else if (const auto interpolant = MakeInterpolant(f, *nodes, method)) {
                    row.MaxError = MeasureError(sampled, *interpolant).MaxError;
                } else {
                    row.Problem = interpolant.Message().Text;
                }
                rows.push_back(std::move(row));
            }
        }
    }
    return rows;
}
