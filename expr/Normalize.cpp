#include "expr/Normalize.h"

#include "expr/Messages.h"

namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsOperator(unsigned char c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '^'; }

// The eighteen letters of the alphabet; names are runs of them.
bool IsNameLetter(unsigned char c)
{
    switch (c) {
    case 'A': case 'B': case 'C': case 'E': case 'F': case 'I': case 'K': case 'L': case 'N':
    case 'O': case 'P': case 'Q': case 'R': case 'S': case 'T': case 'X': case 'Y': case 'Z':
        return true;
    default:
        return false;
    }
}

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

constexpr unsigned char kFunctionCodes[12] = {Code::Abs, Code::Sin, Code::Sqr, Code::Sqrt,
                                              Code::Cos, Code::Arctan, Code::Arcsin, Code::Arccos,
                                              Code::Exp, Code::Ln, Code::Tan, Code::Factorial};

// Index into FunctionNames, or -1 for an unknown name.
int NameIndex(std::string_view name)
{
    for (std::size_t k = 0; k < FunctionNames.size(); ++k) {
        if (FunctionNames[k] == name) return static_cast<int>(k);
    }
    return -1;
}

constexpr int kPiIndex = 12;

// Pass 2: true when the text follows the language.
bool SyntaxIsValid(const std::string& text)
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
            if (i == 0 || i + 1 == n) return false;
            const auto before = static_cast<unsigned char>(text[i - 1]);
            const auto after = static_cast<unsigned char>(text[i + 1]);
            if (!(IsDigit(before) || before == '.') || !(IsDigit(after) || after == '.')) return false;
            ++i;
        } else if (IsOperator(c)) {
            if (i + 1 < n) {
                const auto next = static_cast<unsigned char>(text[i + 1]);
                if (next == ')' || IsOperator(next)) return false;
            }
            ++i;
        } else if (c == 'B' || c == 'I' || c == 'O' || c == 'Q') {
            return false;
        } else {
            const std::size_t length = NameLength(text, i);
            if (length == 1) {
                if (!IsVariable(c)) return false;
            } else {
                const int index = NameIndex(std::string_view(text).substr(i, length));
                if (index < 0) return false;
                if (index != kPiIndex && (i + length >= n || text[i + length] != '(')) return false;
            }
            i += length;
        }
    }
    return opening == closing;
}

} // namespace

std::string NormalizeExpression(std::string_view input)
{
    if (input.empty()) return Msg::BadExpression;

    // Pass 1: upper case, comma as decimal point, alphabet.
    std::string text(input);
    for (char& ch : text) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        if (ch == ',') ch = '.';
        if (!InAlphabet(static_cast<unsigned char>(ch))) return Msg::BadExpression;
    }

    if (!SyntaxIsValid(text)) return Msg::BadExpression;

    // Pass 3: encoding.
    std::string result;
    result.reserve(text.size());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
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
