#pragma once

#include "expr/Compile.h"

#include <cstdint>
#include <string>
#include <string_view>

// Runs a compiled program with the current evaluator variables. On return
// errorText is empty on success or holds one message text; the result means
// something only on success. Returns at once, leaving errorText as it is, when
// it already holds a compilation failure. The program is not changed.
double RunPostfix(const TPostfixProgram& program, std::string& errorText);

// Compiles the formula anew and runs it: the engine's text-level entry.
double EvaluateExpression(std::string_view formula, std::string& errorText);

// x to the power n, as repeated multiplication rounded to double after every
// step. Takes bounded time for any n (see the definition).
double PowerInt(double x, std::int64_t n);

// 1 for n <= 1, otherwise 2 * 3 * ... * n in 32-bit two's-complement arithmetic.
std::int32_t Factorial(std::int64_t n);
