#pragma once

#include "kit/Language.h"

#include <QGuiApplication>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A command line the program cannot follow: exit status 2.
struct TUsageError {
    std::string Text;
};

// One option with the values that follow it.
struct TArgument {
    std::string Option;
    std::vector<std::string> Values;
};

enum class TAsk { Run, Help, Version };

// The command line read once, from left to right: every option of either
// mode with as many values as it takes, whatever they look like ("--formula
// --preset" is the formula "--preset"). --help, -h and --version end the
// reading and are answered whatever follows. --lang, which both modes take,
// is kept apart from the options.
struct TArguments {
    std::vector<TArgument> Options;
    // Arguments that are no option ("sheet.tex", "-"): only an exercise
    // sheet takes one, its file.
    std::vector<std::string> Operands;
    std::optional<TLanguage> Language; // --lang cs|en
    TAsk Ask = TAsk::Run;
    bool Lab = false; // --lab among the options
    bool Exercises = false; // --exercises among the options
};

// Throws TUsageError for an unknown option or a missing value.
TArguments ReadArguments(int argc, char** argv);

// The parts of a command-line value between separators: "1,2;3,4" split at
// ';' is {"1,2", "3,4"}; an empty text is one empty part.
std::vector<std::string> Split(const std::string& text, char separator);

// A value that names a file: "-" is standard output. Throws TUsageError for
// an empty name.
const std::string& FileName(const TArgument& argument);

// Throws TUsageError when two of the named outputs would write the same file
// (by any path or link) or both standard output. Pairs of option and name;
// options not given have empty names.
void CheckDistinctOutputs(const std::vector<std::pair<std::string, std::string>>& outputs);

// A text as it may go to a terminal: control characters, direction
// overrides and bytes that are no UTF-8 shown as escapes, so that a value
// echoed in a message cannot drive the terminal.
std::string Printable(std::string_view text);

// "interpolace: text" on standard error, printable.
void Complain(const std::string& text);

// Writes bytes to a file, replacing it only once they are all there, or to
// standard output for "-". Says why on standard error when it cannot.
bool WriteOutput(const std::string& path, std::string_view bytes);

// The GUI application that fonts and painting need, on the offscreen platform
// so that no display is needed, and with only Qt's errors on standard error.
// argv[0] names the program to Qt.
std::unique_ptr<QGuiApplication> HeadlessApplication(char** argv);
