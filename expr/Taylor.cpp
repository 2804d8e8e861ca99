// Series arithmetic over the postfix program. Each stack entry is a row of
// coefficients with a length beyond which they are exactly 0, so constants
// and low powers of x cost little. The coefficient of order 0 is always
// computed by the evaluator's own checked operations, and the higher ones by
// the usual recurrences from it; so the engine's messages and faults come out
// unchanged, and only a missing derivative is a reason of this file's own.
#include "expr/Taylor.h"

#include "expr/Operations.h"
#include "expr/Variables.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kScratchRows = 4;

struct TSeries {
    double* c;
    int length; // coefficients from this index on are 0
};

class TTaylorRun {
public:
    TTaylorRun(TTaylorWorkspace& workspace, int order) : workspace_(workspace), order_(order) {}

    // The first reason for missing derivatives; from then on the run goes on
    // at order 0 only, so that a later failure of the engine still wins.
    TTaylorStatus problem = TTaylorStatus::Value;

    TSeries Slot(int index) { return {workspace_.Row(index), 1}; }
    double* Scratch(int index) { return workspace_.Row(kProgramSlots + index); }
    int Width() const { return order_ + 1; }

    void Fail(TTaylorStatus reason)
    {
        if (problem == TTaylorStatus::Value) problem = reason;
        order_ = 0;
    }

    // Lengths beyond the current order are cut; trailing zeros are dropped,
    // which tells a constant argument from a varying one.
    int Trim(const double* c, int length) const
    {
        length = std::min(length, Width());
        while (length > 1 && c[length - 1] == 0) --length;
        return length;
    }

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
    int PowerBySquaring(const double* a, int la, std::uint64_t m, double* r)
    {
        double* square = Scratch(2);
        double* product = Scratch(3);
        std::copy(a, a + la, square);
        int squareLength = la;
        r[0] = 1;
        int length = 1;
        while (true) {
            if (m & 1) {
                length = Multiply(r, length, square, squareLength, product);
                std::copy(product, product + length, r);
            }
            m >>= 1;
            if (m == 0) break;
            squareLength = Multiply(square, squareLength, square, squareLength, product);
            std::copy(product, product + squareLength, square);
        }
        return length;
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

    // The series of a function of one argument a into r; returns the
    // engine's failure text or nullptr.
    const char* Unary(unsigned char tag, TSeries a, TSeries& r)
    {
        if (tag == Code::UnaryMinus) {
            for (int k = 0; k < a.length; ++k) r.c[k] = -a.c[k];
            r.length = a.length;
            return nullptr;
        }
        double value;
        if (const char* failure = ApplyUnary(tag, a.c[0], value)) return failure;
        const int la = a.length;
        double* s = Scratch(0);
        double* q = Scratch(1);
        switch (tag) {
        case Code::Sin:
        case Code::Cos:
        case Code::Tan: {
            if (la > 1 && std::fabs(a.c[0]) >= kTwoTo63) {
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
            if (la > 1 && std::fabs(a.c[0]) == 1) {
                Fail(TTaylorStatus::ArcsinAtEdge);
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
        case Code::Sqr:
            r.length = Multiply(a.c, la, a.c, la, r.c);
            r.c[0] = value;
            break;
        case Code::Sqrt:
            if (la > 1 && a.c[0] == 0) {
                Fail(TTaylorStatus::RootAtZero);
                break;
            }
            r.length = Root(a.c, la, value, r.c);
            break;
        case Code::Abs: {
            // Where a_0 = 0, |a| = a or -a near x when the first term that is
            // not 0 has an even power; with an odd one, |a| has a kink there.
            int first = 0;
            while (first < la && a.c[first] == 0) ++first;
            if (first < la && first % 2 == 1) {
                Fail(TTaylorStatus::AbsAtZero);
                break;
            }
            const double sign = first < la && a.c[first] < 0 ? -1 : 1;
            for (int k = 0; k < la; ++k) r.c[k] = sign * a.c[k];
            r.length = la;
            r.c[0] = value;
            break;
        }
        default: // Code::Factorial
            if (la > 1) Fail(TTaylorStatus::FactorialOfVariable);
            r.length = 1;
            break;
        }
        r.c[0] = value;
        if (order_ == 0) { // a reason met: the engine's value alone
            r.c[0] = value;
            r.length = 1;
        }
        return nullptr;
    }

    // a ^ b into r; returns the engine's failure text or nullptr.
    const char* Power(TSeries a, TSeries b, TSeries& r)
    {
        double value;
        if (const char* failure = ApplyPower(a.c[0], b.c[0], value)) return failure;
        const int la = a.length;
        double* result = Scratch(1);
        int length = 1;
        if (la == 1 && b.length == 1) {
            length = 1;
        } else if (b.length == 1) {
            const double m = b.c[0];
            // A whole exponent up to the order needs no division by a_0; a
            // larger one over a_0 = 0 leaves nothing below order m.
            if (m >= 0 && m <= order_ && IsWholeNumber(m)) {
                length = PowerBySquaring(a.c, la, static_cast<std::uint64_t>(m), result);
            } else if (a.c[0] == 0) {
                result[0] = 0;
                length = 1;
            } else {
                length = PowerAboutNonZero(a.c, la, m, value, result);
            }
        } else if (a.c[0] > 0) {
            // a^b = exp(b ln a)
            double* logarithm = Scratch(2);
            double* exponent = Scratch(3);
            const int ll = Log(a.c, la, std::log(a.c[0]), logarithm);
            const int le = Multiply(b.c, b.length, logarithm, ll, exponent);
            length = Exp(exponent, le, value, result);
        } else {
            Fail(TTaylorStatus::PowerOfNonPositive);
        }
        length = std::min(length, Width());
        std::copy(result, result + length, r.c);
        r.c[0] = value;
        r.length = length;
        return nullptr;
    }

private:
    TTaylorWorkspace& workspace_;
    int order_;
};

bool IsVariable(unsigned char tag)
{
    return tag == 'Y' || tag == 'T' || tag == 'R' || tag == 'S' || tag == 'K' || tag == 'N' || tag == 'Z';
}

// The run proper; faults of the order-0 operations propagate.
TTaylorOutcome Run(const TPostfixProgram& program, double x, int order, std::span<double> coefficients,
                   TTaylorWorkspace& workspace)
{
    TTaylorRun run(workspace, order);
    std::vector<TSeries> stack;
    stack.reserve(kProgramSlots);
    const auto undefined = [](const char* failure) {
        return TTaylorOutcome{TTaylorStatus::Undefined, MessageStatus(failure)};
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
            if (tag == 'X' && run.Width() > 1) {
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
            std::copy(result.c, result.c + result.length, stack[top].c);
            stack[top].length = run.Trim(stack[top].c, result.length);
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
            break;
        }
        case '*':
            result.length = run.Multiply(a.c, a.length, b.c, b.length, result.c);
            result.c[0] = Stored(a.c[0] * b.c[0]);
            break;
        case '/':
            if (std::fabs(b.c[0]) < kEpsilonDouble) return undefined(Msg::DivisionByZero);
            result.length = run.Divide(a.c, a.length, b.c, b.length, Stored(a.c[0] / b.c[0]), result.c);
            break;
        case '^':
            if (const char* failure = run.Power(a, b, result)) return undefined(failure);
            break;
        default: return undefined(Msg::BadEvaluation);
        }
        stack.pop_back();
        std::copy(result.c, result.c + result.length, stack[top - 1].c);
        stack[top - 1].length = run.Trim(stack[top - 1].c, result.length);
    }
    if (!ended || stack.size() != 1) return undefined(Msg::BadEvaluation);
    if (run.problem != TTaylorStatus::Value) return {run.problem, TSampleStatus::Value};
    const TSeries& f = stack[0];
    std::fill(coefficients.begin(), coefficients.begin() + order + 1, 0.0);
    std::copy(f.c, f.c + std::min(f.length, order + 1), coefficients.begin());
    for (int k = 0; k <= order; ++k) {
        if (!std::isfinite(coefficients[k])) return {TTaylorStatus::CoefficientOverflow, TSampleStatus::Value};
    }
    return {};
}

} // namespace

void TTaylorWorkspace::Reserve(int order)
{
    width_ = static_cast<std::size_t>(order) + 1;
    rows_.resize(width_ * (kProgramSlots + kScratchRows + 1));
}

TTaylorOutcome TaylorCoefficients(const TPostfixProgram& program, double x, int order, std::span<double> coefficients,
                                  TTaylorWorkspace& workspace)
{
    order = std::clamp(order, 0, kTaylorMaxOrder);
    workspace.Reserve(order);
    try {
        return Run(program, x, order, coefficients, workspace);
    } catch (const EFloatFault& fault) {
        return {TTaylorStatus::Undefined, FaultStatus(fault.Kind())};
    }
}

void TaylorCoefficientsBatch(const TPostfixProgram& program, std::span<const double> xs, int order,
                             std::span<double> coefficients, std::span<TTaylorOutcome> outcomes)
{
    TTaylorWorkspace workspace;
    const std::size_t width = static_cast<std::size_t>(std::clamp(order, 0, kTaylorMaxOrder)) + 1;
    for (std::size_t i = 0; i < xs.size(); ++i)
        outcomes[i] = TaylorCoefficients(program, xs[i], order, coefficients.subspan(i * width, width), workspace);
}
