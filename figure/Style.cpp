/*
 * Gives each line style its dash pattern, picks a family's style from the session's own and
 * compared families, and gives each method, the function and the nodes a fixed colour.
 * FamilyLineStyles builds on FamilyLineStyle, spreading the families that would all be dotted over
 * further styles.
 */
#include "figure/Style.h"

#include <algorithm>
#include <iterator>

// The patterns are static arrays, so the returned spans stay valid after the call.
std::span<const double> DashPattern(TLineStyle style)
{
    static constexpr double kDash[] = {4, 2};
    static constexpr double kDot[] = {1, 2};
    static constexpr double kDashDot[] = {4, 2, 1, 2};
    static constexpr double kDashDotDot[] = {4, 2, 1, 2, 1, 2};
    switch (style) {
    case TLineStyle::Solid: return {};
    case TLineStyle::Dash: return kDash;
    case TLineStyle::Dot: return kDot;
    case TLineStyle::DashDot: return kDashDot;
    case TLineStyle::DashDotDot: return kDashDotDot;
    }
    return {};
}

TLineStyle FamilyLineStyle(const TLabSession& session, TFamily family)
{
    // Checked first, so a family that is both the session's and the compared one stays solid.
    if (family == session.Family()) return TLineStyle::Solid;
    if (family == session.CompareFamily()) return TLineStyle::Dash;
    return TLineStyle::Dot;
}

std::vector<TLineStyle> FamilyLineStyles(const TLabSession& session, std::span<const TFamily> families)
{
    constexpr TLineStyle kOthers[] = {TLineStyle::Dot, TLineStyle::DashDot, TLineStyle::DashDotDot};
    std::vector<TLineStyle> styles;
    std::size_t others = 0;
    for (TFamily family : families) {
        TLineStyle style = FamilyLineStyle(session, family);
        // The others take Dot, DashDot and DashDotDot in turn; the min holds the index at 2, so a
        // fourth and later repeat DashDotDot.
        if (style == TLineStyle::Dot) style = kOthers[std::min(others++, std::size(kOthers) - 1)];
        styles.push_back(style);
    }
    return styles;
}

TColour MethodColour(TMethod method)
{
    switch (method) {
    case TMethod::Lagrange: return {0, 114, 178};
    case TMethod::Spline: return {213, 94, 0};
    case TMethod::NotAKnot: return {0, 158, 115};
    case TMethod::Linear: return {204, 121, 167};
    case TMethod::Clamped: return {86, 180, 233};
    }
    // Grey for a value outside the switch.
    return {128, 128, 128};
}

TColour FunctionColour() { return {20, 20, 20}; }
TColour NodeColour() { return {230, 159, 0}; }
