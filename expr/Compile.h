#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// One slot of a postfix program. Tag: '$' a number in Value; K N R S T X Y Z a
// variable; + - * / ^ a binary operator; 199..211 unary minus or a function;
// '%' the end of the program. Value is 0 for every tag but '$'.
// Left uninitialized by default: a program is filled whole by CompileExpression.
struct TPostfixItem {
    unsigned char Tag;
    double Value;
};

inline constexpr TPostfixItem kEndItem{'%', 0};

constexpr int kProgramSlots = 256;
// At most 255 items, so that the last slot always holds an end tag.
using TPostfixProgram = std::array<TPostfixItem, kProgramSlots>;

// Reads the token at `position` (1-based) of a normalized text. Returns false
// behind the end. A number (from a digit or "."): tag '$' with its value, or '#'
// when the text does not convert, and its length. Any other character: its own
// tag; value and length are not set.
bool ReadToken(std::string_view text, int position, double& value, unsigned char& tag, int& length);

// Normalizes and compiles a formula into postfix order, filling every slot of
// the program: the items, then end tags. On success errorText is
// empty; otherwise it holds "Chybny vyraz", "Chybne cislo" or, for a formula
// of more than 255 items or 255 pending operators, Msg::TooLong, and the
// program is not to be run. A number beyond the double range raises the Overflow fault.
void CompileExpression(std::string_view formula, std::string& errorText, TPostfixProgram& program);
