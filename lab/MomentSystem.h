#pragma once

#include "lab/Interpolant.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

// The cubic spline's moment system, generic in its number type: the figure
// solves it in doubles, the worked solution in exact fractions, so that both
// show the one system.
//
// The unknowns are the moments M_0 .. M_n-1, the spline's second derivatives
// at the nodes. With h_k = x_k+1 - x_k and s_k = (y_k+1 - y_k) / h_k, row i of
// an inner node says that S' is continuous there:
//     h_i-1 M_i-1 + 2 (h_i-1 + h_i) M_i + h_i M_i+1 = 6 (s_i - s_i-1).
// The first and the last rows are the end conditions: natural M_0 = 0;
// not-a-knot S''' continuous across x_1, h_1 M_0 - (h_0 + h_1) M_1 + h_0 M_2 = 0
// (three nodes: the parabola, M_0 = M_1 = M_2); clamped S'(x_0) = f'(x_0),
// 2 h_0 M_0 + h_0 M_1 = 6 (s_0 - f'(x_0)); and their mirrors. Two nodes make
// the line whatever the kind, except clamped.
//
// Solving costs O(n): each end row is folded into its neighbour, which
// leaves a strictly diagonally dominant tridiagonal system for the inner
// moments (de Boor, A Practical Guide to Splines, ch. IV), eliminated without
// pivoting; the ends follow from their rows.

// A row's non-zeros lie in the three columns from First on (those past the
// last column are zero).
template <class T>
struct TMomentRow {
    std::size_t First = 0;
    std::array<T, 3> Coefficients{T(0), T(0), T(0)};
    T Rhs = T(0);
};

template <class T>
struct TMomentSystem {
    std::vector<TMomentRow<T>> Rows;

    // The coefficient at row, column: zero off the row's three columns.
    T At(std::size_t row, std::size_t column) const
    {
        const TMomentRow<T>& r = Rows[row];
        if (column < r.First || column >= r.First + 3) return T(0);
        return r.Coefficients[column - r.First];
    }
};

// The right-hand sides of the system's rows (the matrix depends on the
// widths alone, these on the slopes): one place for both the system and the
// many systems of one matrix that the Lebesgue constant of a spline solves.
template <class T>
void MomentRhs(TMethod method, std::span<const T> s, const T& first, const T& last, std::vector<T>& rhs)
{
    const std::size_t m = s.size(), n = m + 1;
    rhs.assign(n, T(0));
    for (std::size_t i = 1; i + 1 < n; ++i) rhs[i] = T(6) * (s[i] - s[i - 1]);
    if (method == TMethod::Clamped) {
        rhs[0] = T(6) * (s[0] - first);
        rhs[n - 1] = T(6) * (last - s[m - 1]);
    }
}

// The system for n = h.size() + 1 nodes, widths h and slopes s of each piece;
// first and last are f' at the outer nodes, read by the clamped kind only.
// Lagrange and Linear are taken as natural.
template <class T>
TMomentSystem<T> MomentSystem(TMethod method, std::span<const T> h, std::span<const T> s, const T& first = T(0),
                              const T& last = T(0))
{
    const std::size_t m = h.size(), n = m + 1;
    TMomentSystem<T> system;
    system.Rows.resize(n);
    for (std::size_t i = 1; i + 1 < n; ++i) system.Rows[i] = {i - 1, {h[i - 1], T(2) * (h[i - 1] + h[i]), h[i]}, T(0)};
    TMomentRow<T>& head = system.Rows[0];
    TMomentRow<T>& tail = system.Rows[n - 1];
    if (method == TMethod::Clamped) {
        head = {0, {T(2) * h[0], h[0], T(0)}, T(0)};
        tail = {n - 2, {h[m - 1], T(2) * h[m - 1], T(0)}, T(0)};
    } else if (method == TMethod::NotAKnot && n >= 4) {
        head = {0, {h[1], -(h[0] + h[1]), h[0]}, T(0)};
        tail = {n - 3, {h[m - 1], -(h[m - 2] + h[m - 1]), h[m - 2]}, T(0)};
    } else if (method == TMethod::NotAKnot && n == 3) {
        head = {0, {T(1), T(-1), T(0)}, T(0)};
        tail = {1, {T(1), T(-1), T(0)}, T(0)};
    } else {
        head = {0, {T(1), T(0), T(0)}, T(0)};
        tail = {n - 1, {T(1), T(0), T(0)}, T(0)};
    }
    std::vector<T> rhs;
    MomentRhs(method, s, first, last, rhs);
    for (std::size_t i = 0; i < n; ++i) system.Rows[i].Rhs = std::move(rhs[i]);
    return system;
}

// The system's matrix eliminated once, for any right-hand sides: each end
// row is folded into its neighbour and the inner rows are eliminated in
// order, and Solve does to the right-hand sides what that did to the rows,
// in the same order, so that the moments are those of the whole system.
template <class T>
class TMomentElimination {
public:
    explicit TMomentElimination(const TMomentSystem<T>& system) : n_(system.Rows.size())
    {
        const auto a = [&](std::size_t row, std::size_t column) { return system.At(row, column); };
        a00_ = a(0, 0);
        a01_ = a(0, 1);
        if (n_ == 2) {
            factor_.assign(1, a(1, 0) / a00_);
            pivot_ = a(1, 1) - factor_[0] * a01_;
            return;
        }
        a02_ = a(0, 2);
        last_ = a(n_ - 1, n_ - 1);
        lastBefore_ = a(n_ - 1, n_ - 2);
        lastBefore2_ = n_ >= 4 ? a(n_ - 1, n_ - 3) : T(0);
        // Row i of the inner system: sub M_i-1 + diag M_i + sup M_i+1 = rhs.
        std::vector<T> sub(n_, T(0));
        diag_.assign(n_, T(0));
        sup_.assign(n_, T(0));
        for (std::size_t i = 1; i + 1 < n_; ++i) {
            sub[i] = a(i, i - 1);
            diag_[i] = a(i, i);
            sup_[i] = a(i, i + 1);
        }
        // M_0 out of row 1 by the first row; its third column is row 1's third.
        headFactor_ = sub[1] / a00_;
        diag_[1] -= headFactor_ * a01_;
        sup_[1] -= headFactor_ * a02_;
        sub[1] = T(0);
        // M_n-1 out of row n-2 by the last row, whose first column is n-3 (for
        // three nodes only the not-a-knot's would reach back to M_0, and that
        // kind is the parabola there, whose last row does not).
        const std::size_t i = n_ - 2;
        tailFactor_ = sup_[i] / last_;
        diag_[i] -= tailFactor_ * lastBefore_;
        if (i > 1) sub[i] -= tailFactor_ * lastBefore2_;
        sup_[i] = T(0);
        factor_.assign(n_, T(0));
        for (std::size_t k = 2; k + 1 < n_; ++k) {
            factor_[k] = sub[k] / diag_[k - 1];
            diag_[k] -= factor_[k] * sup_[k - 1];
        }
    }

    // The moments for right-hand sides rhs, one a row.
    std::vector<T> Solve(std::span<const T> rhs) const
    {
        const std::size_t n = n_;
        std::vector<T> moments(n, T(0));
        if (n == 2) {
            moments[1] = (rhs[1] - factor_[0] * rhs[0]) / pivot_;
            moments[0] = (rhs[0] - a01_ * moments[1]) / a00_;
            return moments;
        }
        std::vector<T> inner(n, T(0));
        for (std::size_t i = 1; i + 1 < n; ++i) inner[i] = rhs[i];
        inner[1] -= headFactor_ * rhs[0];
        inner[n - 2] -= tailFactor_ * rhs[n - 1];
        for (std::size_t i = 2; i + 1 < n; ++i) inner[i] -= factor_[i] * inner[i - 1];
        moments[n - 2] = inner[n - 2] / diag_[n - 2];
        for (std::size_t i = n - 2; i-- > 1;) moments[i] = (inner[i] - sup_[i] * moments[i + 1]) / diag_[i];
        moments[0] = (rhs[0] - a01_ * moments[1] - a02_ * moments[2]) / a00_;
        moments[n - 1] = (rhs[n - 1] - lastBefore_ * moments[n - 2] - (n >= 4 ? lastBefore2_ * moments[n - 3] : T(0))) / last_;
        return moments;
    }

private:
    std::size_t n_;
    T a00_ = T(0), a01_ = T(0), a02_ = T(0), last_ = T(0), lastBefore_ = T(0), lastBefore2_ = T(0);
    T pivot_ = T(0), headFactor_ = T(0), tailFactor_ = T(0);
    std::vector<T> factor_, diag_, sup_;
};

// The moments solving the system.
template <class T>
std::vector<T> SolveMoments(const TMomentSystem<T>& system)
{
    std::vector<T> rhs;
    rhs.reserve(system.Rows.size());
    for (const TMomentRow<T>& row : system.Rows) rhs.push_back(row.Rhs);
    return TMomentElimination<T>(system).Solve(rhs);
}
