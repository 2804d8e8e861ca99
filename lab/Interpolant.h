#pragma once

#include "lab/Nodes.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

enum class TMethod {
    Lagrange, // the polynomial of degree n - 1, in barycentric form
    Spline,   // the natural cubic spline
    NotAKnot, // the not-a-knot cubic spline
    Linear,   // the broken line
    Clamped,  // the cubic spline with f' given at the outer nodes
};

inline constexpr TMethod kAllMethods[] = {TMethod::Lagrange, TMethod::Spline, TMethod::NotAKnot, TMethod::Linear,
                                          TMethod::Clamped};

// The clamped spline's slopes at the first and the last node.
struct TEndSlopes {
    double First = 0;
    double Last = 0;
};

std::string_view MethodName(TMethod method);      // "lagrange", as on the command line
std::string_view MethodCzechName(TMethod method); // "polynom", as the window shows it
std::optional<TMethod> ParseMethod(std::string_view name);

// One interpolant through a node set. Beyond the outer nodes the end pieces
// of the splines and of the broken line go on; the polynomial is what it is.
// A value may come out infinite or NaN where the nodes drive it beyond the
// double range; nothing throws.
class TInterpolant {
public:
    // slopes are used by the clamped spline alone.
    TInterpolant(const TNodeSet& nodes, TMethod method, TEndSlopes slopes = {});

    TMethod Method() const { return method_; }
    double At(double t) const;
    // Values at ascending t, in one pass over the pieces.
    void AtAscending(std::span<const double> t, std::span<double> values) const;

    // The barycentric weights, scaled to at most 1 in magnitude.
    const std::vector<double>& Weights() const { return weights_; }

    // Values at ascending t and how far rounding alone may move each, the
    // value's floor: √n·u·λ(t)·max|y_i| for the polynomial (its n terms'
    // rounding adding up as a random walk does), 4u·Λ·max(max|y_i|, |s(t)|)
    // for the piecewise methods, Λ their Lebesgue constant.
    void AtAscendingWithFloor(std::span<const double> t, std::span<double> values, std::span<double> floors) const;
    // The polynomial's floor over its Lebesgue function: √n·u·max|y_i|.
    double LagrangeFloorFactor() const;
    // Σ |S_i| of the piecewise method's cardinal functions, largest at the
    // nodes' quarter points: near enough its Lebesgue constant for a floor.
    double PiecewiseLebesgueConstant() const;

    // For the polynomial: its values at any t and its Lebesgue function there,
    // and, where omega is given, the node polynomial there from the same pass
    // (equal to NodeProduct's, scaled back to t).
    void LagrangeWithLebesgue(std::span<const double> t, std::span<double> values, std::span<double> lebesgue,
                              std::span<double> omega = {}) const;

    // The abscissae are kept as u = t * Scale(); these are the nodes' u.
    double Scale() const { return scale_; }
    const std::vector<double>& ScaledX() const { return x_; }
    const std::vector<double>& Y() const { return y_; }
    // Weights()[i] * WeightUnit() * 2^WeightExponent() is the true weight
    // 1 / prod_(j != i) (u_i - u_j) of the scaled nodes, kept apart because
    // it may lie beyond the double range.
    double WeightUnit() const { return weightUnit_; }
    int WeightExponent() const { return weightExponent_; }
    // prod (u - u_i) as the returned mantissa times 2^exponent, so that no
    // node set or u overflows or underflows it; exactly 0 on a node.
    double NodeProduct(double u, int& exponent) const;
    // ω(t) = prod (t - x_i), from NodeProduct scaled back to t.
    double NodePolynomialAt(double t) const { return NodePolynomialScaled(t * scale_); }

private:
    static constexpr std::size_t kLagrangeBlock = 4;
    // These take u, the scaled abscissa.
    void LagrangeBlock(const double* u, double* values, double* lebesgue, double* omega) const;
    void LagrangeCareful(double u, double& value, double& lebesgue, double* omega) const;
    double NodePolynomialScaled(double u) const;
    double MaxAbsY() const;
    double PieceAt(std::size_t piece, double u) const;
    std::size_t PieceOf(double u) const;
    void BarycentricWeights(const TNodeSet& nodes);
    void WeightUnitFromLargest();
    void SplineCoefficients(TMethod method, TEndSlopes slopes);

    TMethod method_;
    // Abscissae are kept multiplied by a power of two that brings the span
    // near 1: exact, and no difference of nodes can overflow or underflow.
    double scale_ = 1;
    std::vector<double> x_, y_;
    std::vector<double> weights_;
    std::vector<double> scaledY_; // y_ / 2^yExponent_
    int yExponent_ = 0;
    double weightUnit_ = 1;
    int weightExponent_ = 0;
    // Piece k on [x_k, x_k+1]: y_k + s (b_k + s (c_k + s d_k)), s = t - x_k.
    std::vector<double> b_, c_, d_;
};
