#include "labview/CurveRaster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr int kSubColumns = 4;

// Where vertical lines meet the stroke, one interval per sub-column, as the
// union of what each part of the polyline covers there: the disc round each
// rounded point and the band of each segment between the perpendiculars at
// its ends. Worked out part by part, each part visits only the sub-columns it
// reaches, and a point's disc is worked out once, not once per segment.
class TSlices {
public:
    // The storage is the thread's, kept from curve to curve: a dashed curve
    // is hundreds of them in each frame.
    TSlices(int first, int last) : First(first), Count(static_cast<std::size_t>(last - first + 1) * kSubColumns)
    {
        std::vector<double>& low = LowStore();
        std::vector<double>& high = HighStore();
        low.assign(Count, kNone);
        high.assign(Count, -kNone);
        Low = low.data();
        High = high.data();
    }

    double LowAt(int j) const { return Low[j]; }
    double HighAt(int j) const { return High[j]; }

    void Disc(TPoint centre, double r)
    {
        const auto [from, to] = Reach(centre.X - r, centre.X + r);
        double x = X(from);
        for (int j = from; j < to; ++j, x += kStep) {
            const double dx = x - centre.X;
            if (std::fabs(dx) <= r) {
                const double half = std::sqrt(r * r - dx * dx);
                Add(j, centre.Y - half, centre.Y + half);
            }
        }
    }

    void Band(TPoint a, TPoint b, double r)
    {
        const double ux = b.X - a.X, uy = b.Y - a.Y, length2 = ux * ux + uy * uy;
        if (!(length2 > 0)) return;
        if (ux > 0) {
            const double slope = uy / ux, half = r * std::sqrt(length2) / ux;
            if (uy == 0) {
                const auto [from, to] = Reach(a.X, b.X);
                double x = X(from);
                for (int j = from; j < to; ++j, x += kStep) {
                    if (x < a.X || x > b.X) continue;
                    const double centre = a.Y + slope * (x - a.X);
                    Add(j, centre - half, centre + half);
                }
                return;
            }
            // The perpendiculars at the ends cross the band's edges r·|uy|/length
            // beyond the ends; a little more is harmless, as the clip decides.
            const double beyond = r * std::fabs(uy) / std::sqrt(length2) + 1e-9;
            const double inverse = 1 / uy;
            const auto [from, to] = Reach(a.X - beyond, b.X + beyond);
            double x = X(from);
            for (int j = from; j < to; ++j, x += kStep) {
                const double centre = a.Y + slope * (x - a.X);
                const double along = ux * (x - a.X);
                double first = a.Y - along * inverse, second = a.Y + (length2 - along) * inverse;
                if (first > second) std::swap(first, second);
                const double low = std::max(centre - half, first), high = std::min(centre + half, second);
                if (low <= high) Add(j, low, high);
            }
            return;
        }
        // Upright: within r of its x, between its ends.
        const auto [from, to] = Reach(a.X - r, a.X + r);
        double x = X(from);
        for (int j = from; j < to; ++j, x += kStep) {
            if (std::fabs(x - a.X) <= r) Add(j, std::min(a.Y, b.Y), std::max(a.Y, b.Y));
        }
    }

private:
    static constexpr double kNone = std::numeric_limits<double>::infinity();
    // Exact, stepped or not: a quarter of a pixel is a binary fraction.
    static constexpr double kStep = 1.0 / kSubColumns;
    double X(int j) const { return First + (j + 0.5) * kStep; }

    // The sub-columns whose x lies in [low, high], as a half-open range of indices.
    std::pair<int, int> Reach(double low, double high) const
    {
        const double count = static_cast<double>(Count);
        const double from = std::clamp(std::ceil((low - First) * kSubColumns - 0.5), 0.0, count);
        const double to = std::clamp(std::floor((high - First) * kSubColumns - 0.5) + 1, 0.0, count);
        if (!(from < to)) return {0, 0};
        return {static_cast<int>(from), static_cast<int>(to)};
    }

    void Add(int j, double low, double high)
    {
        double& lowest = Low[j];
        double& highest = High[j];
        lowest = std::min(lowest, low);
        highest = std::max(highest, high);
    }

    static std::vector<double>& LowStore()
    {
        thread_local std::vector<double> store;
        return store;
    }
    static std::vector<double>& HighStore()
    {
        thread_local std::vector<double> store;
        return store;
    }

    int First;
    std::size_t Count;
    double* Low = nullptr;
    double* High = nullptr;
};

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

    TSlices slices(first, last);
    for (std::size_t k = 0; k < points.size(); ++k) {
        const bool end = k == 0 || k + 1 == points.size();
        if (!(flatEnds && end)) slices.Disc(points[k], r);
        if (k > 0) slices.Band(points[k - 1], points[k], r);
    }

    const quint32 source = QColor(colour.red(), colour.green(), colour.blue()).rgb();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // Coverage in 256ths of a pixel, each sub-column adding its share: whole
    // rows through a difference array (one entry at each end), the partly
    // covered rows at the ends directly.
    constexpr int kFull = 256 / kSubColumns;
    // Kept by the thread from curve to curve, and all zero between them: each
    // row written is set back to zero as it is blended.
    thread_local std::vector<int> steps, partial;
    const std::size_t rows = static_cast<std::size_t>(bottom - top + 3);
    if (steps.size() < rows) {
        steps.resize(rows, 0);
        partial.resize(rows, 0);
    }
    int* const step = steps.data();
    int* const part = partial.data();
    for (int column = first; column <= last; ++column) {
        int lowRow = bottom + 1, highRow = top - 1;
        for (int sub = 0; sub < kSubColumns; ++sub) {
            const int j = (column - first) * kSubColumns + sub;
            const double low = std::max(slices.LowAt(j), static_cast<double>(top));
            const double high = std::min(slices.HighAt(j), static_cast<double>(bottom + 1));
            if (!(low < high)) continue;
            // Both are at least top, which is not negative: truncation is floor.
            const int from = static_cast<int>(low);
            int to = static_cast<int>(high);
            if (to == high) --to;
            lowRow = std::min(lowRow, from);
            highRow = std::max(highRow, to);
            if (from == to) {
                part[from - top] += static_cast<int>((high - low) * kFull + 0.5);
                continue;
            }
            // Partly the first and the last row, wholly those between.
            part[from - top] += static_cast<int>((from + 1 - low) * kFull + 0.5);
            part[to - top] += static_cast<int>((high - to) * kFull + 0.5);
            step[from + 1 - top] += kFull;
            step[to - top] -= kFull;
        }
        int whole = 0;
        for (int row = lowRow; row <= highRow; ++row) {
            const int at = row - top;
            whole += step[at];
            const int alpha = std::min(256, whole + part[at]);
            step[at] = 0;
            part[at] = 0;
            if (alpha <= 0) continue;
            auto* pixel = reinterpret_cast<quint32*>(bits + row * stride) + column;
            *pixel = alpha >= 256 ? source : Blend(source, *pixel, static_cast<quint32>(alpha));
        }
    }
    return true;
}

bool FillArea(QImage& image, const QRect& clip, double left, double top, double right, double bottom, QColor colour)
{
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied) return false;
    const QRect bounds = clip.intersected(image.rect());
    if (bounds.isEmpty() || !(left < right && top < bottom)) return true;
    left = std::max(left, static_cast<double>(bounds.left()));
    right = std::min(right, bounds.right() + 1.0);
    top = std::max(top, static_cast<double>(bounds.top()));
    bottom = std::min(bottom, bounds.bottom() + 1.0);
    if (!(left < right && top < bottom)) return true;
    // Not negative here, so truncation is floor.
    const int firstColumn = static_cast<int>(left), lastColumn = static_cast<int>(std::ceil(right)) - 1;
    const int firstRow = static_cast<int>(top), lastRow = static_cast<int>(std::ceil(bottom)) - 1;
    const auto share = [](int cell, double low, double high) { return std::min(cell + 1.0, high) - std::max(static_cast<double>(cell), low); };
    // The columns wholly inside, between the partly covered ones at each side.
    const int wholeFrom = static_cast<int>(std::ceil(left)), wholeTo = static_cast<int>(right); // [from, to)
    const quint32 source = QColor(colour.red(), colour.green(), colour.blue()).rgb();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int row = firstRow; row <= lastRow; ++row) {
        const double rowShare = share(row, top, bottom);
        auto* line = reinterpret_cast<quint32*>(bits + row * stride);
        const auto paint = [&](int column, double part) {
            const int alpha = static_cast<int>(part * 256 + 0.5);
            if (alpha >= 256) line[column] = source;
            else if (alpha > 0) line[column] = Blend(source, line[column], static_cast<quint32>(alpha));
        };
        if (wholeFrom >= wholeTo) {
            for (int column = firstColumn; column <= lastColumn; ++column) paint(column, rowShare * share(column, left, right));
            continue;
        }
        for (int column = firstColumn; column < wholeFrom; ++column) paint(column, rowShare * share(column, left, right));
        if (rowShare >= 1) {
            std::fill(line + wholeFrom, line + wholeTo, source);
        } else {
            for (int column = wholeFrom; column < wholeTo; ++column) paint(column, rowShare);
        }
        for (int column = wholeTo; column <= lastColumn; ++column) paint(column, rowShare * share(column, left, right));
    }
    return true;
}
