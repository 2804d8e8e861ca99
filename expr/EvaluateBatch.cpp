// One program over many values of x. The program runs an operation at a time
// over a block of samples, so each operation is dispatched once per block
// instead of once per sample, and the plain arithmetic runs as vector loops.
// Every lane keeps its own status: the first failure of a sample is the one
// it reports, exactly as a run of that sample alone would stop there.
#include "expr/Evaluate.h"

#include "expr/Operations.h"
#include "expr/Variables.h"
#include "kit/BitCast.h"

#include <algorithm>
#include <cfloat>
#include <string_view>
#include <vector>

#if defined(__GNUC__) && !defined(__clang__)
#define LANES_INDEPENDENT _Pragma("GCC ivdep")
#else
#define LANES_INDEPENDENT
#endif

namespace {

constexpr int kLanes = 256;

// Exponents up to this size take the vector loop; the rest go lane by lane.
constexpr double kVectorPowerLimit = 64;

bool Finite(double v) { return std::fabs(v) <= DBL_MAX; }

// The lane loops gather their verdicts as the top bit of an integer OR: the
// vectorizer handles that, where a comparison of doubles feeding an integer
// stops it on this target.
constexpr std::uint64_t kExponentBits = 0x7FF0000000000000;
constexpr std::uint64_t kSignBit = 0x8000000000000000;
constexpr std::uint64_t kEpsilonBits = BitCast<std::uint64_t>(kEpsilonDouble);

// The top bit set exactly when v is infinite or NaN: only an all-ones
// exponent carries into it.
std::uint64_t NotFiniteBit(double v) { return (BitCast<std::uint64_t>(v) & kExponentBits) + 0x0010000000000000; }

// The top bit set exactly when |v| < 1e-15 (never for NaN): the difference of
// the magnitudes' bit patterns, which order as the magnitudes do, wraps.
std::uint64_t BelowEpsilonBit(double v) { return (BitCast<std::uint64_t>(v) & ~kSignBit) - kEpsilonBits; }

bool IsBinary(unsigned char tag) { return tag == '+' || tag == '-' || tag == '*' || tag == '/' || tag == '^'; }
bool IsUnary(unsigned char tag) { return tag >= Code::UnaryMinus && tag <= Code::Factorial; }
bool IsOperand(unsigned char tag)
{
    switch (tag) {
    case '$': case 'X': case 'Y': case 'Z': case 'T': case 'R': case 'S': case 'K': case 'N': return true;
    default: return false;
    }
}

// How a program's stack goes, which does not depend on the values: the
// number of slots that run, whether the run ends with the one value it
// must leave, and the deepest the stack gets.
struct TProgramShape {
    int run = 0;
    bool completes = false;
    int depth = 0;
};

TProgramShape ShapeOf(const TPostfixProgram& program)
{
    TProgramShape shape;
    int depth = 0;
    for (int slot = 0; slot < kProgramSlots; ++slot) {
        const unsigned char tag = program[slot].Tag;
        if (tag == '%') {
            shape.run = slot;
            shape.completes = depth == 1;
            return shape;
        }
        if (IsOperand(tag)) {
            ++depth;
        } else if (IsBinary(tag) && depth >= 2) {
            --depth;
        } else if (!(IsUnary(tag) && depth >= 1)) {
            shape.run = slot; // a short stack or a tag no program holds
            return shape;
        }
        shape.depth = std::max(shape.depth, depth);
    }
    shape.run = kProgramSlots; // ran off the last slot without an end
    return shape;
}

// One operation of the one-sample run on single values, with its message or fault.
TSampleStatus ScalarBinary(unsigned char tag, double a, double b, double& result)
{
    try {
        switch (tag) {
        case '+': result = Stored(a + b); break;
        case '-': result = Stored(a - b); break;
        case '*': result = Stored(a * b); break;
        case '/':
            if (std::fabs(b) < kEpsilonDouble) return TSampleStatus::DivisionByZero;
            result = Stored(a / b);
            break;
        default:
            if (const char* failure = ApplyPower(a, b, result)) return MessageStatus(failure);
        }
    } catch (const EFloatFault& fault) {
        return FaultStatus(fault.Kind());
    }
    return TSampleStatus::Value;
}

TSampleStatus ScalarUnary(unsigned char tag, double v, double& result)
{
    if (tag == Code::UnaryMinus) {
        result = -v;
        return TSampleStatus::Value;
    }
    try {
        if (const char* failure = ApplyUnary(tag, v, result)) return MessageStatus(failure);
    } catch (const EFloatFault& fault) {
        return FaultStatus(fault.Kind());
    }
    return TSampleStatus::Value;
}

// A stack entry for a whole block: a constant shared by every lane, or a
// column of values, one per lane.
struct TOperand {
    const double* column = nullptr; // nullptr: the constant
    double constant = 0;
    int buffer = -1; // the scratch buffer the column lives in, -1 for none
};

class TBlockRun {
public:
    TBlockRun(const TPostfixProgram& program, const TProgramShape& shape)
        : program_(program), shape_(shape), buffers_(static_cast<std::size_t>(shape.depth + 1) * kLanes)
    {
        stack_.reserve(static_cast<std::size_t>(shape.depth));
    }

    void Run(const double* xs, int lanes, double* values, TSampleStatus* statuses)
    {
        lanes_ = lanes;
        status_ = statuses;
        std::fill(status_, status_ + lanes, TSampleStatus::Value);
        alive_ = lanes;
        stack_.clear();
        free_.clear();
        for (int k = shape_.depth; k >= 0; --k) free_.push_back(k);

        for (int slot = 0; slot < shape_.run && alive_ > 0; ++slot) Execute(program_[slot], xs);

        if (!shape_.completes) {
            for (int i = 0; i < lanes; ++i) Fail(i, TSampleStatus::BadEvaluation);
        }
        const TOperand* top = shape_.completes && alive_ > 0 ? &stack_.back() : nullptr;
        if (top == nullptr) {
            std::fill(values, values + lanes, 0.0);
        } else if (!top->column) {
            std::fill(values, values + lanes, top->constant);
        } else {
            std::copy(top->column, top->column + lanes, values);
        }
        if (alive_ < lanes) {
            for (int i = 0; i < lanes; ++i) {
                if (status_[i] != TSampleStatus::Value) values[i] = 0;
            }
        }
    }

private:
    void Fail(int lane, TSampleStatus status)
    {
        if (status_[lane] != TSampleStatus::Value) return;
        status_[lane] = status;
        --alive_;
    }

    void FailAll(TSampleStatus status)
    {
        for (int i = 0; i < lanes_; ++i) Fail(i, status);
    }

    double* Acquire(int& buffer)
    {
        buffer = free_.back();
        free_.pop_back();
        return buffers_.data() + static_cast<std::size_t>(buffer) * kLanes;
    }

    void Release(const TOperand& operand)
    {
        if (operand.buffer >= 0) free_.push_back(operand.buffer);
    }

    void Execute(const TPostfixItem& item, const double* xs)
    {
        const unsigned char tag = item.Tag;
        if (tag == 'X') {
            stack_.push_back({xs, 0, -1});
        } else if (IsOperand(tag)) {
            stack_.push_back({nullptr, VariableValue(tag, item.Value), -1});
        } else if (IsBinary(tag)) {
            const TOperand b = stack_.back();
            stack_.pop_back();
            const TOperand a = stack_.back();
            stack_.pop_back();
            stack_.push_back(Binary(tag, a, b));
            Release(a);
            Release(b);
        } else {
            const TOperand v = stack_.back();
            stack_.pop_back();
            stack_.push_back(Unary(tag, v));
            Release(v);
        }
    }

    TOperand Constant(TSampleStatus status, double value)
    {
        if (status != TSampleStatus::Value) FailAll(status);
        return {nullptr, status == TSampleStatus::Value ? value : 0, -1};
    }

    // Marks each lane whose result is not finite with the Overflow fault,
    // and clears its value so that it stays quiet in what follows.
    void FailOverflows(double* out)
    {
        for (int i = 0; i < lanes_; ++i) {
            if (!Finite(out[i])) {
                Fail(i, TSampleStatus::OverflowFault);
                out[i] = 0;
            }
        }
    }

    TOperand Binary(unsigned char tag, const TOperand& a, const TOperand& b)
    {
        if (!a.column && !b.column) {
            double result = 0;
            const TSampleStatus status = ScalarBinary(tag, a.constant, b.constant, result);
            return Constant(status, result);
        }
        TOperand result;
        double* out = Acquire(result.buffer);
        result.column = out;
        switch (tag) {
        case '+': Arithmetic(a, b, out, [](double x, double y) { return x + y; }); break;
        case '-': Arithmetic(a, b, out, [](double x, double y) { return x - y; }); break;
        case '*': Arithmetic(a, b, out, [](double x, double y) { return x * y; }); break;
        case '/': Divide(a, b, out); break;
        default: Power(a, b, out); break;
        }
        return result;
    }

    template <class Op>
    void Arithmetic(const TOperand& a, const TOperand& b, double* out, Op op)
    {
        const int n = lanes_;
        bool overflow = false;
        if (a.column && b.column) {
            overflow = Combine(n, out, op, [p = a.column](int i) { return p[i]; }, [q = b.column](int i) { return q[i]; });
        } else if (a.column) {
            overflow = Combine(n, out, op, [p = a.column](int i) { return p[i]; }, [c = b.constant](int) { return c; });
        } else {
            overflow = Combine(n, out, op, [c = a.constant](int) { return c; }, [q = b.column](int i) { return q[i]; });
        }
        if (overflow) FailOverflows(out);
    }

    // out[i] = op(a(i), b(i)); returns whether any result is not finite.
    template <class Op, class A, class B>
    static bool Combine(int n, double* out, Op op, A a, B b)
    {
        std::uint64_t overflow = 0;
        LANES_INDEPENDENT
        for (int i = 0; i < n; ++i) {
            const double r = op(a(i), b(i));
            out[i] = r;
            overflow |= NotFiniteBit(r);
        }
        return (overflow & kSignBit) != 0;
    }

    void Divide(const TOperand& a, const TOperand& b, double* out)
    {
        const int n = lanes_;
        std::uint64_t trouble = 0;
        if (b.column) {
            const double* q = b.column;
            if (a.column) {
                const double* p = a.column;
                LANES_INDEPENDENT
                for (int i = 0; i < n; ++i) {
                    const double r = p[i] / q[i];
                    out[i] = r;
                    trouble |= BelowEpsilonBit(q[i]) | NotFiniteBit(r);
                }
            } else {
                const double c = a.constant;
                LANES_INDEPENDENT
                for (int i = 0; i < n; ++i) {
                    const double r = c / q[i];
                    out[i] = r;
                    trouble |= BelowEpsilonBit(q[i]) | NotFiniteBit(r);
                }
            }
        } else {
            if (std::fabs(b.constant) < kEpsilonDouble) {
                FailAll(TSampleStatus::DivisionByZero);
                std::fill(out, out + n, 0.0);
                return;
            }
            const double* p = a.column;
            const double c = b.constant;
            LANES_INDEPENDENT
            for (int i = 0; i < n; ++i) {
                const double r = p[i] / c;
                out[i] = r;
                trouble |= NotFiniteBit(r);
            }
        }
        if ((trouble & kSignBit) == 0) return;
        for (int i = 0; i < n; ++i) {
            const double divisor = b.column ? b.column[i] : b.constant;
            if (std::fabs(divisor) < kEpsilonDouble) {
                Fail(i, TSampleStatus::DivisionByZero);
                out[i] = 0;
            } else if (!Finite(out[i])) {
                Fail(i, TSampleStatus::OverflowFault);
                out[i] = 0;
            }
        }
    }

    void Power(const TOperand& a, const TOperand& b, double* out)
    {
        const int n = lanes_;
        // A small positive whole exponent, as in x^2: PowerInt's repeated
        // multiplication for every lane at once, each lane stopping where it
        // reaches 0 (which keeps the sign PowerInt gives an underflow).
        if (a.column && !b.column && b.constant > 0 && b.constant <= kVectorPowerLimit && IsWholeNumber(b.constant)) {
            const double* p = a.column;
            const int count = static_cast<int>(b.constant);
            const double* from = p; // 1 * x is x itself
            std::uint64_t overflow = 0;
            for (int k = 1; k < count; ++k) {
                overflow = 0;
                LANES_INDEPENDENT
                for (int i = 0; i < n; ++i) {
                    const double r = from[i];
                    const double product = r * p[i];
                    out[i] = r == 0 ? r : product;
                    overflow |= NotFiniteBit(out[i]);
                }
                from = out;
            }
            if (count == 1) std::copy(p, p + n, out);
            if (overflow & kSignBit) FailOverflows(out);
            return;
        }
        for (int i = 0; i < n; ++i) {
            out[i] = 0;
            if (status_[i] != TSampleStatus::Value) continue;
            double result = 0;
            const TSampleStatus status =
                ScalarBinary('^', a.column ? a.column[i] : a.constant, b.column ? b.column[i] : b.constant, result);
            if (status == TSampleStatus::Value) out[i] = result;
            else Fail(i, status);
        }
    }

    TOperand Unary(unsigned char tag, const TOperand& v)
    {
        if (!v.column) {
            double result = 0;
            const TSampleStatus status = ScalarUnary(tag, v.constant, result);
            return Constant(status, result);
        }
        TOperand result;
        double* out = Acquire(result.buffer);
        result.column = out;
        const double* p = v.column;
        const int n = lanes_;
        switch (tag) {
        case Code::UnaryMinus:
            LANES_INDEPENDENT
            for (int i = 0; i < n; ++i) out[i] = -p[i];
            break;
        case Code::Abs:
            LANES_INDEPENDENT
            for (int i = 0; i < n; ++i) out[i] = std::fabs(p[i]);
            break;
        case Code::Sqr:
            if (Combine(n, out, [](double x, double) { return x * x; }, [p](int i) { return p[i]; }, [](int) { return 0.0; }))
                FailOverflows(out);
            break;
        default:
            for (int i = 0; i < n; ++i) {
                out[i] = 0;
                if (status_[i] != TSampleStatus::Value) continue;
                double r = 0;
                const TSampleStatus status = ScalarUnary(tag, p[i], r);
                if (status == TSampleStatus::Value) out[i] = r;
                else Fail(i, status);
            }
        }
        return result;
    }

    const TPostfixProgram& program_;
    const TProgramShape shape_;
    std::vector<double> buffers_;
    std::vector<TOperand> stack_;
    std::vector<int> free_;
    TSampleStatus* status_ = nullptr;
    int lanes_ = 0;
    int alive_ = 0;
};

} // namespace

const char* SampleStatusText(TSampleStatus status)
{
    switch (status) {
    case TSampleStatus::Value: return "";
    case TSampleStatus::BadEvaluation: return Msg::BadEvaluation;
    case TSampleStatus::DivisionByZero: return Msg::DivisionByZero;
    case TSampleStatus::BadPowerBase: return Msg::BadPowerBase;
    case TSampleStatus::BadLogarithm: return Msg::BadLogarithm;
    case TSampleStatus::UndefinedTangent: return Msg::UndefinedTangent;
    case TSampleStatus::NegativeRoot: return Msg::NegativeRoot;
    case TSampleStatus::BadArcsin: return Msg::BadArcsin;
    case TSampleStatus::BadArccos: return Msg::BadArccos;
    case TSampleStatus::BadFactorial: return Msg::BadFactorial;
    case TSampleStatus::DivideByZeroFault: return FloatFaultText(TFloatFaultKind::DivideByZero);
    case TSampleStatus::OverflowFault: return FloatFaultText(TFloatFaultKind::Overflow);
    case TSampleStatus::InvalidOperationFault: return FloatFaultText(TFloatFaultKind::InvalidOperation);
    }
    return "";
}

TSampleStatus FaultStatus(TFloatFaultKind kind)
{
    switch (kind) {
    case TFloatFaultKind::DivideByZero: return TSampleStatus::DivideByZeroFault;
    case TFloatFaultKind::Overflow: return TSampleStatus::OverflowFault;
    case TFloatFaultKind::InvalidOperation: return TSampleStatus::InvalidOperationFault;
    }
    return TSampleStatus::InvalidOperationFault;
}

double VariableValue(unsigned char tag, double number)
{
    switch (tag) {
    case 'Y': return VarY;
    case 'T': return VarT;
    case 'R': return VarR;
    case 'S': return VarS;
    case 'K': return VarK;
    case 'N': return VarN;
    default: return number; // '$', and Z, which carries its item's 0
    }
}

TSampleStatus MessageStatus(const char* message)
{
    // By content: each unit may hold its own copy of a message's text.
    const std::string_view text = message;
    if (text == Msg::DivisionByZero) return TSampleStatus::DivisionByZero;
    if (text == Msg::BadPowerBase) return TSampleStatus::BadPowerBase;
    if (text == Msg::BadLogarithm) return TSampleStatus::BadLogarithm;
    if (text == Msg::UndefinedTangent) return TSampleStatus::UndefinedTangent;
    if (text == Msg::NegativeRoot) return TSampleStatus::NegativeRoot;
    if (text == Msg::BadArcsin) return TSampleStatus::BadArcsin;
    if (text == Msg::BadArccos) return TSampleStatus::BadArccos;
    if (text == Msg::BadFactorial) return TSampleStatus::BadFactorial;
    return TSampleStatus::BadEvaluation;
}

bool ProgramIsWellFormed(const TPostfixProgram& program) { return ShapeOf(program).completes; }

void RunPostfixBatch(const TPostfixProgram& program, std::span<const double> xs, std::span<double> values,
                     std::span<TSampleStatus> statuses)
{
    const TProgramShape shape = ShapeOf(program);
    TBlockRun run(program, shape);
    for (std::size_t start = 0; start < xs.size(); start += kLanes) {
        const int lanes = static_cast<int>(std::min<std::size_t>(kLanes, xs.size() - start));
        run.Run(xs.data() + start, lanes, values.data() + start, statuses.data() + start);
    }
}
