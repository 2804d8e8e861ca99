/*
 * Computes the theory of interpolation error for the lab. It covers the node polynomial ω, the
 * Lebesgue function λ and their maxima, Lebesgue constants per node family and count, and the
 * basis polynomials. It also computes the bound |c_n|·|ω(t)| + λ(t)·max|y_i − f(x_i)|, where c_n
 * is the largest n-th Taylor coefficient of f over the grid, that is f⁽ⁿ⁾/n!. TTheoryCache::Update
 * assembles one TTheory from a session and recomputes each part only when its own inputs change.
 * When a taylorSource_ is set, it may deliver c_n later, and until then the previous bound is kept
 * and marked pending.
 */
#include "lab/Theory.h"

#include "lab/Conditioning.h"
#include "lab/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A LabMsg template with %1, %2, ... replaced in turn.
std::string Filled(std::string text, std::initializer_list<std::string> values)
{
    int index = 1;
    for (const std::string& value : values) {
        const std::string mark = "%" + std::to_string(index++);
        // Each mark is replaced only at its first occurrence; a mark that is missing from the text
        // is skipped, and its value is dropped.
        const std::size_t at = text.find(mark);
        if (at != std::string::npos) text.replace(at, mark.size(), value);
    }
    return text;
}

// The comparison is exact, so any change to either end counts as another domain and invalidates
// every cached part keyed on it.
bool SameDomain(TDomain p, TDomain q) { return p.A == q.A && p.B == q.B; }

// A Lebesgue function depends only on the abscissae, so the ordinates are zeros of the matching
// length.
TNodeSet AbscissaeOnly(TFamily family, std::vector<double> x)
{
    TNodeSet nodes;
    nodes.Family = family;
    nodes.Y.assign(x.size(), 0.0);
    nodes.X = std::move(x);
    return nodes;
}

// Half a unit in the last digit of a typed decimal ("0.25" gives 0.005,
// "1.5e-3" 0.00005), or 0 where y was not typed or cannot be read so.
double TypedHalfUnit(std::string_view text)
{
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
    const std::size_t e = text.find_first_of("eE");
    int exponent = 0;
    if (e != std::string_view::npos) {
        const std::string_view digits = text.substr(e + 1);
        const auto [end, error] = std::from_chars(digits.data() + (digits.starts_with('+') ? 1 : 0),
                                                  digits.data() + digits.size(), exponent);
        // An exponent that is not a whole integer, as in "1e" or "1e2.5", makes the text
        // unreadable this way, and the result is 0.
        if (error != std::errc() || end != digits.data() + digits.size()) return 0;
        text = text.substr(0, e);
    }
    const std::size_t point = text.find_first_of(".,");
    // Every character after the point or comma counts as a decimal. "1.5e-3" has one decimal and
    // exponent −3, which gives 0.5·10⁻⁴ = 0.00005.
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
    // An empty mantissa gives 0, and so does a power of ten beyond ±300, which keeps std::pow well
    // inside the range of a double.
    if (text.empty() || std::abs(exponent - decimals) > 300) return 0;
    return 0.5 * std::pow(10.0, exponent - decimals);
}

// How far the data lie from f: the largest |y_i - f(x_i)|, and whether
// every deviation is only the rounding of y to the digits it was typed
// with (or to the double it is). A message where f has no value at a node.
struct TDeviation {
    double Largest = 0;
    // The node x where the largest deviation lies; it stays 0 when every deviation is 0.
    double At = 0;
    bool Rounding = true;
};

TLabResult<TDeviation> DataDeviation(const TLabFunction& f, const TNodeSet& nodes)
{
    // 2⁻⁵³ is a double's unit roundoff. Four of them, scaled by the larger magnitude, give the
    // slack for y and f(x) being rounded doubles.
    constexpr double kUnitRoundoff = 0x1p-53;
    TDeviation deviation;
    for (int k = 0; k < nodes.Size(); ++k) {
        const auto y = f.At(nodes.X[k]);
        // A node where f has no value ends the whole computation with a message naming x and f's
        // reason, because no deviation can be measured there.
        if (!y) return TLabMessage{TLabField::Nodes, Filled(LabMsg::NoValueForBound, {ShortText(nodes.X[k]), y.Message().Text})};
        const double difference = std::fabs(nodes.Y[k] - *y);
        // Nodes beyond YText have no typed text, so only the double's rounding is allowed for
        // them.
        const std::string typed = k < static_cast<int>(nodes.YText.size()) ? nodes.YText[k] : std::string();
        // Example: y typed as "0.33" with f(x) = 1/3 allows about 0.005, and the difference of
        // about 0.0033 still counts as rounding.
        const double allowed = TypedHalfUnit(typed) + 4 * kUnitRoundoff * std::max(std::fabs(nodes.Y[k]), std::fabs(*y));
        deviation.Rounding = deviation.Rounding && difference <= allowed;
        // A strict comparison keeps the first node among equal largest deviations.
        if (difference > deviation.Largest) {
            deviation.Largest = difference;
            deviation.At = nodes.X[k];
        }
    }
    return deviation;
}

} // namespace

// Fills one flat buffer with order + 1 coefficients per sample, then takes the largest magnitude
// of the order-th coefficient. A stop flag that is set yields NaN with no Problem. The first
// sample whose status is not Value yields NaN, sets At to that sample, and gives a message chosen
// by its status.
TTaylorMaximum MaxTaylorCoefficient(const TLabFunction& f, std::span<const double> t, int order, const std::atomic<bool>* stop)
{
    TTaylorMaximum maximum;
    maximum.Order = order;
    const std::size_t width = static_cast<std::size_t>(order) + 1;
    std::vector<double> coefficients(t.size() * width);
    std::vector<TTaylorOutcome> outcomes(t.size());
    // In pieces, so that a stop is heard within a fraction of the work.
    constexpr std::size_t kPiece = 64;
    for (std::size_t from = 0; from < t.size(); from += kPiece) {
        // The flag is checked before each piece of 64 samples, so a stop waits for at most one
        // piece's evaluation.
        if (stop && stop->load(std::memory_order_relaxed)) {
            maximum.Value = kNaN;
            return maximum;
        }
        const std::size_t count = std::min(kPiece, t.size() - from);
        f.Taylor(t.subspan(from, count), order, std::span(coefficients).subspan(from * width, count * width),
                 std::span(outcomes).subspan(from, count));
    }
    double largest = -1;
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (outcomes[k].Status != TTaylorStatus::Value) {
            maximum.Value = kNaN;
            maximum.At = t[k];
            const std::string why = TaylorProblemText(outcomes[k]);
            const std::string at = ShortText(t[k]);
            switch (outcomes[k].Status) {
            case TTaylorStatus::Undefined: maximum.Problem = Filled(LabMsg::NoValueForBound, {at, why}); break;
            case TTaylorStatus::CoefficientOverflow:
                maximum.Problem = Filled(LabMsg::BoundOverflow, {at, std::to_string(order)});
                break;
            default: maximum.Problem = Filled(LabMsg::NoDerivativeForBound, {at, std::to_string(order), why}); break;
            }
            return maximum;
        }
        // Entry k·width + order is the order-th coefficient at sample k. A strict comparison keeps
        // the earlier sample when magnitudes tie.
        const double magnitude = std::fabs(coefficients[k * width + static_cast<std::size_t>(order)]);
        if (magnitude > largest) {
            largest = magnitude;
            maximum.At = t[k];
        }
    }
    // largest stays −1 only when t is empty, and then the value is NaN.
    maximum.Value = largest < 0 ? kNaN : largest;
    // Next to a kink the recurrences may cancel, and the largest coefficient
    // is then rounding's: it stands for the rest.
    if (largest > 0 && !(f.TaylorRoundingSpread(maximum.At, order) <= kTrustedTaylorSpread)) {
        maximum.Problem = Filled(LabMsg::BoundLostToRounding, {ShortText(maximum.At), std::to_string(order)});
        maximum.Value = kNaN;
    }
    return maximum;
}

// For n Chebyshev nodes on [A,B], max|ω| is 2·((B−A)/4)ⁿ. On [−1,1] with n = 3, the quarter is
// 0.5, which gives 2·0.125 = 0.25.
double ChebyshevOmegaMax(TDomain domain, int n)
{
    const long double quarter = (static_cast<long double>(domain.B) - domain.A) / 4;
    return static_cast<double>(2 * std::pow(quarter, static_cast<long double>(n)));
}

// The row keeps NaN when FamilyAbscissae gives no abscissae for this family and count.
TLebesgueRow FamilyLebesgue(TDomain domain, TFamily family, int n, std::uint64_t seed, std::span<const double> t)
{
    TLebesgueRow row{n, family, kNaN};
    if (auto x = FamilyAbscissae(family, domain, n, seed)) {
        const TInterpolant polynomial(AbscissaeOnly(family, std::move(*x)), TMethod::Lagrange);
        row.Lebesgue = LebesgueConstant(polynomial, t);
    }
    return row;
}

std::vector<TLebesgueRow> LebesgueTable(TDomain domain, std::span<const TFamily> families, int maxCount,
                                        std::uint64_t seed, std::span<const double> t)
{
    std::vector<TLebesgueRow> rows;
    // Rows go count by count from kLabMinNodes, and each count gives one row per family in the
    // order passed in.
    for (int n = kLabMinNodes; n <= maxCount; ++n) {
        for (TFamily family : families) rows.push_back(FamilyLebesgue(domain, family, n, seed, t));
    }
    return rows;
}

// The index-th Lagrange basis polynomial is the interpolant of 1 at that node and 0 at the others.
// An index out of range returns a default curve with no values.
TBasisCurve BasisPolynomial(const TNodeSet& nodes, int index, std::span<const double> t)
{
    TBasisCurve curve;
    if (index < 0 || index >= nodes.Size()) return curve;
    curve.Index = index;
    TNodeSet unit = nodes;
    std::fill(unit.Y.begin(), unit.Y.end(), 0.0);
    unit.Y[static_cast<std::size_t>(index)] = 1;
    const TInterpolant polynomial(unit, TMethod::Lagrange);
    curve.Values.resize(t.size());
    polynomial.AtAscending(t, curve.Values);
    for (std::size_t k = 0; k < t.size(); ++k) {
        // Only a strictly larger magnitude moves MaxAt, so the first of equal maxima is kept.
        if (std::fabs(curve.Values[k]) > curve.MaxAbs) {
            curve.MaxAbs = std::fabs(curve.Values[k]);
            curve.MaxAt = t[k];
        }
    }
    return curve;
}

namespace {

// ω and λ on the samples as the session's polynomial measured them (its
// samples hold the nodes besides), or nothing where it has not.
TNodeCurves MeasuredNodeCurves(const TLabSession& session)
{
    const std::vector<double>& t = session.Grid();
    for (const TMethodCurve& curve : session.Curves()) {
        const TErrorCurve& measured = curve.Error;
        // Only a Lagrange curve with ω measured at every one of its samples qualifies, and the
        // first such curve decides the result.
        if (curve.Interpolant.Method() != TMethod::Lagrange || measured.Omega.size() != measured.T.size()) continue;
        TNodeCurves curves;
        curves.Omega.reserve(t.size());
        curves.Lebesgue.reserve(t.size());
        std::size_t j = 0;
        for (const double sample : t) {
            while (j < measured.T.size() && measured.T[j] != sample) ++j;
            if (j == measured.T.size()) return {};
            curves.Omega.push_back(measured.Omega[j]);
            curves.Lebesgue.push_back(measured.Lebesgue[j]);
        }
        return curves;
    }
    return {};
}

} // namespace

// Returns null when there are no nodes or no grid. Otherwise it returns the cache's own theory_,
// which later calls overwrite in place.
const TTheory* TTheoryCache::Update(const TLabSession& session, bool withBound)
{
    const TNodeSet* nodes = session.Nodes();
    const TLabFunction* f = session.Function();
    // ω and λ need only the nodes: without f they are sampled over the nodes' span.
    const std::vector<double>& grid = session.Grid();
    valid_ = nodes && !grid.empty();
    if (!valid_) return nullptr;
    const TDomain domain = session.GridDomain();
    const int n = nodes->Size();

    // As far as the convergence plot beside it reaches.
    const int reach = session.ConvergenceCount();
    // A new domain or seed discards the whole table, because every row depends on both.
    if (!SameDomain(domain, tableDomain_) || session.Seed() != tableSeed_) {
        table_.clear();
        tableDomain_ = domain;
        tableSeed_ = session.Seed();
    }
    // table_ grows count by count from kLabMinNodes, so its last row has the largest count
    // measured. An empty table counts as measured up to kLabMinNodes − 1.
    const int measured = table_.empty() ? kLabMinNodes - 1 : table_.back().Count;
    if (reach > measured) {
        // Only the counts not measured yet: at n = 100 the whole table is a
        // tenth of a second, which another n must not cost.
        for (int count = measured + 1; count <= reach; ++count)
            for (TFamily family : kLebesgueFamilies)
                table_.push_back(FamilyLebesgue(domain, family, count, session.Seed(), grid));
        ++work_.LebesgueTables;
    }
    // After reach shrinks, the table can run past it. Only rows up to reach are copied, and they
    // are copied again only when their number changes or new rows were added.
    const auto end = std::find_if(table_.begin(), table_.end(), [&](const TLebesgueRow& row) { return row.Count > reach; });
    if (theory_.LebesgueByCount.size() != static_cast<std::size_t>(end - table_.begin()) || reach > measured)
        theory_.LebesgueByCount.assign(table_.begin(), end);
    // These per-family constants at the current count are recomputed when the count or the domain
    // changes.
    if (n != atCount_ || !SameDomain(domain, atDomain_)) {
        theory_.LebesgueAtCount.clear();
        for (TFamily family : kLebesgueFamilies)
            theory_.LebesgueAtCount.push_back(FamilyLebesgue(domain, family, n, session.Seed(), grid));
        atCount_ = n;
        atDomain_ = domain;
    }
    // Any change to the nodes' x, y or family, or to the domain, recomputes ω and λ. The session's
    // measured Lagrange curves are used where they exist, and a fresh evaluation on the grid
    // otherwise.
    if (nodes->X != nodesX_ || nodes->Y != nodesY_ || nodes->Family != nodesFamily_ || !SameDomain(domain, nodesDomain_)) {
        TNodeCurves curves = MeasuredNodeCurves(session);
        if (curves.Omega.empty()) curves = NodeCurves(TInterpolant(*nodes, TMethod::Lagrange), grid);
        theory_.T = grid;
        theory_.Omega = std::move(curves.Omega);
        theory_.OmegaMax = 0;
        for (double value : theory_.Omega) theory_.OmegaMax = std::max(theory_.OmegaMax, std::fabs(value));
        // The Chebyshev value is the least max|ω| that any n nodes reach on this domain, a
        // reference beside the nodes' own OmegaMax.
        theory_.ChebyshevOmegaMax = ChebyshevOmegaMax(domain, n);
        theory_.Lebesgue = std::move(curves.Lebesgue);
        theory_.LebesgueMax = *std::max_element(theory_.Lebesgue.begin(), theory_.Lebesgue.end());
        nodesX_ = nodes->X;
        nodesY_ = nodes->Y;
        nodesFamily_ = nodes->Family;
        nodesDomain_ = domain;
        ++work_.NodeCurves;
    }

    // Without a bound request, or without f, the bound is cleared, and only a request made without
    // f gets a message.
    theory_.BoundProblem.clear();
    theory_.BoundPending = false;
    if (!withBound || !f) {
        theory_.Bound.clear();
        if (withBound) theory_.BoundProblem = LabMsg::BoundNeedsFunction;
        return &theory_;
    }
    // The Taylor maximum is keyed on f's text, the domain and the node count as its order, and it
    // is reused while all three stay the same.
    if (f->Text() != taylorFormula_ || !SameDomain(domain, taylorDomain_) || n != taylorOrder_) {
        if (taylorSource_) {
            // The source gives an empty result while the value is not ready yet.
            auto ready = taylorSource_(f->Text(), domain, n, grid);
            if (!ready) {
                // The last bound stays, marked, until this one is known.
                theory_.BoundPending = true;
                theory_.BoundProblem = LabMsg::BoundPending;
                return &theory_;
            }
            theory_.Taylor = std::move(*ready);
        } else {
            // Without a source, the maximum is computed here, in this call, with no stop flag.
            theory_.Taylor = MaxTaylorCoefficient(*f, grid, n);
        }
        // The key is stored only once a result is in, so a pending request is asked for again on
        // the next call.
        taylorFormula_ = f->Text();
        taylorDomain_ = domain;
        taylorOrder_ = n;
        ++work_.TaylorRuns;
    }
    theory_.Bound.clear();
    // Every part is reset before any early return, so a problem leaves zeros beside an empty
    // bound.
    theory_.DataDeviation = theory_.DataDeviationAt = theory_.FunctionPartMax = theory_.DataPartMax = 0;
    if (!theory_.Taylor.Problem.empty()) {
        theory_.BoundProblem = theory_.Taylor.Problem;
        return &theory_;
    }
    const auto deviation = DataDeviation(*f, *nodes);
    if (!deviation) {
        theory_.BoundProblem = deviation.Message().Text;
        return &theory_;
    }
    theory_.DataDeviation = deviation->Largest;
    theory_.DataDeviationAt = deviation->At;
    theory_.Bound.resize(theory_.Omega.size());
    // Example: a Taylor value of 0.5, |ω| of 0.02, λ of 3 and a deviation of 0.001 give 0.01 +
    // 0.003 = 0.013 at that sample.
    for (std::size_t k = 0; k < theory_.Omega.size(); ++k) {
        const double functionPart = theory_.Taylor.Value * std::fabs(theory_.Omega[k]);
        const double dataPart = theory_.Lebesgue[k] * deviation->Largest;
        theory_.Bound[k] = functionPart + dataPart;
        theory_.FunctionPartMax = std::max(theory_.FunctionPartMax, functionPart);
        theory_.DataPartMax = std::max(theory_.DataPartMax, dataPart);
    }
    // Data typed to fewer digits than f has keep their bound, whatever f's part;
    // beyond that, a bound mostly of the data says little of interpolating f.
    if (!deviation->Rounding && theory_.DataPartMax > theory_.FunctionPartMax) {
        // The bound is withdrawn, and the message names the x where the data lie farthest from f
        // and that distance to 3 digits.
        theory_.Bound.clear();
        theory_.BoundProblem = Filled(LabMsg::NodesOffFunction, {ShortText(deviation->At), ShortText(deviation->Largest, 3)});
    }
    return &theory_;
}
