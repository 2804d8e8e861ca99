#pragma once

#include "kit/TranslatableText.h"

// The texts of the seminar's lessons (the Newton form node by node, orders
// of convergence, exercise sheets), kept in Czech like the lab's own; a
// reader gets them through MessageIn in the program's language.
namespace LabMsg {
inline constexpr const char* SolutionSteps = QT_TRANSLATE_NOOP("Messages", "Newtonův tvar po krocích");
// %1 p_k, %2 x_0, ..., x_k: formulas.
inline constexpr const char* SolutionStepsNote = QT_TRANSLATE_NOOP("Messages",
    "Uzly přibývají po jednom: každý přidá řádek tabulky poměrných diferencí a jeden člen Newtonova tvaru, "
    "takže %1 prochází uzly %2.");
inline constexpr const char* SolutionStepsTable = QT_TRANSLATE_NOOP("Messages", "Tabulka po řádcích, jak uzly přibývají:");
// Why a method on a family has no observed order.
inline constexpr const char* OrderRoundingOnly = QT_TRANSLATE_NOOP("Messages", "chyba je jen šum zaokrouhlení");
inline constexpr const char* OrderTableTooShort = QT_TRANSLATE_NOOP("Messages", "tabulka nemá 3 hodnoty n od 5");
inline constexpr const char* OrderNodesFailed = QT_TRANSLATE_NOOP("Messages", "f nemá hodnotu v uzlech některého n");
} // namespace LabMsg
