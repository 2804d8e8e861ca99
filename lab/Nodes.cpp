/*
 * Builds node sets: FamilyAbscissae checks the domain and count and computes sorted abscissae of a
 * family, FamilyNodes samples f at them and refuses any node where f has no value, and CustomNodes
 * orders hand-given nodes by x. Both paths end in CheckDistinct, which needs x already sorted. One
 * table gives FamilyName, FamilyCzechName and ParseFamily their names.
 */
#include "lab/Nodes.h"

#include "kit/TranslatableText.h"
#include "kit/TextPattern.h"
#include "lab/Names.h"
#include "lab/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr TNamed<TFamily> kFamilyNames[] = {
    {TFamily::Equidistant, "equidistant", QT_TRANSLATE_NOOP("Names", "ekvidistantní")},
    {TFamily::Chebyshev, "chebyshev", QT_TRANSLATE_NOOP("Names", "Čebyševovy")},
    {TFamily::Lobatto, "lobatto", QT_TRANSLATE_NOOP("Names", "Čebyševovy extrémy")},
    {TFamily::Random, "random", QT_TRANSLATE_NOOP("Names", "náhodné")},
    {TFamily::Custom, "custom", QT_TRANSLATE_NOOP("Names", "vlastní")},
};

// Draws until the nodes are distinct; a domain so narrow that it holds too
// few doubles gives up after this many draws per node.
constexpr int kDrawsPerNode = 64;

// Compares neighbours only, so x must be sorted; the message shows the repeated value in
// round-trip text.
std::optional<TLabMessage> CheckDistinct(const std::vector<double>& x)
{
    for (std::size_t k = 1; k < x.size(); ++k) {
        if (x[k] == x[k - 1])
            return TLabMessage{TLabField::Nodes, FillPattern(LabMsg::SameXAt, {RoundTripText(x[k])})};
    }
    return std::nullopt;
}

// Uniform in [0, 1) from the top 53 bits: the same numbers on every platform,
// unlike the library's distributions.
double UnitDraw(std::mt19937_64& generator) { return static_cast<double>(generator() >> 11) * 0x1p-53; }

} // namespace

std::string_view FamilyName(TFamily family) { return FindNamed<TFamily>(kFamilyNames, family).Name; }

std::string_view FamilyCzechName(TFamily family) { return FindNamed<TFamily>(kFamilyNames, family).Czech; }

std::optional<TFamily> ParseFamily(std::string_view name) { return ParseNamed<TFamily>(kFamilyNames, name); }

std::optional<TLabMessage> CheckDomain(TDomain domain)
{
    // NaN ends also fail here. Checked in order: ends, width, then order.
    if (!std::isfinite(domain.A) || !std::isfinite(domain.B)) return TLabMessage{TLabField::Domain, LabMsg::InfiniteDomain};
    // Both ends finite, and yet the width beyond the doubles: said as such.
    if (!std::isfinite(domain.B - domain.A)) return TLabMessage{TLabField::Domain, LabMsg::DomainTooWide};
    // Written as !(A < B) so that A == B is refused too.
    if (!(domain.A < domain.B)) return TLabMessage{TLabField::Domain, LabMsg::EmptyDomain};
    return std::nullopt;
}

TLabResult<std::vector<double>> FamilyAbscissae(TFamily family, TDomain domain, int count, std::uint64_t seed)
{
    if (auto problem = CheckDomain(domain)) return *problem;
    if (count < kLabMinNodes || count > kLabMaxNodes) return TLabMessage{TLabField::Count, LabMsg::CountRange};
    const double a = domain.A, b = domain.B;
    // Halving before adding avoids overflow: a = 1e308, b = 1.5e308 have a finite centre though a
    // + b overflows.
    const double centre = a / 2 + b / 2;
    const double radius = b / 2 - a / 2;
    const auto n = static_cast<std::size_t>(count);
    std::vector<double> x(n);
    constexpr double pi = std::numbers::pi;
    switch (family) {
    case TFamily::Equidistant: {
        const double step = (b - a) / (count - 1);
        for (std::size_t k = 0; k < n; ++k) x[k] = a + static_cast<double>(k) * step;
        // a + (n-1)·step may miss b by rounding, so the last node is set exactly.
        x[n - 1] = b;
        break;
    }
    // The sine of the angle measured from the middle keeps the nodes exactly
    // symmetric and puts the middle one of an odd count exactly at the centre.
    case TFamily::Chebyshev:
        for (std::size_t k = 0; k < n; ++k)
            x[k] = centre - radius * std::sin(pi * (count - 1 - 2.0 * static_cast<double>(k)) / (2.0 * count));
        break;
    case TFamily::Lobatto:
        for (std::size_t k = 0; k < n; ++k)
            x[k] = centre - radius * std::sin(pi * (count - 1 - 2.0 * static_cast<double>(k)) / (2.0 * (count - 1)));
        x[0] = a;
        x[n - 1] = b;
        break;
    case TFamily::Random: {
        std::mt19937_64 generator(seed);
        x.clear();
        // draws counts every attempt, discarded repeats included, so the loop ends even when the
        // domain holds too few doubles.
        for (int draws = 0; x.size() < n; ++draws) {
            if (draws == kDrawsPerNode * count) return TLabMessage{TLabField::Domain, LabMsg::SameX};
            // Rounding can carry a + u·(b - a) past b; min keeps the candidate inside the domain.
            const double candidate = std::min(b, a + UnitDraw(generator) * (b - a));
            if (std::find(x.begin(), x.end(), candidate) == x.end()) x.push_back(candidate);
        }
        // The same seed gives the same draws, and sorting puts them in the ascending order
        // CheckDistinct needs.
        std::sort(x.begin(), x.end());
        break;
    }
    case TFamily::Custom:
        return TLabMessage{TLabField::Nodes, LabMsg::TooFewNodes};
    }
    // In a very narrow domain neighbouring abscissae of any family can round to one double.
    if (auto problem = CheckDistinct(x)) return *problem;
    return x;
}

TLabResult<TNodeSet> FamilyNodes(const TLabFunction& f, TFamily family, TDomain domain, int count, std::uint64_t seed)
{
    auto x = FamilyAbscissae(family, domain, count, seed);
    if (!x) return x.Message();
    TNodeSet nodes;
    nodes.Family = family;
    nodes.X = std::move(*x);
    nodes.Y.resize(nodes.X.size());
    std::vector<TSampleStatus> statuses(nodes.X.size());
    // Sample fills every value and status in one call; the first node whose status is not Value is
    // reported with its x and the reason.
    f.Sample(nodes.X, nodes.Y, statuses);
    for (std::size_t k = 0; k < statuses.size(); ++k) {
        if (statuses[k] != TSampleStatus::Value)
            return TLabMessage{TLabField::Formula,
                               FillPattern(LabMsg::UndefinedNodeAt, {ShortText(nodes.X[k]), SampleProblemText(statuses[k])})};
    }
    return nodes;
}

TLabResult<TNodeSet> CustomNodes(std::vector<TNode> given)
{
    if (given.size() < static_cast<std::size_t>(kLabMinNodes)) return TLabMessage{TLabField::Nodes, LabMsg::TooFewNodes};
    if (given.size() > static_cast<std::size_t>(kLabMaxNodes)) return TLabMessage{TLabField::Nodes, LabMsg::TooManyNodes};
    for (const TNode& node : given) {
        if (!std::isfinite(node.X) || !std::isfinite(node.Y)) return TLabMessage{TLabField::Nodes, LabMsg::NodeNotFinite};
    }
    // The stable sort keeps equal x in the order given, and CheckDistinct then refuses them as
    // adjacent repeats.
    std::stable_sort(given.begin(), given.end(), [](const TNode& p, const TNode& q) { return p.X < q.X; });
    TNodeSet nodes;
    nodes.Family = TFamily::Custom;
    for (const TNode& node : given) {
        nodes.X.push_back(node.X);
        nodes.Y.push_back(node.Y);
        nodes.XText.push_back(node.XText);
        nodes.YText.push_back(node.YText);
        nodes.Given.push_back(node.Given);
    }
    if (auto problem = CheckDistinct(nodes.X)) return *problem;
    return nodes;
}
