#pragma once

#include "expr/Compile.h"
#include "kit/FloatFault.h"

#include <cstdint>
#include <span>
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

// 1 for n <= 1, otherwise 2 * 3 * ... * n in double, multiplied in that
// order (exact through 22!). From 171 on the Overflow fault.
double Factorial(std::int64_t n);

// Whether runs of the program end with the one value they must leave, unless a
// check stops them first. The stack's shape does not depend on the values, so
// a program that fails this gives "Chybný výraz" for every x that reaches the end.
bool ProgramIsWellFormed(const TPostfixProgram& program);

// What one sample of a batch came to: its value, one of the evaluator's
// message texts, or a floating-point fault.
enum class TSampleStatus : std::uint8_t {
    Value,
    BadEvaluation,
    DivisionByZero,
    BadPowerBase,
    BadLogarithm,
    UndefinedTangent,
    NegativeRoot,
    BadArcsin,
    BadArccos,
    BadFactorial,
    DivideByZeroFault,
    OverflowFault,
    InvalidOperationFault,
};

// The message text of a status, or the fault's text; empty for Value.
const char* SampleStatusText(TSampleStatus status);
inline bool IsFault(TSampleStatus status) { return status >= TSampleStatus::DivideByZeroFault; }
TSampleStatus FaultStatus(TFloatFaultKind kind);
// The status of one of the engine's messages (Msg::…), BadEvaluation for any other text.
TSampleStatus MessageStatus(const char* message);
// The value of a program item that pushes one: the variable's for Y, T, R, S,
// K, N, the item's own number for a constant ('$') and for Z (which carries 0).
double VariableValue(unsigned char tag, double number);

// Runs a program that compiled without error once for every x of xs, with X
// taking that value and the other variables their current ones. Each sample
// comes out exactly as RunPostfix would give it alone: values[i] bit for bit
// when statuses[i] is Value (0 otherwise), the same message, or the fault that
// run would raise; a sample that fails does not stop the others. VarX is not
// touched. values and statuses hold at least xs.size() entries.
void RunPostfixBatch(const TPostfixProgram& program, std::span<const double> xs, std::span<double> values,
                     std::span<TSampleStatus> statuses);
