/*
 * Runs the export mode: turns the parsed options into one panel input, draws it with TConstruction
 * on a 500 by 500 headless TDraw2D surface, and writes the picture and/or a CSV of every drawn
 * curve's samples. Parse starts from the "puvodni" preset, applies any --preset first, then the
 * other options in order, and refuses lab-only options and a command with no output. RunExport
 * installs a standard-error dialog sink and the global Draw2D before the construction runs and
 * clears both afterwards. The construction reads node texts through the Cell callback and reports
 * each drawn curve through OnCurve, which appends that curve's rows to the CSV.
 */
#include "app/Export.h"

#include "app/CommandLine.h"
#include "app/LabCommand.h"
#include "draw/Draw2D.h"
#include "kit/Dialogs.h"
#include "kit/FloatFault.h"
#include "kit/NumberText.h"
#include "kit/Translations.h"
#include "panel/Construction.h"
#include "panel/Presets.h"

#include <QBuffer>
#include <QImage>
#include <QIODevice>

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

} // namespace

const char* const kExportUsage = QT_TRANSLATE_NOOP("Usage",
    "Použití: interpolace [--export SOUBOR.png] [--csv SOUBOR] [volby]\n"
    "Nakreslí jednu konstrukci bez okna, tak jak ji kreslí „Konstrukce“.\n"
    "Bez argumentů program otevře svá okna.\n"
    "\n"
    "  --export SOUBOR.png    zapíše obrázek 500 x 500: .png, .bmp nebo .jpg podle jména (bez přípony PNG)\n"
    "  --csv SOUBOR           zapíše body každé nakreslené křivky (curve,x,y)\n"
    "  --preset JMÉNO         puvodni, odmocnina nebo runge: příklady panelu\n"
    "  --formula TEXT         f(x) v jazyce vzorců panelu\n"
    "  --domain A B           definiční obor f\n"
    "  --window X1 X2 Y1 Y2   okno světa\n"
    "  --nodes \"x,y;x,y;...\"  2 až 10 uzlů\n"
    "  --draw SEZNAM          cokoli z nodes,function,lagrange,spline (výchozí nodes,function)\n"
    "  --help, -h             tento text\n"
    "  --version              verze programu\n"
    "  --lang cs|en           okna a zprávy česky nebo anglicky (výchozí: jazyk prostředí, čeština\n"
    "                         pro češtinu, slovenštinu a žádný jazyk; platí v obou režimech)\n"
    "\n"
    "Výchozí hodnoty jsou hodnoty panelu po spuštění; hodnoty příkladu se vezmou před ostatními volbami.\n"
    "SOUBOR - je standardní výstup. Soubor se nahradí, až když je celý jeho nový obsah zapsán;\n"
    "existující soubor, který není obyčejný soubor (zařízení, roura), se nikdy nezapisuje.\n"
    "Návratový kód: 0 hotovo, 1 zpráva nebo chyba v konstrukci (soubory se přesto zapíší)\n"
    "nebo soubor, který nelze zapsat, 2 chybné volby (mezi nimi dva výstupy do jednoho souboru).\n");

namespace {

// Everything the export needs: output names (empty when not asked for), the image format taken
// from the picture's name, the panel input, and node texts kept as typed, so the construction
// reads them as it would read the panel's table.
struct TOptions {
    std::string picture;
    // Stays PNG when there is no picture or when the picture goes to standard output.
    const char* pictureFormat = "PNG";
    std::string table;
    TPanelInput input;
    std::vector<std::pair<std::string, std::string>> nodes; // texts, as the table holds them
};

// A number given on the command line must be one, unlike a typed box.
std::string CheckedNumber(const std::string& text, const char* option)
{
    // errorPosition stays 0 only when the whole text was read as a number; an empty text is
    // refused explicitly as well.
    int errorPosition = 0;
    try {
        TextToFloat(text, errorPosition);
    } catch (const EFloatFault&) {
        throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "%1: číslo „%2“ je mimo rozsah"), {option, text});
    }
    if (errorPosition != 0 || text.empty()) throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "%1: „%2“ není číslo"), {option, text});
    // Returns the checked text, not its value, because the panel input holds texts.
    return text;
}

void ApplyPreset(TOptions& options, const std::string& name)
{
    // Maps the command-line names to the preset indices 0 to 2.
    static const std::map<std::string, int> kNames = {{"puvodni", 0}, {"odmocnina", 1}, {"runge", 2}};
    const auto found = kNames.find(name);
    if (found == kNames.end()) throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--preset: neznámý příklad „%1“"), {name});
    const TPresetTexts preset = PresetTexts(found->second);
    TPanelInput& in = options.input;
    in.Formula = preset.Formula;
    in.EditDX1 = preset.DomainX1;
    in.EditDX2 = preset.DomainX2;
    in.EditX1 = preset.WindowX1;
    in.EditX2 = preset.WindowX2;
    in.EditY1 = preset.WindowY1;
    in.EditY2 = preset.WindowY2;
    // A preset replaces all earlier nodes.
    options.nodes.clear();
    // Preset cells are read from index 1, so cells 1 to NodeCount are copied and index 0 is
    // skipped.
    for (int i = 1; i <= preset.NodeCount; ++i) options.nodes.emplace_back(preset.XCells[i], preset.YCells[i]);
}

// The image format a picture's name asks for.
const char* PictureFormat(const std::string& name)
{
    const std::size_t slash = name.rfind('/');
    const std::size_t dot = name.rfind('.');
    // A dot before the last slash belongs to a folder, so "out.d/pic" gets PNG, as a name without
    // an extension does. "-" gets PNG too.
    if (name == "-" || dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "PNG";
    std::string extension = name.substr(dot + 1);
    // Lowercased so that "A.JPG" gives JPEG.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == "png") return "PNG";
    if (extension == "bmp") return "BMP";
    if (extension == "jpg" || extension == "jpeg") return "JPEG";
    // Any other extension is a usage error, not a silent PNG.
    throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--export: zadejte jméno končící na .png, .bmp nebo .jpg, ne „%1“"), {name});
}

TOptions Parse(const TArguments& arguments)
{
    TOptions options;
    // The defaults are the panel's starting example, so an option left out keeps that example's
    // value.
    ApplyPreset(options, "puvodni");
    // A preset first, whatever its place, so that the other options refine it.
    for (const TArgument& argument : arguments.Options) {
        // With several --preset options the last one wins, since each ApplyPreset overwrites
        // everything it sets.
        if (argument.Option == "--preset") ApplyPreset(options, argument.Values[0]);
    }
    for (const TArgument& argument : arguments.Options) {
        const std::string& option = argument.Option;
        const std::vector<std::string>& values = argument.Values;
        TPanelInput& in = options.input;
        if (option == "--export") {
            options.picture = FileName(argument);
        } else if (option == "--csv") {
            options.table = FileName(argument);
        } else if (option == "--preset") {
            // Already applied in the first pass.
            continue;
        } else if (option == "--formula") {
            in.Formula = values[0];
        } else if (option == "--domain") {
            in.EditDX1 = CheckedNumber(values[0], "--domain");
            in.EditDX2 = CheckedNumber(values[1], "--domain");
        } else if (option == "--window") {
            in.EditX1 = CheckedNumber(values[0], "--window");
            in.EditX2 = CheckedNumber(values[1], "--window");
            in.EditY1 = CheckedNumber(values[2], "--window");
            in.EditY2 = CheckedNumber(values[3], "--window");
        } else if (option == "--nodes") {
            // A later --nodes replaces both earlier nodes and the preset's.
            options.nodes.clear();
            for (const std::string& node : Split(values[0], ';')) {
                const std::vector<std::string> xy = Split(node, ',');
                // Split gives one part for a node without a comma, so "1,2;3" fails on "3". An
                // empty node, as in "1,2;;3,4" or an empty list, is one empty part and fails too.
                if (xy.size() != 2) throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--nodes: uzel se zapisuje „x,y“, ne „%1“"), {node});
                options.nodes.emplace_back(CheckedNumber(xy[0], "--nodes"), CheckedNumber(xy[1], "--nodes"));
            }
            // Counted after every part has parsed: "0,0" gives 1 node and fails, as does an
            // eleventh node.
            if (options.nodes.size() < 2 || options.nodes.size() > 10)
                throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "--nodes: zadejte %1 až %2 uzlů, ne %3"),
                                  {"2", "10", std::to_string(options.nodes.size())});
        } else if (option == "--draw") {
            // --draw replaces the defaults. Empty items, as in "nodes,,spline", are skipped, so
            // --draw "" draws nothing.
            in.DrawNodes = in.DrawFunction = in.DrawLagrange = in.DrawSpline = false;
            for (const std::string& item : Split(values[0], ',')) {
                if (item == "nodes") in.DrawNodes = true;
                else if (item == "function") in.DrawFunction = true;
                else if (item == "lagrange") in.DrawLagrange = true;
                else if (item == "spline") in.DrawSpline = true;
                else if (!item.empty()) throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "%1: neznámá položka „%2“"), {option, item});
            }
        } else {
            // Every option ReadArguments accepts that the export does not handle is taken to be a
            // lab option.
            throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "%1 patří k laboratoři uzlů: přidejte --lab"), {option});
        }
    }
    // Checked after the loop, so --export and --csv may stand anywhere on the line.
    if (options.picture.empty() && options.table.empty())
        throw TUsageError(QT_TRANSLATE_NOOP("CommandLine", "zadejte --export SOUBOR.png nebo --csv SOUBOR"));
    // An option that was not given has an empty name, which CheckDistinctOutputs skips.
    CheckDistinctOutputs({{"--export", options.picture}, {"--csv", options.table}});
    if (!options.picture.empty()) options.pictureFormat = PictureFormat(options.picture);
    // NodeCount must match the number of columns the Cell callback answers for.
    options.input.NodeCount = static_cast<std::int32_t>(options.nodes.size());
    return options;
}

// Messages and faults go to standard error, each as the same text a box would show.
class TStderrDialogs : public TDialogSink {
public:
    // Messages, errors and faults are all handled alike: one escaped line each on standard error.
    void ShowMessage(const std::string& text) override { Report(text); }
    void ErrorDialog(const std::string& text) override { Report(text); }
    void ReportFault(const std::string& text) override { Report(text); }
    // Lets RunExport return 1 for any message or fault while the files are still written.
    bool Reported() const { return reported_; }

private:
    void Report(const std::string& text)
    {
        // Escaped like every other line this program writes to standard error.
        std::fprintf(stderr, "%s\n", Printable(MessageText(text).toStdString()).c_str());
        reported_ = true;
    }
    bool reported_ = false;
};

std::string NumberText(double value)
{
    char buffer[64];
    // std::to_chars without a format gives the shortest text that reads back as the same double,
    // whatever the locale: 0.1 gives "0.1" and 1e300 gives "1e+300".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

int RunExport(const TArguments& arguments, char** argv)
{
    TOptions options;
    try {
        // Usage errors are reported before any Qt application exists, and the function returns 2.
        options = Parse(arguments);
    } catch (const TUsageError& error) {
        ComplainUsage(error.Message);
        return 2;
    }

    const auto application = HeadlessApplication(argv); // for the fonts of the axis labels

    TStderrDialogs dialogs;
    // Set before the construction runs, so its messages reach standard error; reset to null at the
    // end.
    SetDialogSink(&dialogs);
    auto surface = std::make_unique<TDraw2D>();
    // Draw2D is the global the construction draws through. It points at surface until it is
    // cleared at the end, which is before surface is destroyed.
    Draw2D = surface.get();
    // A white 500 by 500 image, the size the usage text promises.
    surface->InitImage(500, 500);
    surface->FillImage(255, 255, 255);

    const auto& nodes = options.nodes;
    // Column k from 1 to n serves node k, with row 0 giving x and any other row giving y; columns
    // outside that range give an empty text. The lambda holds nodes by reference, so options must
    // not change while the construction runs.
    options.input.Cell = [&nodes](int column, int row) {
        if (column < 1 || column > static_cast<int>(nodes.size())) return std::string();
        return row == 0 ? nodes[column - 1].first : nodes[column - 1].second;
    };
    std::string csv = "curve,x,y\n";
    // Node rows come first and are written only when nodes are drawn. Each number is parsed again
    // from its text, so "0.50" appears as 0.5.
    if (options.input.DrawNodes) {
        for (const auto& [x, y] : nodes) csv += "nodes," + NumberText(ReadNumber(x)) + "," + NumberText(ReadNumber(y)) + "\n";
    }
    auto construction = std::make_unique<TConstruction>(*surface);
    // Called for each curve drawn: its first count samples are appended, with the curve's name in
    // the first column.
    construction->OnCurve = [&csv](const char* name, const TCurve& curve, int count) {
        for (int k = 0; k < count; ++k) csv += std::string(name) + "," + NumberText(curve[k].x) + "," + NumberText(curve[k].y) + "\n";
    };
    // Even a construction that ends with a fault falls through to the writing below, as the exit
    // status described in the header expects.
    RunGuarded([&] { construction->Run(options.input); });

    bool written = true;
    if (!options.picture.empty()) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Thin coloured lines on white: JPEG's default quality would smear them.
        const int quality = std::strcmp(options.pictureFormat, "JPEG") == 0 ? 95 : -1;
        // A quality of -1 leaves PNG and BMP to Qt's default. save returns false when Qt has no
        // writer for the format, which the else branch reports.
        if (surface->Image1.Picture.Image().save(&buffer, options.pictureFormat, quality)) {
            // &= keeps an earlier failure even if a later write succeeds.
            written &= WriteOutput(options.picture, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        } else {
            Complain(TCommandMessage{QT_TRANSLATE_NOOP("CommandLine", "soubor „%1“ nelze zapsat: chybí kodér %2"),
                                     {options.picture, options.pictureFormat}});
            written = false;
        }
    }
    if (!options.table.empty()) written &= WriteOutput(options.table, csv);
    // The sink and Draw2D are cleared while dialogs and surface still exist, so no global is left
    // pointing at a destroyed object.
    SetDialogSink(nullptr);
    Draw2D = nullptr;
    // Returns 1 if any message was reported or any output failed, even when some files were
    // written, and 0 otherwise.
    return dialogs.Reported() || !written ? 1 : 0;
}
