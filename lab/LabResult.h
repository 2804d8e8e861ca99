#pragma once

#include "kit/TranslatableText.h"

#include <optional>
#include <string>
#include <utility>

// Which input a message is about, so that a window can show it beside the
// control that caused it.
enum class TLabField { None, Formula, Domain, Count, Nodes, Methods };

struct TLabMessage {
    TLabField Field = TLabField::None;
    std::string Text;
    // For a formula the engine rejects, the 0-based index of the character
    // where it does, when it can tell; -1 otherwise.
    int Position = -1;
};

// A value, or the message that says why there is none. The lab reports every
// failure this way: nothing in it throws or opens a dialog.
template <class T>
class TLabResult {
public:
    TLabResult(T value) : value_(std::move(value)) {}
    TLabResult(TLabMessage message) : message_(std::move(message)) {}

    explicit operator bool() const { return value_.has_value(); }
    const T& operator*() const& { return *value_; }
    T& operator*() & { return *value_; }
    T&& operator*() && { return std::move(*value_); }
    const T* operator->() const { return &*value_; }
    T* operator->() { return &*value_; }
    const TLabMessage& Message() const { return message_; }

private:
    std::optional<T> value_;
    TLabMessage message_;
};

// The lab's own texts, kept in Czech; a window shows them through MessageText
// with Patterns, in the program's language.
namespace LabMsg {
inline constexpr const char* SameX = QT_TRANSLATE_NOOP("Messages", "Dva uzly mají stejné x");
inline constexpr const char* UndefinedNode = QT_TRANSLATE_NOOP("Messages", "Funkce není v uzlu definována");
inline constexpr const char* EmptyDomain = QT_TRANSLATE_NOOP("Messages", "Prázdný definiční obor: začátek musí být menší než konec");
inline constexpr const char* InfiniteDomain = QT_TRANSLATE_NOOP("Messages", "Definiční obor musí být konečný");
inline constexpr const char* DomainTooWide = QT_TRANSLATE_NOOP("Messages",
    "Definiční obor je příliš široký: jeho délka je mimo rozsah čísel (nejvýše asi 1.8e308)");
inline constexpr const char* CountRange = QT_TRANSLATE_NOOP("Messages", "Počet uzlů musí být 2 až 100");
inline constexpr const char* TooFewNodes = QT_TRANSLATE_NOOP("Messages", "Zadejte alespoň 2 uzly");
inline constexpr const char* TooManyNodes = QT_TRANSLATE_NOOP("Messages", "Nejvýše 100 uzlů");
inline constexpr const char* NodeNotFinite = QT_TRANSLATE_NOOP("Messages", "Uzel musí mít konečné souřadnice");
inline constexpr const char* Overflow = QT_TRANSLATE_NOOP("Messages", "Přetečení: číslo je mimo rozsah");
inline constexpr const char* InvalidOperation = QT_TRANSLATE_NOOP("Messages", "Neplatná operace s čísly");
// Filled in by FillPattern; %2 of UndefinedNodeAt is a message itself. All
// texts with details filled in are in Patterns, at the end.
inline constexpr const char* SameXAt = QT_TRANSLATE_NOOP("Messages", "Dva uzly mají stejné x (x = %1)");
inline constexpr const char* UndefinedNodeAt = QT_TRANSLATE_NOOP("Messages", "Funkce není v uzlu definována x = %1: %2");

// The worked solution's headings and notes.
inline constexpr const char* SolutionTitle = QT_TRANSLATE_NOOP("Messages", "Řešení interpolace");
inline constexpr const char* SolutionTooMany = QT_TRANSLATE_NOOP("Messages", "Řešení se vypisuje nejvýše pro 12 uzlů; uzlů je teď %1.");
inline constexpr const char* SolutionNodes = QT_TRANSLATE_NOOP("Messages", "Uzly");
inline constexpr const char* SolutionExact = QT_TRANSLATE_NOOP("Messages",
    "Souřadnice všech uzlů jsou zadaná desetinná čísla, proto jsou všechny výsledky přesné zlomky.");
inline constexpr const char* SolutionDecimal = QT_TRANSLATE_NOOP("Messages",
    "Některé souřadnice uzlů nejsou zadaná desetinná čísla; co na nich závisí, je desetinné číslo "
    "zaokrouhlené na 10 platných číslic.");
inline constexpr const char* SolutionLongFraction = QT_TRANSLATE_NOOP("Messages",
    "přesná hodnota je zlomek s více než 12 číslicemi, zde zaokrouhlený na 10 platných číslic");
inline constexpr const char* SolutionPolynomial = QT_TRANSLATE_NOOP("Messages", "Interpolační polynom");
inline constexpr const char* SolutionLagrangeForm = QT_TRANSLATE_NOOP("Messages", "Lagrangeův tvar");
inline constexpr const char* SolutionNewtonForm = QT_TRANSLATE_NOOP("Messages", "Newtonův tvar");
inline constexpr const char* SolutionDividedDifferences = QT_TRANSLATE_NOOP("Messages", "Tabulka poměrných diferencí");
inline constexpr const char* SolutionPowerForm = QT_TRANSLATE_NOOP("Messages", "Mocninný tvar");
inline constexpr const char* SolutionNaturalSpline = QT_TRANSLATE_NOOP("Messages", "Přirozený kubický splajn");
inline constexpr const char* SolutionNotAKnotSpline = QT_TRANSLATE_NOOP("Messages", "Kubický splajn not-a-knot");
// %1 and %2 are formulas: M_i, and the system A M = r.
inline constexpr const char* SolutionMomentsNote = QT_TRANSLATE_NOOP("Messages",
    "Neznámé jsou momenty %1, druhé derivace splajnu v uzlech. Soustava %2:");
// %1 the number as typed, %2 which input it is (x_3, y_0, x*).
inline constexpr const char* SolutionInexact = QT_TRANSLATE_NOOP("Messages",
    "Zadané číslo %1 (%2) se nepočítá jako přesný zlomek: přesně se čtou desetinná čísla s nejvýše 20 platnými "
    "číslicemi a exponentem nejvýše 40 v absolutní hodnotě. Co na něm závisí, je desetinné číslo.");
inline constexpr const char* SolutionNewtonGiven = QT_TRANSLATE_NOOP("Messages",
    "Uzly jsou v Newtonově tvaru v pořadí, v jakém byly zadány.");
inline constexpr const char* SolutionMoments = QT_TRANSLATE_NOOP("Messages", "Řešení soustavy:");
inline constexpr const char* SolutionPieces = QT_TRANSLATE_NOOP("Messages", "Úseky:");
inline constexpr const char* SolutionLinear = QT_TRANSLATE_NOOP("Messages", "Lomená čára");
inline constexpr const char* SolutionAt = QT_TRANSLATE_NOOP("Messages", "Hodnoty v bodě");
inline constexpr const char* SolutionMethod = QT_TRANSLATE_NOOP("Messages", "metoda");
inline constexpr const char* SolutionValue = QT_TRANSLATE_NOOP("Messages", "hodnota");
inline constexpr const char* SolutionError = QT_TRANSLATE_NOOP("Messages", "chyba");
inline constexpr const char* SolutionNoF = QT_TRANSLATE_NOOP("Messages", "f zde nemá hodnotu");
inline constexpr const char* SolutionClampedSpline = QT_TRANSLATE_NOOP("Messages", "Úplný kubický splajn");
inline constexpr const char* SolutionEndSlopes = QT_TRANSLATE_NOOP("Messages",
    "Okrajové podmínky: derivace f v krajních uzlech, spočtené ze vzorce, tedy desetinná čísla; co na nich závisí, "
    "je zaokrouhlené na 10 platných číslic:");
inline constexpr const char* SolutionTypedSlopes = QT_TRANSLATE_NOOP("Messages",
    "Okrajové podmínky: zadané derivace splajnu v krajních uzlech:");
inline constexpr const char* SolutionMixedSlopes = QT_TRANSLATE_NOOP("Messages",
    "Okrajové podmínky: jedna derivace splajnu v krajním uzlu je zadaná, druhá je derivace f spočtená ze vzorce, "
    "tedy desetinné číslo; co na ní závisí, je zaokrouhlené na 10 platných číslic:");
inline constexpr const char* SolutionNoFunction = QT_TRANSLATE_NOOP("Messages",
    "Funkce f není zadaná: jen hodnoty interpolantů, bez chyb.");
// Why f has no derivative of the order asked at a point.
inline constexpr const char* AbsAtZero = QT_TRANSLATE_NOOP("Messages", "abs má v nule zlom");
inline constexpr const char* RootAtZero = QT_TRANSLATE_NOOP("Messages", "sqrt nemá v nule derivaci");
inline constexpr const char* FactorialOfVariable = QT_TRANSLATE_NOOP("Messages", "fa je definován jen v celých číslech");
inline constexpr const char* ArcsinAtEdge = QT_TRANSLATE_NOOP("Messages", "arcsin a arccos nemají v ±1 derivaci");
inline constexpr const char* PowerOfNonPositive = QT_TRANSLATE_NOOP("Messages", "mocnina s proměnným exponentem potřebuje kladný základ");
inline constexpr const char* SineOutOfRange = QT_TRANSLATE_NOOP("Messages", "sin, cos a tg argumentu nad 2^63 nejsou určeny");
inline constexpr const char* CoefficientOverflow = QT_TRANSLATE_NOOP("Messages", "Taylorův koeficient je mimo rozsah čísel");
inline constexpr const char* DerivativeLostToRounding = QT_TRANSLATE_NOOP("Messages",
    "derivaci nelze kvůli zaokrouhlování spočítat přesně");
inline constexpr const char* DerivativeUndecided = QT_TRANSLATE_NOOP("Messages",
    "nelze rozhodnout, zda derivace existuje: argument sqrt, arcsin nebo arccos dosahuje krajní hodnoty příliš vysokým řádem");
// Why the error bound is missing; %1 the sample, %2 the order or the reason, %3 the reason.
inline constexpr const char* NoValueForBound = QT_TRANSLATE_NOOP("Messages", "Odhad chyby chybí: f nemá v x = %1 hodnotu (%2)");
inline constexpr const char* NoDerivativeForBound = QT_TRANSLATE_NOOP("Messages", "Odhad chyby chybí: f nemá v x = %1 derivaci řádu %2 (%3)");
// %1 the node's x, %2 |y - f(x)| there.
inline constexpr const char* NodesOffFunction = QT_TRANSLATE_NOOP("Messages",
    "Odhad chyby chybí: uzly leží daleko od grafu f (|y − f(x)| = %2 v x = %1); podíl dat by převýšil odhad pro f");
// The bound's readout where the data add their part; %1 n, %2 max|y_i - f(x_i)|.
inline constexpr const char* BoundWithDataPart = QT_TRANSLATE_NOOP("Messages",
    "odhad chyby max|f⁽ⁿ⁾|/n!·|ω(x)| + λ(x)·max|yᵢ − f(xᵢ)|, n = %1, max|yᵢ − f(xᵢ)| = %2: maximum přes vzorky, ne důkaz");
inline constexpr const char* BoundPending = QT_TRANSLATE_NOOP("Messages", "Odhad chyby se počítá…");
inline constexpr const char* BoundOverflow = QT_TRANSLATE_NOOP("Messages", "Odhad chyby chybí: derivace řádu %2 v x = %1 je mimo rozsah čísel");
inline constexpr const char* BoundLostToRounding = QT_TRANSLATE_NOOP("Messages",
    "Odhad chyby chybí: derivaci řádu %2 v x = %1 nelze kvůli zaokrouhlování spočítat přesně");
// The clamped spline's end slope; %1 the node, %2 the reason.
inline constexpr const char* NoEndSlope = QT_TRANSLATE_NOOP("Messages", "Úplný splajn: f nemá v krajním uzlu x = %1 derivaci (%2)");
inline constexpr const char* EndSlopeLostToRounding = QT_TRANSLATE_NOOP("Messages",
    "Úplný splajn: derivaci f v krajním uzlu x = %1 nelze kvůli zaokrouhlování spočítat přesně");
// The lab's formula and node messages.
inline constexpr const char* BadFormula = QT_TRANSLATE_NOOP("Messages", "Chybný výraz");
inline constexpr const char* BadNumber = QT_TRANSLATE_NOOP("Messages", "Chybné číslo");
inline constexpr const char* OnlyX = QT_TRANSLATE_NOOP("Messages", "Proměnná je jen x");
inline constexpr const char* NowhereDefined = QT_TRANSLATE_NOOP("Messages", "Funkce nemá na D(f) žádnou hodnotu");
inline constexpr const char* NodesOutside = QT_TRANSLATE_NOOP("Messages", "Některé uzly leží mimo D(f)");
inline constexpr const char* CompareSameFamily = QT_TRANSLATE_NOOP("Messages", "uzly jsou už z této rodiny");
inline constexpr const char* Extrapolation = QT_TRANSLATE_NOOP("Messages", "chyba zahrnuje extrapolaci mimo rozpětí uzlů");
// Data without f: what needs f says so instead of measuring against a
// function nobody chose.
inline constexpr const char* FamilyNeedsFunction = QT_TRANSLATE_NOOP("Messages",
    "Bez vzorce f nemají uzly rodiny hodnoty y; data bez vzorce zadejte jako vlastní uzly");
inline constexpr const char* CompareNeedsFunction = QT_TRANSLATE_NOOP("Messages",
    "porovnávaná rodina leží na grafu f, a funkce f není zadaná");
inline constexpr const char* SlopesNeeded = QT_TRANSLATE_NOOP("Messages",
    "Úplný splajn: bez funkce f zadejte derivace v obou krajních uzlech");
inline constexpr const char* BoundNeedsFunction = QT_TRANSLATE_NOOP("Messages",
    "Odhad chyby chybí: potřebuje derivace funkce f, a ta není zadaná");
inline constexpr const char* DataOnly = QT_TRANSLATE_NOOP("Messages",
    "Jen data, bez funkce f: chyby, jejich odhad a konvergence se nepočítají, není s čím srovnávat");

// A block of nodes pasted from a spreadsheet; %1 the line.
inline constexpr const char* BlockTwoCells = QT_TRANSLATE_NOOP("Messages",
    "Řádek %1 vloženého bloku nemá dvě buňky, x a y, oddělené tabulátorem nebo středníkem");
inline constexpr const char* BlockNotNumbers = QT_TRANSLATE_NOOP("Messages", "Řádek %1 vloženého bloku: x a y musí být čísla");
inline constexpr const char* BlockEmpty = QT_TRANSLATE_NOOP("Messages", "Vložený text nemá žádný uzel");

inline constexpr const char* Patterns[] = {SameXAt, UndefinedNodeAt, SolutionTooMany, NoValueForBound,
                                           NoDerivativeForBound, BoundOverflow, NoEndSlope, NodesOffFunction,
                                           BoundWithDataPart, BoundLostToRounding, EndSlopeLostToRounding,
                                           BlockTwoCells, BlockNotNumbers};
} // namespace LabMsg
