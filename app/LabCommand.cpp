/*
 * Parses the lab's command-line options into a TLabCommand and runs it headless, writing each file
 * it asks for. ParseLabCommand reads every option in order, then checks the combinations and fills
 * in derived settings such as the custom family and the figure format, and finally checks that no
 * two outputs share a file; every usage error comes back as the returned message. RunLabCommand
 * builds one TLabSession from the settings, reports its messages, and then writes the table,
 * orders, errors, solution, Lebesgue constants, theory, figure and film in turn, each on its own,
 * so one failed output does not stop the others. Files that need f are refused for data alone, and
 * a headless Qt application is created only when a figure or film is drawn.
 */
#include "app/LabCommand.h"

#include "app/CommandLine.h"
#include "app/SeminarCommand.h"
#include "kit/FloatFault.h"
#include "kit/NumberText.h"
#include "kit/Translations.h"
#include "lab/Orders.h"
#include "lab/SolutionWriters.h"
#include "lab/Span.h"
#include "lab/Tables.h"
#include "lab/Text.h"
#include "labview/Film.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

const char* const kLabUsage = QT_TRANSLATE_NOOP("Usage",
    "\n"
    "Laboratoř uzlů: interpolační uzly podle rodin, až 100 uzlů, s naměřenými chybami.\n"
    "  --lab                    bez volby souboru níže otevře okno laboratoře nastavené volbami\n"
    "  --formula TEXT           f(x) (výchozí 1/(1+25*x^2), Rungeova funkce); prázdný text, nebo --nodes bez\n"
    "                           --formula, jsou jen data bez f: interpolace bez chyb, odhadu a konvergence\n"
    "  --domain A B             definiční obor f (výchozí -1 1)\n"
    "  --family JMÉNO           equidistant, chebyshev, lobatto (extrémy Čebyševova polynomu), random nebo custom\n"
    "  --count N                2 až 100 uzlů (výchozí 11)\n"
    "  --nodes \"x,y;x,y;...\"    zadané uzly v libovolném pořadí (znamená --family custom; bez --count)\n"
    "  --slopes A,B             derivace úplného splajnu (clamped) v prvním a posledním uzlu (výchozí\n"
    "                           derivace f tam; bez f jsou nutné)\n"
    "  --methods SEZNAM         z lagrange,spline,notaknot,linear,clamped (výchozí lagrange,spline)\n"
    "  --seed S                 semínko náhodné rodiny (výchozí 1)\n"
    "  --compare JMÉNO          navíc generovaná rodina se stejným počtem uzlů, v obrázku čárkovaně (jiná\n"
    "                           než rodina uzlů)\n"
    "  --table SOUBOR.csv       tabulka konvergence: n,family,method,max_error,rounding_floor,reading\n"
    "  --max-count N            její největší n (výchozí 40)\n"
    "  --families SEZNAM        její rodiny (výchozí equidistant,chebyshev)\n"
    "  --orders SOUBOR.csv      řády konvergence splajnů a lomené čáry z téže tabulky: method,family,order,\n"
    "                           from_n,to_n (sklon log(max. chyby) podle log h, h = (b - a)/(n - 1), pro n od 5,\n"
    "                           dokud chyba leží nad hranicí zaokrouhlení; nan, kde řád nelze určit)\n"
    "  --errors SOUBOR.csv      chyba každé metody ve 2001 vzorcích a v uzlech uvnitř oboru:\n"
    "                           t,f,method,value,error,rounding_floor,reading\n"
    "                           (reading: measured, změřená; noise, do desetinásobku rounding_floor,\n"
    "                           což může dát samo zaokrouhlení; overflow, mimo rozsah čísel)\n"
    "  --theory SOUBOR.csv      ve stejných vzorcích: t,omega,lebesgue,bound,data_part (uzlový polynom,\n"
    "                           Lebesgueova funkce a max|f^(n)|/n! |omega| přes vzorky + lebesgue\n"
    "                           max|y_i - f(x_i)|, tato část je data_part; obojí prázdné, kde f nemá\n"
    "                           n-tou derivaci nebo data leží daleko od f)\n"
    "  --lebesgue SOUBOR.csv    Lebesgueovy konstanty n,family,lebesgue pro n = 2 .. --max-count, --families\n"
    "  --export SOUBOR          obrázek jako .png, .svg nebo .pdf\n"
    "  --format JMÉNO           png, svg nebo pdf bez ohledu na jméno souboru (- je bez ní PNG)\n"
    "  --size Š V               jeho velikost v pixelech (výchozí 1200 800; PDF je stránka A4 na šířku,\n"
    "                           842 595 bodů, stránka pro každou stranu obrázku)\n"
    "  --scale S                písmo, čáry a značky obrázku 0,5krát až 4krát větší (výchozí 1)\n"
    "  --legend MÍSTO           auto, right, below, top-left, top-right, bottom-left, bottom-right nebo none\n"
    "                           (výchozí auto: roh, který nezakryje křivku, jinak vedle, jinak pod grafem)\n"
    "  --show SEZNAM            z function,nodes,errors,convergence,omega,lebesgue,bound,orders\n"
    "                           (výchozí function,nodes,errors)\n"
    "  --linear-errors          graf chyb v lineárním měřítku (výchozí logaritmické)\n"
    "  --film SLOŽKA|SOUBOR.png film n jako v okně (F6): obrázek PNG pro každé n od 2 do --count,\n"
    "                           n-002.png, n-003.png …, nebo jeden animovaný PNG (.png, 0,5 s na snímek);\n"
    "                           velikost a měřítko jako --export, chyby v jednom rozsahu pro celý film\n"
    "  --solution SOUBOR        řešení pro nejvýše 12 uzlů, přesné zlomky, kde jsou uzly zadaná\n"
    "                           desetinná čísla: .tex (LaTeX), .md (Markdown), .json; - je Markdown\n"
    "  --at X                   přidá k němu hodnoty f a každé metody v x = X\n"
    "  --newton-order POŘADÍ    uzly Newtonova tvaru podle x (sorted, výchozí) nebo v pořadí zadání (given)\n"
    "  --steps                  Newtonův tvar po krocích: v řešení oddíl „po krocích“ (v JSON klíč steps:\n"
    "                           k, coefficient f[x0..xk], power), v obrázku p0 .. pk přes graf, okno otevře s kroky\n"
    "SOUBOR - je standardní výstup. Návratový kód: 0 hotovo, 1 zpráva (f není definována v uzlu\n"
    "některé rodiny nebo na celém oboru, prázdný obor, vzorec, který stroj odmítne) nebo soubor,\n"
    "který nelze zapsat, 2 chybné volby. Ostatní soubory se přesto zapíší, kde to jde.\n"
    "Uzly mimo definiční obor zůstanou, s varováním na standardní chybový výstup.\n");

namespace {

enum class TSolutionFormat { Latex, Markdown, Json };

// By the name's extension, any case; standard output is Markdown.
std::optional<TSolutionFormat> SolutionFormatOf(const std::string& name)
{
    // Checked first, since "-" has no extension to look at.
    if (name == "-") return TSolutionFormat::Markdown;
    // decodeName turns the local 8-bit name into a QString, and suffix() takes what follows the
    // last dot of the file name only, so "a.b/sheet.TEX" gives "tex" and "a.b/sheet" gives none.
    const std::string suffix = QFileInfo(QFile::decodeName(name.c_str())).suffix().toLower().toStdString();
    if (suffix == "tex") return TSolutionFormat::Latex;
    if (suffix == "md") return TSolutionFormat::Markdown;
    if (suffix == "json") return TSolutionFormat::Json;
    // nullopt lets the parser refuse the name before anything is computed.
    return std::nullopt;
}

double Number(const std::string& text, const std::string& option)
{
    int errorPosition = 0;
    double value = 0;
    try {
        value = TextToFloat(text, errorPosition);
    } catch (const EFloatFault&) {
        throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "%1: číslo „%2“ je mimo rozsah"), {option, text});
    }
    if (errorPosition != 0 || text.empty()) throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "%1: „%2“ není číslo"), {option, text});
    // Returns the value, whereas the export's checker keeps the text.
    return value;
}

long long Whole(const std::string& text, const std::string& option, long long low, long long high)
{
    long long value = 0;
    // from_chars accepts a leading minus but no plus sign or spaces, and the whole text must be
    // consumed: "12x", " 12" and "" all fail. A value outside long long sets ec and fails as well;
    // the range check then applies low and high.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < low || value > high)
        throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "%1: zadejte celé číslo od %2 do %3, ne „%4“"),
                          {option, std::to_string(low), std::to_string(high), text});
    return value;
}

TFamily Family(const std::string& name, const std::string& option)
{
    if (const auto family = ParseFamily(name)) return *family;
    throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "%1: neznámá rodina „%2“"), {option, name});
}

std::vector<TMethod> Methods(const std::string& list)
{
    std::vector<TMethod> methods;
    for (const std::string& name : Split(list, ',')) {
        const auto method = ParseMethod(name);
        if (!method) throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--methods: neznámá metoda „%1“"), {name});
        // Duplicates are dropped and the first place kept: "spline,lagrange,spline" gives spline,
        // lagrange.
        if (std::find(methods.begin(), methods.end(), *method) == methods.end()) methods.push_back(*method);
    }
    return methods;
}

void Parse(const TArguments& arguments, TLabCommand& command)
{
    // Records which options appeared, because the checks after the loop depend on an option's
    // presence, not on the value it left.
    bool familyGiven = false, nodesGiven = false, countGiven = false, formulaGiven = false, slopesGiven = false;
    for (const TArgument& argument : arguments.Options) {
        const std::string& option = argument.Option;
        const std::vector<std::string>& values = argument.Values;
        // value(1) is the first value. The indexing relies on ReadArguments having given the
        // option its full count of values.
        auto value = [&](std::size_t index = 1) -> const std::string& { return values[index - 1]; };
        TLabSettings& settings = command.Settings;
        // --lab only selects the mode, which has already happened.
        if (option == "--lab") {
            continue;
        } else if (option == "--formula") {
            settings.Formula = value();
            formulaGiven = true;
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
                if (xy.size() != 2) throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--nodes: uzel se zapisuje „x,y“, ne „%1“"), {node});
                // Each node keeps its typed texts beside its numbers, so a worked solution can use
                // exact fractions of the decimals as typed.
                settings.CustomNodes.push_back({Number(xy[0], option), Number(xy[1], option), xy[0], xy[1]});
            }
            // The count is checked after every node has parsed, against the lab's limits rather
            // than the export's.
            if (settings.CustomNodes.size() < static_cast<std::size_t>(kLabMinNodes) ||
                settings.CustomNodes.size() > static_cast<std::size_t>(kLabMaxNodes))
                throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--nodes: zadejte %1 až %2 uzlů, ne %3"),
                                  {std::to_string(kLabMinNodes), std::to_string(kLabMaxNodes), std::to_string(settings.CustomNodes.size())});
            nodesGiven = true;
        } else if (option == "--slopes") {
            const std::vector<std::string> slopes = Split(value(), ',');
            if (slopes.size() != 2)
                throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--slopes: zadejte obě krajní derivace jako „A,B“, ne „%1“"), {value()});
            // The slopes keep their typed texts too; they take effect only with the clamped
            // method, which the check after the loop warns about.
            settings.Slopes.First = TTypedSlope{Number(slopes[0], option), slopes[0]};
            settings.Slopes.Last = TTypedSlope{Number(slopes[1], option), slopes[1]};
            slopesGiven = true;
        } else if (option == "--film") {
            command.Film = FileName(argument);
        } else if (option == "--compare") {
            settings.CompareFamily = Family(value(), option);
            // Custom nodes cannot be generated, so they cannot serve as a comparison family.
            if (settings.CompareFamily == TFamily::Custom)
                throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--compare: zadejte rodinu generovaných uzlů"));
        } else if (option == "--methods") {
            settings.Methods = Methods(value());
        } else if (option == "--seed") {
            const std::string& text = value();
            std::uint64_t seed = 0;
            const auto result = std::from_chars(text.data(), text.data() + text.size(), seed);
            // from_chars into an unsigned type accepts no minus sign, so "-1" fails. The upper
            // bound in the message is the largest 64-bit unsigned value.
            if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty())
                throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "%1: zadejte celé číslo od %2 do %3, ne „%4“"),
                                  {option, "0", "18446744073709551615", text});
            settings.Seed = seed;
        } else if (option == "--table") {
            command.Table = FileName(argument);
        } else if (option == "--max-count") {
            command.MaxCount = static_cast<int>(Whole(value(), option, kLabMinNodes, kLabMaxNodes));
        } else if (option == "--families") {
            // A later --families replaces earlier ones; duplicates are dropped below, keeping
            // first places.
            command.Families.clear();
            for (const std::string& name : Split(value(), ',')) {
                const TFamily family = Family(name, option);
                if (family == TFamily::Custom)
                    throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--families: vlastní uzly (custom) nemají počet, který by se měnil"));
                if (std::find(command.Families.begin(), command.Families.end(), family) == command.Families.end())
                    command.Families.push_back(family);
            }
        } else if (option == "--errors") {
            command.Errors = FileName(argument);
        } else if (option == "--theory") {
            command.Theory = FileName(argument);
        } else if (option == "--lebesgue") {
            command.Lebesgue = FileName(argument);
        } else if (option == "--orders") {
            command.Orders = FileName(argument);
        } else if (option == "--export") {
            command.Export = FileName(argument);
        } else if (option == "--format") {
            // The format name gets a leading dot, so it is looked up exactly as a file's extension
            // would be: "svg" is checked as ".svg".
            command.Format = FigureFormatOf(QString::fromStdString("." + value()));
            if (!command.Format) throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--format: zadejte png, svg nebo pdf, ne „%1“"), {value()});
        } else if (option == "--size") {
            // Each side must be a whole number from 200 to 10000 pixels.
            command.Size = QSize(static_cast<int>(Whole(value(1), option, 200, 10000)),
                                 static_cast<int>(Whole(value(2), option, 200, 10000)));
            // Remembered so that a PDF keeps its A4 page unless a size was asked for.
            command.SizeGiven = true;
        } else if (option == "--scale") {
            const double scale = Number(value(), option);
            // Written as a negated range test, so a NaN scale fails too.
            if (!(scale >= 0.5 && scale <= 4))
                throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--scale: zadejte číslo od 0,5 do 4, ne „%1“"), {value()});
            command.Figure.Scale = scale;
        } else if (option == "--legend") {
            // Compared exactly as typed, so case matters: "Right" is refused.
            static constexpr std::pair<const char*, TLegendPlacement> kPlaces[] = {
                {"auto", TLegendPlacement::Automatic},         {"right", TLegendPlacement::OutsideRight},
                {"below", TLegendPlacement::OutsideBelow},     {"top-left", TLegendPlacement::TopLeft},
                {"top-right", TLegendPlacement::TopRight},     {"bottom-left", TLegendPlacement::BottomLeft},
                {"bottom-right", TLegendPlacement::BottomRight}, {"none", TLegendPlacement::Hidden}};
            const std::string name = value();
            const auto found = std::find_if(std::begin(kPlaces), std::end(kPlaces), [&](const auto& place) { return name == place.first; });
            if (found == std::end(kPlaces))
                throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--legend: zadejte auto, right, below, top-left, top-right, "
                                                                   "bottom-left, bottom-right nebo none, ne „%1“"),
                                  {name});
            command.Figure.Legend = found->second;
        } else if (option == "--show") {
            // Marks that the layers were named, which decides the data-only warning in
            // RunLabCommand.
            command.ShowGiven = true;
            TFigureOptions& figure = command.Figure;
            // --show replaces the default layers instead of adding to them; empty items are
            // skipped, so --show "" shows none.
            figure.ShowFunction = figure.ShowNodes = figure.ShowErrors = figure.ShowConvergence = false;
            figure.ShowOmega = figure.ShowLebesgue = figure.ShowBound = figure.ShowOrders = false;
            for (const std::string& item : Split(value(), ',')) {
                if (item == "function") figure.ShowFunction = true;
                else if (item == "nodes") figure.ShowNodes = true;
                else if (item == "errors") figure.ShowErrors = true;
                else if (item == "convergence") figure.ShowConvergence = true;
                else if (item == "omega") figure.ShowOmega = true;
                else if (item == "lebesgue") figure.ShowLebesgue = true;
                else if (item == "bound") figure.ShowBound = true;
                else if (item == "orders") figure.ShowOrders = true;
                else if (!item.empty()) throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "%1: neznámá položka „%2“"), {option, item});
            }
        } else if (option == "--solution") {
            command.Solution = FileName(argument);
            // The extension is checked now, so a bad name fails before anything is computed, and
            // the run can rely on SolutionFormatOf having a value.
            if (!SolutionFormatOf(command.Solution))
                throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "%1: zadejte soubor s příponou .tex, .md nebo .json, ne „%2“"),
                                  {option, command.Solution});
        } else if (option == "--newton-order") {
            if (value() == "given") command.SolutionOptions.Newton = TNewtonOrder::Given;
            else if (value() == "sorted") command.SolutionOptions.Newton = TNewtonOrder::Sorted;
            else throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--newton-order: zadejte given nebo sorted, ne „%1“"), {value()});
        } else if (option == "--steps") {
            // The solution and the figure both get steps up to kSolutionMaxNodes.
            command.SolutionOptions.StepsUpTo = kSolutionMaxNodes;
            command.Figure.NewtonStep = kSolutionMaxNodes;
        } else if (option == "--at") {
            // Keeps the typed text beside its number, as nodes and slopes do.
            command.At = TSolutionPoint{Number(value(), option), value()};
        } else if (option == "--linear-errors") {
            command.Figure.LogErrors = false;
        } else {
            // Options that belong to other modes (for example --preset, --window, --draw,
            // --exercises) end here as usage errors.
            throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "%1 není volba laboratoře uzlů"), {option});
        }
    }
    TLabSettings& settings = command.Settings;
    // Given nodes and no formula are the data alone, as an exercise gives them.
    if (nodesGiven && !formulaGiven) settings.Formula.clear();
    // A formula of only white space counts as blank, like an empty one.
    const bool blank = std::all_of(settings.Formula.begin(), settings.Formula.end(),
                                   [](unsigned char c) { return std::isspace(c); });
    // A blank f is accepted only together with nodes, as data alone.
    if (blank && !nodesGiven)
        throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--formula: prázdný vzorec znamená data bez f; zadejte je volbou "
                                                           "--nodes \"x,y;...\""));
    if (blank && settings.CompareFamily)
        throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--compare: srovnávaná rodina leží na grafu f; zadejte --formula"));
    // Only a warning: the run goes on with the slopes unused.
    if (slopesGiven && std::find(settings.Methods.begin(), settings.Methods.end(), TMethod::Clamped) == settings.Methods.end())
        command.Warnings.push_back({QT_TRANSLATE_NOOP("CommandLine", "--slopes se nepoužije: v --methods chybí clamped"), {}});
    if (!command.Film.empty() && nodesGiven)
        throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--film prochází počty uzlů n jedné rodiny; vlastní uzly žádné n "
                                                           "k procházení nemají"));
    // --family custom together with --nodes is accepted; any other explicit family is a conflict.
    if (nodesGiven && familyGiven && command.Settings.Family != TFamily::Custom)
        throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--nodes zadává vlastní uzly; vynechte --family, nebo zadejte "
                                                           "--family custom"));
    // Nodes always mean the custom family, whether or not --family was given.
    if (nodesGiven) command.Settings.Family = TFamily::Custom;
    // Reached only when --family custom came without nodes, since nodes have just set the family
    // to custom.
    if (command.Settings.Family == TFamily::Custom && !nodesGiven)
        throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--family custom potřebuje --nodes \"x,y;x,y;...\""));
    if (countGiven && nodesGiven)
        command.Warnings.push_back({QT_TRANSLATE_NOOP("CommandLine", "--count se nepoužije: počet uzlů dává --nodes (%1)"),
                                    {std::to_string(command.Settings.CustomNodes.size())}});
    // Compared with the final family, including its default when --family was not given, so
    // "--family chebyshev --compare chebyshev" is refused.
    if (command.Settings.CompareFamily && *command.Settings.CompareFamily == command.Settings.Family)
        throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--compare: uzly už jsou z rodiny %1; zadejte jinou rodinu"),
                          {std::string(FamilyName(command.Settings.Family))});
    if (command.At && command.Solution.empty())
        throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--at udává bod řešení: zadejte i --solution"));
    // The figure builds Newton's form in the same order as the solution.
    command.Figure.NewtonOrder = command.SolutionOptions.Newton;
    const std::vector<TMethod>& methods = command.Settings.Methods;
    // Only a solution with steps needs Lagrange; --steps without --solution affects just the
    // figure.
    if (command.SolutionOptions.StepsUpTo && !command.Solution.empty() &&
        std::find(methods.begin(), methods.end(), TMethod::Lagrange) == methods.end())
        throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--steps staví polynom uzel po uzlu: přidejte lagrange do --methods"));
    // At least one method with an order in h must be chosen for an orders file to make sense.
    if (!command.Orders.empty() && std::none_of(methods.begin(), methods.end(), HasOrder))
        throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--orders: polynom nemá řád v h; zadejte v --methods spline, notaknot, "
                                                           "clamped nebo linear"));
    // An explicit --format wins over the name. "-" without --format is PNG, and any other name
    // must carry a known extension.
    if (!command.Export.empty() && !command.Format) {
        command.Format = command.Export == "-" ? TFigureFormat::Png : FigureFormatOf(QFile::decodeName(command.Export.c_str()));
        if (!command.Format)
            throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--export: zadejte soubor s příponou .png, .svg nebo .pdf, ne „%1“"),
                              {command.Export});
    }
}

// Every line the lab writes by itself goes through Printable.
void Say(const QString& text) { std::fprintf(stderr, "%s\n", Printable(text.toStdString()).c_str()); }

// An output left unwritten, with why (a text marked in the context LabCommand).
void RefuseFile(const char* option, const std::string& name, const char* reason)
{
    // The reason is translated in the same LabCommand context it was marked in and then fills %3.
    Say(CoreText("LabCommand", QT_TRANSLATE_NOOP("LabCommand", "%1: soubor „%2“ se nezapíše: %3"))
            .arg(QString::fromLatin1(option), QFile::decodeName(name.c_str()), CoreText("LabCommand", reason)));
}

// A file that needs f, refused where there is none: data alone are measured
// against nothing.
void RefuseWithoutFunction(const char* option, const std::string& name)
{
    RefuseFile(option, name, QT_TRANSLATE_NOOP("LabCommand", "chyby se měří proti funkci f, a ta není zadaná (jen data)"));
}

// The film of the lesson: its frames into a folder, or one animated PNG
// (a name ending in .png, or standard output). Returns false when it could not.
bool WriteFilm(const TLabCommand& command, const TLabSession& session)
{
    // The frames are computed first, from the session's default view and at the export's size and
    // figure options. Any problem stops the film before a single file is written.
    const TFilm film = FilmFrames(command.Settings, DefaultView(session), command.Figure, command.Size);
    if (!film.Problem.empty()) {
        Say(CoreText("LabCommand", QT_TRANSLATE_NOOP("LabCommand", "%1: soubor „%2“ se nezapíše: %3"))
                .arg(QStringLiteral("--film"), QFile::decodeName(command.Film.c_str()), QString::fromStdString(film.Problem)));
        return false;
    }
    const QString name = QFile::decodeName(command.Film.c_str());
    // "-", or a name ending in .png in any case, gets one animated PNG; any other name is a folder
    // of frames, such as film/n-002.png onwards.
    if (command.Film == "-" || name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        const TAnimatedPng animation = FilmAnimation(film, kFilmDelay);
        // Empty bytes mean the animation could not be encoded, and Problem says why.
        if (animation.Bytes.isEmpty()) {
            Complain(TCommandMessage{QT_TRANSLATE_NOOP("CommandLine", "soubor „%1“ nelze zapsat: %2"), {command.Film, animation.Problem}});
            return false;
        }
        return WriteOutput(command.Film, std::string_view(animation.Bytes.constData(), static_cast<std::size_t>(animation.Bytes.size())));
    }
    if (const std::string problem = WriteFilmFrames(film, command.Film); !problem.empty()) {
        Complain(TCommandMessage{QT_TRANSLATE_NOOP("CommandLine", "film nelze zapsat do „%1“: %2"), {command.Film, problem}});
        return false;
    }
    // A warning: frames of an earlier, longer film would run on after this one's end.
    if (const auto stale = StaleFilmFrames(film, command.Film); !stale.empty())
        Say(CoreText("LabCommand", QT_TRANSLATE_NOOP("LabCommand", "--film: ve složce „%1“ zůstaly snímky dřívějšího filmu za n = %2 "
                                                                  "(%3 až %4); nepatří k tomuto filmu"))
                .arg(name)
                .arg(film.Frames.back().Count)
                .arg(QString::fromStdString(stale.front()), QString::fromStdString(stale.back())));
    return true;
}

} // namespace

bool ParseLabCommand(const TArguments& arguments, TLabCommand& command, TCommandMessage& reason)
{
    try {
        Parse(arguments, command);
        // Run only after a successful parse, so option errors are reported before output clashes.
        // Options not given have empty names and never clash.
        CheckDistinctOutputs({{"--film", command.Film},
                              {"--table", command.Table},
                              {"--errors", command.Errors},
                              {"--export", command.Export},
                              {"--solution", command.Solution},
                              {"--theory", command.Theory},
                              {"--lebesgue", command.Lebesgue},
                              {"--orders", command.Orders}});
    } catch (const TUsageError& bad) {
        // On false, the command may already be partly filled in.
        reason = bad.Message;
        return false;
    }
    return true;
}

int RunLabCommand(const TLabCommand& command, char** argv)
{
    // One session computes everything from the settings, and each output below reads from it.
    const TLabSession session(command.Settings);
    bool failed = false;
    // The formula and the domain first: without them there is nothing to write.
    for (const TLabMessage& message : session.Messages()) {
        std::fprintf(stderr, "%s\n", Printable(ShownMessage(TProgramTexts(), message, session.FormulaText())).c_str());
        // Messages make the exit status 1 but do not stop the run by themselves.
        failed = true;
    }
    const bool dataOnly = session.DataOnly();
    // Without samples and without data-only nodes, f or the domain could not be used, so nothing
    // is written; the messages above have already said why.
    if (!session.Sampled() && !dataOnly) return 1;
    const TSampledFunction* sampled = session.Sampled();
    // Every error would be "nan": only what needs no f is written, the
    // worked solution of the nodes and the Lebesgue constants.
    const bool nowhere = sampled && sampled->Undefined == static_cast<int>(sampled->T.size());
    if (nowhere) {
        std::fprintf(stderr, "%s\n", Printable(MessageText(LabMsg::NowhereDefined).toStdString()).c_str());
        failed = true;
    }
    // Reported only when a comparison family was asked for and its generation left a message.
    if (const auto& compare = session.CompareMessage(); compare && session.CompareFamily()) {
        std::fprintf(stderr, "--compare %s: %s\n", std::string(FamilyName(*session.CompareFamily())).c_str(),
                     Printable(MessageText(compare->Text, LabMsg::Patterns).toStdString()).c_str());
        failed = true;
    }
    // A warning only: such nodes are allowed, and the figure shows them.
    if (session.Nodes() && sampled) {
        // Prints the translated message followed by "(k z n)", for example "(2 z 11)" when 2 of 11
        // nodes lie outside the domain.
        if (const int outside = NodesOutside(*session.Nodes(), session.Domain()); outside > 0)
            std::fprintf(stderr, "%s\n",
                         Printable(CoreText("Messages", QT_TRANSLATE_NOOP("Messages", "%1 (%2 z %3)"))
                                       .arg(MessageText(LabMsg::NodesOutside))
                                       .arg(outside)
                                       .arg(session.Nodes()->Size())
                                       .toStdString())
                             .c_str());
    }

    // Each output checks data alone first, so nothing that needs f is computed without it. When f
    // is defined nowhere the output is skipped without a further line, since that has already been
    // reported.
    if (!command.Table.empty() && dataOnly) {
        RefuseWithoutFunction("--table", command.Table);
        failed = true;
    } else if (!command.Table.empty() && !nowhere) {
        const auto rows = ConvergenceTable(*session.Function(), *sampled, command.Families,
                                           session.Methods(), command.MaxCount, command.Settings.Seed);
        // Only the first row with a problem is reported, keeping standard error to one line; the
        // table is still written with every row.
        for (const TConvergenceRow& row : rows) {
            if (row.Problem.empty()) continue;
            std::fprintf(stderr, "n = %d, %s: %s\n", row.Count, std::string(FamilyName(row.Family)).c_str(),
                         Printable(MessageText(row.Problem, LabMsg::Patterns).toStdString()).c_str());
            failed = true;
            break;
        }
        failed |= !WriteOutput(command.Table, ConvergenceCsv(rows));
    }
    if (!command.Orders.empty() && dataOnly) {
        RefuseWithoutFunction("--orders", command.Orders);
        failed = true;
    } else if (!command.Orders.empty() && !nowhere) {
        failed |= !WriteOrders(command, session);
    }
    if (!command.Errors.empty() && dataOnly) {
        RefuseWithoutFunction("--errors", command.Errors);
        failed = true;
    } else if (!command.Errors.empty() && !nowhere) {
        // Errors are measured against nodes, so a session without nodes refuses this file instead
        // of writing an empty one.
        if (session.Nodes()) {
            failed |= !WriteOutput(command.Errors, ErrorSamplesCsv(session.Curves()));
        } else {
            RefuseFile("--errors", command.Errors, QT_TRANSLATE_NOOP("LabCommand", "nejsou uzly, v nichž by se chyby měřily"));
            failed = true;
        }
    }
    // The solution needs nodes but not f, so it is written for data alone and even when f is
    // defined nowhere.
    if (!command.Solution.empty() && !session.Nodes()) {
        RefuseFile("--solution", command.Solution, QT_TRANSLATE_NOOP("LabCommand", "nejsou uzly, pro které by se úloha řešila"));
        failed = true;
    } else if (!command.Solution.empty()) {
        const TProgramTexts texts;
        TSolutionOptions options = command.SolutionOptions;
        // The slopes come from the session, not from the parsed options.
        options.Slopes = session.Slopes();
        const TSolution solution = SolveWorked(*session.Nodes(), session.Methods(), session.Function(), command.At, options);
        // Too many nodes for a worked solution gives a message instead of a file.
        if (solution.TooMany()) {
            Complain(SolutionTooManyText(solution.NodeCount, texts));
            failed = true;
        } else {
            std::string text;
            // The format was checked when parsing, so the optional always holds a value here.
            switch (*SolutionFormatOf(command.Solution)) {
            case TSolutionFormat::Latex: text = SolutionLatex(solution, texts); break;
            case TSolutionFormat::Markdown: text = SolutionMarkdown(solution, texts); break;
            case TSolutionFormat::Json: text = SolutionJson(solution, texts); break;
            }
            failed |= !WriteOutput(command.Solution, text);
        }
    }
    // Λ needs only the nodes' places: without f on the domain given all the
    // same, so that the file is the one a run with f writes.
    if (!command.Lebesgue.empty()) {
        // With samples, or with a domain that passes CheckDomain, the sampling grid's domain is
        // used; otherwise the domain is used as given.
        const TDomain domain = sampled || CheckDomain(session.Domain()) ? session.GridDomain() : session.Domain();
        failed |= !WriteOutput(command.Lebesgue, LebesgueCsv(LebesgueTable(domain, command.Families, command.MaxCount,
                                                                           command.Settings.Seed, SampleGrid(domain))));
    }
    // The theory only where a file or the figure shows it: the bound's
    // Taylor series are the costly part. Without f there is no bound, and the
    // theory file says why on standard error.
    const TFigureOptions layers = SessionLayers(command.Figure, session);
    // The bound is computed only for the theory file or for a figure that shows it.
    const bool boundWanted = !nowhere && (!command.Theory.empty() || (!command.Export.empty() && layers.ShowBound));
    // Omega and Lebesgue layers in a figure need the theory even without the bound.
    const bool theoryWanted = boundWanted || (!nowhere && !command.Export.empty() && (layers.ShowOmega || layers.ShowLebesgue));
    TTheoryCache theoryCache;
    // theory stays null when nothing asks for it; the theory file and the figure then go without
    // it.
    const TTheory* theory = theoryWanted ? theoryCache.Update(session, boundWanted) : nullptr;
    if (theory && boundWanted && !theory->BoundProblem.empty()) {
        std::fprintf(stderr, "%s\n", Printable(MessageText(theory->BoundProblem, LabMsg::Patterns).toStdString()).c_str());
        failed = true;
    }
    // When f is defined nowhere, no theory is computed and the theory file is skipped.
    if (!command.Theory.empty() && theory) failed |= !WriteOutput(command.Theory, TheoryCsv(*theory));
    // A warning where the layers asked for by name need f; the figure is written without them.
    if (!command.Export.empty() && dataOnly && command.ShowGiven &&
        (command.Figure.ShowErrors || command.Figure.ShowConvergence || command.Figure.ShowBound))
        Say(CoreText("LabCommand", QT_TRANSLATE_NOOP("LabCommand", "--export: bez chyb, konvergence a odhadu chyby: %1"))
                .arg(MessageText(LabMsg::DataOnly)));
    // Qt is started only for figures, and the application lives until the return, across both
    // figure and film.
    const bool figures = (!command.Export.empty() || !command.Film.empty()) && !nowhere;
    const auto application = figures ? HeadlessApplication(argv) : nullptr; // for the figure's text
    if (!command.Export.empty() && !nowhere) {
        TFigureOptions figure = command.Figure;
        figure.Theory = theory;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // A PDF keeps its A4 page unless --size was given; other formats use the command's size.
        const QSize size = command.Format == TFigureFormat::Pdf && !command.SizeGiven ? kPdfPage : command.Size;
        // The figure is encoded into memory first, so a failed encoding leaves any existing file
        // untouched.
        const TFigureWritten written = WriteFigure(buffer, *command.Format, size, session, DefaultView(session), figure);
        if (written.Done) {
            failed |= !WriteOutput(command.Export, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            // A warning: the figure is written, without what has no room in it.
            if (!written.Left.empty())
                std::fprintf(stderr, "%s\n",
                             Printable(QCoreApplication::translate("LabCommand", "--export: bez grafů, pro které v obrázku %1 × %2 "
                                                                                  "není místo: %3 (zvětšete --size nebo zmenšete --scale)")
                                           .arg(size.width())
                                           .arg(size.height())
                                           .arg(QString::fromStdString(written.LeftNames))
                                           .toStdString())
                                 .c_str());
        } else {
            Complain(TCommandMessage{QT_TRANSLATE_NOOP("CommandLine", "soubor „%1“ nelze zapsat: obrázek se nepodařilo zakódovat"),
                                     {command.Export}});
            failed = true;
        }
    }
    // The film comes last and shares the application created for figures.
    if (!command.Film.empty() && !nowhere) failed |= !WriteFilm(command, session);
    // Returns 1 when any message was reported or any output was refused or failed, even though the
    // other files were written.
    return failed ? 1 : 0;
}
