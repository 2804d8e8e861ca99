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
// Exercise sheets.
inline constexpr const char* ExerciseCount = QT_TRANSLATE_NOOP("Messages", "Počet příkladů musí být 1 až 30");
inline constexpr const char* ExerciseNotFound = QT_TRANSLATE_NOOP("Messages",
    "Pro některý příklad se nenašly uzly s malými zlomky ve výsledcích; zkuste jiné semínko");
// The sheet's words; %1 a number, or in the tasks a formula.
inline constexpr const char* SheetTitle = QT_TRANSLATE_NOOP("Messages", "Interpolace – cvičení (sada %1)");
inline constexpr const char* SheetSolutionsTitle = QT_TRANSLATE_NOOP("Messages", "Interpolace – řešení cvičení (sada %1)");
inline constexpr const char* SheetNote = QT_TRANSLATE_NOOP("Messages",
    "Počet příkladů: %1. Uzly jsou zadaná čísla, takže všechny výsledky jsou přesné zlomky.");
inline constexpr const char* SheetExercise = QT_TRANSLATE_NOOP("Messages", "Příklad %1");
inline constexpr const char* SheetSolution = QT_TRANSLATE_NOOP("Messages", "Řešení příkladu %1");
inline constexpr const char* SheetNodes = QT_TRANSLATE_NOOP("Messages", "Funkce f je dána tabulkou hodnot:");
inline constexpr const char* SheetTaskLagrange = QT_TRANSLATE_NOOP("Messages", "Napište interpolační polynom %1 v Lagrangeově tvaru.");
inline constexpr const char* SheetTaskNewton = QT_TRANSLATE_NOOP("Messages",
    "Sestavte tabulku poměrných diferencí, napište %1 v Newtonově tvaru a upravte ho na mocninný tvar.");
inline constexpr const char* SheetTaskSpline = QT_TRANSLATE_NOOP("Messages",
    "Sestavte soustavu pro momenty %1 přirozeného kubického splajnu a vyřešte ji.");
inline constexpr const char* SheetTaskValues = QT_TRANSLATE_NOOP("Messages", "Spočtěte hodnotu polynomu i splajnu v bodě %1.");
} // namespace LabMsg
