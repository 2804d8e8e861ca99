#include "labview/CurveRaster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr int kSubColumns = 4;

struct TInterval {
    double Low = std::numeric_limits<double>::infinity();
    double High = -std::numeric_limits<double>::infinity();

    void Add(double low, double high)
    {
        Low = std::min(Low, low);
        High = std::max(High, high);
    }
    bool Empty() const { return !(Low <= High); }
};

// A segment with what its slices need, worked out once.
struct TSegment {
    TPoint A, B;
    double Ux = 0, Uy = 0, Length2 = 0;
    double Slope = 0, Half = 0; // of its band: the centre's rise per unit of x, the half height
    double InverseUy = 0;
    bool RoundA = true, RoundB = true; // ends capped by a half disc, else square
};

TSegment Segment(TPoint a, TPoint b, double r)
{
    TSegment s{a, b, b.X - a.X, b.Y - a.Y};
    s.Length2 = s.Ux * s.Ux + s.Uy * s.Uy;
    if (s.Ux > 0) {
        s.Slope = s.Uy / s.Ux;
        s.Half = r * std::sqrt(s.Length2) / s.Ux;
    }
    if (s.Uy != 0) s.InverseUy = 1 / s.Uy;
    return s;
}

// Where the vertical line at x meets the capsule of radius r round the segment.
void MeetCapsule(const TSegment& s, double r, double x, TInterval& into)
{
    // Away from both ends by r the line meets only the band, in a slice
    // about its centre line: most columns of a flat segment.
    if (x - s.A.X >= r && s.B.X - x >= r) {
        const double centre = s.A.Y + s.Slope * (x - s.A.X);
        into.Add(centre - s.Half, centre + s.Half);
        return;
    }
    const auto disc = [&](const TPoint& end) {
        const double dx = x - end.X;
        if (std::fabs(dx) <= r) {
            const double half = std::sqrt(r * r - dx * dx);
            into.Add(end.Y - half, end.Y + half);
        }
    };
    if (s.RoundA) disc(s.A);
    if (s.RoundB) disc(s.B);
    if (!(s.Length2 > 0)) return;
    // The band of the segment: within r of its line ...
    double low = -std::numeric_limits<double>::infinity(), high = std::numeric_limits<double>::infinity();
    if (s.Ux > 0) {
        const double centre = s.A.Y + s.Slope * (x - s.A.X);
        low = centre - s.Half;
        high = centre + s.Half;
    } else if (std::fabs(x - s.A.X) > r) {
        return;
    }
    // ... and between the perpendiculars at its ends.
    const double along = s.Ux * (x - s.A.X);
    if (s.Uy != 0) {
        double first = s.A.Y - along * s.InverseUy, second = s.A.Y + (s.Length2 - along) * s.InverseUy;
        if (first > second) std::swap(first, second);
        low = std::max(low, first);
        high = std::min(high, second);
    } else if (along < 0 || along > s.Length2) {
        return;
    }
    if (low <= high) into.Add(low, high);
}

// An opaque colour over a pixel with alpha of 256: two channels at a time.
quint32 Blend(quint32 over, quint32 under, quint32 alpha)
{
    const quint32 rest = 256 - alpha;
    const quint32 redBlue = (((over & 0xFF00FF) * alpha + (under & 0xFF00FF) * rest) >> 8) & 0xFF00FF;
    const quint32 alphaGreen = ((((over >> 8) & 0xFF00FF) * alpha + ((under >> 8) & 0xFF00FF) * rest)) & 0xFF00FF00;
    return redBlue | alphaGreen;
}

} // namespace

bool StrokeCurve(QImage& image, const QRect& clip, std::span<const TPoint> points, double width, QColor colour, bool flatEnds)
{
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied) return false;
    for (std::size_t k = 1; k < points.size(); ++k) {
        if (!(points[k].X >= points[k - 1].X)) return false;
    }
    if (points.size() < 2 || !(width > 0)) return true;
    const QRect bounds = clip.intersected(image.rect());
    if (bounds.isEmpty()) return true;
    const double r = width / 2;
    const int first = std::max(bounds.left(), static_cast<int>(std::floor(points.front().X - r)));
    const int last = std::min(bounds.right(), static_cast<int>(std::floor(points.back().X + r)));
    if (first > last) return true;
    const int top = bounds.top(), bottom = bounds.bottom();

    std::vector<TSegment> segments;
    segments.reserve(points.size() - 1);
    for (std::size_t k = 1; k < points.size(); ++k) segments.push_back(Segment(points[k - 1], points[k], r));
    if (flatEnds) {
        segments.front().RoundA = false;
        segments.back().RoundB = false;
    }

    const quint32 source = QColor(colour.red(), colour.green(), colour.blue()).rgb();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // Coverage in 256ths of a pixel, each sub-column adding its share: whole
    // rows through a difference array (one entry at each end), the partly
    // covered rows at the ends directly.
    constexpr int kFull = 256 / kSubColumns;
    std::vector<int> steps(static_cast<std::size_t>(bottom - top + 3), 0);
    std::vector<int> partial(static_cast<std::size_t>(bottom - top + 3), 0);
    std::size_t segment = 0; // the first segment that can reach the column
    for (int column = first; column <= last; ++column) {
        while (segment + 1 < segments.size() && segments[segment].B.X + r < column) ++segment;
        int lowRow = bottom + 1, highRow = top - 1;
        for (int sub = 0; sub < kSubColumns; ++sub) {
            const double x = column + (sub + 0.5) / kSubColumns;
            TInterval interval;
            for (std::size_t k = segment; k < segments.size() && segments[k].A.X - r <= x; ++k) {
                if (segments[k].B.X + r >= x) MeetCapsule(segments[k], r, x, interval);
            }
            if (interval.Empty()) continue;
            const double low = std::max(interval.Low, static_cast<double>(top));
            const double high = std::min(interval.High, static_cast<double>(bottom + 1));
            if (!(low < high)) continue;
            const int from = static_cast<int>(low), to = static_cast<int>(std::ceil(high)) - 1;
            lowRow = std::min(lowRow, from);
            highRow = std::max(highRow, to);
            if (from == to) {
                partial[static_cast<std::size_t>(from - top)] += static_cast<int>((high - low) * kFull + 0.5);
                continue;
            }
            // Partly the first and the last row, wholly those between.
            partial[static_cast<std::size_t>(from - top)] += static_cast<int>((from + 1 - low) * kFull + 0.5);
            partial[static_cast<std::size_t>(to - top)] += static_cast<int>((high - to) * kFull + 0.5);
            steps[static_cast<std::size_t>(from + 1 - top)] += kFull;
            steps[static_cast<std::size_t>(to - top)] -= kFull;
        }
        int whole = 0;
        for (int row = lowRow; row <= highRow; ++row) {
            const std::size_t at = static_cast<std::size_t>(row - top);
            whole += steps[at];
            const int alpha = std::min(256, whole + partial[at]);
            steps[at] = 0;
            partial[at] = 0;
            if (alpha <= 0) continue;
            auto* pixel = reinterpret_cast<quint32*>(bits + row * stride) + column;
            *pixel = alpha >= 256 ? source : Blend(source, *pixel, static_cast<quint32>(alpha));
        }
    }
    return true;
}
