#pragma once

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

// The lab's own texts, in the program's language.
namespace LabMsg {
inline constexpr const char* SameX = "Dva uzly mají stejné x";
inline constexpr const char* UndefinedNode = "Funkce není v uzlu definována";
inline constexpr const char* EmptyDomain = "Prázdný definiční obor: začátek musí být menší než konec";
inline constexpr const char* InfiniteDomain = "Definiční obor musí být konečný";
inline constexpr const char* CountRange = "Počet uzlů musí být 2 až 100";
inline constexpr const char* TooFewNodes = "Zadejte alespoň 2 uzly";
inline constexpr const char* TooManyNodes = "Nejvýše 100 uzlů";
inline constexpr const char* NodeNotFinite = "Uzel musí mít konečné souřadnice";
inline constexpr const char* Overflow = "Přetečení: číslo je mimo rozsah";
inline constexpr const char* InvalidOperation = "Neplatná operace s čísly";
// Why f has no derivative of the order asked at a point.
inline constexpr const char* AbsAtZero = "abs má v nule zlom";
inline constexpr const char* RootAtZero = "sqrt nemá v nule derivaci";
inline constexpr const char* FactorialOfVariable = "fa je definován jen v celých číslech";
inline constexpr const char* ArcsinAtEdge = "arcsin a arccos nemají v ±1 derivaci";
inline constexpr const char* PowerOfNonPositive = "mocnina s proměnným exponentem potřebuje kladný základ";
inline constexpr const char* SineOutOfRange = "sin, cos a tg argumentu nad 2^63 nejsou určeny";
inline constexpr const char* CoefficientOverflow = "Taylorův koeficient je mimo rozsah čísel";
// Why the error bound is missing; %1 the sample, %2 the order or the reason, %3 the reason.
inline constexpr const char* NoValueForBound = "Odhad chyby chybí: f nemá v x = %1 hodnotu (%2)";
inline constexpr const char* NoDerivativeForBound = "Odhad chyby chybí: f nemá v x = %1 derivaci řádu %2 (%3)";
inline constexpr const char* NodesOffFunction = "Odhad chyby chybí: uzly neleží na grafu f";
inline constexpr const char* BoundOverflow = "Odhad chyby chybí: derivace řádu %2 v x = %1 je mimo rozsah čísel";
// The clamped spline's end slope; %1 the node, %2 the reason.
inline constexpr const char* NoEndSlope = "Úplný splajn: f nemá v krajním uzlu x = %1 derivaci (%2)";
} // namespace LabMsg
