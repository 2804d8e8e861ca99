#pragma once

// The message texts of the formula engine, shown to the user as they stand.
// "Chybny vyraz" (normalization, compilation) and "Chybný výraz" (evaluation)
// are two different texts.
namespace Msg {
inline constexpr const char* BadExpression = "Chybny vyraz";
inline constexpr const char* BadNumber = "Chybne cislo";
// More items or pending operators than a program holds.
inline constexpr const char* TooLong = "Výraz je příliš dlouhý (nejvýše 255 položek)";
inline constexpr const char* BadEvaluation = "Chybný výraz";
inline constexpr const char* DivisionByZero = "Dělení nulou";
inline constexpr const char* BadPowerBase = "Nepřípustný základ reálné mocniny";
inline constexpr const char* BadLogarithm = "Nepřípustný argument logaritmu";
inline constexpr const char* UndefinedTangent = "Nedefinovaný tangens";
inline constexpr const char* NegativeRoot = "Záporný argument odmocniny";
inline constexpr const char* BadArcsin = "Nepřípustný argument arcsin";
inline constexpr const char* BadArccos = "Nepřípustný argument arccos";
inline constexpr const char* BadFactorial = "Nepřípustný argument faktoriálu";
} // namespace Msg
