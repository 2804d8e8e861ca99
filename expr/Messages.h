#pragma once

#include "kit/TranslatableText.h"

// The message texts of the formula engine, kept in Czech; a window shows them
// through MessageText, in the program's language.
// "Chybny vyraz" (normalization, compilation) and "Chybný výraz" (evaluation)
// are two different texts.
namespace Msg {
inline constexpr const char* BadExpression = QT_TRANSLATE_NOOP("Messages", "Chybny vyraz");
inline constexpr const char* BadNumber = QT_TRANSLATE_NOOP("Messages", "Chybne cislo");
// More items or pending operators than a program holds.
inline constexpr const char* TooLong = QT_TRANSLATE_NOOP("Messages", "Výraz je příliš dlouhý (nejvýše 255 položek)");
inline constexpr const char* BadEvaluation = QT_TRANSLATE_NOOP("Messages", "Chybný výraz");
inline constexpr const char* DivisionByZero = QT_TRANSLATE_NOOP("Messages", "Dělení nulou");
inline constexpr const char* BadPowerBase = QT_TRANSLATE_NOOP("Messages", "Nepřípustný základ reálné mocniny");
inline constexpr const char* BadLogarithm = QT_TRANSLATE_NOOP("Messages", "Nepřípustný argument logaritmu");
inline constexpr const char* UndefinedTangent = QT_TRANSLATE_NOOP("Messages", "Nedefinovaný tangens");
inline constexpr const char* NegativeRoot = QT_TRANSLATE_NOOP("Messages", "Záporný argument odmocniny");
inline constexpr const char* BadArcsin = QT_TRANSLATE_NOOP("Messages", "Nepřípustný argument arcsin");
inline constexpr const char* BadArccos = QT_TRANSLATE_NOOP("Messages", "Nepřípustný argument arccos");
inline constexpr const char* BadFactorial = QT_TRANSLATE_NOOP("Messages", "Nepřípustný argument faktoriálu");
} // namespace Msg
