#pragma once

#include "kit/Language.h"

#include <QGuiApplication>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A message of the command line: a Czech pattern marked with
// QT_TRANSLATE_NOOP("CommandLine", …) and the texts that fill its %1, %2 …
// as they are (option names, values, file names). It is put into words only
// when it is printed, so that a message found before --lang is read still
// comes out in the language asked for.
struct TCommandMessage {
    const char* Pattern = "";
    std::vector<std::string> Arguments;
};

// The message in the program's language.
std::string CommandText(const TCommandMessage& message);

// A command line the program cannot follow: exit status 2.
struct TUsageError {
    TUsageError(const char* pattern, std::vector<std::string> arguments = {}) : Message{pattern, std::move(arguments)} {}
    TCommandMessage Message;
};

// One option with the values that follow it.
struct TArgument {
    std::string Option;
    std::vector<std::string> Values;
};

enum class TAsk { Run, Help, Version };

// The command line read once, from left to right: every option of either
// mode with as many values as it takes, whatever they look like ("--formula
// --preset" is the formula "--preset"). --help, -h and --version are answered
// whatever follows them. --lang, which both modes take, is kept apart from the
// options, and is read to the end of the line whatever else is wrong, so that
// the help and every message speak the language it asks for.
struct TArguments {
    std::vector<TArgument> Options;
    // Arguments that are no option ("sheet.tex", "-"): only an exercise
    // sheet takes one, its file.
    std::vector<std::string> Operands;
    std::optional<TLanguage> Language; // --lang cs|en
    TAsk Ask = TAsk::Run;
    bool Lab = false; // --lab among the options
    bool Exercises = false; // --exercises among the options
    // The first fault before any --help or --version: an unknown option, a
    // missing value, a --lang that names no language.
    std::optional<TCommandMessage> Problem;
};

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
void Complain(const TCommandMessage& message);
// A usage error, with where to read what the options are.
void ComplainUsage(const TCommandMessage& message);

// Writes bytes to a file, replacing it only once they are all there, or to
// standard output for "-". Says why on standard error when it cannot.
bool WriteOutput(const std::string& path, std::string_view bytes);

// The GUI application that fonts and painting need, on the offscreen platform
// so that no display is needed, and with only Qt's errors on standard error.
// argv[0] names the program to Qt.
std::unique_ptr<QGuiApplication> HeadlessApplication(char** argv);
