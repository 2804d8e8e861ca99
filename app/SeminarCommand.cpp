/*
 * Parses the command line of an exercise sheet and writes the sheet, and separately writes the
 * observed orders of convergence of a lab session. ParseExercises turns the options and the single
 * operand into a TExerciseCommand and throws TUsageError on any bad value. RunExercises turns that
 * error into exit status 2, then builds the exercises from the count and seed and writes them in
 * the format the file's extension picks. With --separate-solutions the solutions go to a second
 * file whose name SolutionsName derives from the sheet's, and the two names are checked against
 * each other while parsing. WriteOrders fits orders for the session's methods that have one and
 * writes them as CSV.
 */
#include "app/SeminarCommand.h"

#include "kit/Translations.h"
#include "lab/ExerciseSheet.h"
#include "lab/Orders.h"
#include "lab/SeminarTexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <cmath>
#include <cstdio>

// QT_TRANSLATE_NOOP only marks the text for the translation tools under the context "Usage"; the
// pointer holds the untranslated source text, so whoever prints it must translate it in that
// context.
const char* const kExerciseUsage = QT_TRANSLATE_NOOP("Usage",
    "\n"
    "Sada příkladů pro seminář nebo písemku: uzly vybrané tak, aby výsledky byly malé zlomky.\n"
    "  --exercises N SOUBOR     N příkladů (1 až 30), každý se 3 až 5 uzly: Lagrangeův a Newtonův tvar,\n"
    "                           soustava a momenty přirozeného splajnu, hodnoty v bodě x*; za zalomením\n"
    "                           stránky řešení. SOUBOR .tex (LaTeX), .md (Markdown) nebo .json; - je Markdown\n"
    "  --seed S                 semínko sady (výchozí 1): stejné semínko, stejná sada\n"
    "  --separate-solutions     řešení do vlastního souboru SOUBOR-reseni.tex (anglicky -solutions)\n");

namespace {

// An extension's format, any case; standard output is Markdown.
std::optional<TSheetFormat> SheetFormatOf(const std::string& name)
{
    // "-" is checked before the suffix because it has none; it maps to Markdown, which is why
    // --separate-solutions has to reject it by name later.
    if (name == "-") return TSheetFormat::Markdown;
    // toLower makes SHEET.TEX a LaTeX sheet; any other suffix, or none, gives nullopt.
    const std::string suffix = QFileInfo(QFile::decodeName(name.c_str())).suffix().toLower().toStdString();
    if (suffix == "tex") return TSheetFormat::Latex;
    if (suffix == "md") return TSheetFormat::Markdown;
    if (suffix == "json") return TSheetFormat::Json;
    return std::nullopt;
}

// sheet.tex -> sheet-reseni.tex, beside it, in the sheet's language.
std::string SolutionsName(const std::string& sheet)
{
    const std::string suffix = ProgramLanguage() == TLanguage::Czech ? "-reseni" : "-solutions";
    const std::size_t slash = sheet.rfind('/');
    const std::size_t dot = sheet.rfind('.');
    // A dot before the last slash belongs to a directory: dir.v2/sheet becomes
    // dir.v2/sheet-reseni, and a name with no dot simply gets the suffix appended.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return sheet + suffix;
    // The suffix goes before the extension: out/a.tex becomes out/a-reseni.tex in Czech,
    // out/a-solutions.tex otherwise.
    return sheet.substr(0, dot) + suffix + sheet.substr(dot);
}

// Count stays 0 if --exercises never appears, and Seed stays 1 without --seed.
struct TExerciseCommand {
    int Count = 0;
    std::uint64_t Seed = 1;
    bool Separate = false;
    std::string File;
};

TExerciseCommand ParseExercises(const TArguments& arguments)
{
    TExerciseCommand command;
    for (const TArgument& argument : arguments.Options) {
        const std::string& option = argument.Option;
        // An option given without a value is parsed as empty text, which both number checks below
        // reject, quoting that empty text.
        const std::string value = argument.Values.empty() ? std::string() : argument.Values.front();
        if (option == "--exercises") {
            int count = 0;
            const auto result = std::from_chars(value.data(), value.data() + value.size(), count);
            // Only a whole decimal number that fills the value and lies within kExercisesMin to
            // kExercisesMax passes: "5x" fails the ptr check, while " 5" and "+5" fail from_chars.
            // A repeated --exercises keeps the last count.
            if (result.ec != std::errc() || result.ptr != value.data() + value.size() || count < kExercisesMin || count > kExercisesMax)
                throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "%1: zadejte celé číslo od %2 do %3, ne „%4“"),
                                  {option, std::to_string(kExercisesMin), std::to_string(kExercisesMax), value});
            command.Count = count;
        } else if (option == "--seed") {
            // Parses straight into Seed over the full unsigned 64-bit range; a minus sign or a
            // value above 18446744073709551615 makes from_chars fail.
            const auto result = std::from_chars(value.data(), value.data() + value.size(), command.Seed);
            if (result.ec != std::errc() || result.ptr != value.data() + value.size() || value.empty())
                throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "%1: zadejte celé číslo od %2 do %3, ne „%4“"),
                                  {option, "0", "18446744073709551615", value});
        } else if (option == "--separate-solutions") {
            command.Separate = true;
        } else {
            // Any other option, including the lab's own options, is a usage error here.
            throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "%1 není volba sady příkladů; ta bere --exercises N, --seed S, "
                                                               "--separate-solutions a soubor"),
                              {option});
        }
    }
    if (arguments.Operands.empty())
        throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--exercises: zadejte soubor, kam se sada zapíše: SOUBOR.tex, SOUBOR.md, "
                                                           "SOUBOR.json nebo -"));
    // Exactly one operand is allowed; the message quotes the first two.
    if (arguments.Operands.size() > 1)
        throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--exercises zapisuje jeden soubor, ne „%1“ a „%2“"),
                          {arguments.Operands[0], arguments.Operands[1]});
    command.File = arguments.Operands.front();
    if (command.File.empty())
        throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "%1: zadejte jméno souboru, ne prázdný text"), {"--exercises"});
    const auto format = SheetFormatOf(command.File);
    if (!format)
        throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "%1: zadejte soubor s příponou .tex, .md nebo .json, ne „%2“"),
                          {"--exercises", command.File});
    // Separate solutions need a real .tex or .md sheet: "-" is standard output, and JSON is
    // refused as well.
    if (command.Separate && (command.File == "-" || *format == TSheetFormat::Json))
        throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--separate-solutions potřebuje soubor .tex nebo .md, podle kterého "
                                                           "pojmenuje soubor řešení"));
    // The sheet is the file of --exercises.
    if (command.Separate)
        CheckDistinctOutputs({{"--exercises", command.File}, {"--separate-solutions", SolutionsName(command.File)}});
    return command;
}

} // namespace

bool WriteOrders(const TLabCommand& command, const TLabSession& session)
{
    std::vector<TMethod> methods;
    for (TMethod method : session.Methods()) {
        // Only methods for which HasOrder holds enter the table, so the fits can cover fewer
        // methods than the session has.
        if (HasOrder(method)) methods.push_back(method);
    }
    // The table runs the command's families up to its MaxCount with the command's seed, against
    // the session's function and its samples.
    const auto rows = ConvergenceTable(*session.Function(), *session.Sampled(), command.Families, methods, command.MaxCount,
                                       command.Settings.Seed);
    const std::vector<TOrderFit> fits = ConvergenceOrders(rows, session.Sampled()->Domain);
    bool failed = false;
    for (const TOrderFit& fit : fits) {
        // Fits with a finite order stay silent; each other fit gets one translated line on
        // standard error naming its method, family and problem.
        if (std::isfinite(fit.Order)) continue;
        std::fprintf(stderr, "%s\n",
                     Printable(QCoreApplication::translate("LabCommand", "--orders: %1 na uzlech %2 nemá řád: %3")
                                   .arg(QString::fromUtf8(MethodName(fit.Method).data(), static_cast<qsizetype>(MethodName(fit.Method).size())),
                                        QString::fromUtf8(FamilyName(fit.Family).data(), static_cast<qsizetype>(FamilyName(fit.Family).size())),
                                        MessageText(fit.Problem))
                                   .toStdString())
                         .c_str());
        // Only OrderNodesFailed makes the result false; other problems without an order are
        // reported, but the run still succeeds.
        failed |= fit.Problem == LabMsg::OrderNodesFailed;
    }
    // WriteOutput is evaluated first, so the CSV is written with every fit even when a fit failed.
    return WriteOutput(command.Orders, OrdersCsv(fits)) && !failed;
}

int RunExercises(const TArguments& arguments)
{
    TExerciseCommand command;
    try {
        command = ParseExercises(arguments);
    } catch (const TUsageError& bad) {
        ComplainUsage(bad.Message);
        // Status 2 for bad options, returned before any exercise is made.
        return 2;
    }
    const auto exercises = MakeExercises(command.Count, command.Seed);
    if (!exercises) {
        // A failure of MakeExercises prints its message and gives status 1; nothing is written.
        Complain(MessageText(exercises.Message().Text).toStdString());
        return 1;
    }
    const TProgramTexts texts;
    // Dereferencing here relies on ParseExercises having already thrown for a file without a known
    // format.
    const TSheetFormat format = *SheetFormatOf(command.File);
    // The last argument puts the solutions into the sheet itself only when they do not get their
    // own file.
    bool written = WriteOutput(command.File, ExerciseSheet(*exercises, command.Seed, format, texts, !command.Separate));
    // With &= both files are attempted even if the sheet failed; the status is 1 when either write
    // fails.
    if (command.Separate)
        written &= WriteOutput(SolutionsName(command.File), ExerciseSolutions(*exercises, command.Seed, format, texts));
    return written ? 0 : 1;
}
