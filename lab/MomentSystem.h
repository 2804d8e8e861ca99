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
    for (std::size_t i = 1; i + 1 < n; ++i)
        system.Rows[i] = {i - 1, {h[i - 1], T(2) * (h[i - 1] + h[i]), h[i]}, T(6) * (s[i] - s[i - 1])};
    TMomentRow<T>& head = system.Rows[0];
    TMomentRow<T>& tail = system.Rows[n - 1];
    if (method == TMethod::Clamped) {
        head = {0, {T(2) * h[0], h[0], T(0)}, T(6) * (s[0] - first)};
        tail = {n - 2, {h[m - 1], T(2) * h[m - 1], T(0)}, T(6) * (last - s[m - 1])};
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
    return system;
}

// The moments solving the system.
template <class T>
std::vector<T> SolveMoments(const TMomentSystem<T>& system)
{
    const std::size_t n = system.Rows.size();
    const auto a = [&](std::size_t row, std::size_t column) { return system.At(row, column); };
    std::vector<T> moments(n, T(0));
    if (n == 2) {
        const T factor = a(1, 0) / a(0, 0);
        moments[1] = (system.Rows[1].Rhs - factor * system.Rows[0].Rhs) / (a(1, 1) - factor * a(0, 1));
        moments[0] = (system.Rows[0].Rhs - a(0, 1) * moments[1]) / a(0, 0);
        return moments;
    }
    // Row i of the inner system: sub M_i-1 + diag M_i + sup M_i+1 = rhs.
    std::vector<T> sub(n, T(0)), diag(n, T(0)), sup(n, T(0)), rhs(n, T(0));
    for (std::size_t i = 1; i + 1 < n; ++i) {
        sub[i] = a(i, i - 1);
        diag[i] = a(i, i);
        sup[i] = a(i, i + 1);
        rhs[i] = system.Rows[i].Rhs;
    }
    // M_0 out of row 1 by the first row; its third column is row 1's third.
    {
        const T factor = sub[1] / a(0, 0);
        diag[1] -= factor * a(0, 1);
        sup[1] -= factor * a(0, 2);
        rhs[1] -= factor * system.Rows[0].Rhs;
        sub[1] = T(0);
    }
    // M_n-1 out of row n-2 by the last row, whose first column is n-3 (for
    // three nodes only the not-a-knot's would reach back to M_0, and that
    // kind is the parabola there, whose last row does not).
    {
        const std::size_t i = n - 2;
        const T factor = sup[i] / a(n - 1, n - 1);
        diag[i] -= factor * a(n - 1, n - 2);
        if (i > 1) sub[i] -= factor * a(n - 1, n - 3);
        rhs[i] -= factor * system.Rows[n - 1].Rhs;
        sup[i] = T(0);
    }
    for (std::size_t i = 2; i + 1 < n; ++i) {
        const T factor = sub[i] / diag[i - 1];
        diag[i] -= factor * sup[i - 1];
        rhs[i] -= factor * rhs[i - 1];
    }
    moments[n - 2] = rhs[n - 2] / diag[n - 2];
    for (std::size_t i = n - 2; i-- > 1;) moments[i] = (rhs[i] - sup[i] * moments[i + 1]) / diag[i];
    moments[0] = (system.Rows[0].Rhs - a(0, 1) * moments[1] - a(0, 2) * moments[2]) / a(0, 0);
    moments[n - 1] = (system.Rows[n - 1].Rhs - a(n - 1, n - 2) * moments[n - 2] -
                      (n >= 4 ? a(n - 1, n - 3) * moments[n - 3] : T(0))) /
                     a(n - 1, n - 1);
    return moments;
}
