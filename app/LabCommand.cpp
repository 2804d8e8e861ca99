#include "app/LabCommand.h"

#include "app/CommandLine.h"
#include "kit/FloatFault.h"
#include "kit/NumberText.h"
#include "kit/Translations.h"
#include "lab/SolutionWriters.h"
#include "lab/Span.h"
#include "lab/Tables.h"
#include "lab/Text.h"
#include "labview/SolutionPanel.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <cstdio>

const char* const kLabUsage =
    "\n"
    "The node lab: interpolation nodes by family, up to 100 of them, with measured errors.\n"
    "  --lab                    with no file option below, opens the lab window, set up by the options\n"
    "  --formula TEXT           f(x) (default 1/(1+25*x^2), the Runge function)\n"
    "  --domain A B             the domain of f (default -1 1)\n"
    "  --family NAME            equidistant, chebyshev, lobatto (Chebyshev extrema), random or custom\n"
    "  --count N                2 to 100 nodes (default 11)\n"
    "  --nodes \"x,y;x,y;...\"    given nodes, in any order (implies --family custom; no --count)\n"
    "  --methods LIST           of lagrange,spline,notaknot,linear,clamped (default lagrange,spline)\n"
    "  --seed S                 the random family's seed (default 1)\n"
    "  --compare NAME           also a generated family with as many nodes, dashed in the figure (not\n"
    "                           the nodes' own)\n"
    "  --table FILE.csv         the convergence table: n,family,method,max_error,rounding_floor,reading\n"
    "  --max-count N            its largest n (default 40)\n"
    "  --families LIST          its families (default equidistant,chebyshev)\n"
    "  --errors FILE.csv        each method's error at the 2001 samples and at the nodes in the domain:\n"
    "                           t,f,method,value,error,rounding_floor,reading\n"
    "                           (reading: measured; noise, within 10 times its rounding_floor, which\n"
    "                           rounding alone could give; overflow, beyond the range of numbers)\n"
    "  --theory FILE.csv        on the same samples: t,omega,lebesgue,bound,data_part (the node\n"
    "                           polynomial, the Lebesgue function, and max|f^(n)|/n! |omega| over the\n"
    "                           samples + lebesgue max|y_i - f(x_i)|, that part data_part; both empty\n"
    "                           where f has no n-th derivative or the data lie far from f)\n"
    "  --lebesgue FILE.csv      Lebesgue constants n,family,lebesgue for n = 2 .. --max-count, --families\n"
    "  --export FILE            the figure as .png, .svg or .pdf\n"
    "  --format NAME            png, svg or pdf, whatever the file's name (- is PNG without it)\n"
    "  --size W H               its size in pixels (default 1200 800)\n"
    "  --show LIST              of function,nodes,errors,convergence,omega,lebesgue,bound\n"
    "                           (default function,nodes,errors)\n"
    "  --linear-errors          the error plot on a linear scale (default logarithmic)\n"
    "  --solution FILE          the worked solution for up to 12 nodes, exact fractions where the nodes\n"
    "                           are typed decimals: .tex (LaTeX), .md (Markdown), .json; - is Markdown\n"
    "  --at X                   add to it the values of f and of each method at x = X\n"
    "A FILE of - means standard output. Exit status: 0 done, 1 a message (f undefined at a node of\n"
    "either family or on the whole domain, an empty domain, a formula the engine rejects) or a file\n"
    "that cannot be written, 2 bad options. The other files are still written where they can be.\n"
    "Nodes outside the domain are kept, with a warning on standard error.\n";

namespace {

enum class TSolutionFormat { Latex, Markdown, Json };

// By the name's extension, any case; standard output is Markdown.
std::optional<TSolutionFormat> SolutionFormatOf(const std::string& name)
{
    if (name == "-") return TSolutionFormat::Markdown;
    const std::string suffix = QFileInfo(QFile::decodeName(name.c_str())).suffix().toLower().toStdString();
    if (suffix == "tex") return TSolutionFormat::Latex;
    if (suffix == "md") return TSolutionFormat::Markdown;
    if (suffix == "json") return TSolutionFormat::Json;
    return std::nullopt;
}

double Number(const std::string& text, const std::string& option)
{
    int errorPosition = 0;
    double value = 0;
    try {
        value = TextToFloat(text, errorPosition);
    } catch (const EFloatFault&) {
        throw TUsageError{option + ": number out of range: '" + text + "'"};
    }
    if (errorPosition != 0 || text.empty()) throw TUsageError{option + ": not a number: '" + text + "'"};
    return value;
}

long long Whole(const std::string& text, const std::string& option, long long low, long long high)
{
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < low || value > high)
        throw TUsageError{option + ": give a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                         ", not '" + text + "'"};
    return value;
}

TFamily Family(const std::string& name, const std::string& option)
{
    if (const auto family = ParseFamily(name)) return *family;
    throw TUsageError{option + ": unknown family '" + name + "'"};
}

std::vector<TMethod> Methods(const std::string& list)
{
    std::vector<TMethod> methods;
    for (const std::string& name : Split(list, ',')) {
        const auto method = ParseMethod(name);
        if (!method) throw TUsageError{"--methods: unknown method '" + name + "'"};
        if (std::find(methods.begin(), methods.end(), *method) == methods.end()) methods.push_back(*method);
    }
    return methods;
}

void Parse(const TArguments& arguments, TLabCommand& command)
{
    bool familyGiven = false, nodesGiven = false, countGiven = false;
    for (const TArgument& argument : arguments.Options) {
        const std::string& option = argument.Option;
        const std::vector<std::string>& values = argument.Values;
        auto value = [&](std::size_t index = 1) -> const std::string& { return values[index - 1]; };
        TLabSettings& settings = command.Settings;
        if (option == "--lab") {
            continue;
        } else if (option == "--formula") {
            settings.Formula = value();
        } else if (option == "--domain") {
            settings.Domain = {Number(value(1), option), Number(value(2), option)};
        } else if (option == "--family") {
            settings.Family = Family(value(), option);
            familyGiven = true;
        } else if (option == "--count") {
            settings.Count = static_cast<int>(Whole(value(), option, kLabMinNodes, kLabMaxNodes));
            countGiven = true;
        } else if (option == "--nodes") {
            settings.CustomNodes.clear();
            for (const std::string& node : Split(value(), ';')) {
                const std::vector<std::string> xy = Split(node, ',');
                if (xy.size() != 2) throw TUsageError{"--nodes: a node is 'x,y', not '" + node + "'"};
                settings.CustomNodes.push_back({Number(xy[0], option), Number(xy[1], option), xy[0], xy[1]});
            }
            if (settings.CustomNodes.size() < static_cast<std::size_t>(kLabMinNodes) ||
                settings.CustomNodes.size() > static_cast<std::size_t>(kLabMaxNodes))
                throw TUsageError{"--nodes: give 2 to 100 nodes, not " + std::to_string(settings.CustomNodes.size())};
            nodesGiven = true;
        } else if (option == "--compare") {
            settings.CompareFamily = Family(value(), option);
            if (settings.CompareFamily == TFamily::Custom) throw TUsageError{"--compare: give a family of generated nodes"};
        } else if (option == "--methods") {
            settings.Methods = Methods(value());
        } else if (option == "--seed") {
            const std::string& text = value();
            std::uint64_t seed = 0;
            const auto result = std::from_chars(text.data(), text.data() + text.size(), seed);
            if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty())
                throw TUsageError{"--seed: give a whole number from 0 to 18446744073709551615, not '" + text + "'"};
            settings.Seed = seed;
        } else if (option == "--table") {
            command.Table = FileName(argument);
        } else if (option == "--max-count") {
            command.MaxCount = static_cast<int>(Whole(value(), option, kLabMinNodes, kLabMaxNodes));
        } else if (option == "--families") {
            command.Families.clear();
            for (const std::string& name : Split(value(), ',')) {
                const TFamily family = Family(name, option);
                if (family == TFamily::Custom) throw TUsageError{"--families: custom nodes have no count to vary"};
                if (std::find(command.Families.begin(), command.Families.end(), family) == command.Families.end())
                    command.Families.push_back(family);
            }
        } else if (option == "--errors") {
            command.Errors = FileName(argument);
        } else if (option == "--theory") {
            command.Theory = FileName(argument);
        } else if (option == "--lebesgue") {
            command.Lebesgue = FileName(argument);
        } else if (option == "--export") {
            command.Export = FileName(argument);
        } else if (option == "--format") {
            command.Format = FigureFormatOf(QString::fromStdString("." + value()));
            if (!command.Format) throw TUsageError{"--format: give png, svg or pdf, not '" + value() + "'"};
        } else if (option == "--size") {
            command.Size = QSize(static_cast<int>(Whole(value(1), option, 200, 10000)),
                                 static_cast<int>(Whole(value(2), option, 200, 10000)));
        } else if (option == "--show") {
            TFigureOptions& figure = command.Figure;
            figure.ShowFunction = figure.ShowNodes = figure.ShowErrors = figure.ShowConvergence = false;
            figure.ShowOmega = figure.ShowLebesgue = figure.ShowBound = false;
            for (const std::string& item : Split(value(), ',')) {
                if (item == "function") figure.ShowFunction = true;
                else if (item == "nodes") figure.ShowNodes = true;
                else if (item == "errors") figure.ShowErrors = true;
                else if (item == "convergence") figure.ShowConvergence = true;
                else if (item == "omega") figure.ShowOmega = true;
                else if (item == "lebesgue") figure.ShowLebesgue = true;
                else if (item == "bound") figure.ShowBound = true;
                else if (!item.empty()) throw TUsageError{"--show: unknown item '" + item + "'"};
            }
        } else if (option == "--solution") {
            command.Solution = FileName(argument);
            if (!SolutionFormatOf(command.Solution))
                throw TUsageError{"--solution: give a file ending in .tex, .md or .json, not '" + command.Solution + "'"};
        } else if (option == "--at") {
            command.At = TSolutionPoint{Number(value(), option), value()};
        } else if (option == "--linear-errors") {
            command.Figure.LogErrors = false;
        } else {
            throw TUsageError{option + " is not an option of the node lab"};
        }
    }
    if (nodesGiven && familyGiven && command.Settings.Family != TFamily::Custom)
        throw TUsageError{"--nodes gives custom nodes; leave out --family or give --family custom"};
    if (nodesGiven) command.Settings.Family = TFamily::Custom;
    if (command.Settings.Family == TFamily::Custom && !nodesGiven)
        throw TUsageError{"--family custom needs --nodes \"x,y;x,y;...\""};
    if (countGiven && nodesGiven)
        command.Warnings.push_back("--count is left out: the " + std::to_string(command.Settings.CustomNodes.size()) +
                                   " nodes of --nodes are the count");
    if (command.Settings.CompareFamily && *command.Settings.CompareFamily == command.Settings.Family)
        throw TUsageError{"--compare: the nodes are " + std::string(FamilyName(command.Settings.Family)) +
                          " already; give another family"};
    if (command.At && command.Solution.empty()) throw TUsageError{"--at gives the point of --solution"};
    if (!command.Export.empty() && !command.Format) {
        command.Format = command.Export == "-" ? TFigureFormat::Png : FigureFormatOf(QFile::decodeName(command.Export.c_str()));
        if (!command.Format)
            throw TUsageError{"--export: give a file ending in .png, .svg or .pdf, not '" + command.Export + "'"};
    }
}

} // namespace

bool ParseLabCommand(const TArguments& arguments, TLabCommand& command, std::string& reason)
{
    try {
        Parse(arguments, command);
        CheckDistinctOutputs({{"--table", command.Table},
                              {"--errors", command.Errors},
                              {"--export", command.Export},
                              {"--solution", command.Solution},
                              {"--theory", command.Theory},
                              {"--lebesgue", command.Lebesgue}});
    } catch (const TUsageError& bad) {
        reason = bad.Text;
        return false;
    }
    return true;
}

int RunLabCommand(const TLabCommand& command, char** argv)
{
    const TLabSession session(command.Settings);
    bool failed = false;
    // The formula and the domain first: without them there is nothing to write.
    for (const TLabMessage& message : session.Messages()) {
        std::fprintf(stderr, "%s\n", Printable(ShownMessage(message, session.FormulaText()).toStdString()).c_str());
        failed = true;
    }
    if (!session.Sampled()) return 1;
    const TSampledFunction& sampled = *session.Sampled();
    // Every error would be "nan": only what needs no f is written, the
    // worked solution of the nodes and the Lebesgue constants.
    const bool nowhere = sampled.Undefined == static_cast<int>(sampled.T.size());
    if (nowhere) {
        std::fprintf(stderr, "%s\n", Printable(MessageText(LabMsg::NowhereDefined).toStdString()).c_str());
        failed = true;
    }
    if (const auto& compare = session.CompareMessage(); compare && session.CompareFamily()) {
        std::fprintf(stderr, "--compare %s: %s\n", std::string(FamilyName(*session.CompareFamily())).c_str(),
                     Printable(MessageText(compare->Text, LabMsg::Patterns).toStdString()).c_str());
        failed = true;
    }
    // A warning only: such nodes are allowed, and the figure shows them.
    if (session.Nodes()) {
        if (const int outside = NodesOutside(*session.Nodes(), session.Domain()); outside > 0)
            std::fprintf(stderr, "%s\n",
                         Printable(QCoreApplication::translate("Messages", "%1 (%2 z %3)")
                                       .arg(MessageText(LabMsg::NodesOutside))
                                       .arg(outside)
                                       .arg(session.Nodes()->Size())
                                       .toStdString())
                             .c_str());
    }

    if (!command.Table.empty() && !nowhere) {
        const auto rows = ConvergenceTable(*session.Function(), *session.Sampled(), command.Families,
                                           session.Methods(), command.MaxCount, command.Settings.Seed);
        for (const TConvergenceRow& row : rows) {
            if (row.Problem.empty()) continue;
            std::fprintf(stderr, "n = %d, %s: %s\n", row.Count, std::string(FamilyName(row.Family)).c_str(),
                         Printable(MessageText(row.Problem, LabMsg::Patterns).toStdString()).c_str());
            failed = true;
            break;
        }
        failed |= !WriteOutput(command.Table, ConvergenceCsv(rows));
    }
    if (!command.Errors.empty() && !nowhere) {
        if (session.Nodes()) {
            failed |= !WriteOutput(command.Errors, ErrorSamplesCsv(session.Curves()));
        } else {
            Complain("--errors: '" + command.Errors + "' not written: there are no nodes to measure");
            failed = true;
        }
    }
    if (!command.Solution.empty() && !session.Nodes()) {
        Complain("--solution: '" + command.Solution + "' not written: there are no nodes to solve for");
        failed = true;
    } else if (!command.Solution.empty()) {
        const auto solution = SolveWorked(*session.Nodes(), session.Methods(), session.Function(), command.At);
        if (!solution) {
            Complain(MessageText(solution.Message().Text, LabMsg::Patterns).toStdString());
            failed = true;
        } else if (solution->TooMany()) {
            Complain(SolutionTooManyText(solution->NodeCount, ShownSolutionTexts()));
            failed = true;
        } else {
            std::string text;
            switch (*SolutionFormatOf(command.Solution)) {
            case TSolutionFormat::Latex: text = SolutionLatex(*solution, true, ShownSolutionTexts()); break;
            case TSolutionFormat::Markdown: text = SolutionMarkdown(*solution, ShownSolutionTexts()); break;
            case TSolutionFormat::Json: text = SolutionJson(*solution, ShownSolutionTexts()); break;
            }
            failed |= !WriteOutput(command.Solution, text);
        }
    }
    if (!command.Lebesgue.empty()) {
        failed |= !WriteOutput(command.Lebesgue, LebesgueCsv(LebesgueTable(session.Sampled()->Domain, command.Families,
                                                                           command.MaxCount, command.Settings.Seed,
                                                                           session.Sampled()->T)));
    }
    // The theory only where a file or the figure shows it: the bound's
    // Taylor series are the costly part.
    const bool boundWanted = !nowhere && (!command.Theory.empty() || (!command.Export.empty() && command.Figure.ShowBound));
    const bool theoryWanted = boundWanted || (!nowhere && !command.Export.empty() &&
                                              (command.Figure.ShowOmega || command.Figure.ShowLebesgue));
    TTheoryCache theoryCache;
    const TTheory* theory = theoryWanted ? theoryCache.Update(session, boundWanted) : nullptr;
    if (theory && boundWanted && !theory->BoundProblem.empty()) {
        std::fprintf(stderr, "%s\n", Printable(MessageText(theory->BoundProblem, LabMsg::Patterns).toStdString()).c_str());
        failed = true;
    }
    if (!command.Theory.empty() && theory) failed |= !WriteOutput(command.Theory, TheoryCsv(*session.Sampled(), *theory));
    if (!command.Export.empty() && !nowhere) {
        TFigureOptions figure = command.Figure;
        figure.Theory = theory;
        const auto application = HeadlessApplication(argv); // for the figure's text
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (WriteFigure(buffer, *command.Format, command.Size, session, DefaultView(session), figure)) {
            failed |= !WriteOutput(command.Export, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        } else {
            Complain("cannot write '" + command.Export + "': the figure could not be encoded");
            failed = true;
        }
    }
    return failed ? 1 : 0;
}
