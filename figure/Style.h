#pragma once

#include "figure/Geometry.h"
#include "lab/Nodes.h"
#include "lab/Session.h"

#include <span>
#include <vector>

// The figure's palette and line styles: one look for every output.

// One line style per family in every plot and legend: the nodes' family
// solid, the family compared with dashed, other families (in the convergence
// plot) dotted, and then dash-dotted so that families drawn together differ.
enum class TLineStyle { Solid, Dash, Dot, DashDot, DashDotDot };

// A line: its colour, its width in pixels and its style. Lines end flat.
struct TStroke {
    TColour Colour;
    double Width = 1;
    TLineStyle Style = TLineStyle::Solid;

    bool operator==(const TStroke&) const = default;
};

// The dashes and gaps of a style, in multiples of the line's width, starting
// with a dash; empty for a solid line. The same numbers as Qt's own patterns,
// so that the desktop's vector outputs and its pixels agree.
std::span<const double> DashPattern(TLineStyle style);

TLineStyle FamilyLineStyle(const TLabSession& session, TFamily family);
// Styles for families drawn together, in their order.
std::vector<TLineStyle> FamilyLineStyles(const TLabSession& session, std::span<const TFamily> families);

// Colours told apart also by the colour-blind (Okabe and Ito's palette).
TColour MethodColour(TMethod method);
TColour FunctionColour();
TColour NodeColour();

namespace FigureColour {
inline constexpr TColour Paper{250, 250, 250};
inline constexpr TColour Plot{255, 255, 255};
inline constexpr TColour Grid{225, 225, 225};
inline constexpr TColour Axis{170, 170, 170};
inline constexpr TColour Text{60, 60, 60};
inline constexpr TColour Frame{140, 140, 140};
inline constexpr TColour OutsideDomain{246, 246, 246};
inline constexpr TColour StaleFunction{165, 165, 165};
inline constexpr TColour Extrapolation{200, 200, 215};
inline constexpr TColour LegendGround{255, 255, 255, 235};
inline constexpr TColour Marker{120, 120, 120};
inline constexpr TColour Omega{90, 90, 90};
inline constexpr TColour Lebesgue{120, 70, 160};
inline constexpr TColour Basis{40, 40, 40};
inline constexpr TColour Reference{150, 150, 150};
} // namespace FigureColour
