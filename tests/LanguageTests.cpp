// The program's language: chosen from the desktop's variables and --lang,
// its texts loaded, and the real program speaking it in both modes.
#include "CzechText.h"
#include "RunProgram.h"
#include "TempFolder.h"
#include "app/CommandLine.h"
#include "expr/Messages.h"
#include "kit/TextPattern.h"
#include "kit/Translations.h"
#include "lab/LabResult.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The desktop's language for the programs a test runs: LANG alone, put back afterwards.
class TDesktopLang {
public:
    // Unsets the three variables that outrank LANG and records LANG's current value, so each later
    // Set alone decides the desktop language that programs started afterwards see. Only LANG is
    // put back by the destructor; the three unset variables stay unset for the rest of the
    // process.
    TDesktopLang()
    {
        // Any of these would win over LANG (see the LC_ALL, LC_MESSAGES and LANGUAGE rows of
        // TheDesktopsVariablesChooseIt), so a row's LANG would otherwise be ignored.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) ::unsetenv(name);
        // An unset LANG leaves saved_ empty, which is different from a LANG set to the empty text;
        // the destructor keeps the two cases apart.
        if (const char* lang = std::getenv("LANG")) saved_ = lang;
    }
    // Runs when the test's scope ends, also after failed EXPECTs, so the next test finds LANG as
    // it was before this one.
    ~TDesktopLang()
    {
        // Overwrite flag 1 replaces whatever a row's Set left; with no saved value the variable is
        // removed instead of being set to an empty text.
        if (saved_) ::setenv("LANG", saved_->c_str(), 1);
        else ::unsetenv("LANG");
    }
    // Overwrites LANG for this process; only programs started after the call see the new value.
    void Set(const char* lang) { ::setenv("LANG", lang, 1); }

private:
    // std::nullopt means LANG was absent when the guard was made.
    std::optional<std::string> saved_;
};

// One row of the table: the four locale variables handed to DesktopLanguage and the language it
// must return.
struct TEnvironmentCase {
    TLocaleEnvironment environment; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    TLanguage expected;
};

// Worked example: LANGUAGE="de:sk:en" with LANG=en_US gives Czech, because de is skipped and sk is
// the first listed language the program has, and it counts as Czech. With no locale, or the C or
// POSIX locale, the result is Czech whatever LANGUAGE says. "csb" is compared as a whole code, so
// its "cs" prefix does not make it Czech.
TEST(Language, TheDesktopsVariablesChooseIt)
{
    using enum TLanguage;
    const TEnvironmentCase cases[] = {
        {{"", "", "", ""}, Czech},
        {{"", "", "", "C"}, Czech},
        {{"", "", "", "C.UTF-8"}, Czech},
        {{"", "", "", "POSIX"}, Czech},
        {{"", "", "", "cs_CZ.UTF-8"}, Czech},
        {{"", "", "", "sk_SK.UTF-8"}, Czech},
        {{"", "", "", "cs"}, Czech},
        {{"", "", "", "en_US.UTF-8"}, English},
        {{"", "", "", "de_DE.UTF-8@euro"}, English},
        {{"", "", "", "csb_PL.UTF-8"}, English}, // Kashubian, not Czech
        // LC_ALL over LC_MESSAGES over LANG.
        {{"", "en_GB.UTF-8", "", "cs_CZ.UTF-8"}, English},
        {{"", "", "en_GB.UTF-8", "cs_CZ.UTF-8"}, English},
        {{"", "cs_CZ.UTF-8", "en_GB.UTF-8", "en_US.UTF-8"}, Czech},
        {{"", "C", "", "en_US.UTF-8"}, Czech},
        // LANGUAGE's first language the program has, over the locale's...
        {{"en", "", "", "cs_CZ.UTF-8"}, English},
        {{"cs", "", "", "en_US.UTF-8"}, Czech},
        {{"de:sk:en", "", "", "en_US.UTF-8"}, Czech},
        {{"de_AT:en_GB", "", "", "cs_CZ.UTF-8"}, English},
        // ... or the locale's when it names none of them.
        {{"de:fr", "", "", "cs_CZ.UTF-8"}, Czech},
        {{"de:fr", "", "", "fr_FR.UTF-8"}, English},
        {{"::", "", "", "de_DE"}, English},
        // No locale: the program as specified, whatever LANGUAGE says.
        {{"en", "", "", ""}, Czech},
        {{"en", "", "", "C.UTF-8"}, Czech},
    };
    // Each row is checked independently; EXPECT_EQ keeps going after a failing row, so one run
    // reports every wrong row.
    for (const auto& c : cases) {
        const auto& e = c.environment;
        // The streamed text names all four variables, because the expected language alone does not
        // tell which row failed.
        EXPECT_EQ(DesktopLanguage(e), c.expected)
            << "LANGUAGE=" << e.Language << " LC_ALL=" << e.All << " LC_MESSAGES=" << e.Messages << " LANG=" << e.Lang;
    }
}

// --lang is read to the end of the line, past a fault and past --help, so
// that the message or the help speaks the language asked for.
TEST(Language, LangOptionNamesOneOrIsABadOption)
{
    // One command line with the language, problem and request that ReadArguments must derive from
    // it.
    struct TCase {
        std::vector<std::string> args;
        std::optional<TLanguage> language;
        const char* error; // in Czech; nullptr when the command line is good
        // Defaults to a normal run; only the help and version rows name another request.
        TAsk ask = TAsk::Run;
    };
    // Rules the rows pin down: the last good --lang wins, but a bad later --lang keeps the earlier
    // language and reports its own problem. A value is consumed before it is read as an option, so
    // in "--formula --lang --lang en" the first --lang is the formula. Faults after --help or -h
    // are not reported, faults before them are, and with --version before --help the request is
    // Version.
    const TCase cases[] = {
        {{}, std::nullopt, nullptr},
        {{"--lang", "en"}, TLanguage::English, nullptr},
        {{"--lang", "cs"}, TLanguage::Czech, nullptr},
        {{"--lang", "en", "--lang", "cs"}, TLanguage::Czech, nullptr},
        {{"--lab", "--lang", "en", "--count", "5"}, TLanguage::English, nullptr},
        {{"--lang", "de"}, std::nullopt, "--lang: zadejte cs nebo en, ne „de“"},
        {{"--lang", "EN"}, std::nullopt, "--lang: zadejte cs nebo en, ne „EN“"},
        {{"--lang", ""}, std::nullopt, "--lang: zadejte cs nebo en, ne „“"},
        {{"--lang"}, std::nullopt, "za --lang chybí hodnota"},
        {{"--lang", "en", "--lang", "de"}, TLanguage::English, "--lang: zadejte cs nebo en, ne „de“"},
        // A value is never an option, as for every other option.
        {{"--formula", "--lang", "--lang", "en"}, TLanguage::English, nullptr},
        // The language of a fault found before it, and the first fault told.
        {{"--bogus", "--lang", "en"}, TLanguage::English, "neznámá volba „--bogus“"},
        {{"--bogus", "--domain", "0", "1", "--lang", "en"}, TLanguage::English, "neznámá volba „--bogus“"},
        {{"--domain", "0"}, std::nullopt, "za --domain chybí další hodnoty"},
        // The help answers whatever follows it, and in the language after it.
        {{"--help", "--lang", "en"}, TLanguage::English, nullptr, TAsk::Help},
        {{"-h", "--bogus", "--formula"}, std::nullopt, nullptr, TAsk::Help},
        {{"--version", "--help"}, std::nullopt, nullptr, TAsk::Version},
        {{"--bogus", "--help", "--lang", "en"}, TLanguage::English, "neznámá volba „--bogus“"},
    };
    // The expected problems are written in Czech, so Czech must be the current language before
    // CommandText renders them.
    UseLanguage(TLanguage::Czech);
    for (const auto& c : cases) {
        // A program name goes first, in the argv[0] position, so that the test arguments occupy
        // the positions they would have in a real command line.
        std::vector<std::string> all = {"interpolace"};
        all.insert(all.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        // data() gives the mutable char* that argv needs. The pointers stay valid because all is
        // neither resized nor destroyed before ReadArguments returns.
        for (auto& a : all) argv.push_back(a.data());
        // Printed form of the row's arguments, used to label every failure of this row.
        const std::string row = ::testing::PrintToString(c.args);
        const TArguments arguments = ReadArguments(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(arguments.Language, c.language) << row;
        EXPECT_EQ(arguments.Ask, c.ask) << row;
        // --lang is consumed while reading and never appears among the remaining options, in any
        // row.
        for (const TArgument& argument : arguments.Options) EXPECT_NE(argument.Option, "--lang") << row;
        if (c.error) {
            ASSERT_TRUE(arguments.Problem) << row;
            EXPECT_EQ(CommandText(*arguments.Problem), c.error) << row;
        } else {
            // gtest evaluates a streamed message only when the assertion fails, so
            // *arguments.Problem is dereferenced only when a problem is actually present.
            EXPECT_FALSE(arguments.Problem) << row << ": " << CommandText(*arguments.Problem);
        }
    }
}

TEST(Language, PatternsAreFilledAndReadBack)
{
    // A pattern with %N placeholders, its arguments in placeholder order, and the text they fill
    // it to.
    struct TCase {
        const char* pattern;
        std::vector<std::string> arguments;
        const char* text;
    };
    // "%2 before %1" shows that arguments are placed by number, not by order of appearance. "100
    // %" has no numbered placeholder, so it stays as it is and reads back to no arguments. In the
    // last row, reading "x = 0: a: b" ends %1 at the first ": " after which the rest of the
    // pattern can still match, which gives "0" and "a: b".
    const TCase cases[] = {
        {"Dva uzly mají stejné x (x = %1)", {"1.5"}, "Dva uzly mají stejné x (x = 1.5)"},
        {"x = %1: %2", {"-1", "Dělení nulou"}, "x = -1: Dělení nulou"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1", {""}, ""},
        {"100 %", {}, "100 %"},
        // An argument with a separator of the pattern in it: the first place where the rest follows ends it.
        {"x = %1: %2", {"0", "a: b"}, "x = 0: a: b"},
    };
    // Each row is checked in both directions: filling the pattern must give the text, and reading
    // the text back must give the same arguments.
    for (const auto& c : cases) {
        EXPECT_EQ(FillPattern(c.pattern, c.arguments), c.text) << c.pattern;
        EXPECT_EQ(PatternArguments(c.pattern, c.text), c.arguments) << c.pattern;
    }
    // Texts the pattern cannot give.
    for (const char* text : {"Dva uzly mají stejné x", "Dva uzly mají stejné x (x = 1", "Dva uzly (x = 1)",
                             "Dva uzly mají stejné x (x = 1) navíc"})
        EXPECT_FALSE(PatternArguments(LabMsg::SameXAt, text)) << text;
}

// The lab's composed messages are the filled patterns, so that a window can read them back.
TEST(Language, TheLabsComposedMessagesAreItsPatterns)
{
    // Reading back a FillPattern result of SameXAt must succeed; an empty optional would fail this
    // check.
    EXPECT_TRUE(PatternArguments(LabMsg::SameXAt, FillPattern(LabMsg::SameXAt, {"2"})));
    // The message is joined by hand from UndefinedNode, " x = 0: " and DivisionByZero, not filled
    // through a pattern. The check therefore holds only if UndefinedNodeAt matches exactly that
    // joining and reads back "0" and the division message.
    const std::string undefined = std::string(LabMsg::UndefinedNode) + " x = 0: " + Msg::DivisionByZero;
    EXPECT_EQ(PatternArguments(LabMsg::UndefinedNodeAt, undefined), (std::vector<std::string>{"0", Msg::DivisionByZero}));
}

TEST(Language, EnglishTextsAreEmbeddedAndComposedMessagesTranslatePieceByPiece)
{
    // Every Czech source below must come out in English from here until the language is switched
    // back.
    UseLanguage(TLanguage::English);
    // Composed messages are matched against LabMsg::Patterns and then translated piece by piece.
    // An argument that is itself a message, such as AbsAtZero, is translated too, while numbers
    // such as "0.5" and texts that are already English pass through unchanged.
    const std::pair<std::string, const char*> cases[] = {
        {Msg::BadExpression, "Malformed expression"},
        {Msg::BadEvaluation, "Invalid expression"},
        {Msg::DivisionByZero, "Division by zero"},
        {LabMsg::EmptyDomain, "Empty domain: the start must be less than the end"},
        {std::string(LabMsg::UndefinedNode) + " x = 0: " + Msg::DivisionByZero,
         "The function is not defined at the node x = 0: Division by zero"},
        {std::string(LabMsg::SameX) + " (x = 0.5)", "Two nodes have the same x (x = 0.5)"},
        {LabMsg::SameX, "Two nodes have the same x"},
        // The theory's messages: a reason inside is translated too, and the
        // English order of the details may differ from the Czech one.
        {FillPattern(LabMsg::NoDerivativeForBound, {"0", "11", LabMsg::AbsAtZero}),
         "No error bound: f has no derivative of order 11 at x = 0 (abs has a corner at zero)"},
        {FillPattern(LabMsg::BoundOverflow, {"0.5", "12"}),
         "No error bound: the derivative of order 12 at x = 0.5 is out of the range of numbers"},
        {FillPattern(LabMsg::NoValueForBound, {"-1e-05", Msg::DivisionByZero}),
         "No error bound: f has no value at x = -1e-05 (Division by zero)"},
        {FillPattern(LabMsg::NoEndSlope, {"0", LabMsg::RootAtZero}),
         "Clamped spline: f has no derivative at the end node x = 0 (sqrt has no derivative at zero)"},
        {FillPattern(LabMsg::SolutionTooMany, {"13"}), "The solution is written out for at most 12 nodes; there are 13 nodes now."},
        // Texts that are English already, and details, stay as they are.
        {"Floating point overflow", "Floating point overflow"},
        {"0.5", "0.5"},
    };
    // LabMsg::Patterns is passed so that composed lab texts can be recognised; a text that matches
    // no pattern and has no translation comes back as given.
    for (const auto& [czech, english] : cases) EXPECT_EQ(MessageText(czech, LabMsg::Patterns).toStdString(), english) << czech;
    // CoreText looks the text up under the "Names" context.
    EXPECT_EQ(CoreText("Names", "Čebyševovy extrémy").toStdString(), "Chebyshev extrema");
    // The widgets' own texts go through Qt's translators under their class context, so switching
    // the language must also change what QCoreApplication::translate returns.
    EXPECT_EQ(QCoreApplication::translate("TControl_Panel", "Konstrukce").toStdString(), "Plot");

    // The Czech texts are the sources themselves, so in Czech they come back unchanged, both from
    // MessageText and from Qt's translator.
    UseLanguage(TLanguage::Czech);
    EXPECT_EQ(MessageText(Msg::DivisionByZero).toStdString(), Msg::DivisionByZero);
    EXPECT_EQ(QCoreApplication::translate("TControl_Panel", "Konstrukce").toStdString(), "Konstrukce");
}

// Qt's own dialog and button texts come from Qt's context names, QFileDialog and QPlatformTheme,
// and must follow the program's language.
TEST(Language, QtsOwnTextsAreCzechWhenTheProgramIs)
{
    UseLanguage(TLanguage::Czech);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:").toStdString(), "Hledat v:");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Zrušit");
    UseLanguage(TLanguage::English);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Cancel");
    // Switching back leaves Czech as the current language once this test is done.
    UseLanguage(TLanguage::Czech);
}

// The real program in both modes, from the environment and from --lang.
TEST(Language, TheProgramSpeaksTheChosenLanguageInBothModes)
{
    struct TCase {
        const char* lang;   // LANG; LANGUAGE, LC_ALL and LC_MESSAGES unset
        std::vector<std::string> args;
        // The whole standard error expected from the run, newline included.
        const char* err;
    };
    // Both nodes have x = 1, so every lab row ends in the same-x message with status 1.
    const std::vector<std::string> lab = {"--lab", "--formula", "x", "--nodes", "1,2;1,3", "--table", "-", "--max-count", "2"};
    // ln(x) on [-1, 1] reaches arguments the logarithm does not accept, so every classic row ends
    // in the logarithm message.
    const std::vector<std::string> classic = {"--formula", "ln(x)", "--domain", "-1", "1", "--draw", "function",
                                              "--csv", "-"};
    // Puts the extra arguments in front, so --lang comes before the mode's own options.
    auto with = [](std::vector<std::string> args, std::vector<std::string> more) {
        args.insert(args.begin(), more.begin(), more.end());
        return args;
    };
    // C, and a missing Czech or Slovak locale, decide the language as the table above does: C
    // gives Czech, en_US and fr_FR give English. --lang overrides LANG in both directions, as the
    // de_DE and fr_FR rows show.
    const TCase cases[] = {
        {"C", lab, "Dva uzly mají stejné x (x = 1)\n"},
        {"cs_CZ.UTF-8", lab, "Dva uzly mají stejné x (x = 1)\n"},
        {"en_US.UTF-8", lab, "Two nodes have the same x (x = 1)\n"},
        {"C", with(lab, {"--lang", "en"}), "Two nodes have the same x (x = 1)\n"},
        {"de_DE.UTF-8", with(lab, {"--lang", "cs"}), "Dva uzly mají stejné x (x = 1)\n"},
        {"C", classic, "Nepřípustný argument logaritmu\n"},
        {"fr_FR.UTF-8", classic, "Invalid argument of logarithm\n"},
        {"fr_FR.UTF-8", with(classic, {"--lang", "cs"}), "Nepřípustný argument logaritmu\n"},
        // --lang alone opens the windows, as no options do; here there is no display for them.
        {"C", {"--lang", "en"},
         "interpolace: no display to open the windows on (DISPLAY is not set); interpolace --help shows what runs without one\n"},
    };
    // Restores LANG when the test ends, also after failures.
    TDesktopLang desktop;
    for (const auto& c : cases) {
        // Set before each run, because the child program reads its language from the environment
        // when it starts.
        desktop.Set(c.lang);
        const TRun run = RunProgram(c.args);
        // Every row here ends in a failure with status 1, so the message checked is the program's
        // error output.
        EXPECT_EQ(run.status, 1) << c.lang << " " << ::testing::PrintToString(c.args);
        EXPECT_EQ(run.err, c.err) << c.lang << " " << ::testing::PrintToString(c.args);
    }
}

// What the lab writes in English has no Czech in it: the messages on standard
// error, the figure with every layer shown, the worked solution. The same
// runs in Czech show that the check finds Czech where there is some.
TEST(Language, TheLabsOutputsInEnglishHaveNoCzech)
{
    struct TCase {
        std::vector<std::string> args;
        int status;
        const char* englishErr; // exactly; nullptr where the run says nothing
    };
    // Compares with Chebyshev nodes, uses every method and shows every layer, so the figure holds
    // as many of the lab's texts as possible.
    const std::vector<std::string> everything = {"--compare", "chebyshev", "--methods", "lagrange,spline,notaknot,linear,clamped",
                                                 "--show", "function,nodes,errors,convergence,omega,lebesgue,bound"};
    // Prepends --lab to the row's options and, when all is true, appends the full comparison after
    // them.
    auto lab = [&](std::vector<std::string> args, bool all = false) {
        args.insert(args.begin(), "--lab");
        if (all) args.insert(args.end(), everything.begin(), everything.end());
        return args;
    };
    // Rows whose last argument starts with "solution." write a file, and that file is checked
    // instead of standard output. The --help row has no --lab; a nullptr englishErr means standard
    // error must be empty.
    const TCase cases[] = {
        {lab({"--export", "-", "--format", "svg"}, true), 0,
         "--export: without the plots a figure of 1200 × 800 has no room for: Λ by n (make --size larger or --scale smaller)\n"},
        {lab({"--formula", "abs(x)", "--count", "7", "--export", "-", "--format", "svg"}, true), 1,
         "No error bound: f has no derivative of order 7 at x = 0 (abs has a corner at zero)\n"
         "--export: without the plots a figure of 1200 × 800 has no room for: Λ by n (make --size larger or --scale smaller)\n"},
        {lab({"--formula", "sqrt(x)", "--domain", "0", "1", "--methods", "clamped", "--errors", "-"}), 1,
         "Clamped spline: f has no derivative at the end node x = 0 (sqrt has no derivative at zero)\n"},
        {lab({"--formula", "1/x", "--count", "4", "--theory", "-"}), 1, "No error bound: f has no value at x = 0 (Division by zero)\n"},
        {lab({"--count", "13", "--solution", "-"}), 1,
         "interpolace: The solution is written out for at most 12 nodes; there are 13 nodes now.\n"},
        {lab({"--formula", "sqrt(x+2)", "--count", "3", "--methods", "lagrange,spline,notaknot,linear,clamped", "--at", "0.5",
              "--solution", "-"}),
         0, nullptr},
        {lab({"--formula", "sqrt(x+2)", "--nodes", "-1,1;0,1.5;1,2", "--methods", "lagrange,spline,notaknot,linear,clamped", "--at",
              "0.5", "--solution", "solution.tex"}),
         0, nullptr},
        {{"--help"}, 0, nullptr},
        {lab({"--formula", "ln(x)", "--domain", "0.5", "4", "--nodes", "1,0;2,1;3,1", "--methods", "lagrange,clamped", "--at", "-1",
              "--solution", "solution.json"}),
         0, nullptr},
        {lab({"--formula", "1/(1+25*x^2)", "--nodes", "5,1;6,2;7,0;0,1", "--errors", "-"}), 0,
         "Some nodes lie outside the domain (3 of 4)\n"},
        {lab({"--formula", "1/(1+y)", "--errors", "-"}), 1, "The only variable is x (character 6: “y”)\n"},
        // The data alone, without f.
        {lab({"--nodes", "0,1;1,3;2,2", "--table", "-"}), 1,
         "--table: file '-' is not written: errors are measured against f, and no f is given (data alone)\n"},
        {lab({"--nodes", "0,1;1,3;2,2", "--theory", "-"}), 1, "No error bound: it needs the derivatives of f, and no f is given\n"},
        {lab({"--nodes", "0,1;1,3;2,2", "--methods", "lagrange,clamped", "--at", "0.5", "--solution", "-"}), 1,
         "Clamped spline: without f, give the slopes at both end nodes\n"},
        {lab({"--nodes", "0,1;1,3;2,2", "--methods", "spline,clamped", "--slopes", "0,-1", "--at", "0.5", "--solution", "-"}), 0,
         nullptr},
        {lab({"--nodes", "0,1;1,3;2,2", "--show", "nodes,errors", "--export", "-", "--format", "svg"}), 0,
         "--export: without errors, convergence and error bound: Data alone, without f: no errors, error bound or convergence, "
         "as there is nothing to compare with\n"},
    };
    // The process id in the name keeps two test processes running at once from sharing a folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("lab-english-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    TDesktopLang desktop;
    // LANG=C on its own gives Czech, so in every run the language comes from --lang only.
    desktop.Set("C");
    for (const auto& c : cases) {
        const std::string row = ::testing::PrintToString(c.args);
        // Each row runs twice: the English run proves it has no Czech, and the Czech run proves
        // that CzechIn finds Czech in the same output.
        for (const char* language : {"en", "cs"}) {
            std::vector<std::string> args = {"--lang", language};
            args.insert(args.end(), c.args.begin(), c.args.end());
            // Files the run writes under relative names are read back from folder afterwards.
            const TRun run = RunProgram(args, {.folder = folder});
            EXPECT_EQ(run.status, c.status) << language << " " << row << ": " << run.err;
            // For example "solution.tex" or "solution.json"; any other last argument means
            // standard output carries the result.
            const bool file = c.args.back().starts_with("solution.");
            const std::string out = file ? ReadFileText(folder / c.args.back()) : run.out;
            // A row that expects no error must produce some output, since an empty text would pass
            // the checks for absent Czech vacuously. ASSERT stops the test here.
            ASSERT_FALSE(out.empty() && !c.englishErr) << language << " " << row;
            if (std::string(language) == "en") {
                EXPECT_EQ(CzechIn(out), "") << row;
                EXPECT_EQ(CzechIn(run.err), "") << row;
                // A nullptr englishErr means standard error must be empty.
                EXPECT_EQ(run.err, c.englishErr ? c.englishErr : "") << row;
            } else {
                // Standard output and standard error are joined, because a row may produce Czech
                // in only one of them.
                EXPECT_NE(CzechIn(out + run.err), "") << "no Czech found in Czech: " << row;
                // The spaces around "the" and "of" keep these words from matching inside longer
                // words.
                for (const char* english : {"Usage", " the ", " of ", "Some nodes"})
                    EXPECT_EQ((out + run.err).find(english), std::string::npos) << "English in Czech: " << english << " in " << row;
            }
        }
    }
    std::filesystem::remove_all(folder);
}

// Every message of the command line, from every mode, in both languages: the
// English exactly, without Czech, and the Czech without English words. Each
// row is a path of its own (a usage error, a warning, a file left unwritten,
// no display); --lang comes after the fault where that row says so, as the
// fault is found before the language is known.
TEST(Language, EveryCommandLineMessageSpeaksTheChosenLanguage)
{
    struct TCase {
        std::vector<std::string> args;
        int status;
        std::string englishErr; // a usage error's reason alone, or the whole of standard error
        // When true, --lang goes after the arguments, so the fault is met before any language is
        // known.
        bool langLast = false;
    };
    // A regular file of this name is created in the folder, so "plain/frames" cannot be made into
    // a folder for the film.
    const std::string plain = "plain"; // a file where a folder should be
    // Status 2 rows are usage errors and hold only the reason; status 1 and 0 rows hold the whole
    // of standard error, for example the warnings of a run that still succeeds.
    const TCase cases[] = {
        // What either mode reads.
        {{"--bogus"}, 2, "unknown option '--bogus'"},
        {{"--bogus"}, 2, "unknown option '--bogus'", true},
        {{"stray.png"}, 2, "unknown option 'stray.png'", true},
        {{"--formula"}, 2, "--formula needs a value"},
        {{"--window", "0", "1", "0"}, 2, "--window needs more values"},
        {{"--lang", "de"}, 2, "--lang: give cs or en, not 'de'"},
        {{"--lang"}, 2, "--lang needs a value"},
        {{"--export", ""}, 2, "--export needs a file name, not an empty text"},
        {{"--export", "-", "--csv", "-"}, 2, "--export and --csv cannot both write to standard output"},
        {{"--export", "same.png", "--csv", "same.png"}, 2,
         "--export 'same.png' and --csv 'same.png' are the same file: one would overwrite the other"},
        {{"--lab", "--table", "-", "--errors", "/dev/stdout"}, 2,
         "--table standard output and --errors '/dev/stdout' are the same file: one would overwrite the other"},
        {{"--lab", "--table", "/dev/stdout", "--errors", "-"}, 2,
         "--table '/dev/stdout' and --errors standard output are the same file: one would overwrite the other"},
        // The classic drawing.
        {{"--domain", "0", "1e999", "--csv", "-"}, 2, "--domain: number out of range: '1e999'"},
        {{"--domain", "0", "abc", "--csv", "-"}, 2, "--domain: not a number: 'abc'"},
        {{"--preset", "sinus", "--csv", "-"}, 2, "--preset: unknown example 'sinus'"},
        {{"--export", "a.gif"}, 2, "--export: give a name ending in .png, .bmp or .jpg, not 'a.gif'"},
        {{"--nodes", "1;2", "--csv", "-"}, 2, "--nodes: a node is 'x,y', not '1'"},
        {{"--nodes", "1,2", "--csv", "-"}, 2, "--nodes: give 2 to 10 nodes, not 1"},
        {{"--draw", "wobble", "--csv", "-"}, 2, "--draw: unknown item 'wobble'"},
        {{"--family", "chebyshev", "--csv", "-"}, 2, "--family belongs to the node lab: give --lab too"},
        {{"--draw", "nodes"}, 2, "give --export FILE.png or --csv FILE"},
        {{"--csv", "/dev/null"}, 1, "interpolace: cannot write '/dev/null': Not a regular file (only regular files are replaced)\n"},
        // The lab.
        {{"--lab", "--count", "101", "--table", "-"}, 2, "--count: give a whole number from 2 to 100, not '101'", true},
        {{"--lab", "--family", "gauss", "--table", "-"}, 2, "--family: unknown family 'gauss'"},
        {{"--lab", "--methods", "cubic", "--table", "-"}, 2, "--methods: unknown method 'cubic'"},
        {{"--lab", "--nodes", "0,1;1,2", "--slopes", "1", "--solution", "-"}, 2,
         "--slopes: give the two end slopes as 'A,B', not '1'"},
        {{"--lab", "--compare", "custom", "--table", "-"}, 2, "--compare: give a family of generated nodes"},
        {{"--lab", "--seed", "-1", "--table", "-"}, 2, "--seed: give a whole number from 0 to 18446744073709551615, not '-1'"},
        {{"--lab", "--families", "custom", "--table", "-"}, 2, "--families: custom nodes have no count to vary"},
        {{"--lab", "--format", "gif", "--export", "-"}, 2, "--format: give png, svg or pdf, not 'gif'"},
        {{"--lab", "--scale", "9", "--export", "-"}, 2, "--scale: give a number from 0.5 to 4, not '9'"},
        {{"--lab", "--legend", "middle", "--export", "-"}, 2,
         "--legend: give auto, right, below, top-left, top-right, bottom-left, bottom-right or none, not 'middle'"},
        {{"--lab", "--solution", "s.txt"}, 2, "--solution: give a file ending in .tex, .md or .json, not 's.txt'"},
        {{"--lab", "--newton-order", "random", "--solution", "-"}, 2, "--newton-order: give given or sorted, not 'random'"},
        {{"--lab", "--csv", "-"}, 2, "--csv is not an option of the node lab"},
        {{"--lab", "--formula", "", "--table", "-"}, 2,
         "--formula: an empty formula is data without f; give the data with --nodes \"x,y;...\""},
        {{"--lab", "--nodes", "0,1;1,2", "--compare", "chebyshev", "--solution", "-"}, 2,
         "--compare: the family compared with lies on the graph of f; give --formula"},
        {{"--lab", "--film", "frames", "--nodes", "0,1;1,2"}, 2,
         "--film runs n over a family of nodes; custom nodes have no n to run"},
        {{"--lab", "--nodes", "0,1;1,2", "--family", "chebyshev", "--table", "-"}, 2,
         "--nodes gives custom nodes; leave out --family or give --family custom"},
        {{"--lab", "--family", "custom", "--table", "-"}, 2, "--family custom needs --nodes \"x,y;x,y;...\""},
        {{"--lab", "--compare", "equidistant", "--table", "-"}, 2, "--compare: the nodes are equidistant already; give another family"},
        {{"--lab", "--at", "0.5"}, 2, "--at gives the point of --solution"},
        {{"--lab", "--steps", "--solution", "-", "--methods", "spline"}, 2,
         "--steps builds the polynomial node by node: add lagrange to --methods"},
        {{"--lab", "--orders", "-", "--methods", "lagrange"}, 2,
         "--orders: the polynomial has no order in h; give spline, notaknot, clamped or linear in --methods"},
        {{"--lab", "--export", "figure.gif"}, 2, "--export: give a file ending in .png, .svg or .pdf, not 'figure.gif'"},
        // The lab's warnings and the files it leaves unwritten.
        {{"--lab", "--formula", "x", "--nodes", "0,0;1,1", "--slopes", "1,1", "--solution", "-"}, 0,
         "interpolace: --slopes is left out: --methods has no clamped\n"},
        {{"--lab", "--formula", "x", "--nodes", "-1,1;0,2;1,0", "--count", "5", "--solution", "-"}, 0,
         "interpolace: --count is left out: the 3 nodes of --nodes are the count\n"},
        {{"--lab", "--formula", "ln(x)", "--domain", "0", "1", "--errors", "-"}, 1,
         "The function is not defined at the node x = 0: Invalid argument of logarithm\n"
         "--errors: file '-' is not written: there are no nodes to measure\n"},
        {{"--lab", "--formula", "ln(x)", "--domain", "0", "1", "--solution", "-"}, 1,
         "The function is not defined at the node x = 0: Invalid argument of logarithm\n"
         "--solution: file '-' is not written: there are no nodes to solve for\n"},
        {{"--lab", "--count", "3", "--film", plain + "/frames"}, 1,
         "interpolace: cannot write the film into 'plain/frames': cannot make the folder\n"},
        // An exercise sheet.
        {{"--exercises", "0", "a.tex"}, 2, "--exercises: give a whole number from 1 to 30, not '0'"},
        {{"--exercises", "3", "--lab", "a.tex"}, 2,
         "--lab is not an option of an exercise sheet, which takes --exercises N, --seed S, --separate-solutions and a file"},
        {{"--exercises", "3"}, 2, "--exercises needs a file to write: FILE.tex, FILE.md, FILE.json or -"},
        {{"--exercises", "3", "a.tex", "b.tex"}, 2, "--exercises writes one file, not 'a.tex' and 'b.tex'"},
        {{"--exercises", "3", "a.txt"}, 2, "--exercises: give a file ending in .tex, .md or .json, not 'a.txt'"},
        {{"--exercises", "3", "--separate-solutions", "-"}, 2,
         "--separate-solutions needs a .tex or .md file to name the solutions' file after"},
        // The windows, with no display.
        {{}, 1,
         "interpolace: no display to open the windows on (DISPLAY is not set); interpolace --help shows what runs without one\n"},
    };
    // Whole English function words, matched case-sensitively between word boundaries; the Czech
    // messages must contain none of them. It is static, so it is built only once.
    static const QRegularExpression english(
        QStringLiteral("\\b(the|of|and|or|is|not|give|needs|unknown|cannot|must|option|file|written|Usage)\\b"));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("usage-languages-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Creates the regular file that the film row then tries to use as a folder.
    WriteFileText(folder / plain, "a file");
    TDesktopLang desktop;
    // C alone gives Czech, so only --lang decides the language in every run.
    desktop.Set("C");
    for (const auto& c : cases) {
        const std::string row = ::testing::PrintToString(c.args);
        for (const char* language : {"en", "cs"}) {
            std::vector<std::string> args = c.args;
            // Either appends --lang or puts it first, depending on langLast, so that a fault can
            // come before it.
            args.insert(c.langLast ? args.end() : args.begin(), {"--lang", language});
            const TRun run = RunProgram(args, {.folder = folder});
            EXPECT_EQ(run.status, c.status) << language << " " << row << ": " << run.err;
            if (std::string(language) == "en") {
                // Worked example: the "--bogus" row expects "interpolace: unknown option '--bogus'
                // (see interpolace --help)\n"; rows with any other status compare englishErr as it
                // stands.
                const std::string expected =
                    c.status == 2 ? "interpolace: " + c.englishErr + " (see interpolace --help)\n" : c.englishErr;
                EXPECT_EQ(run.err, expected) << row;
                EXPECT_EQ(CzechIn(run.err), "") << row;
            } else {
                EXPECT_NE(CzechIn(run.err), "") << "no Czech found in Czech: " << row << ": " << run.err;
                // captured() gives the first English word found, and it is printed so that a
                // failure names the offending word.
                const QRegularExpressionMatch found = english.match(QString::fromStdString(run.err));
                EXPECT_FALSE(found.hasMatch()) << "English in Czech: " << found.captured().toStdString() << " in " << run.err;
            }
        }
    }
    // The help, also with --lang after it.
    for (const auto& [language, head] : {std::pair{"en", "Usage: interpolace"}, std::pair{"cs", "Použití: interpolace"}}) {
        // --lang after --help must still choose the language of the help.
        const TRun run = RunProgram({"--help", "--lang", language});
        EXPECT_EQ(run.status, 0) << language;
        // rfind with position 0 finds head only at the very start, so a result of 0 means the
        // output begins with head.
        EXPECT_EQ(run.out.rfind(head, 0), 0u) << language << ": " << run.out.substr(0, 80);
        // The help goes to standard output only; standard error must stay empty.
        EXPECT_EQ(run.err, "") << language;
    }
    std::filesystem::remove_all(folder);
}

// The classic picture has no words: every language draws the same bytes.
TEST(Language, TheClassicPictureIsTheSameInEveryLanguage)
{
    // The Runge example with nodes, function, Lagrange polynomial and spline drawn, exported to
    // standard output.
    const std::vector<std::string> runge = {"--preset", "runge", "--draw", "nodes,function,lagrange,spline", "--export", "-"};
    std::vector<std::string> english = runge;
    english.insert(english.begin(), {"--lang", "en"});
    // Three different values of LANG, and C combined with --lang en, all of which must give the
    // same picture.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"C", runge}, {"cs_CZ.UTF-8", runge}, {"en_US.UTF-8", runge}, {"C", english}};
    TDesktopLang desktop;
    std::string first;
    for (const auto& [lang, args] : cases) {
        desktop.Set(lang);
        const TRun run = RunProgram(args);
        ASSERT_EQ(run.status, 0) << lang << ": " << run.err;
        // More than 1000 bytes rules out an empty or truncated picture, so first is never an empty
        // text after the first row.
        ASSERT_GT(run.out.size(), 1000u) << lang;
        // The first row is stored as the reference picture and then compared with itself.
        if (first.empty()) first = run.out;
        // EXPECT_TRUE on the comparison keeps a failure from printing both whole binary pictures,
        // as EXPECT_EQ would.
        EXPECT_TRUE(run.out == first) << "LANG=" << lang << " " << ::testing::PrintToString(args) << " draws other bytes";
    }
}

} // namespace
