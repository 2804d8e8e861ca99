#include "figure/Polyline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Clips the segment a-b to a rectangle (Liang and Barsky); false when none
// of it is inside.
bool ClipSegment(TPoint& a, TPoint& b, const TRect& r)
{
    // Most segments of a curve lie wholly inside.
    if (r.Contains(a) && r.Contains(b)) return true;
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    double enter = 0, leave = 1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.X - r.Left, r.Right() - a.X, a.Y - r.Top, r.Bottom() - a.Y};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) enter = std::max(enter, t);
        else leave = std::min(leave, t);
        if (enter > leave) return false;
    }
    const TPoint start = a;
    if (enter > 0) a = {start.X + enter * dx, start.Y + enter * dy};
    if (leave < 1) b = {start.X + leave * dx, start.Y + leave * dy};
    // An end far off (a polynomial's swing of 1e92 pixels across the plot)
    // leaves the cut point to cancellation, which can put it as far off
    // again; it belongs on the rectangle's edge.
    for (TPoint* end : {&a, &b}) {
        end->X = std::clamp(end->X, r.Left, r.Right());
        end->Y = std::clamp(end->Y, r.Top, r.Bottom());
    }
    return true;
}

// At most four points in each pixel column, for x ascending.
TPolyline ColumnEnvelope(const TPolyline& run)
{
    if (run.size() <= 4) return run;
    TPolyline kept;
    kept.reserve(run.size());
    std::size_t start = 0;
    while (start < run.size()) {
        // x ascends, so the column ends where x reaches the next one.
        const double next = std::floor(run[start].X) + 1;
        std::size_t end = start + 1, low = start, high = start;
        for (; end < run.size() && run[end].X < next; ++end) {
            if (run[end].Y < run[low].Y) low = end;
            if (run[end].Y > run[high].Y) high = end;
        }
        kept.push_back(run[start]);
        for (const std::size_t k : {std::min(low, high), std::max(low, high), end - 1}) {
            if (k != start && !(kept.back() == run[k])) kept.push_back(run[k]);
        }
        start = end;
    }
    return kept;
}

// Without the points within tolerance pixels (in y) of the line through
// their kept neighbours, for x ascending.
TPolyline Thinned(const TPolyline& run, double tolerance)
{
    if (run.size() <= 2) return run;
    TPolyline kept;
    kept.reserve(run.size());
    kept.push_back(run.front());
    TPoint anchor = run.front();
    double low = -std::numeric_limits<double>::infinity(), high = -low;
    for (std::size_t k = 1; k < run.size(); ++k) {
        const TPoint point = run[k];
        // One division a point: a curve has thousands of them each frame.
        double dx = point.X - anchor.X, inverse = 1 / dx;
        const double slope = dx > 0 ? (point.Y - anchor.Y) * inverse : std::numeric_limits<double>::quiet_NaN();
        if (!(slope >= low && slope <= high)) {
            // No line from the anchor reaches this point and passes near every
            // point skipped: the last point becomes the next anchor.
            if (k > 1 && !(run[k - 1] == anchor)) {
                anchor = run[k - 1];
                kept.push_back(anchor);
                dx = point.X - anchor.X;
                inverse = 1 / dx;
            }
            low = -std::numeric_limits<double>::infinity();
            high = -low;
            if (!(dx > 0)) {
                anchor = point;
                kept.push_back(anchor);
                continue;
            }
        }
        low = std::max(low, (point.Y - tolerance - anchor.Y) * inverse);
        high = std::min(high, (point.Y + tolerance - anchor.Y) * inverse);
    }
    if (!(kept.back() == run.back())) kept.push_back(run.back());
    return kept;
}

bool Ascending(std::span<const double> x)
{
    for (std::size_t k = 1; k < x.size(); ++k) {
        if (x[k] < x[k - 1]) return false;
    }
    return true;
}

} // namespace

std::vector<TPolyline> CurveRuns(const TPlotFrame& frame, std::span<const double> x, std::span<const double> y,
                                 double margin, double tolerance)
{
    const TRect band = frame.Area.Grown(margin);
    std::vector<TPolyline> runs;
    TPolyline run;
    run.reserve(x.size());
    auto flush = [&] {
        if (run.size() >= 2) {
            runs.push_back(std::move(run));
            run = TPolyline();
        }
        run.clear();
    };
    bool havePrevious = false;
    TPoint previous;
    // The mapping with its divisions taken out of the loop.
    const double left = frame.Area.Left, xScale = frame.Area.Width / (frame.X2 - frame.X1);
    const double top = frame.Area.Top, yScale = frame.Area.Height / (frame.Y2 - frame.Y1);
    const std::size_t count = std::min(x.size(), y.size());
    // A pixel needs no last bit of the logarithm: the natural one scaled (to
    // an ulp or two) costs the C library less than log10.
    constexpr double kLog10OfE = 0.43429448190325182765;
    for (std::size_t k = 0; k < count; ++k) {
        double py = std::numeric_limits<double>::quiet_NaN();
        if (std::isfinite(y[k]) && (!frame.LogY || y[k] > 0)) py = top + (frame.Y2 - (frame.LogY ? std::log(y[k]) * kLog10OfE : y[k])) * yScale;
        const double px = left + (x[k] - frame.X1) * xScale;
        if (std::isnan(py) || !std::isfinite(px)) {
            flush();
            havePrevious = false;
            continue;
        }
        if (std::isinf(py)) py = std::copysign(1e300, py);
        const TPoint point{px, py};
        TPoint a = previous, b = point;
        const bool segment = havePrevious;
        previous = point;
        havePrevious = true;
        if (!segment) continue;
        if (!ClipSegment(a, b, band)) {
            flush();
            continue;
        }
        if (run.empty() || !(run.back() == a)) {
            flush();
            run.push_back(a);
        }
        run.push_back(b);
    }
    flush();
    // Only a curve along x can be lightened by columns.
    if (!Ascending(x.first(count))) return runs;
    const bool dense = static_cast<double>(count) > 1.5 * frame.Area.Width;
    for (TPolyline& part : runs) part = Thinned(dense ? ColumnEnvelope(part) : part, tolerance);
    return runs;
}

bool SegmentMeets(TPoint a, TPoint b, const TRect& rect) { return ClipSegment(a, b, rect); }

std::vector<TPolyline> DashPieces(std::span<const TPoint> polyline, std::span<const double> pattern, double phase)
{
    std::vector<TPolyline> pieces;
    if (polyline.size() < 2) return pieces;
    if (pattern.empty()) {
        pieces.emplace_back(polyline.begin(), polyline.end());
        return pieces;
    }
    double period = 0;
    for (double length : pattern) period += length;
    // A pattern finer than half a pixel cannot be seen, and would cost a
    // piece for each of its dashes.
    if (!(period >= 0.5)) {
        pieces.emplace_back(polyline.begin(), polyline.end());
        return pieces;
    }
    // Where in the pattern the walk is: which entry, and how far into it.
    std::size_t entry = 0;
    double into = std::fmod(std::max(0.0, phase), period);
    while (into >= pattern[entry]) {
        into -= pattern[entry];
        entry = (entry + 1) % pattern.size();
    }
    bool drawn = entry % 2 == 0;
    TPolyline piece;
    if (drawn) piece.push_back(polyline[0]);
    for (std::size_t k = 1; k < polyline.size(); ++k) {
        const TPoint a = polyline[k - 1], b = polyline[k];
        const double length = std::hypot(b.X - a.X, b.Y - a.Y);
        double done = 0;
        // Bounded: each turn ends an entry of the pattern, whose lengths are
        // positive, or the segment.
        while (length - done > pattern[entry] - into) {
            done += pattern[entry] - into;
            const double t = done / length;
            const TPoint at{a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
            if (drawn) {
                piece.push_back(at);
                pieces.push_back(std::move(piece));
                piece.clear();
            } else {
                piece.push_back(at);
            }
            drawn = !drawn;
            into = 0;
            entry = (entry + 1) % pattern.size();
        }
        into += length - done;
        if (drawn) piece.push_back(b);
    }
    if (drawn && piece.size() >= 2) pieces.push_back(std::move(piece));
    return pieces;
}
