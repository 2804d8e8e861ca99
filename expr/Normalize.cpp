/*
 * Turns a formula text into the engine's encoded form in three passes over a copy of the input.
 * The first pass upper-cases letters, turns commas into dots and stops at any character outside
 * the alphabet. The second checks the syntax: dots, operators, names and balanced parentheses. The
 * third encodes a minus at the start of a group as a code byte, drops a plus there, and replaces
 * each function name by its code and PI by 'P'. NormalizationProblemAt runs only the first two
 * passes and reports the index where they stop; NormalizeExpression returns the error text at such
 * a stop.
 */
#include "expr/Normalize.h"

#include "expr/Messages.h"

#include <vector>

namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsOperator(unsigned char c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '^'; }

// The eighteen letters of the alphabet; names are runs of them.
bool IsNameLetter(unsigned char c)
{
    // B, I, O and Q begin no known name, so they are letters only inside names such as ABS or SIN.
    switch (c) {
    case 'A': case 'B': case 'C': case 'E': case 'F': case 'I': case 'K': case 'L': case 'N':
    case 'O': case 'P': case 'Q': case 'R': case 'S': case 'T': case 'X': case 'Y': case 'Z':
        return true;
    default:
        return false;
    }
}

// X is included, so a lone X passes the syntax check like any other variable.
bool IsVariable(unsigned char c)
{
    switch (c) {
    case 'K': case 'N': case 'R': case 'S': case 'T': case 'X': case 'Y': case 'Z':
        return true;
    default:
        return false;
    }
}

bool InAlphabet(unsigned char c)
{
    return IsDigit(c) || IsOperator(c) || c == '.' || c == '(' || c == ')' || IsNameLetter(c);
}

// Length of the name that starts at i: the longest run of alphabet letters.
std::size_t NameLength(const std::string& text, std::size_t i)
{
    std::size_t end = i;
    while (end < text.size() && IsNameLetter(static_cast<unsigned char>(text[end]))) ++end;
    return end - i;
}

// In the same order as the first twelve FunctionNames, so an index k from NameIndex maps to
// kFunctionCodes[k].
constexpr unsigned char kFunctionCodes[12] = {Code::Abs, Code::Sin, Code::Sqr, Code::Sqrt,
                                              Code::Cos, Code::Arctan, Code::Arcsin, Code::Arccos,
                                              Code::Exp, Code::Ln, Code::Tan, Code::Factorial};

// Index into FunctionNames, or -1 for an unknown name.
int NameIndex(std::string_view name)
{
    // The whole run must match: in "SINX(" the run is SINX, which is unknown, so no name is split
    // off it.
    for (std::size_t k = 0; k < FunctionNames.size(); ++k) {
        if (FunctionNames[k] == name) return static_cast<int>(k);
    }
    return -1;
}

// PI has no code byte; it is encoded as 'P'. A lone P can never reach the encoder, because a
// single letter must be a variable.
constexpr int kPiIndex = 12;

// The index of the first unmatched ")" or, failing that, of the last
// unmatched "(": where unequal counts of parentheses show.
std::size_t UnmatchedParenthesis(const std::string& text)
{
    // Indices of the '(' still open. For "(()" the stack ends as [0], so 0 is returned; for "())("
    // the ')' at 2 comes first.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') open.push_back(i);
        else if (text[i] == ')' && open.empty()) return i;
        else if (text[i] == ')') open.pop_back();
    }
    // Only reached when the counts differ, so this returns an index there.
    return open.empty() ? std::string::npos : open.back();
}

// Pass 2: npos when the text follows the language, otherwise the index of
// the character where it breaks a rule.
std::size_t SyntaxProblem(const std::string& text)
{
    const std::size_t n = text.size();
    long opening = 0;
    long closing = 0;
    std::size_t i = 0;
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '(') {
            ++opening;
            ++i;
        } else if (c == ')') {
            ++closing;
            ++i;
        } else if (IsDigit(c)) {
            ++i;
        } else if (c == '.') {
            // A dot needs a digit or a dot on both sides: "1.5" passes, while ".5" and "1." stop
            // at the dot.
            if (i == 0 || i + 1 == n) return i;
            const auto before = static_cast<unsigned char>(text[i - 1]);
            const auto after = static_cast<unsigned char>(text[i + 1]);
            if (!(IsDigit(before) || before == '.') || !(IsDigit(after) || after == '.')) return i;
            ++i;
        } else if (IsOperator(c)) {
            // Only the next character is checked, so an operator at the end of the text passes
            // this pass.
            if (i + 1 < n) {
                const auto next = static_cast<unsigned char>(text[i + 1]);
                if (next == ')' || IsOperator(next)) return i;
            }
            ++i;
        } else if (c == 'B' || c == 'I' || c == 'O' || c == 'Q') {
            return i;
        } else {
            // Pass 1 let only alphabet characters through, so c is a name letter here and the run
            // is at least one long.
            const std::size_t length = NameLength(text, i);
            if (length == 1) {
                if (!IsVariable(c)) return i;
            } else {
                const int index = NameIndex(std::string_view(text).substr(i, length));
                if (index < 0) return i;
                // PI may stand alone, while a function name must be followed directly by '(': in
                // "SIN2" the run stops at index 0.
                if (index != kPiIndex && (i + length >= n || text[i + length] != '(')) return i;
            }
            i += length;
        }
    }
    return opening == closing ? std::string::npos : UnmatchedParenthesis(text);
}

// Pass 1: upper case, comma as decimal point. Returns the index of the first
// character outside the alphabet, or npos.
std::size_t CanonicalForm(std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        char& ch = text[i];
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        if (ch == ',') ch = '.';
        // Text before a failing character has already been converted; callers use only the
        // returned index in that case.
        if (!InAlphabet(static_cast<unsigned char>(ch))) return i;
    }
    return std::string::npos;
}

} // namespace

std::optional<std::size_t> NormalizationProblemAt(std::string_view input)
{
    // An empty text is reported as breaking a rule at 0.
    if (input.empty()) return 0;
    std::string text(input);
    std::size_t at = CanonicalForm(text);
    if (at == std::string::npos) at = SyntaxProblem(text);
    if (at == std::string::npos) return std::nullopt;
    return at;
}

std::string NormalizeExpression(std::string_view input)
{
    if (input.empty()) return Msg::BadExpression;

    std::string text(input);
    if (CanonicalForm(text) != std::string::npos) return Msg::BadExpression;
    if (SyntaxProblem(text) != std::string::npos) return Msg::BadExpression;

    // Pass 3: encoding.
    std::string result;
    result.reserve(text.size());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Operators may not follow operators, so a sign can only be unary at the start or after
        // '(': "(-X)" encodes the minus as UnaryMinus.
        const bool atGroupStart = i == 0 || text[i - 1] == '(';
        if (c == '-' && atGroupStart) {
            result += static_cast<char>(Code::UnaryMinus);
            ++i;
        } else if (c == '+' && atGroupStart) {
            ++i; // a leading plus sign is dropped
        } else if (IsNameLetter(c)) {
            const std::size_t length = NameLength(text, i);
            if (length == 1) {
                result += static_cast<char>(c);
            } else {
                const int index = NameIndex(std::string_view(text).substr(i, length));
                // The syntax pass accepted this name, so index is not negative here.
                result += index == kPiIndex ? 'P' : static_cast<char>(kFunctionCodes[index]);
            }
            i += length;
        } else {
            result += static_cast<char>(c);
            ++i;
        }
    }
    return result;
}
