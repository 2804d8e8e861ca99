#include "lab/Solution.h"

#include "lab/Measure.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace {

constexpr int kMaxDecimalDigits = 20;
constexpr int kMaxDecimalScale = 40;
constexpr std::size_t kReadableDigits = 12;

mpz_class PowerOfTen(unsigned long exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

// Whether q is the double nearest to it: the typed text is the one the
// double was read from, and not some stale text of a node moved since.
bool RoundsTo(const mpq_class& q, double value)
{
    if (!std::isfinite(value)) return false;
    const double magnitude = std::fabs(value);
    const double gap = std::nextafter(magnitude, std::numeric_limits<double>::infinity()) - magnitude;
    mpq_class distance = abs(q - mpq_class(value));
    return 2 * distance <= mpq_class(gap);
}

using TRow = std::vector<mpq_class>;

// Solves A m = r by elimination, A square and regular: the rows of the
// spline systems are, so the first non-zero pivot of a column will do.
TRow SolveExactly(std::vector<TRow> a, TRow r)
{
    const std::size_t n = r.size();
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        while (pivot < n && a[pivot][col] == 0) ++pivot;
        if (pivot == n) return TRow(n, 0); // not reached for regular A
        std::swap(a[pivot], a[col]);
        std::swap(r[pivot], r[col]);
        for (std::size_t row = col + 1; row < n; ++row) {
            if (a[row][col] == 0) continue;
            const mpq_class factor = a[row][col] / a[col][col];
            for (std::size_t k = col; k < n; ++k) {
                if (a[col][k] != 0) a[row][k] -= factor * a[col][k];
            }
            r[row] -= factor * r[col];
        }
    }
    TRow m(n);
    for (std::size_t row = n; row-- > 0;) {
        mpq_class sum = r[row];
        for (std::size_t k = row + 1; k < n; ++k) {
            if (a[row][k] != 0) sum -= a[row][k] * m[k];
        }
        m[row] = sum / a[row][row];
    }
    return m;
}

class TSolver {
public:
    TSolver(const TNodeSet& nodes)
    {
        const std::size_t n = nodes.X.size();
        x_.resize(n);
        y_.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const std::string none;
            const auto x = ExactDecimal(i < nodes.XText.size() ? nodes.XText[i] : none, nodes.X[i]);
            const auto y = ExactDecimal(i < nodes.YText.size() ? nodes.YText[i] : none, nodes.Y[i]);
            x_[i] = x ? *x : mpq_class(nodes.X[i]);
            y_[i] = y ? *y : mpq_class(nodes.Y[i]);
            xExactEach_.push_back(x.has_value());
            yExactEach_.push_back(y.has_value());
        }
        xExact_ = std::all_of(xExactEach_.begin(), xExactEach_.end(), [](bool b) { return b; });
        allExact_ = xExact_ && std::all_of(yExactEach_.begin(), yExactEach_.end(), [](bool b) { return b; });
    }

    void Fill(TSolution& solution) const
    {
        for (std::size_t i = 0; i < x_.size(); ++i) {
            solution.X.push_back({x_[i], xExactEach_[i]});
            solution.Y.push_back({y_[i], yExactEach_[i]});
        }
        solution.Exact = allExact_;
    }

    // What depends on the abscissae only is exact when they are.
    TSolutionNumber OfX(const mpq_class& value) const { return {value, xExact_}; }
    TSolutionNumber OfAll(const mpq_class& value) const { return {value, allExact_}; }

    TLagrangeSolution Lagrange(TRow& power) const
    {
        const std::size_t n = x_.size();
        TLagrangeSolution lagrange;
        for (std::size_t i = 0; i < n; ++i) {
            mpq_class product = 1;
            for (std::size_t j = 0; j < n; ++j) {
                if (j != i) product *= x_[i] - x_[j];
            }
            lagrange.Denominators.push_back(OfX(product));
        }
        TRow column = y_;
        TRow newton;
        for (std::size_t k = 0; k < n; ++k) {
            if (k > 0) {
                for (std::size_t i = 0; i + k < n; ++i) column[i] = (column[i + 1] - column[i]) / (x_[i + k] - x_[i]);
                column.pop_back();
            }
            std::vector<TSolutionNumber> shown;
            for (const mpq_class& value : column) shown.push_back(OfAll(value));
            lagrange.DividedDifferences.push_back(std::move(shown));
            newton.push_back(column[0]);
            lagrange.Newton.push_back(OfAll(column[0]));
        }
        // Horner on the Newton form, one factor (x - x_k) at a time.
        power.assign(1, newton[n - 1]);
        for (std::size_t k = n - 1; k-- > 0;) {
            TRow next(power.size() + 1, 0);
            for (std::size_t j = 0; j < power.size(); ++j) {
                next[j + 1] += power[j];
                next[j] -= x_[k] * power[j];
            }
            next[0] += newton[k];
            power = std::move(next);
        }
        for (const mpq_class& c : power) lagrange.Power.push_back(OfAll(c));
        return lagrange;
    }

    // slopes: f' at the outer nodes, for the clamped spline only.
    TSplineSolution Spline(TMethod method, std::vector<TRow>& pieces, const TEndSlopes* slopes = nullptr) const
    {
        const std::size_t n = x_.size();
        const std::size_t m = n - 1;
        TRow h(m), slope(m);
        for (std::size_t k = 0; k < m; ++k) {
            h[k] = x_[k + 1] - x_[k];
            slope[k] = (y_[k + 1] - y_[k]) / h[k];
        }
        std::vector<TRow> a(n, TRow(n, 0));
        TRow r(n, 0);
        for (std::size_t i = 1; i + 1 < n; ++i) {
            a[i][i - 1] = h[i - 1];
            a[i][i] = 2 * (h[i - 1] + h[i]);
            a[i][i + 1] = h[i];
            r[i] = 6 * (slope[i] - slope[i - 1]);
        }
        if (method == TMethod::NotAKnot && n >= 4) {
            // The third derivative continuous across x_1 and x_n-2.
            a[0][0] = h[1];
            a[0][1] = -(h[0] + h[1]);
            a[0][2] = h[0];
            a[n - 1][n - 3] = h[m - 1];
            a[n - 1][n - 2] = -(h[m - 2] + h[m - 1]);
            a[n - 1][n - 1] = h[m - 2];
        } else if (method == TMethod::NotAKnot && n == 3) {
            // Both conditions fall on the one inner node: the parabola, whose
            // second derivative is the same everywhere.
            a[0][0] = 1;
            a[0][1] = -1;
            a[2][1] = 1;
            a[2][2] = -1;
        } else if (method == TMethod::Clamped && slopes) {
            // S'(x_0) = f'(x_0) and S'(x_n-1) = f'(x_n-1), written in the moments.
            a[0][0] = 2 * h[0];
            a[0][1] = h[0];
            r[0] = 6 * (slope[0] - mpq_class(slopes->First));
            a[n - 1][n - 2] = h[m - 1];
            a[n - 1][n - 1] = 2 * h[m - 1];
            r[n - 1] = 6 * (mpq_class(slopes->Last) - slope[m - 1]);
        } else {
            // Natural ends, and two nodes for either kind: the line.
            a[0][0] = 1;
            a[n - 1][n - 1] = 1;
        }
        const TRow moments = SolveExactly(a, r);
        TSplineSolution spline;
        spline.Method = method;
        // The slopes are the engine's doubles: the end rows, and through them
        // every moment and piece, are decimals.
        const bool clamped = method == TMethod::Clamped && slopes;
        if (clamped) spline.Slopes = {{mpq_class(slopes->First), false}, {mpq_class(slopes->Last), false}};
        for (std::size_t i = 0; i < n; ++i) {
            std::vector<TSolutionNumber> row;
            for (const mpq_class& value : a[i]) row.push_back(OfX(value));
            spline.Matrix.push_back(std::move(row));
            const bool endRow = i == 0 || i + 1 == n;
            spline.Rhs.push_back({r[i], allExact_ && !(clamped && endRow)});
            spline.Moments.push_back({moments[i], allExact_ && !clamped});
        }
        pieces.clear();
        for (std::size_t k = 0; k < m; ++k) {
            const mpq_class b = slope[k] - h[k] * (2 * moments[k] + moments[k + 1]) / 6;
            const mpq_class c = moments[k] / 2;
            const mpq_class d = (moments[k + 1] - moments[k]) / (6 * h[k]);
            pieces.push_back({y_[k], b, c, d});
            spline.Pieces.push_back(Piece(k, pieces.back(), !clamped));
        }
        return spline;
    }

    std::vector<TSolutionPiece> Linear(std::vector<TRow>& pieces) const
    {
        std::vector<TSolutionPiece> shown;
        pieces.clear();
        for (std::size_t k = 0; k + 1 < x_.size(); ++k) {
            pieces.push_back({y_[k], (y_[k + 1] - y_[k]) / (x_[k + 1] - x_[k]), 0, 0});
            shown.push_back(Piece(k, pieces.back()));
        }
        return shown;
    }

    // exact false: the coefficients depend on a value that is not.
    TSolutionPiece Piece(std::size_t k, const TRow& coefficients, bool exact = true) const
    {
        const auto of = [&](const mpq_class& value) { return TSolutionNumber{value, allExact_ && exact}; };
        return {OfX(x_[k]), OfX(x_[k + 1]), {y_[k], yExactEach_[k]}, of(coefficients[1]), of(coefficients[2]),
                of(coefficients[3])};
    }

    // The piece's value at t; the end pieces go on beyond the outer nodes.
    mpq_class PieceValue(const std::vector<TRow>& pieces, const mpq_class& t) const
    {
        std::size_t k = 0;
        while (k + 2 < x_.size() && t >= x_[k + 1]) ++k;
        const mpq_class s = t - x_[k];
        const TRow& p = pieces[k];
        return p[0] + s * (p[1] + s * (p[2] + s * p[3]));
    }

    bool AllExact() const { return allExact_; }

private:
    TRow x_, y_;
    std::vector<bool> xExactEach_, yExactEach_;
    bool xExact_ = false, allExact_ = false;
};

mpq_class Horner(const TRow& power, const mpq_class& t)
{
    mpq_class value = 0;
    for (std::size_t j = power.size(); j-- > 0;) value = value * t + power[j];
    return value;
}

// Whether a number that is not exact fits the doubles it stands for.
bool ShowableDecimal(const TSolutionNumber& number) { return number.Exact || std::isfinite(number.Decimal()); }

template <class Visit>
void EachNumber(const TSolution& s, Visit visit)
{
    for (const auto* list : {&s.X, &s.Y}) std::for_each(list->begin(), list->end(), visit);
    if (s.Lagrange) {
        for (const auto* list : {&s.Lagrange->Denominators, &s.Lagrange->Newton, &s.Lagrange->Power})
            std::for_each(list->begin(), list->end(), visit);
        for (const auto& column : s.Lagrange->DividedDifferences) std::for_each(column.begin(), column.end(), visit);
    }
    auto pieces = [&](const std::vector<TSolutionPiece>& list) {
        for (const TSolutionPiece& p : list) {
            for (const TSolutionNumber* number : {&p.From, &p.To, &p.A, &p.B, &p.C, &p.D}) visit(*number);
        }
    };
    for (const TSplineSolution& spline : s.Splines) {
        for (const auto& row : spline.Matrix) std::for_each(row.begin(), row.end(), visit);
        for (const auto* list : {&spline.Rhs, &spline.Moments, &spline.Slopes}) std::for_each(list->begin(), list->end(), visit);
        pieces(spline.Pieces);
    }
    if (s.Linear) pieces(*s.Linear);
    if (s.At) {
        visit(s.At->X);
        if (s.At->F) visit(*s.At->F);
        for (const TSolutionValue& value : s.At->Values) {
            visit(value.Value);
            if (value.Error) visit(*value.Error);
        }
    }
}

} // namespace

std::optional<mpq_class> ExactDecimal(std::string_view text, double value)
{
    std::size_t at = 0, end = text.size();
    while (at < end && text[at] == ' ') ++at;
    while (end > at && text[end - 1] == ' ') --end;
    bool negative = false;
    if (at < end && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    std::string digits;
    int fractionDigits = 0;
    bool point = false, anyDigit = false;
    for (; at < end; ++at) {
        const char c = text[at];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            anyDigit = true;
            // Leading zeros carry no digit of the value.
            if (!(digits.empty() && c == '0')) digits += c;
            if (point) ++fractionDigits;
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit || static_cast<int>(digits.size()) > kMaxDecimalDigits) return std::nullopt;
    int exponent = 0;
    if (at < end && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        bool negativeExponent = false;
        if (at < end && (text[at] == '+' || text[at] == '-')) negativeExponent = text[at++] == '-';
        if (at == end) return std::nullopt;
        for (; at < end && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
            exponent = exponent * 10 + (text[at] - '0');
            if (exponent > 1000) return std::nullopt;
        }
        if (negativeExponent) exponent = -exponent;
    }
    if (at != end) return std::nullopt;
    const int scale = exponent - fractionDigits;
    if (std::abs(scale) > kMaxDecimalScale) return std::nullopt;
    mpq_class q(digits.empty() ? mpz_class(0) : mpz_class(digits));
    if (scale >= 0) q *= PowerOfTen(static_cast<unsigned long>(scale));
    else q /= PowerOfTen(static_cast<unsigned long>(-scale));
    q.canonicalize();
    if (negative) q = -q;
    if (!RoundsTo(q, value)) return std::nullopt;
    return q;
}

bool ReadableFraction(const mpq_class& value)
{
    // The sizes may be one digit too large: they only rule out what is far too long.
    return mpz_sizeinbase(value.get_num_mpz_t(), 10) <= kReadableDigits + 1 &&
           mpz_sizeinbase(value.get_den_mpz_t(), 10) <= kReadableDigits + 1 &&
           abs(value.get_num()) < PowerOfTen(kReadableDigits) && value.get_den() < PowerOfTen(kReadableDigits);
}

TDecimalText SignificantDecimal(const mpq_class& value, int digits)
{
    if (value == 0) return {"0", 0};
    const mpq_class magnitude = abs(value);
    // A first guess of floor(log10 |value|) from the sizes, then corrected:
    // the guess is off by at most one or two either way.
    long exponent = static_cast<long>(mpz_sizeinbase(magnitude.get_num_mpz_t(), 10)) -
                    static_cast<long>(mpz_sizeinbase(magnitude.get_den_mpz_t(), 10));
    mpz_class rounded;
    const mpz_class low = PowerOfTen(static_cast<unsigned long>(digits - 1));
    const mpz_class high = PowerOfTen(static_cast<unsigned long>(digits));
    for (int attempt = 0; attempt < 6; ++attempt) {
        const long shift = digits - 1 - exponent;
        mpq_class scaled = magnitude;
        if (shift >= 0) scaled *= PowerOfTen(static_cast<unsigned long>(shift));
        else scaled /= PowerOfTen(static_cast<unsigned long>(-shift));
        // Half away from zero.
        const mpq_class half = scaled + mpq_class(1, 2);
        mpz_fdiv_q(rounded.get_mpz_t(), half.get_num_mpz_t(), half.get_den_mpz_t());
        if (rounded >= high) ++exponent;
        else if (rounded < low) --exponent;
        else break;
    }
    std::string text = rounded.get_str();
    // Trailing zeros say nothing the precision stated elsewhere does not.
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    const std::string sign = value < 0 ? "-" : "";
    // Plain for 1e-4 <= |value| < 1e12, with a decimal exponent beyond.
    if (exponent >= -4 && exponent < 12) {
        if (exponent < 0) return {sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + text, 0};
        const auto whole = static_cast<std::size_t>(exponent + 1);
        if (text.size() <= whole) return {sign + text + std::string(whole - text.size(), '0'), 0};
        return {sign + text.substr(0, whole) + "." + text.substr(whole), 0};
    }
    const std::string mantissa = text.size() > 1 ? text.substr(0, 1) + "." + text.substr(1) : text;
    return {sign + mantissa, static_cast<int>(exponent)};
}

TLabResult<TSolution> SolveWorked(const TNodeSet& nodes, std::span<const TMethod> methods, const TLabFunction* f,
                                  std::optional<TSolutionPoint> at)
{
    TSolution solution;
    solution.NodeCount = nodes.Size();
    solution.Methods.assign(methods.begin(), methods.end());
    if (solution.TooMany() || nodes.Size() < kLabMinNodes) return solution;

    const TSolver solver(nodes);
    solver.Fill(solution);
    TRow power;
    std::vector<std::pair<TMethod, std::vector<TRow>>> pieces;
    for (TMethod method : methods) {
        switch (method) {
        case TMethod::Lagrange: solution.Lagrange = solver.Lagrange(power); break;
        case TMethod::Spline:
        case TMethod::NotAKnot:
            pieces.emplace_back(method, std::vector<TRow>{});
            solution.Splines.push_back(solver.Spline(method, pieces.back().second));
            break;
        case TMethod::Linear:
            pieces.emplace_back(method, std::vector<TRow>{});
            solution.Linear = solver.Linear(pieces.back().second);
            break;
        case TMethod::Clamped: {
            if (!f) {
                solution.ClampedProblem = LabMsg::SolutionClampedNoF;
                break;
            }
            const auto slopes = EndSlopes(*f, nodes);
            if (!slopes) {
                solution.ClampedProblem = slopes.Message().Text;
                break;
            }
            pieces.emplace_back(method, std::vector<TRow>{});
            solution.Splines.push_back(solver.Spline(method, pieces.back().second, &*slopes));
            break;
        }
        default: break; // a method without a worked form yet
        }
    }

    if (at) {
        TSolutionAt& values = solution.At.emplace();
        const auto exactX = ExactDecimal(at->Text, at->X);
        values.X = {exactX ? *exactX : mpq_class(at->X), exactX.has_value()};
        const bool exact = solver.AllExact() && values.X.Exact;
        if (f) {
            const auto fx = f->At(at->X);
            if (fx) values.F = TSolutionNumber{mpq_class(*fx), false};
            else values.FProblem = fx.Message().Text;
        }
        for (TMethod method : methods) {
            TSolutionValue value;
            value.Method = method;
            if (method == TMethod::Lagrange) {
                value.Value = {Horner(power, values.X.Value), exact};
            } else {
                const auto found = std::find_if(pieces.begin(), pieces.end(), [&](const auto& p) { return p.first == method; });
                if (found == pieces.end()) continue;
                value.Value = {solver.PieceValue(found->second, values.X.Value), exact && method != TMethod::Clamped};
            }
            if (values.F) value.Error = TSolutionNumber{values.F->Value - value.Value.Value, false};
            values.Values.push_back(std::move(value));
        }
    }

    bool showable = true;
    EachNumber(solution, [&](const TSolutionNumber& number) { showable = showable && ShowableDecimal(number); });
    if (!showable) return TLabMessage{TLabField::Nodes, LabMsg::Overflow};
    return solution;
}
