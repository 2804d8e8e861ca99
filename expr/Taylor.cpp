// Series arithmetic over the postfix program. Each stack entry is a row of
// coefficients with a length beyond which they are 0 and a precision below
// which they are right: a polynomial is known exactly, a series only as far
// as the row reaches, and a row may end in zeros that are only known to a
// few orders. The coefficient of order 0 is always computed by the
// evaluator's own checked operations, and the higher ones by the usual
// recurrences from it; so the engine's messages and faults come out
// unchanged, and only a missing derivative is a reason of this file's own.
//
// Where sqrt, abs, arcsin or arccos meet their edge value (0 or ±1), f may
// have a kink there inside any composition: sqrt(x^2) = |x|. Such a
// function is analytic on each side of x, so the run is made for the right
// side (|h| = h) and, where a kink was met, again for the left (|h| = -h);
// the derivative of an order exists exactly where both sides agree up to it.
// Deciding how an edge is met needs the first coefficient of the argument
// that is not 0, which may lie beyond the order asked: then the run is made
// again, wider.
#include "expr/Taylor.h"

#include "expr/Operations.h"
#include "expr/Variables.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kScratchRows = 4;
// The precision of a series known exactly: above any order.
constexpr int kExact = 1 << 29;

int PlusOrders(long long a, long long b) { return static_cast<int>(std::min<long long>(kExact, a + b)); }

struct TSeries {
    double* c;
    int length;             // coefficients from this index on (up to precision) are 0
    int precision = kExact; // coefficients of lower orders are right

    bool Exact() const { return precision >= kExact; }
    bool Constant() const { return length == 1 && Exact(); }
    // The order of the first coefficient that is not 0; the precision where
    // all that are known are 0.
    int Valuation() const
    {
        for (int k = 0; k < length && k < precision; ++k) {
            if (c[k] != 0) return k;
        }
        return precision;
    }
};

class TTaylorRun {
public:
    // side is +1 or -1: the side of x whose branch an edge takes; jiggle
    // turns on moving each result as rounding could (see Jiggle).
    TTaylorRun(TTaylorWorkspace& workspace, int width, double side, bool jiggle)
        : workspace_(workspace), width_(width), side_(side), jiggle_(jiggle ? 1 : 0)
    {
    }

    // The first reason for missing derivatives; from then on the run goes on
    // at order 0 only, so that a later failure of the engine still wins.
    TTaylorStatus problem = TTaylorStatus::Value;
    // The first edge met where the sides may differ.
    TTaylorStatus kink = TTaylorStatus::Value;
    // Whether some decision needed coefficients beyond this run's width,
    // and the width that would show the first term it waits for, if that
    // lies just beyond the zeros known.
    bool narrow = false;
    int wanted = 0;

    TSeries Slot(int index) { return {workspace_.Row(index), 1}; }
    double* Scratch(int index) { return workspace_.Row(kProgramSlots + index); }
    int Width() const { return width_; }
    // Only values: an order of 0 was asked, or a reason was met.
    bool ValuesOnly() const { return width_ == 1; }

    void Fail(TTaylorStatus reason)
    {
        if (problem == TTaylorStatus::Value) problem = reason;
        width_ = 1;
    }
    void NeedWider(const TSeries& zeros)
    {
        narrow = true;
        wanted = std::max(wanted, PlusOrders(zeros.precision, width_ + 1));
        width_ = 1;
    }

    // Moves each coefficient of order 1 and up by two units in its last
    // place, up or down as a fixed pseudo-random sequence says: a run so
    // moved differs from the plain one about as far as rounding carries.
    // The values of order 0, the engine's, stay: the run takes its branches
    // on them.
    void Jiggle(TSeries& r)
    {
        if (jiggle_ == 0) return;
        for (int k = 1; k < r.length; ++k) {
            jiggle_ = jiggle_ * 1664525u + 1013904223u;
            r.c[k] *= jiggle_ & 0x80000000u ? 1 + 0x1p-51 : 1 - 0x1p-51;
        }
    }

    // Lengths beyond the current width are cut; trailing zeros are dropped,
    // which tells a constant argument from a varying one.
    int Trim(const double* c, int length) const
    {
        length = std::min(length, Width());
        while (length > 1 && c[length - 1] == 0) --length;
        return length;
    }

    // The precision of a result whose own series has fullLength
    // coefficients before its zeros, of which the row keeps Width().
    int Kept(int precision, long long fullLength) const
    {
        return fullLength > Width() ? std::min(precision, Width()) : precision;
    }

    // The precision of an analytic function of a: where a is known only so
    // far, so is the function of it; a varying argument gives a whole series.
    int Analytic(const TSeries& a) const { return a.length == 1 ? a.precision : std::min(a.precision, Width()); }

    // r = a * b; r may not be a or b.
    int Multiply(const double* a, int la, const double* b, int lb, double* r) const
    {
        const int length = std::min(Width(), la + lb - 1);
        for (int k = 0; k < length; ++k) {
            double sum = 0;
            for (int j = std::max(0, k - lb + 1); j <= std::min(k, la - 1); ++j) sum += a[j] * b[k - j];
            r[k] = sum;
        }
        return length;
    }

    TSeries Product(const TSeries& a, const TSeries& b, double* r) const
    {
        const int precision =
            std::min(PlusOrders(a.precision, b.Valuation()), PlusOrders(b.precision, a.Valuation()));
        return {r, Multiply(a.c, a.length, b.c, b.length, r), Kept(precision, a.length + b.length - 1LL)};
    }

    // r with r' q = a' and the given r_0: the integral of a' / q.
    int IntegrateQuotient(const double* a, int la, const double* q, int lq, double r0, double sign, double* r) const
    {
        r[0] = r0;
        if (la == 1) return 1;
        const int length = Width();
        for (int k = 1; k < length; ++k) {
            double sum = k < la ? sign * k * a[k] : 0;
            for (int j = std::max(1, k - lq + 1); j < k; ++j) sum -= j * r[j] * q[k - j];
            r[k] = sum / (k * q[0]);
        }
        return length;
    }

    // r = a^m about a_0 != 0, for any real m: from r' a = m a' r.
    int PowerAboutNonZero(const double* a, int la, double m, double r0, double* r) const
    {
        r[0] = r0;
        if (la == 1) return 1;
        const int length = Width();
        for (int k = 1; k < length; ++k) {
            double sum = 0;
            for (int j = 1; j <= std::min(k, la - 1); ++j) sum += (m * j - (k - j)) * a[j] * r[k - j];
            r[k] = sum / (k * a[0]);
        }
        return length;
    }

    // r = a^m for a whole m >= 0 by repeated squaring: no division by a_0,
    // which may be 0 or so small that its powers underflow.
    TSeries PowerBySquaring(const TSeries& a, std::uint64_t m, double* r)
    {
        double* square = Scratch(2);
        double* product = Scratch(3);
        std::copy(a.c, a.c + a.length, square);
        TSeries base{square, a.length, a.precision};
        TSeries power{r, 1};
        r[0] = 1;
        while (true) {
            if (m & 1) {
                const TSeries next = Product(power, base, product);
                std::copy(product, product + next.length, r);
                power = {r, next.length, next.precision};
            }
            m >>= 1;
            if (m == 0) break;
            const TSeries next = Product(base, base, product);
            std::copy(product, product + next.length, square);
            base = {square, next.length, next.precision};
        }
        return power;
    }

    // exp, ln and sin-cos about a_0, with the order-0 values given.
    int Exp(const double* a, int la, double r0, double* r) const
    {
        r[0] = r0;
        if (la == 1) return 1;
        const int length = Width();
        for (int k = 1; k < length; ++k) {
            double sum = 0;
            for (int j = 1; j <= std::min(k, la - 1); ++j) sum += j * a[j] * r[k - j];
            r[k] = sum / k;
        }
        return length;
    }

    int Log(const double* a, int la, double r0, double* r) const { return IntegrateQuotient(a, la, a, la, r0, 1, r); }

    int SineCosine(const double* a, int la, double s0, double c0, double* s, double* c) const
    {
        s[0] = s0;
        c[0] = c0;
        if (la == 1) return 1;
        const int length = Width();
        for (int k = 1; k < length; ++k) {
            double sinSum = 0, cosSum = 0;
            for (int j = 1; j <= std::min(k, la - 1); ++j) {
                sinSum += j * a[j] * c[k - j];
                cosSum -= j * a[j] * s[k - j];
            }
            s[k] = sinSum / k;
            c[k] = cosSum / k;
        }
        return length;
    }

    // r = a / b with the given r_0; b_0 is not 0.
    int Divide(const double* a, int la, const double* b, int lb, double r0, double* r) const
    {
        r[0] = r0;
        const int length = lb == 1 ? std::min(la, Width()) : Width();
        for (int k = 1; k < length; ++k) {
            double sum = k < la ? a[k] : 0;
            for (int j = 1; j <= std::min(k, lb - 1); ++j) sum -= b[j] * r[k - j];
            r[k] = sum / b[0];
        }
        return length;
    }

    // r = sqrt(a) about a_0 > 0 with the given r_0.
    int Root(const double* a, int la, double r0, double* r) const
    {
        r[0] = r0;
        if (la == 1) return 1;
        const int length = Width();
        for (int k = 1; k < length; ++k) {
            double sum = k < la ? a[k] : 0;
            for (int j = 1; j < k; ++j) sum -= r[j] * r[k - j];
            r[k] = sum / (2 * r[0]);
        }
        return length;
    }

    // r = sqrt(a) where a_0 = 0. Where a = c h^v (1 + ...) with an even v
    // and c > 0, sqrt(a) = |h|^(v/2) sqrt(a / h^v), whose two sides differ
    // for an odd v/2; otherwise a < 0 on some side and there is no
    // derivative. reason is what the caller's function is called to blame.
    void RootAtZero(const TSeries& a, TTaylorStatus reason, TSeries& r)
    {
        const int v = a.Valuation();
        if (v >= a.precision) {
            if (!a.Exact()) return NeedWider(a);
            r.c[0] = 0; // sqrt(0) everywhere
            r.length = 1;
            r.precision = kExact;
            return;
        }
        if (v % 2 == 1 || a.c[v] < 0) return Fail(reason);
        const int p = v / 2;
        if (p % 2 == 1 && kink == TTaylorStatus::Value) kink = reason;
        const double sign = p % 2 == 1 ? side_ : 1;
        const TSeries shifted{a.c + v, a.length - v, a.Exact() ? kExact : a.precision - v};
        double* w = Scratch(kScratchRows - 1);
        const int lw = Root(shifted.c, shifted.length, std::sqrt(shifted.c[0]), w);
        r.length = std::max(1, std::min(Width(), p + lw));
        for (int k = 0; k < r.length; ++k) r.c[k] = k < p ? 0 : sign * w[k - p];
        r.precision = Kept(PlusOrders(Analytic(shifted), p), static_cast<long long>(p) + lw);
    }

    // The series of a function of one argument a into r; returns the
    // engine's failure text or nullptr.
    const char* Unary(unsigned char tag, TSeries a, TSeries& r)
    {
        if (tag == Code::UnaryMinus) {
            for (int k = 0; k < a.length; ++k) r.c[k] = -a.c[k];
            r.length = a.length;
            r.precision = a.precision;
            return nullptr;
        }
        double value;
        if (const char* failure = ApplyUnary(tag, a.c[0], value)) return failure;
        r.precision = Analytic(a);
        if (ValuesOnly() || a.Constant()) {
            r.c[0] = value;
            r.length = 1;
            r.precision = kExact;
            return nullptr;
        }
        const int la = a.length;
        double* s = Scratch(0);
        double* q = Scratch(1);
        switch (tag) {
        case Code::Sin:
        case Code::Cos:
        case Code::Tan: {
            // The engine takes the sine there as 0, which no series follows.
            if (std::fabs(a.c[0]) >= kTwoTo63) {
                Fail(TTaylorStatus::SineOutOfRange);
                break;
            }
            const int length = SineCosine(a.c, la, SineOf(a.c[0]), CosineOf(a.c[0]), s, q);
            if (tag == Code::Tan) r.length = Divide(s, length, q, length, value, r.c);
            else std::copy(tag == Code::Sin ? s : q, (tag == Code::Sin ? s : q) + length, r.c), r.length = length;
            break;
        }
        case Code::Exp: r.length = Exp(a.c, la, value, r.c); break;
        case Code::Ln: r.length = Log(a.c, la, value, r.c); break;
        case Code::Arctan: {
            // r' = a' / (1 + a^2)
            const int lq = Multiply(a.c, la, a.c, la, q);
            q[0] += 1;
            r.length = IntegrateQuotient(a.c, la, q, lq, value, 1, r.c);
            break;
        }
        case Code::Arcsin:
        case Code::Arccos: {
            if (std::fabs(a.c[0]) == 1) {
                ArcsinAtEdge(tag, a, value, r);
                break;
            }
            // r' = +-a' / sqrt(1 - a^2); 1 - a_0^2 as a product, exact near the ends.
            int lq = Multiply(a.c, la, a.c, la, q);
            for (int k = 1; k < lq; ++k) q[k] = -q[k];
            q[0] = (1 - a.c[0]) * (1 + a.c[0]);
            lq = Root(q, lq, std::sqrt(q[0]), s);
            r.length = IntegrateQuotient(a.c, la, s, lq, value, tag == Code::Arcsin ? 1 : -1, r.c);
            break;
        }
        case Code::Sqr: {
            const TSeries square = Product(a, a, r.c);
            r.length = square.length;
            r.precision = square.precision;
            break;
        }
        case Code::Sqrt:
            if (a.c[0] == 0) RootAtZero(a, TTaylorStatus::RootAtZero, r);
            else r.length = Root(a.c, la, value, r.c);
            break;
        case Code::Abs: {
            // |a| = a or -a on each side; at a_0 = 0 the sign is the first
            // term's that is not 0, whose odd power turns with the side.
            r.precision = a.precision;
            const int v = a.Valuation();
            double sign = a.c[0] < 0 ? -1 : 1;
            if (a.c[0] == 0 && v < a.precision) {
                sign = a.c[v] < 0 ? -1 : 1;
                if (v % 2 == 1) {
                    sign *= side_;
                    if (kink == TTaylorStatus::Value) kink = TTaylorStatus::AbsAtZero;
                }
            }
            for (int k = 0; k < la; ++k) r.c[k] = sign * a.c[k];
            r.length = la;
            break;
        }
        default: // Code::Factorial
            Fail(TTaylorStatus::FactorialOfVariable);
            break;
        }
        r.c[0] = value;
        if (ValuesOnly()) { // a reason met: the engine's value alone
            r.length = 1;
            r.precision = kExact;
        }
        return nullptr;
    }

    // arcsin or arccos of a at a_0 = e = ±1: with w = 1 - e a >= 0,
    // arcsin(a) = e (pi/2 - 2 arcsin(sqrt(w/2))) and arccos(a) = pi/2 - arcsin(a),
    // so the varying part is -+2e arcsin(sqrt(w/2)), and sqrt(w/2) about 0
    // carries any kink.
    void ArcsinAtEdge(unsigned char tag, const TSeries& a, double value, TSeries& r)
    {
        const double e = a.c[0];
        double* w = Scratch(0);
        w[0] = 0;
        for (int k = 1; k < a.length; ++k) w[k] = -e * a.c[k] / 2;
        const TSeries half{w, a.length, a.precision};
        const int v = half.Valuation();
        if (v < half.precision && (v % 2 == 1 || w[v] < 0)) return Fail(TTaylorStatus::ArcsinAtEdge);
        TSeries s{Scratch(1), 1};
        RootAtZero(half, TTaylorStatus::ArcsinAtEdge, s);
        if (ValuesOnly()) return;
        // arcsin(s) about s_0 = 0: its derivative is s' / sqrt(1 - s^2).
        double* q = Scratch(2);
        int lq = Multiply(s.c, s.length, s.c, s.length, q);
        for (int k = 0; k < lq; ++k) q[k] = -q[k];
        q[0] = 1;
        double* root = Scratch(kScratchRows - 1);
        lq = Root(q, lq, 1, root);
        r.length = IntegrateQuotient(s.c, s.length, root, lq, 0, 1, r.c);
        const double factor = tag == Code::Arcsin ? -2 * e : 2 * e;
        for (int k = 1; k < r.length; ++k) r.c[k] *= factor;
        r.c[0] = value;
        r.precision = Analytic(s);
    }

    // a ^ b into r; returns the engine's failure text or nullptr.
    const char* Power(TSeries a, TSeries b, TSeries& r)
    {
        double value;
        if (const char* failure = ApplyPower(a.c[0], b.c[0], value)) return failure;
        const int la = a.length;
        double* result = Scratch(1);
        TSeries power{result, 1};
        if (ValuesOnly() || (a.Constant() && b.Constant())) {
            // only the value
        } else if (b.Constant()) {
            const double m = b.c[0];
            // A whole exponent up to the width needs no division by a_0; a
            // larger one over a_0 = 0 leaves nothing below order m. (The
            // engine refuses any other exponent over a base at 0.)
            if (m >= 0 && m < Width() && IsWholeNumber(m)) {
                power = PowerBySquaring(a, static_cast<std::uint64_t>(m), result);
            } else if (a.c[0] == 0) {
                result[0] = 0;
                const long double zeros = static_cast<long double>(m) * a.Valuation();
                power.precision = zeros >= kExact ? kExact : static_cast<int>(zeros);
            } else {
                power.length = PowerAboutNonZero(a.c, la, m, value, result);
                power.precision = Analytic(a);
            }
        } else if (a.c[0] > 0) {
            // a^b = exp(b ln a)
            double* logarithm = Scratch(2);
            double* exponent = Scratch(3);
            const TSeries ln{logarithm, Log(a.c, la, std::log(a.c[0]), logarithm), Analytic(a)};
            const TSeries product = Product(b, ln, exponent);
            power.length = Exp(exponent, product.length, value, result);
            power.precision = Analytic(product);
        } else {
            Fail(TTaylorStatus::PowerOfNonPositive);
        }
        r.length = ValuesOnly() ? 1 : std::min(power.length, Width());
        r.precision = ValuesOnly() ? kExact : power.precision;
        std::copy(result, result + r.length, r.c);
        r.c[0] = value;
        return nullptr;
    }

private:
    TTaylorWorkspace& workspace_;
    int width_;
    double side_;
    std::uint32_t jiggle_;
};

bool IsVariable(unsigned char tag)
{
    return tag == 'Y' || tag == 'T' || tag == 'R' || tag == 'S' || tag == 'K' || tag == 'N' || tag == 'Z';
}

// How one run for one side ended.
struct TSideRun {
    TTaylorOutcome Outcome;
    TTaylorStatus Kink = TTaylorStatus::Value;
    bool Narrow = false;
    int Wanted = 0; // the width a wider run should have
};

// One run for one side, into coefficients; faults of the order-0
// operations propagate.
TSideRun Run(const TPostfixProgram& program, double x, int order, int width, double side, bool jiggle,
             std::span<double> coefficients, TTaylorWorkspace& workspace)
{
    TTaylorRun run(workspace, width, side, jiggle);
    std::vector<TSeries> stack;
    stack.reserve(kProgramSlots);
    const auto undefined = [](const char* failure) {
        return TSideRun{{TTaylorStatus::Undefined, MessageStatus(failure)}};
    };
    bool ended = false;
    for (const TPostfixItem& item : program) {
        const unsigned char tag = item.Tag;
        if (tag == '%') {
            ended = true;
            break;
        }
        const int top = static_cast<int>(stack.size()) - 1;
        if (tag == '$' || tag == 'X' || IsVariable(tag)) {
            TSeries entry = run.Slot(top + 1);
            entry.c[0] = tag == 'X' ? x : VariableValue(tag, item.Value);
            if (tag == 'X' && !run.ValuesOnly()) {
                entry.c[1] = 1;
                entry.length = 2;
            }
            stack.push_back(entry);
            continue;
        }
        if (tag >= Code::UnaryMinus && tag <= Code::Factorial) {
            if (top < 0) return undefined(Msg::BadEvaluation);
            TSeries result{workspace.Row(kProgramSlots + kScratchRows), 1};
            if (const char* failure = run.Unary(tag, stack[top], result)) return undefined(failure);
            run.Jiggle(result);
            std::copy(result.c, result.c + result.length, stack[top].c);
            stack[top].length = run.Trim(stack[top].c, result.length);
            stack[top].precision = result.precision;
            continue;
        }
        if (top < 1) return undefined(Msg::BadEvaluation);
        TSeries a = stack[top - 1], b = stack[top];
        TSeries result{workspace.Row(kProgramSlots + kScratchRows), 1};
        switch (tag) {
        case '+':
        case '-': {
            const double sign = tag == '+' ? 1 : -1;
            result.length = std::max(a.length, b.length);
            for (int k = 1; k < result.length; ++k)
                result.c[k] = (k < a.length ? a.c[k] : 0) + sign * (k < b.length ? b.c[k] : 0);
            result.c[0] = Stored(tag == '+' ? a.c[0] + b.c[0] : a.c[0] - b.c[0]);
            result.precision = std::min(a.precision, b.precision);
            break;
        }
        case '*': {
            result = run.Product(a, b, result.c);
            result.c[0] = Stored(a.c[0] * b.c[0]);
            break;
        }
        case '/':
            if (std::fabs(b.c[0]) < kEpsilonDouble) return undefined(Msg::DivisionByZero);
            result.length = run.Divide(a.c, a.length, b.c, b.length, Stored(a.c[0] / b.c[0]), result.c);
            // a / (b_0 + O(h^p)) = a / b_0 + O(h^(p + the valuation of a))
            result.precision = std::min(a.precision, PlusOrders(b.precision, a.Valuation()));
            if (b.length > 1) result.precision = std::min(result.precision, run.Width());
            break;
        case '^':
            if (const char* failure = run.Power(a, b, result)) return undefined(failure);
            break;
        default: return undefined(Msg::BadEvaluation);
        }
        if (run.ValuesOnly()) {
            result.length = 1;
            result.precision = kExact;
        }
        run.Jiggle(result);
        stack.pop_back();
        std::copy(result.c, result.c + result.length, stack[top - 1].c);
        stack[top - 1].length = run.Trim(stack[top - 1].c, result.length);
        stack[top - 1].precision = result.precision;
    }
    if (!ended || stack.size() != 1) return undefined(Msg::BadEvaluation);
    if (run.problem != TTaylorStatus::Value) return {{run.problem, TSampleStatus::Value}};
    const TSeries& f = stack[0];
    if (run.narrow || (order > 0 && f.precision <= order)) return {{}, run.kink, true, run.wanted};
    std::fill(coefficients.begin(), coefficients.begin() + order + 1, 0.0);
    std::copy(f.c, f.c + std::min(f.length, order + 1), coefficients.begin());
    return {{}, run.kink};
}

// The run tried where one of the order asked could not decide: wide enough
// for an edge met at twice the order asked, which is where sqrt(x^(2n))
// stops being |x|^n-like below order n, or where the first run saw it
// beyond, within a bound that keeps the cost at a few times the first run's.
int WiderRun(int order, int wanted)
{
    constexpr int kWidest = 2 * kTaylorMaxOrder + 3;
    return std::min(kWidest, std::max({2 * order + 3, 33, wanted}));
}

// Two sides agree where their coefficients do to rounding: the recurrences
// of a kink's two branches may round differently.
bool SidesAgree(double right, double left)
{
    return right == left || std::fabs(right - left) <= 0x1p-46 * std::max(std::fabs(right), std::fabs(left));
}

} // namespace

void TTaylorWorkspace::Reserve(int width)
{
    width_ = static_cast<std::size_t>(width);
    rows_.resize(width_ * (kProgramSlots + kScratchRows + 1));
}

namespace {

TTaylorOutcome Coefficients(const TPostfixProgram& program, double x, int order, std::span<double> coefficients,
                            TTaylorWorkspace& workspace, bool jiggle)
{
    order = std::clamp(order, 0, kTaylorMaxOrder);
    try {
        int width = order + 1;
        for (int attempt = 0; attempt < 2; ++attempt) {
            workspace.Reserve(width);
            const TSideRun right = Run(program, x, order, width, 1, jiggle, coefficients, workspace);
            if (right.Outcome.Status != TTaylorStatus::Value) return right.Outcome;
            if (right.Narrow) {
                width = WiderRun(order, right.Wanted);
                continue;
            }
            std::span<double> left = workspace.Left(order);
            if (right.Kink != TTaylorStatus::Value) {
                const TSideRun other = Run(program, x, order, width, -1, jiggle, left, workspace);
                if (other.Outcome.Status != TTaylorStatus::Value || other.Narrow) return {right.Kink};
            }
            for (int k = 0; k <= order; ++k) {
                if (!std::isfinite(coefficients[k])) return {TTaylorStatus::CoefficientOverflow};
                if (right.Kink != TTaylorStatus::Value && !SidesAgree(coefficients[k], left[k])) return {right.Kink};
            }
            return {};
        }
    } catch (const EFloatFault& fault) {
        return {TTaylorStatus::Undefined, FaultStatus(fault.Kind())};
    }
    return {TTaylorStatus::Undecided};
}

} // namespace

TTaylorOutcome TaylorCoefficients(const TPostfixProgram& program, double x, int order, std::span<double> coefficients,
                                  TTaylorWorkspace& workspace)
{
    return Coefficients(program, x, order, coefficients, workspace, false);
}

double TaylorRoundingSpread(const TPostfixProgram& program, double x, int order, TTaylorWorkspace& workspace)
{
    order = std::clamp(order, 0, kTaylorMaxOrder);
    std::vector<double> plain(static_cast<std::size_t>(order) + 1), moved(plain.size());
    if (Coefficients(program, x, order, plain, workspace, false).Status != TTaylorStatus::Value)
        return std::numeric_limits<double>::quiet_NaN();
    if (Coefficients(program, x, order, moved, workspace, true).Status != TTaylorStatus::Value)
        return std::numeric_limits<double>::infinity();
    const double c = plain.back(), d = moved.back();
    if (c == d) return 0;
    return c == 0 ? std::numeric_limits<double>::infinity() : std::fabs(d - c) / std::fabs(c);
}

void TaylorCoefficientsBatch(const TPostfixProgram& program, std::span<const double> xs, int order,
                             std::span<double> coefficients, std::span<TTaylorOutcome> outcomes)
{
    TTaylorWorkspace workspace;
    const std::size_t width = static_cast<std::size_t>(std::clamp(order, 0, kTaylorMaxOrder)) + 1;
    for (std::size_t i = 0; i < xs.size(); ++i)
        outcomes[i] = TaylorCoefficients(program, xs[i], order, coefficients.subspan(i * width, width), workspace);
}
