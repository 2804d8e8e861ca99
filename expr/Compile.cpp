/*
 * Compiles a formula into a fixed-size postfix program using the shunting-yard method.
 * CompileExpression normalizes the text, then TCompiler reads it token by token through ReadToken.
 * Numbers, pi and variables go straight into the program, while parentheses, operators and
 * functions wait on a tag stack whose popping order PopsBefore decides. Any failure returns a
 * message text at once. The slots after the last emitted item are filled with end tags.
 */
#include "expr/Compile.h"

#include "expr/Messages.h"
#include "expr/Normalize.h"
#include "kit/NumberText.h"

#include <algorithm>

namespace {

// The double with the bit pattern 400921FB54442D18.
constexpr double kPi = 3.141592653589793;

bool IsFunction(unsigned char tag) { return tag >= Code::Sin && tag <= Code::Factorial; }
bool IsUnary(unsigned char tag) { return tag >= Code::UnaryMinus && tag <= Code::Factorial; }
bool IsAdditive(unsigned char tag) { return tag == '+' || tag == '-'; }
bool IsMultiplicative(unsigned char tag) { return tag == '*' || tag == '/'; }

// What a newly read operator pops off the stack before it is pushed.
bool PopsBefore(unsigned char incoming, unsigned char top)
{
    // '^' pops a '^' already on the stack, so powers group from the left: for "2^3^2" the second
    // '^' emits the first, giving 2 3 ^ 2 ^, which is 64. '*' and '/' never pop a pending unary
    // minus, so "-2*3" becomes 2 3 * followed by the negation.
    switch (incoming) {
    case '+':
    case '-':
        return IsAdditive(top) || IsMultiplicative(top) || top == '^' || IsUnary(top);
    case '*':
    case '/':
        return IsMultiplicative(top) || top == '^' || IsFunction(top);
    case '^':
        return top == '^' || IsFunction(top);
    case Code::UnaryMinus:
        return IsAdditive(top) || IsMultiplicative(top) || top == '^' || IsFunction(top);
    default: // a function
        return IsFunction(top);
    }
}

class TCompiler {
public:
    explicit TCompiler(TPostfixProgram& program) : program_(program) {}

    // Returns the message text, empty on success.
    const char* Run(const std::string& text)
    {
        // Positions are 1-based, matching ReadToken, which returns false past the end and so ends
        // the loop.
        int position = 1;
        double value = 0;
        unsigned char tag = 0;
        int length = 0;
        while (ReadToken(text, position, value, tag, length)) {
            switch (tag) {
            case '#':
                return Msg::BadNumber;
            case '$':
                // A number spans `length` characters, so it advances by that much and skips the
                // shared single-step ++position below.
                if (!Emit('$', value)) return Msg::TooLong;
                position += length;
                continue;
            case 'K': case 'N': case 'R': case 'S': case 'T': case 'X': case 'Y': case 'Z':
                if (!Emit(tag, 0)) return Msg::TooLong;
                break;
            case 'P':
                if (!Emit('$', kPi)) return Msg::TooLong;
                break;
            case '(':
                if (!Push('(')) return Msg::TooLong;
                break;
            case ')':
                while (depth_ > 0 && stack_[depth_ - 1] != '(') {
                    if (!Emit(stack_[--depth_], 0)) return Msg::TooLong;
                }
                if (depth_ == 0) return Msg::BadExpression;
                --depth_;
                break;
            default: // an operator, unary minus or a function
                while (depth_ > 0 && PopsBefore(tag, stack_[depth_ - 1])) {
                    if (!Emit(stack_[--depth_], 0)) return Msg::TooLong;
                }
                if (!Push(tag)) return Msg::TooLong;
                break;
            }
            ++position;
        }
        // Any '(' still pending after the flush was never closed.
        while (depth_ > 0 && stack_[depth_ - 1] != '(') {
            if (!Emit(stack_[--depth_], 0)) return Msg::TooLong;
        }
        return depth_ > 0 ? Msg::BadExpression : "";
    }

    int Count() const { return count_; }

private:
    bool Emit(unsigned char tag, double value)
    {
        // Caps both the items and the operator stack at 255, so slot 255 is always left for an end
        // tag.
        if (count_ >= kProgramSlots - 1) return false;
        program_[count_++] = TPostfixItem{tag, value};
        return true;
    }

    bool Push(unsigned char tag)
    {
        if (depth_ >= kProgramSlots - 1) return false;
        stack_[depth_++] = tag;
        return true;
    }

    TPostfixProgram& program_;
    int count_ = 0;
    // The pending operators; their values are always 0, so tags suffice.
    unsigned char stack_[kProgramSlots - 1];
    int depth_ = 0;
};

bool StartsNumber(char c) { return (c >= '0' && c <= '9') || c == '.'; }

} // namespace

bool ReadToken(std::string_view text, int position, double& value, unsigned char& tag, int& length)
{
    if (position < 1 || static_cast<std::size_t>(position) > text.size()) return false;
    const std::size_t start = static_cast<std::size_t>(position) - 1;
    if (!StartsNumber(text[start])) {
        tag = static_cast<unsigned char>(text[start]);
        return true;
    }
    std::size_t end = start;
    // Scans digits and dots, letting 'E' carry an optional sign. From "1.5E-3+2" it takes
    // "1.5E-3", so length is 6.
    for (;;) {
        ++end;
        if (end < text.size() && text[end] == 'E') {
            ++end;
            if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
        }
        if (end >= text.size() || !StartsNumber(text[end])) break;
    }
    length = static_cast<int>(end - start);
    // A number that does not convert gets tag '#', which Run turns into Msg::BadNumber.
    tag = DecimalToDouble(text.substr(start, end - start), value) ? '$' : '#';
    return true;
}

void CompileExpression(std::string_view formula, std::string& errorText, TPostfixProgram& program)
{
    const std::string text = NormalizeExpression(formula);
    int count = 0;
    // NormalizeExpression reports failure by returning the BadExpression text itself. In that case
    // count stays 0 and every slot becomes an end tag.
    if (text == Msg::BadExpression) {
        errorText = text;
    } else {
        TCompiler compiler(program);
        errorText = compiler.Run(text);
        count = compiler.Count();
    }
    // Every slot behind the items is an end tag.
    std::fill(program.begin() + count, program.end(), kEndItem);
}
