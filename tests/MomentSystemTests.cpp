// The one moment-system builder, run for doubles and for exact fractions:
// the moments must satisfy what each kind of spline promises, and agree with
// a dense elimination of the rows built from the same data in exact fractions.
#include "lab/MomentSystem.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using TRational = std::vector<mpq_class>;

mpq_class Exact(double value) { return mpq_class(value); }
mpq_class Exact(const mpq_class& value) { return value; }

template <class T>
T From(const mpq_class& value)
{
    if constexpr (std::is_same_v<T, double>) return value.get_d();
    else return value;
}

// The reference: Gauss-Jordan on the dense matrix, row swaps as needed.
TRational DenseSolve(std::vector<TRational> a, TRational r)
{
    const std::size_t n = r.size();
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        while (a[pivot][col] == 0) ++pivot;
        std::swap(a[pivot], a[col]);
        std::swap(r[pivot], r[col]);
        for (std::size_t row = 0; row < n; ++row) {
            if (row == col || a[row][col] == 0) continue;
            const mpq_class factor = a[row][col] / a[col][col];
            for (std::size_t k = 0; k < n; ++k) a[row][k] -= factor * a[col][k];
            r[row] -= factor * r[col];
        }
    }
    for (std::size_t i = 0; i < n; ++i) r[i] /= a[i][i];
    return r;
}

// Nodes on a grid of eighths with uneven gaps, y on a grid of quarters:
// exact in doubles too, so both types solve the same system.
struct TData {
    TRational X, Y;
    mpq_class First, Last;
};

mpq_class Q(int numerator, int denominator)
{
    mpq_class q(numerator, denominator);
    q.canonicalize();
    return q;
}

TData RandomData(std::mt19937& random, std::size_t n)
{
    std::uniform_int_distribution<int> gap(1, 24), value(-40, 40);
    TData data;
    mpq_class x = Q(gap(random) - 12, 8);
    for (std::size_t i = 0; i < n; ++i) {
        data.X.push_back(x);
        data.Y.push_back(Q(value(random), 4));
        x += Q(gap(random), 8);
    }
    data.First = Q(value(random), 4);
    data.Last = Q(value(random), 4);
    return data;
}

template <class T>
class MomentSystemTest : public ::testing::Test {};

using TNumberTypes = ::testing::Types<double, mpq_class>;
TYPED_TEST_SUITE(MomentSystemTest, TNumberTypes);

TYPED_TEST(MomentSystemTest, MomentsKeepEachKindsPromise)
{
    using T = TypeParam;
    constexpr bool kExact = std::is_same_v<T, mpq_class>;
    std::mt19937 random(7);
    for (TMethod method : {TMethod::Spline, TMethod::NotAKnot, TMethod::Clamped}) {
        for (std::size_t n : {2u, 3u, 4u, 5u, 7u, 12u, 40u}) {
            for (int round = 0; round < 5; ++round) {
                const TData data = RandomData(random, n);
                TRational h, s;
                std::vector<T> hT, sT;
                for (std::size_t k = 0; k + 1 < n; ++k) {
                    h.push_back(data.X[k + 1] - data.X[k]);
                    s.push_back((data.Y[k + 1] - data.Y[k]) / h.back());
                    hT.push_back(From<T>(h.back()));
                    sT.push_back(From<T>(s.back()));
                }
                const TMomentSystem<T> system =
                    MomentSystem<T>(method, hT, sT, From<T>(data.First), From<T>(data.Last));
                const std::vector<T> moments = SolveMoments(system);
                ASSERT_EQ(moments.size(), n);

                // The reference solves the rows built from the exact data densely.
                const TMomentSystem<mpq_class> exact = MomentSystem<mpq_class>(method, h, s, data.First, data.Last);
                std::vector<TRational> dense(n, TRational(n));
                TRational rhs(n);
                for (std::size_t i = 0; i < n; ++i) {
                    for (std::size_t j = 0; j < n; ++j) dense[i][j] = exact.At(i, j);
                    rhs[i] = exact.Rows[i].Rhs;
                }
                const TRational reference = DenseSolve(dense, rhs);
                TRational m;
                for (const T& value : moments) m.push_back(Exact(value));
                mpq_class scale = 1;
                for (const mpq_class& value : reference) scale = std::max(scale, mpq_class(abs(value)));
                const mpq_class tolerance = kExact ? mpq_class(0) : scale * mpq_class(1, 1000000000000);
                for (std::size_t i = 0; i < n; ++i)
                    EXPECT_LE(abs(m[i] - reference[i]), tolerance) << "n = " << n << ", i = " << i;

                // What the rows stand for, checked on the exact reference.
                const auto& M = reference;
                for (std::size_t i = 1; i + 1 < n; ++i) {
                    // S' from the left and from the right agree at x_i.
                    const mpq_class left = s[i - 1] + h[i - 1] * (2 * M[i] + M[i - 1]) / 6;
                    const mpq_class right = s[i] - h[i] * (2 * M[i] + M[i + 1]) / 6;
                    EXPECT_EQ(left, right) << "n = " << n << ", i = " << i;
                }
                const std::size_t last = n - 1;
                if (method == TMethod::Clamped) {
                    EXPECT_EQ(s[0] - h[0] * (2 * M[0] + M[1]) / 6, data.First);
                    EXPECT_EQ(s[last - 1] + h[last - 1] * (2 * M[last] + M[last - 1]) / 6, data.Last);
                } else if (method == TMethod::NotAKnot && n >= 4) {
                    EXPECT_EQ((M[1] - M[0]) / h[0], (M[2] - M[1]) / h[1]);
                    EXPECT_EQ((M[last] - M[last - 1]) / h[last - 1], (M[last - 1] - M[last - 2]) / h[last - 2]);
                } else if (method == TMethod::NotAKnot && n == 3) {
                    EXPECT_EQ(M[0], M[1]);
                    EXPECT_EQ(M[1], M[2]);
                } else {
                    EXPECT_EQ(M[0], 0);
                    EXPECT_EQ(M[last], 0);
                }
            }
        }
    }
}

} // namespace
