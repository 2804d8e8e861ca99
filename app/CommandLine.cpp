/*
 * Reads argv once into TArguments and provides the helpers that both command-line modes share:
 * splitting values, checking file names and that outputs differ, escaping text for a terminal,
 * printing translated complaints, writing outputs and starting a headless Qt application.
 * ReadArguments uses the kOptions table only to learn how many following arguments each option
 * takes. It checks no values, so each mode's parser sees every option of either mode and decides
 * for itself. A message stays an untranslated pattern (TCommandMessage) until CommandText puts it
 * into words, after --lang has been read. Every complaint passes through Printable before it
 * reaches standard error.
 */
#include "app/CommandLine.h"

#include "kit/OutputFile.h"
#include "kit/TextPattern.h"
#include "kit/Translations.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>

namespace {

// An option's spelling and how many of the following arguments it takes as values, whatever they
// look like; 0 marks a flag.
struct TOptionShape {
    std::string_view Name;
    int Values;
};

// Every option of the export and of the lab, so that a value is never taken
// for an option whichever mode the command line is in.
constexpr TOptionShape kOptions[] = {
    {"--export", 1}, {"--csv", 1},     {"--preset", 1},    {"--formula", 1},   {"--domain", 2},
    {"--window", 4}, {"--nodes", 1},   {"--draw", 1},      {"--lab", 0},       {"--family", 1},
    {"--count", 1},  {"--methods", 1}, {"--seed", 1},      {"--compare", 1},   {"--table", 1},
    {"--max-count", 1}, {"--families", 1}, {"--errors", 1}, {"--format", 1},   {"--size", 2},
    {"--show", 1},   {"--linear-errors", 0}, {"--solution", 1}, {"--at", 1}, {"--newton-order", 1}, {"--theory", 1}, {"--lebesgue", 1},
    {"--scale", 1},  {"--legend", 1}, {"--steps", 0}, {"--orders", 1},
    {"--exercises", 1}, {"--separate-solutions", 0},
    {"--slopes", 1}, {"--film", 1},
};

// One code point of valid UTF-8 at the start of text, or 0 bytes for none.
std::size_t DecodeUtf8(std::string_view text, char32_t& point)
{
    // Bytes are read as unsigned so that the comparisons with 0x80 and above hold where char is
    // signed. The text must not be empty, since byte(0) is read before any size check; Printable
    // calls this only while text is non-empty.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    if (lead < 0x80) {
        length = 1;
        point = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text counts as invalid, so the caller escapes its
    // lead byte alone.
    if (text.size() < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits. For example, C3 A9 starts with point 0x03 and
        // becomes 0x03 << 6 | 0x29 = 0xE9.
        point = point << 6 | (byte(k) & 0x3F);
    }
    // Indexed by length, this gives the least point each length may encode, so overlong forms such
    // as E0 80 80 (point 0 in three bytes) are refused. Index 0 is unused.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Under Unicode, surrogate points and points past 0x10FFFF are not characters, so they are
    // refused like malformed bytes.
    if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    return length;
}

// Code points a terminal acts on instead of showing: C0 and C1 controls,
// DEL, and the marks that reorder or break the text around them.
bool Acts(char32_t point)
{
    // The range 0x7F to 0x9F covers DEL and the C1 controls in one test.
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x061C || point == 0x200E ||
           point == 0x200F || (point >= 0x2028 && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

} // namespace

TArguments ReadArguments(int argc, char** argv)
{
    TArguments arguments;
    // The first fault is kept and the line read on, only for its --lang; a
    // fault after --help or --version is no fault, as they answer anyway.
    const auto fault = [&](const char* pattern, std::vector<std::string> values) {
        if (!arguments.Problem && arguments.Ask == TAsk::Run) arguments.Problem = TCommandMessage{pattern, std::move(values)};
    };
    for (int k = 1; k < argc; ++k) {
        const std::string option = argv[k];
        if (option == "--help" || option == "-h" || option == "--version") {
            // Ask changes only while there is no fault and no earlier answer, so a fault seen
            // first is still reported, and of several --help/--version the first wins.
            if (arguments.Ask == TAsk::Run && !arguments.Problem) arguments.Ask = option == "--version" ? TAsk::Version : TAsk::Help;
            continue;
        }
        if (option == "--lang") {
            // --lang is handled before the table lookup, so it never lands in Options and is taken
            // by both modes.
            if (++k >= argc) {
                fault(QT_TRANSLATE_NOOP("CommandLine", "za %1 chybí hodnota"), {option});
                // A value-less last option ends the line, so the loop stops.
                break;
            }
            // A later valid --lang overrides an earlier one; an invalid one leaves the previous
            // choice in place.
            if (const auto language = LanguageNamed(argv[k])) arguments.Language = language;
            else fault(QT_TRANSLATE_NOOP("CommandLine", "--lang: zadejte cs nebo en, ne „%1“"), {argv[k]});
            continue;
        }
        // A lone "-" names standard output, so it is an operand like any argument not starting
        // with '-'. A value such as -1 after --domain is taken as a value by the loop below and
        // never reaches this test.
        if (option == "-" || !option.starts_with('-')) {
            arguments.Operands.push_back(option);
            continue;
        }
        const auto shape = std::find_if(std::begin(kOptions), std::end(kOptions),
                                        [&](const TOptionShape& known) { return known.Name == option; });
        if (shape == std::end(kOptions)) {
            fault(QT_TRANSLATE_NOOP("CommandLine", "neznámá volba „%1“"), {option});
            continue;
        }
        TArgument argument{option, {}};
        // Takes the next Values arguments verbatim: --domain takes two and --window four, and
        // "--formula --preset" reads "--preset" as the formula.
        for (int value = 0; value < shape->Values; ++value) {
            if (++k >= argc) {
                fault(value == 0 ? QT_TRANSLATE_NOOP("CommandLine", "za %1 chybí hodnota")
                                 : QT_TRANSLATE_NOOP("CommandLine", "za %1 chybí další hodnoty"),
                      {option});
                // The argument is still recorded below with the values it got, and the outer loop
                // ends because k has reached argc.
                break;
            }
            argument.Values.emplace_back(argv[k]);
        }
        // Lab and Exercises are set wherever the option stands, so the mode can be chosen before
        // any option is interpreted.
        arguments.Lab |= option == "--lab";
        arguments.Exercises |= option == "--exercises";
        arguments.Options.push_back(std::move(argument));
    }
    return arguments;
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        // When no separator is found, end - start wraps to a huge count, which substr clips to the
        // rest of the text. A trailing separator gives an empty last part: "a;" gives {"a", ""}.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

const std::string& FileName(const TArgument& argument)
{
    // at() throws std::out_of_range if the option has no value, rather than reading past an empty
    // Values.
    const std::string& name = argument.Values.at(0);
    if (name.empty()) throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "%1: zadejte jméno souboru, ne prázdný text"), {argument.Option});
    return name;
}

void CheckDistinctOutputs(const std::vector<std::pair<std::string, std::string>>& outputs)
{
    // Compares each unordered pair once.
    for (std::size_t a = 0; a < outputs.size(); ++a) {
        for (std::size_t b = a + 1; b < outputs.size(); ++b) {
            const auto& [optionA, nameA] = outputs[a];
            const auto& [optionB, nameB] = outputs[b];
            // Empty names are options not given and never clash. Identities rather than spellings
            // are compared, so the three branches below that involve "-" only choose the wording
            // of the message.
            if (nameA.empty() || nameB.empty() || OutputIdentity(nameA) != OutputIdentity(nameB)) continue;
            if (nameA == "-" && nameB == "-")
                throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "%1 a %2 nemohou oba psát na standardní výstup"), {optionA, optionB});
            if (nameA == "-")
                throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "%1 na standardní výstup a %2 do „%3“ píší do téhož souboru: "
                                                                   "jeden by přepsal druhý"),
                                  {optionA, optionB, nameB});
            if (nameB == "-")
                throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "%1 do „%2“ a %3 na standardní výstup píší do téhož souboru: "
                                                                   "jeden by přepsal druhý"),
                                  {optionA, nameA, optionB});
            throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "%1 do „%2“ a %3 do „%4“ píší do téhož souboru: jeden by přepsal druhý"),
                              {optionA, nameA, optionB, nameB});
        }
    }
}

std::string Printable(std::string_view text)
{
    std::string shown;
    while (!text.empty()) {
        char32_t point = 0;
        const std::size_t length = DecodeUtf8(text, point);
        char escape[16];
        // An undecodable byte is escaped alone and decoding resumes at the next byte: FF 41
        // becomes \xFF followed by A.
        if (length == 0) {
            std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(text[0]));
            shown += escape;
            text.remove_prefix(1);
            continue;
        }
        if (point == '\n') {
            shown += "\\n";
        } else if (point == '\t') {
            shown += "\\t";
        } else if (Acts(point)) {
            std::snprintf(escape, sizeof escape, point < 0x80 ? "\\x%02X" : "\\u%04X", static_cast<unsigned>(point));
            shown += escape;
        } else {
            // Shown points are copied as their original bytes, so valid UTF-8 passes through
            // unchanged.
            shown.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return shown;
}

std::string CommandText(const TCommandMessage& message)
{
    // The pattern is translated now, in the language --lang chose, and only then are %1, %2 …
    // filled with the arguments, which stay untranslated.
    return FillPattern(CoreText("CommandLine", message.Pattern).toStdString(), message.Arguments);
}

// Printable is applied to the whole filled text, so no value put into a message reaches the
// terminal unescaped.
void Complain(const std::string& text) { std::fprintf(stderr, "interpolace: %s\n", Printable(text).c_str()); }

void Complain(const TCommandMessage& message) { Complain(CommandText(message)); }

void ComplainUsage(const TCommandMessage& message)
{
    // The translated message becomes the %1 of a second pattern that adds the pointer to --help.
    Complain(TCommandMessage{QT_TRANSLATE_NOOP("CommandLine", "%1 (viz interpolace --help)"), {CommandText(message)}});
}

bool WriteOutput(const std::string& path, std::string_view bytes)
{
    // Both writers return an empty text on success and a reason otherwise.
    const std::string problem = path == "-" ? WriteStandardOutput(bytes) : ReplaceFile(path, bytes);
    if (problem.empty()) return true;
    // The system's reason is in its own words; the program's own ones are translated.
    const std::string reason = CoreText("Files", problem).toStdString();
    if (path == "-") Complain(TCommandMessage{QT_TRANSLATE_NOOP("CommandLine", "na standardní výstup nelze psát: %1"), {reason}});
    else Complain(TCommandMessage{QT_TRANSLATE_NOOP("CommandLine", "soubor „%1“ nelze zapsat: %2"), {path, reason}});
    return false;
}

std::unique_ptr<QGuiApplication> HeadlessApplication(char** argv)
{
    // Set before the QGuiApplication is constructed, because the platform plugin is chosen during
    // construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own chatter about the session would only confuse a script's output.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        // Debug, info and warning messages are dropped; only critical and fatal ones are printed,
        // escaped.
        if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", Printable(message.toStdString()).c_str());
    });
    static int argc = 1; // Qt keeps a reference to it
    // With argc at 1, Qt sees only argv[0], so the program's own options are not read a second
    // time by Qt.
    return std::make_unique<QGuiApplication>(argc, argv);
}
