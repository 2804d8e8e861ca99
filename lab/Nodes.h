#pragma once

#include "lab/Function.h"
#include "lab/LabResult.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the nodes come from.
enum class TFamily {
    Equidistant, // x_k = a + k(b - a)/(n - 1)
    Chebyshev,   // the zeros of T_n mapped onto the domain
    Lobatto,     // the extrema of T_(n-1), both ends included
    Random,      // uniform on the domain, from a seed
    Custom,      // given nodes, whose y need not lie on f
};

inline constexpr TFamily kAllFamilies[] = {TFamily::Equidistant, TFamily::Chebyshev, TFamily::Lobatto,
                                           TFamily::Random, TFamily::Custom};

constexpr int kLabMinNodes = 2;
constexpr int kLabMaxNodes = 100;

std::string_view FamilyName(TFamily family);      // "equidistant", as on the command line
std::string_view FamilyCzechName(TFamily family); // "ekvidistantní", as the window shows it
std::optional<TFamily> ParseFamily(std::string_view name);

struct TDomain {
    double A = -1;
    double B = 1;
};

// A domain the lab can sample: finite, with A < B and a finite length.
std::optional<TLabMessage> CheckDomain(TDomain domain);

// A node, with the decimal texts it was typed as where it was typed: the
// worked solution reads them as exact rationals. A node placed by the mouse
// or with y computed from f has empty texts.
struct TNode {
    double X = 0;
    double Y = 0;
    std::string XText = {};
    std::string YText = {};
    // Its place among the nodes in the order they were given (typed, or
    // added by the mouse); -1 where that is not known.
    int Given = -1;
};

// Interpolation nodes, ascending in x with no x twice.
struct TNodeSet {
    TFamily Family = TFamily::Custom;
    std::vector<double> X;
    std::vector<double> Y;
    // The typed texts of custom nodes, as in TNode; empty for generated ones.
    std::vector<std::string> XText;
    std::vector<std::string> YText;
    // TNode::Given of each custom node; empty for generated ones.
    std::vector<int> Given;

    int Size() const { return static_cast<int>(X.size()); }
    // Where the closed-form barycentric weights hold: the family's own nodes.
    bool Generated() const { return Family != TFamily::Custom; }
};

// The abscissae of a generated family, ascending. count is 2 to 100.
TLabResult<std::vector<double>> FamilyAbscissae(TFamily family, TDomain domain, int count, std::uint64_t seed);

// A generated family with y = f(x); a node where f has no value is a message
// that names it.
TLabResult<TNodeSet> FamilyNodes(const TLabFunction& f, TFamily family, TDomain domain, int count,
                                 std::uint64_t seed);

// Given nodes in any order, sorted; two with the same x are a message.
TLabResult<TNodeSet> CustomNodes(std::vector<TNode> nodes);
