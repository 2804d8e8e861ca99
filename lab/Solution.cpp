/*
 * Builds every number of a worked interpolation exercise in exact rational arithmetic, with GMP
 * rationals. TSolver turns each node coordinate into a rational and records whether it is exact. A
 * coordinate is exact when its typed text is a short decimal that rounds to the stored double;
 * otherwise the solver uses the double's own binary value. SolveWorked creates one solver, copies
 * the nodes into the result and then runs each requested method in turn. The Lagrange polynomial's
 * power form and each method's piece coefficients are kept so the requested point can be evaluated
 * after the loop. The decimal helpers are shared with the writers, which print the result.
 */
#include "lab/Solution.h"

#include "lab/Measure.h"
#include "lab/MomentSystem.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace {

// ReadableFraction accepts numerators and denominators below 10^kReadableDigits, so each has at
// most 12 digits.
constexpr std::size_t kReadableDigits = 12;

// Returns the exact big integer 10^exponent; an exponent of 0 gives 1.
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
    // A non-finite double has no nearest-rational test, so no text is accepted as its source.
    if (!std::isfinite(value)) return false;
    const double magnitude = std::fabs(value);
    // The gap is the spacing of doubles just above |value|, and q must lie within half of it. For
    // example, for "0.1" the distance of 1/10 from the double is about 5.6e-18 and the half gap is
    // about 6.9e-18, so 1/10 is accepted.
    const double gap = std::nextafter(magnitude, std::numeric_limits<double>::infinity()) - magnitude;
    mpq_class distance = abs(q - mpq_class(value));
    return 2 * distance <= mpq_class(gap);
}

// Whether a typed text is a decimal that ExactDecimal refuses for its length
// or its exponent alone (not a stale text of a moved node).
bool BeyondExactLimits(std::string_view text)
{
    const auto parts = DecimalParts(text);
    // A text that is not a decimal at all returns false, so only well-formed decimals that are too
    // long or too far scaled get reported as inexact.
    return parts && (static_cast<int>(parts->Digits.size()) > kExactMaxDigits || std::abs(parts->Scale) > kExactMaxScale);
}

using TRow = std::vector<mpq_class>;

// Holds the nodes as rationals with per-coordinate exactness flags, and derives from them each
// method's numbers together with their exactness. The derived numbers depend on either the
// abscissae alone or on all coordinates.
class TSolver {
public:
    // Node i's text is used only when the text vectors reach index i. A missing text is passed as
    // an empty string, which DecimalParts rejects for having no digit, so such a coordinate falls
    // back to its double.
    TSolver(const TNodeSet& nodes)
    {
        const std::size_t n = nodes.X.size();
        x_.resize(n);
        y_.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const std::string none;
            const auto x = ExactDecimal(i < nodes.XText.size() ? nodes.XText[i] : none, nodes.X[i]);
            const auto y = ExactDecimal(i < nodes.YText.size() ? nodes.YText[i] : none, nodes.Y[i]);
            // The fallback is the exact binary value of the double, so later arithmetic stays
            // rational; the result is only marked inexact.
            x_[i] = x ? *x : mpq_class(nodes.X[i]);
            y_[i] = y ? *y : mpq_class(nodes.Y[i]);
            xExactEach_.push_back(x.has_value());
            yExactEach_.push_back(y.has_value());
            // Only texts over the digit or exponent limits are reported. A text that parses but
            // does not round to the double is treated as stale and replaced silently.
            if (!x && i < nodes.XText.size() && BeyondExactLimits(nodes.XText[i]))
                inexact_.push_back({TInexactInput::TWhat::X, i, nodes.XText[i]});
            if (!y && i < nodes.YText.size() && BeyondExactLimits(nodes.YText[i]))
                inexact_.push_back({TInexactInput::TWhat::Y, i, nodes.YText[i]});
        }
        // Derived once here; OfX and OfAll stamp every later number with these two flags.
        xExact_ = std::all_of(xExactEach_.begin(), xExactEach_.end(), [](bool b) { return b; });
        allExact_ = xExact_ && std::all_of(yExactEach_.begin(), yExactEach_.end(), [](bool b) { return b; });
    }

    // Must run before SolveWorked appends slope and point entries, because Inexact is assigned
    // wholesale here.
    void Fill(TSolution& solution) const
    {
        for (std::size_t i = 0; i < x_.size(); ++i) {
            solution.X.push_back({x_[i], xExactEach_[i]});
            solution.Y.push_back({y_[i], yExactEach_[i]});
        }
        solution.Exact = allExact_;
        solution.Inexact = inexact_;
    }

    // What depends on the abscissae only is exact when they are.
    TSolutionNumber OfX(const mpq_class& value) const { return {value, xExact_}; }
    // Values built from the ordinates as well as the abscissae are exact only when every
    // coordinate is.
    TSolutionNumber OfAll(const mpq_class& value) const { return {value, allExact_}; }

    // order: the nodes as the Newton form takes them, indices into x;
    // steps: how many of the Newton form's steps to write out.
    TLagrangeSolution Lagrange(const std::vector<std::size_t>& order, std::size_t steps, TRow& power) const
    {
        // The divided differences divide by differences of abscissae taken in `order`, so the
        // abscissae must be pairwise distinct. `power` is an out-parameter that receives the
        // power-form coefficients, constant first.
        const std::size_t n = x_.size();
        TLagrangeSolution lagrange;
        lagrange.NewtonOrder = order;
        // D_i is the product of (x_i - x_j) over every j other than i, taken in the stored node
        // order rather than the Newton order.
        for (std::size_t i = 0; i < n; ++i) {
            mpq_class product = 1;
            for (std::size_t j = 0; j < n; ++j) {
                if (j != i) product *= x_[i] - x_[j];
            }
            lagrange.Denominators.push_back(OfX(product));
        }
        // The abscissae and the first column, which is y, are permuted into Newton order, so every
        // difference below follows that order.
        TRow xs, column;
        for (std::size_t i : order) {
            xs.push_back(x_[i]);
            column.push_back(y_[i]);
        }
        TRow newton;
        // Pass k overwrites the column in place with order-k differences and drops its last entry.
        // For example, x = 0, 1, 2 and y = 1, 3, 7 give 1, 3, 7, then 2, 4, then 1. The Newton
        // coefficients are therefore 1, 2, 1.
        for (std::size_t k = 0; k < n; ++k) {
            if (k > 0) {
                for (std::size_t i = 0; i + k < n; ++i) column[i] = (column[i + 1] - column[i]) / (xs[i + k] - xs[i]);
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
        // Starting from [c_n-1], each pass multiplies by (x - xs[k]) and adds c_k. In the example,
        // [1] becomes [-1, 1] and then [1, 1] after adding 2, then [0, 1, 1] and then [1, 1, 1],
        // which is 1 + x + x^2.
        for (std::size_t k = n - 1; k-- > 0;) {
            TRow next(power.size() + 1, 0);
            for (std::size_t j = 0; j < power.size(); ++j) {
                next[j + 1] += power[j];
                next[j] -= xs[k] * power[j];
            }
            next[0] += newton[k];
            power = std::move(next);
        }
        for (const mpq_class& c : power) lagrange.Power.push_back(OfAll(c));
        // p_k = p_k-1 + c_k w_k, with w_k = (x - x_0) ... (x - x_k-1) kept in power form.
        TRow step, product{1};
        // `step` keeps earlier coefficients when it is widened with zeros, and `product` gains one
        // factor per step. In the example, step goes [1], then [1, 2], then [1, 1, 1]. A `steps`
        // value larger than n is capped at n.
        for (std::size_t k = 0; k < std::min(steps, n); ++k) {
            step.resize(product.size(), 0);
            for (std::size_t j = 0; j < product.size(); ++j) step[j] += newton[k] * product[j];
            TNewtonStep shown{OfAll(newton[k]), {}};
            for (const mpq_class& c : step) shown.Power.push_back(OfAll(c));
            lagrange.Steps.push_back(std::move(shown));
            TRow next(product.size() + 1, 0);
            for (std::size_t j = 0; j < product.size(); ++j) {
                next[j + 1] += product[j];
                next[j] -= xs[k] * product[j];
            }
            product = std::move(next);
        }
        return lagrange;
    }

    // slopes: S' at the outer nodes, for the clamped spline only.
    TSplineSolution Spline(TMethod method, std::vector<TRow>& pieces, const std::vector<TSolutionNumber>* slopes = nullptr) const
    {
        const std::size_t n = x_.size();
        // n nodes give m = n - 1 intervals, each with a width h and a chord slope; equal abscissae
        // would divide by zero here.
        const std::size_t m = n - 1;
        TRow h(m), slope(m);
        for (std::size_t k = 0; k < m; ++k) {
            h[k] = x_[k + 1] - x_[k];
            slope[k] = (y_[k + 1] - y_[k]) / h[k];
        }
        // End slopes are used only for the clamped kind when they are supplied; every other kind
        // passes zeros, and MomentSystem receives the method to choose its end rows.
        const bool clamped = method == TMethod::Clamped && slopes;
        const mpq_class first = clamped ? (*slopes)[0].Value : mpq_class(0);
        const mpq_class last = clamped ? (*slopes)[1].Value : mpq_class(0);
        const TMomentSystem<mpq_class> system = MomentSystem<mpq_class>(method, h, slope, first, last);
        const TRow moments = SolveMoments(system);
        TSplineSolution spline;
        spline.Method = method;
        // A slope that is no exact typed decimal (f' is the engine's double)
        // makes its end row, and through it every moment and piece, decimals.
        const bool firstExact = !clamped || (*slopes)[0].Exact, lastExact = !clamped || (*slopes)[1].Exact;
        if (clamped) spline.Slopes = *slopes;
        for (std::size_t i = 0; i < n; ++i) {
            std::vector<TSolutionNumber> row;
            // Matrix entries are marked exact with the abscissae alone; only the first and last
            // right-hand sides also depend on the end slopes.
            for (std::size_t j = 0; j < n; ++j) row.push_back(OfX(system.At(i, j)));
            spline.Matrix.push_back(std::move(row));
            // Row 0 carries the first end condition and row n - 1 the last. With two nodes, row 0
            // is both, so it needs both slopes to be exact.
            const bool rowExact = (i > 0 || firstExact) && (i + 1 < n || lastExact);
            spline.Rhs.push_back({system.Rows[i].Rhs, allExact_ && rowExact});
            spline.Moments.push_back({moments[i], allExact_ && firstExact && lastExact});
        }
        pieces.clear();
        for (std::size_t k = 0; k < m; ++k) {
            // These are the coefficients of S_k = y_k + b s + c s^2 + d s^3 with s = x - x_k. They
            // are derived from the moments M_k and M_k+1, so c = M_k / 2 makes S'' equal M_k at
            // the left node.
            const mpq_class b = slope[k] - h[k] * (2 * moments[k] + moments[k + 1]) / 6;
            const mpq_class c = moments[k] / 2;
            const mpq_class d = (moments[k + 1] - moments[k]) / (6 * h[k]);
            pieces.push_back({y_[k], b, c, d});
            // Every moment comes from the whole system, so each piece depends on both end slopes.
            spline.Pieces.push_back(Piece(k, pieces.back(), firstExact && lastExact));
        }
        return spline;
    }

    std::vector<TSolutionPiece> Linear(std::vector<TRow>& pieces) const
    {
        std::vector<TSolutionPiece> shown;
        pieces.clear();
        for (std::size_t k = 0; k + 1 < x_.size(); ++k) {
            // c and d are stored as zero so that PieceValue's cubic Horner evaluates linear pieces
            // unchanged.
            pieces.push_back({y_[k], (y_[k + 1] - y_[k]) / (x_[k + 1] - x_[k]), 0, 0});
            shown.push_back(Piece(k, pieces.back()));
        }
        return shown;
    }

    // exact false: the coefficients depend on a value that is not.
    TSolutionPiece Piece(std::size_t k, const TRow& coefficients, bool exact = true) const
    {
        // From and To depend on the abscissae only, and A is the node's own ordinate. B, C and D
        // need all coordinates plus the caller's `exact` flag.
        const auto of = [&](const mpq_class& value) { return TSolutionNumber{value, allExact_ && exact}; };
        return {OfX(x_[k]), OfX(x_[k + 1]), {y_[k], yExactEach_[k]}, of(coefficients[1]), of(coefficients[2]),
                of(coefficients[3])};
    }

    // The piece's value at t; the end pieces go on beyond the outer nodes.
    mpq_class PieceValue(const std::vector<TRow>& pieces, const mpq_class& t) const
    {
        // The search treats x_ as ascending and stops at the last piece. For x = 0, 1, 2 and t =
        // 1.5, k moves to 1 and then stops. A t below x_0 uses piece 0, and a t above the last
        // node uses piece m - 1.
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
    std::vector<TInexactInput> inexact_;
    bool xExact_ = false, allExact_ = false;
};

// Ascending x, or the order the nodes were given where every one knows its place.
std::vector<std::size_t> NewtonOrder(const TNodeSet& nodes, TNewtonOrder order)
{
    // The identity order is the stored order, which is ascending in x.
    std::vector<std::size_t> indices(nodes.X.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = i;
    // A given order is used only when every node has a non-negative position; otherwise the sorted
    // order is used even if the given order was requested. The stable sort keeps tied positions in
    // x order.
    const bool known = nodes.Given.size() == indices.size() &&
                       std::all_of(nodes.Given.begin(), nodes.Given.end(), [](int given) { return given >= 0; });
    if (order == TNewtonOrder::Given && known)
        std::stable_sort(indices.begin(), indices.end(), [&](std::size_t p, std::size_t q) { return nodes.Given[p] < nodes.Given[q]; });
    return indices;
}

// Evaluates from the highest coefficient down; an empty vector yields 0.
mpq_class Horner(const TRow& power, const mpq_class& t)
{
    mpq_class value = 0;
    for (std::size_t j = power.size(); j-- > 0;) value = value * t + power[j];
    return value;
}

} // namespace

// Only spaces are trimmed, not other whitespace. A single '.' or ',' serves as the decimal mark,
// and any second mark ends the digits.
std::optional<TDecimalParts> DecimalParts(std::string_view text)
{
    std::size_t at = 0, end = text.size();
    while (at < end && text[at] == ' ') ++at;
    while (end > at && text[end - 1] == ' ') --end;
    TDecimalParts parts;
    if (at < end && (text[at] == '+' || text[at] == '-')) parts.Negative = text[at++] == '-';
    long fractionDigits = 0;
    bool point = false, anyDigit = false;
    for (; at < end; ++at) {
        const char c = text[at];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            anyDigit = true;
            // Leading zeros carry no digit of the value.
            if (!(parts.Digits.empty() && c == '0')) parts.Digits += c;
            if (point) ++fractionDigits;
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
        } else {
            break;
        }
    }
    // A text with no mantissa digit, such as "." or "e5", is not a decimal.
    if (!anyDigit) return std::nullopt;
    long exponent = 0;
    if (at < end && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        bool negativeExponent = false;
        if (at < end && (text[at] == '+' || text[at] == '-')) negativeExponent = text[at++] == '-';
        // An 'e' with no exponent digits after an optional sign, as in "1e" or "1e-", is rejected.
        if (at == end) return std::nullopt;
        // Beyond this every double is zero or infinite: the count stops there.
        for (; at < end && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
            exponent = std::min(exponent * 10 + (text[at] - '0'), 100000L);
        if (negativeExponent) exponent = -exponent;
    }
    // Any leftover character, such as a unit or a second sign, rejects the whole text.
    if (at != end) return std::nullopt;
    parts.Scale = exponent - fractionDigits;
    return parts;
}

std::optional<mpq_class> ExactDecimal(std::string_view text, double value)
{
    const auto parts = DecimalParts(text);
    // The limits are checked before any big number is built, so a huge exponent never reaches
    // PowerOfTen.
    if (!parts || static_cast<int>(parts->Digits.size()) > kExactMaxDigits || std::abs(parts->Scale) > kExactMaxScale)
        return std::nullopt;
    // Empty Digits means the typed value was zero; mpz_class cannot parse an empty string.
    mpq_class q(parts->Digits.empty() ? mpz_class(0) : mpz_class(parts->Digits));
    if (parts->Scale >= 0) q *= PowerOfTen(static_cast<unsigned long>(parts->Scale));
    else q /= PowerOfTen(static_cast<unsigned long>(-parts->Scale));
    q.canonicalize();
    // The sign is applied last because DecimalParts keeps the magnitude and the sign apart.
    if (parts->Negative) q = -q;
    // For example, "0,1" read as 0.1 gives 1/10, which rounds to that double and is returned. A
    // text left over from before the node moved fails this check.
    if (!RoundsTo(q, value)) return std::nullopt;
    return q;
}

// The final comparisons apply the exact bound, so a numerator or denominator of 10^12 or more is
// refused.
bool ReadableFraction(const mpq_class& value)
{
    // The sizes may be one digit too large: they only rule out what is far too long.
    return mpz_sizeinbase(value.get_num_mpz_t(), 10) <= kReadableDigits + 1 &&
           mpz_sizeinbase(value.get_den_mpz_t(), 10) <= kReadableDigits + 1 &&
           abs(value.get_num()) < PowerOfTen(kReadableDigits) && value.get_den() < PowerOfTen(kReadableDigits);
}

TDecimalText SignificantDecimal(const mpq_class& value, int digits)
{
    // Zero has no leading digit to place, so it is returned directly.
    if (value == 0) return {"0", 0};
    const mpq_class magnitude = abs(value);
    // A first guess of floor(log10 |value|) from the sizes, then corrected:
    // the guess is off by at most one or two either way.
    long exponent = static_cast<long>(mpz_sizeinbase(magnitude.get_num_mpz_t(), 10)) -
                    static_cast<long>(mpz_sizeinbase(magnitude.get_den_mpz_t(), 10));
    mpz_class rounded;
    const mpz_class low = PowerOfTen(static_cast<unsigned long>(digits - 1));
    const mpz_class high = PowerOfTen(static_cast<unsigned long>(digits));
    // Each attempt scales the magnitude to `digits` digits before the point and rounds it. If the
    // result has one digit too many or too few, the exponent guess moves. For 1/3 with 4 digits,
    // the guess 0 gives 333, which is too short; -1 then gives 3333, which fits. A round that
    // carries, as with 9.99996 at 4 digits, produces 10000 and raises the exponent.
    for (int attempt = 0; attempt < 6; ++attempt) {
        const long shift = digits - 1 - exponent;
        mpq_class scaled = magnitude;
        if (shift >= 0) scaled *= PowerOfTen(static_cast<unsigned long>(shift));
        else scaled /= PowerOfTen(static_cast<unsigned long>(-shift));
        // Half away from zero.
        const mpq_class half = scaled + mpq_class(1, 2);
        // Because the sign was set aside, adding 1/2 and flooring rounds half away from zero.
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
        // The first exponent + 1 digits come before the point. "25" with exponent 0 gives "2.5",
        // "125" with exponent 3 gives "1250", and "3333" with exponent -1 gives "0.3333".
        const auto whole = static_cast<std::size_t>(exponent + 1);
        if (text.size() <= whole) return {sign + text + std::string(whole - text.size(), '0'), 0};
        return {sign + text.substr(0, whole) + "." + text.substr(whole), 0};
    }
    // For example, 1.25e17 returns mantissa "1.25" with Exponent 17, and the caller sets the power
    // of ten.
    const std::string mantissa = text.size() > 1 ? text.substr(0, 1) + "." + text.substr(1) : text;
    return {sign + mantissa, static_cast<int>(exponent)};
}

TSolution SolveWorked(const TNodeSet& nodes, std::span<const TMethod> methods, const TLabFunction* f,
                      std::optional<TSolutionPoint> at, const TSolutionOptions& options)
{
    TSolution solution;
    solution.NodeCount = nodes.Size();
    solution.Methods.assign(methods.begin(), methods.end());
    // With too many or too few nodes, only NodeCount and Methods are filled in, and each writer
    // shows just a message.
    if (solution.TooMany() || nodes.Size() < kLabMinNodes) return solution;

    const TSolver solver(nodes);
    // Fill comes before the loop because it replaces Inexact, which the clamped spline and the
    // point below append to.
    solver.Fill(solution);
    TRow power;
    // Pieces are tagged with their method so that the evaluation can find each method's own
    // coefficients. The clamped spline's entry is added only when it is built.
    std::vector<std::pair<TMethod, std::vector<TRow>>> pieces;
    bool clampedExact = false;
    for (TMethod method : methods) {
        switch (method) {
        case TMethod::Lagrange: {
            const int upTo = options.StepsUpTo.value_or(-1);
            // StepsUpTo k asks for steps 0 through k, which is k + 1 steps. An absent or negative
            // value asks for none.
            const std::size_t steps = upTo < 0 ? 0 : static_cast<std::size_t>(upTo) + 1;
            solution.Lagrange = solver.Lagrange(NewtonOrder(nodes, options.Newton), steps, power);
            break;
        }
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
            // When no slope is available, the clamped spline is left out and its reason is stored
            // instead. No pieces entry is added, so the evaluation skips it.
            const auto slopes = EndSlopes(f, nodes, options.Slopes);
            if (!slopes) {
                solution.ClampedProblem = slopes.Message().Text;
                break;
            }
            // A typed slope is the rational its text stands for, where it is
            // one the solution keeps exact; f' is the engine's double.
            std::vector<TSolutionNumber> given;
            std::vector<bool> typed;
            // The first pass handles the first node's slope and the second the last node's,
            // matching Slopes[0] and Slopes[1] in Spline.
            for (const bool first : {true, false}) {
                const std::optional<TTypedSlope>& slope = first ? options.Slopes.First : options.Slopes.Last;
                const double value = first ? slopes->First : slopes->Last;
                // A typed slope is exact only if its text rounds to the double EndSlopes returned;
                // an f' slope is never exact.
                const auto exact = slope ? ExactDecimal(slope->Text, value) : std::nullopt;
                given.push_back(exact ? TSolutionNumber{*exact, true} : TSolutionNumber{mpq_class(value), false});
                typed.push_back(slope.has_value());
                if (slope && !exact && BeyondExactLimits(slope->Text))
                    solution.Inexact.push_back({TInexactInput::TWhat::Slope, first ? 0u : 1u, slope->Text});
            }
            // Kept for the evaluation below, where the clamped value also needs both slopes to be
            // exact.
            clampedExact = given[0].Exact && given[1].Exact;
            pieces.emplace_back(method, std::vector<TRow>{});
            solution.Splines.push_back(solver.Spline(method, pieces.back().second, &given));
            solution.Splines.back().SlopesTyped = typed;
            break;
        }
        default: break; // a method without a worked form yet
        }
    }

    if (at) {
        TSolutionAt& values = solution.At.emplace();
        const auto exactX = ExactDecimal(at->Text, at->X);
        values.X = {exactX ? *exactX : mpq_class(at->X), exactX.has_value()};
        if (!exactX && BeyondExactLimits(at->Text)) solution.Inexact.push_back({TInexactInput::TWhat::At, 0, at->Text});
        // Every method's value at x* needs all coordinates and x* itself to be exact.
        const bool exact = solver.AllExact() && values.X.Exact;
        values.WithF = f != nullptr;
        if (f) {
            const auto fx = f->At(at->X);
            // f's value is computed in doubles, so it is never exact.
            if (fx) values.F = TSolutionNumber{mpq_class(*fx), false};
            else values.FProblem = fx.Message().Text;
        }
        for (TMethod method : methods) {
            TSolutionValue value;
            value.Method = method;
            if (method == TMethod::Lagrange) {
                // `power` was filled by the Lagrange case of the loop above, which ran because
                // Lagrange is in `methods`.
                value.Value = {Horner(power, values.X.Value), exact};
            } else {
                const auto found = std::find_if(pieces.begin(), pieces.end(), [&](const auto& p) { return p.first == method; });
                // Methods with no stored pieces are left out of the values, which covers a failed
                // clamped spline and methods without a worked form.
                if (found == pieces.end()) continue;
                value.Value = {solver.PieceValue(found->second, values.X.Value), exact && (method != TMethod::Clamped || clampedExact)};
            }
            // The error is f minus the method's value, and it is never exact because f is not.
            if (values.F) value.Error = TSolutionNumber{values.F->Value - value.Value.Value, false};
            values.Values.push_back(std::move(value));
        }
    }

    return solution;
}
