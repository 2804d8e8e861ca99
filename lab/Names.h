#pragma once

#include <optional>
#include <span>
#include <string_view>

// A value of one of the lab's enumerations with its command-line name and
// the name the window shows.
template <class Enum>
struct TNamed {
    Enum Value;
    std::string_view Name;
    std::string_view Czech;
};

// The entry of value; one with empty names for a value the table lacks.
template <class Enum>
TNamed<Enum> FindNamed(std::span<const TNamed<Enum>> table, Enum value)
{
    for (const TNamed<Enum>& entry : table) {
        if (entry.Value == value) return entry;
    }
    return {value, {}, {}};
}

template <class Enum>
std::optional<Enum> ParseNamed(std::span<const TNamed<Enum>> table, std::string_view name)
{
    for (const TNamed<Enum>& entry : table) {
        if (entry.Name == name) return entry.Value;
    }
    return std::nullopt;
}
