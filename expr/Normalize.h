#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// One-byte codes of the normalized text.
namespace Code {
inline constexpr unsigned char UnaryMinus = 199;
inline constexpr unsigned char Sin = 200;
inline constexpr unsigned char Cos = 201;
inline constexpr unsigned char Exp = 202;
inline constexpr unsigned char Ln = 203;
inline constexpr unsigned char Arctan = 204;
inline constexpr unsigned char Tan = 205;
inline constexpr unsigned char Sqr = 206;
inline constexpr unsigned char Sqrt = 207;
inline constexpr unsigned char Abs = 208;
inline constexpr unsigned char Arcsin = 209;
inline constexpr unsigned char Arccos = 210;
inline constexpr unsigned char Factorial = 211;
} // namespace Code

// The multi-letter names the language knows: twelve functions, then the constant PI.
inline constexpr std::array<std::string_view, 13> FunctionNames = {
    "ABS", "SIN", "SQR", "SQRT", "COS", "ARCTAN", "ARCSIN", "ARCCOS", "EXP", "LN", "TAN", "FA", "PI"};

// Upper-cases a formula, checks it against the formula language and replaces
// every function name by its one-byte code and PI by "P". Returns exactly
// "Chybny vyraz" when the text breaks a rule (an empty text included).
std::string NormalizeExpression(std::string_view text);

// Where NormalizeExpression rejects a text: the 0-based index of the first
// character that breaks a rule (0 for an empty text), or nullopt when it
// does not reject it.
std::optional<std::size_t> NormalizationProblemAt(std::string_view text);
