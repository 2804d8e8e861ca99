#pragma once

#include <optional>
#include <string>
#include <utility>

// Which input a message is about, so that a window can show it beside the
// control that caused it.
enum class TLabField { None, Formula, Domain, Count, Nodes };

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
inline constexpr const char* BadFormula = "Chybný výraz";
inline constexpr const char* BadNumber = "Chybné číslo";
inline constexpr const char* OnlyX = "Proměnná je jen x";
inline constexpr const char* AtCharacter = "znak"; // "(znak 3: „x“)"
inline constexpr const char* NowhereDefined = "Funkce nemá na D(f) žádnou hodnotu";
inline constexpr const char* NodesOutside = "Některé uzly leží mimo D(f)";
inline constexpr const char* Extrapolation = "chyba zahrnuje extrapolaci mimo rozpětí uzlů";
} // namespace LabMsg
