// The lab's command line, run as a separate process without any display.
#include "lab/Measure.h"
#include "lab/Session.h"
#include "lab/Theory.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Result of one child run; status stays -1 and both streams stay empty when the child times out or
// does not exit normally, so every status check below fails in that case.
struct TRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program with "--lab" put in front of the given arguments and waits up to 120000 ms;
// standard output and standard error are read only after a normal exit.
TRun RunLab(const QStringList& args)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without DISPLAY and QT_QPA_PLATFORM the child has no display to open, so the lab command
    // must produce its files without a window.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(INTERPOLACE_BINARY), QStringList{QStringLiteral("--lab")} + args);
    TRun run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Splits on newlines, then on commas, with no quoting; getline drops a cell that would be empty
// after a trailing comma, so "t,o,l,," gives the four cells t, o, l and "" (the empty cell between
// the last two commas).
std::vector<std::vector<std::string>> CsvRows(const QByteArray& text)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text.toStdString());
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

TEST(LabCommand, TableReadsBackToTheCoreNumbers)
{
    // n runs from 2 to 40, which is 39 values, times 2 families times 2 methods, plus the header
    // row.
    const TRun run = RunLab({"--table", "-", "--methods", "lagrange,notaknot", "--families", "chebyshev,lobatto"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const auto rows = CsvRows(run.out);
    ASSERT_EQ(rows.size(), 1u + 39 * 2 * 2);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"n", "family", "method", "max_error", "rounding_floor", "reading"}));
    // The cell order nests the method inside the family inside n: row 1 is n=2 chebyshev lagrange,
    // row 2 chebyshev notaknot, row 3 lobatto lagrange, row 4 lobatto notaknot.
    EXPECT_EQ(rows[1], (std::vector<std::string>{"2", "chebyshev", "lagrange", rows[1][3], rows[1][4], "measured"}));
    EXPECT_EQ(rows[4][1], "lobatto");
    EXPECT_EQ(rows[4][2], "notaknot");
    EXPECT_EQ(rows.back()[0], "40");

    const TLabSession session;
    const TFamily families[] = {TFamily::Chebyshev, TFamily::Lobatto};
    const TMethod methods[] = {TMethod::Lagrange, TMethod::NotAKnot};
    // The same table is computed in this process from a default session; the cells are compared
    // with EXPECT_EQ, so the CSV must print each double so that strtod gives back the same bits.
    const auto expected = ConvergenceTable(*session.Function(), *session.Sampled(), families, methods, 40, 1);
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(std::strtod(rows[k + 1][3].c_str(), nullptr), expected[k].MaxError) << "row " << k + 1;
        EXPECT_EQ(std::strtod(rows[k + 1][4].c_str(), nullptr), expected[k].RoundingFloor) << "row " << k + 1;
        EXPECT_EQ(rows[k + 1][5], ErrorReadingName(ReadError(expected[k].MaxError, expected[k].RoundingFloor)))
            << "row " << k + 1;
    }
}

TEST(LabCommand, ErrorSamplesOfEveryMethod)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("errors.csv"));
    // Spline comes first and linear second, in the order given to --methods.
    const TRun run = RunLab({"--formula", "sin(x)", "--domain", "0", "3", "--family", "chebyshev", "--count", "6",
                          "--methods", "spline,linear", "--errors", path});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto rows = CsvRows(file.readAll());
    // The grid's 2001 samples and the 6 nodes between them, for each method.
    const auto f = TLabFunction::Compile("sin(x)");
    const auto nodes = FamilyNodes(*f, TFamily::Chebyshev, {0, 3}, 6, 1);
    // Each method's block is the 2001 grid samples plus the 6 nodes, so there are 2 * 2007 data
    // rows; row 1 starts the block at t=0, row 2007 ends it at t=3, and row 2008 starts the linear
    // block.
    constexpr std::size_t kSamples = 2001 + 6;
    ASSERT_EQ(rows.size(), 1u + 2 * kSamples);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"t", "f", "method", "value", "error", "rounding_floor", "reading"}));
    EXPECT_EQ(rows[1][0], "0");
    EXPECT_EQ(rows[kSamples][0], "3");
    EXPECT_EQ(rows[kSamples + 1][2], "linear");
    double largest = 0, previous = -1;
    std::vector<double> t;
    // Only the first block, spline, is read; t must rise strictly so that the binary search over
    // it below is valid.
    for (std::size_t k = 1; k <= kSamples; ++k) {
        t.push_back(std::strtod(rows[k][0].c_str(), nullptr));
        EXPECT_GT(t.back(), previous) << "row " << k;
        previous = t.back();
        const double f = std::strtod(rows[k][1].c_str(), nullptr), s = std::strtod(rows[k][3].c_str(), nullptr);
        // The error column must equal |f - value| exactly, as computed from the printed f and
        // value cells.
        EXPECT_EQ(std::strtod(rows[k][4].c_str(), nullptr), std::fabs(f - s));
        EXPECT_GT(std::strtod(rows[k][5].c_str(), nullptr), 0);
        largest = std::max(largest, std::fabs(f - s));
    }
    for (double x : nodes->X) EXPECT_TRUE(std::binary_search(t.begin(), t.end(), x)) << "node " << x;
    // The grid samples with the nodes added, the same points the file lists, so the file's largest
    // spline error must match MeasureError exactly.
    const TSampledFunction samples = WithNodeSamples(SampleFunction(*f, {0, 3}), *f, *nodes);
    EXPECT_EQ(largest, MeasureError(samples, TInterpolant(*nodes, TMethod::Spline)).MaxError);
}

TEST(LabCommand, FiguresInEachFormat)
{
    QTemporaryDir dir;
    // The export format is chosen by the file extension alone; each format gets its own check of
    // size or structure.
    for (const char* name : {"figure.png", "figure.svg", "figure.pdf"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        const TRun run = RunLab({"--count", "15", "--methods", "lagrange,spline,notaknot,linear", "--show",
                              "function,nodes,errors,convergence", "--size", "900", "600", "--export", path});
        ASSERT_EQ(run.status, 0) << name << ": " << run.err.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = file.readAll();
        if (path.endsWith(QStringLiteral(".png"))) {
            const QImage image = QImage::fromData(bytes, "PNG");
            EXPECT_EQ(image.size(), QSize(900, 600));
        } else if (path.endsWith(QStringLiteral(".svg"))) {
            QSvgRenderer svg(bytes);
            EXPECT_TRUE(svg.isValid());
            // The SVG view box must match the requested 900 by 600, and a polyline shows the
            // curves are drawn as vector paths.
            EXPECT_EQ(svg.viewBox(), QRect(0, 0, 900, 600));
            EXPECT_TRUE(bytes.contains("<polyline")) << "drawn as vectors";
        } else {
            EXPECT_TRUE(bytes.startsWith("%PDF-"));
            EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
            EXPECT_GT(bytes.size(), 5000);
        }
    }
}

// Exports for notes and slides: the figure's scale and the legend's place
// asked for; a PDF without a size is a page of A4 notes with a page for each
// page of the figure; a picture too small for every plot leaves some out,
// the last first, and says which, rather than cut any.
TEST(LabCommand, ExportsForNotesAndSlides)
{
    const QStringList everything = {"--compare", "chebyshev", "--show", "function,nodes,errors,convergence,omega,lebesgue,bound"};
    const TRun plain = RunLab({"--export", "-", "--size", "800", "600"});
    const TRun larger = RunLab({"--export", "-", "--size", "800", "600", "--scale", "1.5"});
    const TRun hidden = RunLab({"--export", "-", "--size", "800", "600", "--legend", "none"});
    for (const TRun* run : {&plain, &larger, &hidden}) ASSERT_EQ(run->status, 0) << run->err.toStdString();
    // Scale and legend must each change the PNG; equal images would mean the option was ignored.
    EXPECT_NE(QImage::fromData(plain.out, "PNG"), QImage::fromData(larger.out, "PNG"));
    EXPECT_NE(QImage::fromData(plain.out, "PNG"), QImage::fromData(hidden.out, "PNG"));

    // A PDF without --size, with every plot shown and the scale doubled.
    const TRun pdf = RunLab(QStringList{"--export", "-", "--format", "pdf", "--scale", "2"} + everything);
    ASSERT_EQ(pdf.status, 0) << pdf.err.toStdString();
    // The media box is 842 by 595 points, the wider side first, so the page lies in landscape; the
    // decimals after each number are optional.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/MediaBox \\[0 0 842(\\.0+)? 595(\\.0+)?\\]")).match(QString::fromLatin1(pdf.out)).hasMatch());
    // The first /Count in the file is taken as the page count; it must exceed 1, since the plots
    // spread over several pages.
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("/Count (\\d+)")).match(QString::fromLatin1(pdf.out));
    ASSERT_TRUE(pages.hasMatch());
    EXPECT_GT(pages.captured(1).toInt(), 1) << "the plots that find no room go to further pages";
    // Nothing is left out of a PDF, so standard error stays empty.
    EXPECT_TRUE(pdf.err.isEmpty()) << pdf.err.toStdString();

    // At both sizes the picture keeps the size asked for, and the message on standard error names
    // the plots that were left out, among them the Lebesgue-by-n plot.
    for (const QStringList& size : {QStringList{"320", "240"}, QStringList{"640", "480"}}) {
        const TRun small = RunLab(QStringList{"--export", "-", "--size"} + size + everything);
        ASSERT_EQ(small.status, 0) << small.err.toStdString();
        EXPECT_EQ(QImage::fromData(small.out, "PNG").size(), QSize(size[0].toInt(), size[1].toInt()));
        // Czech, as a run without a locale speaks.
        EXPECT_TRUE(small.err.startsWith("--export: bez grafů, pro které v obrázku")) << small.err.toStdString();
        EXPECT_TRUE(small.err.contains("Λ podle n")) << small.err.toStdString();
    }
}

TEST(LabCommand, StandardOutputTakesAnyOutput)
{
    const TRun png = RunLab({"--export", "-", "--size", "300", "300"});
    ASSERT_EQ(png.status, 0);
    EXPECT_EQ(QImage::fromData(png.out, "PNG").size(), QSize(300, 300));
    const TRun svg = RunLab({"--export", "-", "--format", "svg"});
    ASSERT_EQ(svg.status, 0);
    EXPECT_TRUE(QSvgRenderer(svg.out).isValid());
    // With --errors writing to standard output, the CSV begins with its header line.
    const TRun errors = RunLab({"--errors", "-", "--count", "3"});
    ASSERT_EQ(errors.status, 0);
    EXPECT_TRUE(errors.out.startsWith("t,f,method,value,error,rounding_floor,reading\n"));
}

TEST(LabCommand, BadOptionsExitWithOneLine)
{
    // Each case pairs bad arguments with a piece of the message; "--lang en" is put in front so
    // the messages are English.
    const std::vector<std::pair<QStringList, std::string>> cases = {
        {{"--table"}, "--table needs a value"},
        {{"--table", "-", "--count", "101"}, "--count: give a whole number from 2 to 100"},
        {{"--table", "-", "--count", "x"}, "--count"},
        {{"--table", "-", "--family", "gauss"}, "unknown family 'gauss'"},
        {{"--table", "-", "--families", "custom"}, "--families"},
        {{"--table", "-", "--methods", "lagrange,cubic"}, "unknown method 'cubic'"},
        {{"--table", "-", "--domain", "0"}, "--domain needs more values"},
        {{"--table", "-", "--domain", "0", "1e999"}, "out of range"},
        {{"--table", "-", "--nodes", "1,2"}, "give 2 to 100 nodes"},
        {{"--table", "-", "--nodes", "1;2"}, "a node is 'x,y'"},
        {{"--table", "-", "--nodes", "1,2;3,4", "--family", "chebyshev"}, "--nodes gives custom nodes"},
        {{"--table", "-", "--family", "custom"}, "--family custom needs --nodes"},
        {{"--table", "-", "--seed", "-1"}, "--seed"},
        {{"--export", "figure.gif"}, ".png, .svg or .pdf"},
        {{"--export", "-", "--format", "gif"}, "--format"},
        {{"--export", "f.png", "--size", "10", "10"}, "--size"},
        {{"--table", "-", "--show", "everything"}, "unknown item 'everything'"},
        {{"--table", "-", "--wobble"}, "unknown option '--wobble'"},
        {{"--table", "-", "--csv", "t.csv"}, "--csv is not an option of the node lab"},
        {{"--theory"}, "--theory needs a value"},
        {{"--theory", "-", "--lebesgue", "-"}, "cannot both write to standard output"},
        {{"--lebesgue", "-", "--families", "custom"}, "--families"},
        {{"--table", "-", "--compare", "equidistant"}, "--compare: the nodes are equidistant already"},
        {{"--table", "-", "--family", "lobatto", "--compare", "lobatto"}, "--compare: the nodes are lobatto already"},
        // Data without f: only given nodes, never compared with a family on f.
        {{"--table", "-", "--formula", ""}, "--formula: an empty formula is data without f; give the data with --nodes"},
        {{"--table", "-", "--formula", " ", "--family", "chebyshev"}, "--formula: an empty formula is data without f"},
        {{"--solution", "-", "--nodes", "0,1;1,2", "--compare", "chebyshev"}, "--compare: the family compared with lies on the graph of f"},
        {{"--solution", "-", "--nodes", "0,1;1,2", "--slopes", "1"}, "--slopes: give the two end slopes as 'A,B', not '1'"},
        {{"--solution", "-", "--nodes", "0,1;1,2", "--slopes", "1,x"}, "--slopes: not a number: 'x'"},
        {{"--film", "frames", "--nodes", "0,1;1,2"}, "--film runs n over a family of nodes; custom nodes have no n to run"},
        {{"--film", "-", "--export", "-"}, "cannot both write to standard output"},
        {{"--export", "-", "--scale", "9"}, "--scale: give a number from 0.5 to 4"},
        {{"--export", "-", "--scale", "big"}, "--scale"},
        {{"--export", "-", "--legend", "middle"}, "--legend: give auto, right, below"},
    };
    for (const auto& [args, reason] : cases) {
        const TRun run = RunLab(QStringList{"--lang", "en"} + args);
        // Option errors exit with status 2, write exactly one line to standard error and nothing
        // to standard output.
        EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
        EXPECT_NE(run.err.toStdString().find(reason), std::string::npos) << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// Domains at the end of the doubles, where the view's margin once overflowed.
TEST(LabCommand, HostileDomainsStillGiveAPicture)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("figure.png"));
    // Domains near the largest double, where a margin around the domain could overflow to
    // infinity; each must still give a 600 by 400 PNG with status 0.
    const std::vector<QStringList> cases = {
        {"--formula", "x", "--domain", "-8.8e307", "8.8e307"},
        {"--formula", "1", "--domain", "0", "1.75e308"},
        {"--formula", "1", "--domain", "0", "1.78e308"},
        {"--formula", "x", "--domain", "-1.7e308", "-1.6e308", "--compare", "chebyshev"},
        {"--formula", "exp(707)*x^3", "--domain", "-1.5", "1.5"},
    };
    for (const QStringList& args : cases) {
        // Removing the file first keeps a picture from an earlier case from passing this case's
        // size check.
        QFile::remove(path);
        const TRun run = RunLab(args + QStringList{"--size", "600", "400", "--export", path});
        EXPECT_EQ(run.status, 0) << args.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_EQ(QImage(path).size(), QSize(600, 400)) << args.join(' ').toStdString();
    }
}

TEST(LabCommand, MessagesGoToStandardErrorAndKeepOldFiles)
{
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("table.csv"));
    {
        QFile old(table);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents\n");
    }
    // "2*x+" fails to parse; computation failures exit with status 1, not the 2 of bad options,
    // and the old table must keep its contents.
    const TRun bad = RunLab({"--formula", "2*x+", "--domain", "0", "1", "--table", table});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.err.toStdString(), "Chybný výraz (znak 4: „+“)\n");
    QFile kept(table);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old contents\n") << "nothing is written for a formula that does not compute";

    // A domain from 1 to 1 is empty and is refused with status 1.
    const TRun empty = RunLab({"--domain", "1", "1", "--table", "-"});
    EXPECT_EQ(empty.status, 1);
    EXPECT_NE(empty.err.toStdString().find("Prázdný definiční obor"), std::string::npos);

    // f undefined at a node of one family: that family's rows say nan, the
    // others are measured, and the message names the node.
    const TRun partial = RunLab({"--formula", "ln(x)", "--domain", "0", "1", "--max-count", "4", "--table", "-"});
    EXPECT_EQ(partial.status, 1);
    EXPECT_NE(partial.err.toStdString().find("x = 0: Nepřípustný argument logaritmu"), std::string::npos);
    const auto rows = CsvRows(partial.out);
    ASSERT_EQ(rows.size(), 1u + 3 * 2 * 2);
    EXPECT_EQ(rows[1][3], "nan");
    EXPECT_NE(rows[3][3], "nan");

    // A path inside a missing directory cannot be written and gives status 1.
    const TRun unwritable = RunLab({"--table", dir.filePath(QStringLiteral("missing/table.csv"))});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.toStdString().find("nelze zapsat"), std::string::npos);
}

// The worked solution in each format, from the nodes as typed on the command line.
TEST(LabCommand, SolutionInEachFormat)
{
    QTemporaryDir dir;
    const QStringList nodes{"--nodes", "0,1;1,3;2,2", "--methods", "lagrange,spline"};
    // The extension is in upper case; it must still select JSON.
    const QString json = dir.filePath(QStringLiteral("solution.JSON"));
    const TRun written = RunLab(nodes + QStringList{"--solution", json, "--at", "0.5", "--formula", "x"});
    ASSERT_EQ(written.status, 0) << written.err.toStdString();
    QFile file(json);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_TRUE(root["exact"].toBool());
    // The Lagrange polynomial through (0,1), (1,3), (2,2) is 1 + 7/2 x - 3/2 x^2 (p(1) = 1 + 7/2 -
    // 3/2 = 3, p(2) = 1 + 7 - 6 = 2), and entry 2 of the power form is the x^2 coefficient.
    EXPECT_EQ(root["lagrange"]["power"][2].toString(), "-3/2");
    // For the natural spline M0 = M2 = 0 and M0 + 4M1 + M2 = 6(2 - 2*3 + 1) = -18 with h = 1, so
    // M1 = -9/2.
    EXPECT_EQ(root["spline"]["moments"][1].toString(), "-9/2");
    EXPECT_FALSE(root.contains("notaknot")); // only the methods asked for
    // On [0,1] the spline is M1 x^3/6 + (1)(1-x) + (3 - M1/6)x; at 0.5 this is -3/32 + 1/2 + 15/8
    // = 73/32.
    EXPECT_EQ(root["at"]["spline"]["value"].toString(), "73/32");

    const TRun tex = RunLab(nodes + QStringList{"--solution", dir.filePath(QStringLiteral("solution.tex"))});
    ASSERT_EQ(tex.status, 0) << tex.err.toStdString();
    QFile texFile(dir.filePath(QStringLiteral("solution.tex")));
    ASSERT_TRUE(texFile.open(QIODevice::ReadOnly));
    const QByteArray latex = texFile.readAll();
    EXPECT_TRUE(latex.startsWith("\\documentclass"));
    // The LaTeX output holds the same polynomial as the power form in the JSON.
    EXPECT_TRUE(latex.contains("p(x) = 1 + \\frac{7}{2} x - \\frac{3}{2} x^{2}"));

    // Standard output is Markdown; a typed 0.1 is the fraction 1/10.
    const TRun md = RunLab({"--nodes", "0.1,0.2;0.3,0.5", "--methods", "linear", "--solution", "-"});
    ASSERT_EQ(md.status, 0) << md.err.toStdString();
    EXPECT_TRUE(md.out.startsWith("# "));
    // From 0.2 at 0.1 to 0.5 at 0.3 the slope is 0.3/0.2 = 3/2, written with the exact fractions
    // 1/5 and 1/10.
    EXPECT_TRUE(md.out.contains("L_{0}(x) = \\frac{1}{5} + \\frac{3}{2} (x - \\frac{1}{10})")) << md.out.toStdString();
}

TEST(LabCommand, SolutionRefusals)
{
    struct TCase {
        QStringList Args;
        int Status;
        const char* Says;
    };
    QTemporaryDir dir;
    const QString same = dir.filePath(QStringLiteral("same.md"));
    // Status 2 marks an option error; the last case is a limit on the node count and exits with 1;
    // in every case standard output stays empty.
    const TCase cases[] = {
        {{"--nodes", "0,1;1,2", "--solution", dir.filePath(QStringLiteral("s.txt"))}, 2,
         "--solution: zadejte soubor s příponou .tex, .md nebo .json"},
        {{"--nodes", "0,1;1,2", "--solution", dir.filePath(QStringLiteral("tex"))}, 2, "--solution: zadejte soubor s příponou"},
        {{"--nodes", "0,1;1,2", "--at", "0.5"}, 2, "--at udává bod řešení: zadejte i --solution"},
        {{"--nodes", "0,1;1,2", "--solution", "-", "--at", "x"}, 2, "--at: „x“ není číslo"},
        {{"--nodes", "0,1;1,2", "--solution", same, "--table", same}, 2, "píší do téhož souboru"},
        {{"--family", "chebyshev", "--count", "13", "--solution", "-"}, 1, "nejvýše pro 12 uzlů; uzlů je teď 13."},
    };
    for (const TCase& c : cases) {
        const TRun run = RunLab(c.Args);
        EXPECT_EQ(run.status, c.Status) << c.Args.join(' ').toStdString() << "\n" << run.err.toStdString();
        EXPECT_NE(run.err.toStdString().find(c.Says), std::string::npos) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << c.Args.join(' ').toStdString();
    }
}

TEST(LabCommand, TheoryAndLebesgueFilesReadBackToTheCore)
{
    const TRun theory = RunLab({"--family", "chebyshev", "--count", "9", "--theory", "-"});
    ASSERT_EQ(theory.status, 0) << theory.err.toStdString();
    const auto rows = CsvRows(theory.out);
    // One row for each of the 2001 grid points plus the header.
    ASSERT_EQ(rows.size(), 1u + 2001);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"t", "omega", "lebesgue", "bound", "data_part"}));
    TLabSettings settings;
    settings.Family = TFamily::Chebyshev;
    settings.Count = 9;
    const TLabSession session(settings);
    TTheoryCache cache;
    // The theory is computed in this process for the same settings; the pointer and the bound are
    // checked before indexing, since the loop reads Bound[k] for each of the 2001 points.
    const TTheory* expected = cache.Update(session, true);
    ASSERT_TRUE(expected && !expected->Bound.empty());
    for (std::size_t k = 0; k < 2001; ++k) {
        ASSERT_EQ(rows[k + 1].size(), 5u);
        EXPECT_EQ(std::strtod(rows[k + 1][1].c_str(), nullptr), expected->Omega[k]);
        EXPECT_EQ(std::strtod(rows[k + 1][2].c_str(), nullptr), expected->Lebesgue[k]);
        EXPECT_EQ(std::strtod(rows[k + 1][3].c_str(), nullptr), expected->Bound[k]);
        // Nodes taken from f carry no data error, so the last column is a plain 0.
        EXPECT_EQ(rows[k + 1][4], "0") << "nodes on f add no part";
    }
    // ω is 0 at the equidistant nodes, from whichever side: a plain 0.
    const TRun equidistant = RunLab({"--theory", "-"});
    // Both ω and the other columns must never print a negative zero.
    for (const auto& row : CsvRows(equidistant.out)) {
        for (const std::string& cell : row) ASSERT_NE(cell, "-0");
    }

    // Typed y that round f's values: the bound of f and the data's part.
    const TRun typed = RunLab({"--formula", "x^2", "--nodes", "0.1,0.01;1,1;0.5,0.25", "--theory", "-"});
    EXPECT_EQ(typed.status, 0) << typed.err.toStdString();
    const auto typedRows = CsvRows(typed.out);
    ASSERT_EQ(typedRows.size(), 1u + 2001);
    for (std::size_t k = 1; k < typedRows.size(); ++k) {
        ASSERT_EQ(typedRows[k].size(), 5u) << "row " << k;
        // x^2 has no third derivative but 0: the bound is the data's part.
        EXPECT_EQ(typedRows[k][3], typedRows[k][4]) << "row " << k;
        EXPECT_GT(std::strtod(typedRows[k][4].c_str(), nullptr), 0) << "row " << k;
    }

    const TRun lebesgue = RunLab({"--lebesgue", "-", "--max-count", "5", "--families", "equidistant,lobatto"});
    ASSERT_EQ(lebesgue.status, 0) << lebesgue.err.toStdString();
    const auto table = CsvRows(lebesgue.out);
    // With --max-count 5, n runs from 2 to 5, so 4 values times 2 families; the family varies
    // inside n, so table[3] is n=3 equidistant.
    ASSERT_EQ(table.size(), 1u + 4 * 2);
    EXPECT_EQ(table[0], (std::vector<std::string>{"n", "family", "lebesgue"}));
    EXPECT_EQ(table[2], (std::vector<std::string>{"2", "lobatto", table[2][2]}));
    EXPECT_EQ(table[3][0], "3");
    EXPECT_EQ(table[3][1], "equidistant");
    // For three equidistant nodes the Lebesgue constant is 1.25 on any interval, since the
    // constant does not change under a linear map of the interval.
    EXPECT_NEAR(std::strtod(table[3][2].c_str(), nullptr), 1.25, 1e-15); // three equidistant nodes

    // No bound: its column stays empty and the reason is the message.
    const TRun kink = RunLab({"--formula", "abs(x)", "--count", "5", "--theory", "-"});
    EXPECT_EQ(kink.status, 1);
    EXPECT_EQ(kink.err.toStdString(), "Odhad chyby chybí: f nemá v x = 0 derivaci řádu 5 (abs má v nule zlom)\n");
    const auto kinkRows = CsvRows(kink.out);
    ASSERT_EQ(kinkRows.size(), 1u + 2001);
    // The row ends in two empty cells, "t,o,l,,"; CsvRows keeps only the first of them, hence 4
    // cells, while the raw line has 4 commas, the same as the header.
    EXPECT_EQ(kinkRows[1].size(), 4u) << "t, omega, lebesgue and an empty bound and data part";
    EXPECT_EQ(kink.out.split('\n').at(1).count(','), 4) << "five cells, as the header has";
}

TEST(LabCommand, TheClampedSplineIsAMethodLikeTheOthers)
{
    const TRun run = RunLab({"--formula", "x^3", "--count", "4", "--methods", "clamped", "--errors", "-"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const auto rows = CsvRows(run.out);
    // At least 2001 rows, since the node samples are added to the grid.
    ASSERT_GE(rows.size(), 1u + 2001);
    for (std::size_t k = 1; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k][2], "clamped");
        EXPECT_LT(std::strtod(rows[k][4].c_str(), nullptr), 1e-14) << "a cubic is its own clamped spline";
    }
    // sqrt has no derivative at the end node x=0, so the clamped spline, which needs both end
    // slopes from f, cannot be built.
    const TRun missing = RunLab({"--formula", "sqrt(x)", "--domain", "0", "1", "--methods", "clamped,spline", "--max-count",
                                 "3", "--families", "lobatto", "--table", "-"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.toStdString().find("Úplný splajn: f nemá v krajním uzlu x = 0 derivaci"), std::string::npos)
        << missing.err.toStdString();
    // A kink inside a composition is no slope of 0.
    const std::pair<const char*, const char*> kinks[] = {
        {"sqrt(x^2)", "sqrt nemá v nule derivaci"},
        {"sqrt(sqr(x))", "sqrt nemá v nule derivaci"},
        {"arcsin(1-x^2)", "arcsin a arccos nemají v ±1 derivaci"},
    };
    // Each formula's slope at 0 is undefined inside a composition; the message must give the
    // reason for the inner function, not a slope of 0.
    for (const auto& [formula, reason] : kinks) {
        const TRun kink = RunLab({"--formula", formula, "--domain", "0", "1", "--nodes", "0,0;0.5,0.5;1,1", "--methods",
                                  "clamped", "--solution", "-"});
        EXPECT_EQ(kink.status, 1) << formula;
        EXPECT_NE(kink.err.toStdString().find(std::string("f nemá v krajním uzlu x = 0 derivaci (") + reason + ")"),
                  std::string::npos)
            << formula << ": " << kink.err.toStdString();
    }
}

// Each requested file is written or its failure said; no result is dropped
// or left stale without a word.
TEST(LabCommand, NoResultIsSilentlyMissing)
{
    struct TCase {
        const char* name;
        // After the substitution, the first argument that contains the temporary path is the file
        // whose contents are checked.
        QStringList args;   // FILE in them is replaced by a file of the case
        int status;
        std::string said;   // on standard error
        bool written;       // whether FILE holds new contents
    };
    const std::string tooLong = "Výraz je příliš dlouhý";
    QString longFormula = QStringLiteral("x");
    // 1 + 130 * 2 = 261 characters, which the expected message calls too long.
    for (int k = 0; k < 130; ++k) longFormula += QStringLiteral("+x");
    const TCase cases[] = {
        {"comparison undefined at a node",
         {"--formula", "1/x", "--family", "random", "--count", "11", "--compare", "chebyshev", "--export", "FILE.png"},
         1, "--compare chebyshev: Funkce není v uzlu definována x = 0: Dělení nulou", true},
        {"comparison defined at its nodes",
         {"--formula", "1/x", "--family", "random", "--count", "12", "--compare", "chebyshev", "--errors", "FILE"},
         0, "", true},
        {"f undefined on the whole domain",
         {"--formula", "sqrt(x-5)", "--nodes", "0,1;1,2", "--errors", "FILE"}, 1, "Funkce nemá na D(f) žádnou hodnotu",
         false},
        {"errors without nodes",
         {"--formula", "ln(x)", "--domain", "0", "1", "--errors", "FILE"}, 1,
         "--errors: soubor „FILE“ se nezapíše: nejsou uzly, v nichž by se chyby měřily", false},
        {"nodes outside D(f)", {"--formula", "1/(1+25*x^2)", "--nodes", "5,1;6,2;7,0", "--errors", "FILE"}, 0,
         "Některé uzly leží mimo D(f) (3 z 3)", true},
        // Neither the worked solution of given nodes nor the Lebesgue constants need f.
        {"the solution where f is nowhere defined",
         {"--formula", "sqrt(x-5)", "--nodes", "0,1;1,2", "--solution", "FILE.md"}, 1, "Funkce nemá na D(f) žádnou hodnotu",
         true},
        {"the Lebesgue constants where f is nowhere defined",
         {"--formula", "sqrt(x-5)", "--max-count", "4", "--lebesgue", "FILE"}, 1, "Funkce nemá na D(f) žádnou hodnotu",
         true},
        {"a solution without nodes", {"--formula", "ln(x)", "--domain", "0", "1", "--solution", "FILE.md"}, 1,
         "--solution: soubor „FILE.md“ se nezapíše: nejsou uzly", false},
        {"a count beside the nodes", {"--formula", "x", "--nodes", "0,1;1,2;2,0", "--count", "5", "--errors", "FILE"}, 0,
         "interpolace: --count se nepoužije: počet uzlů dává --nodes (3)\n", true},
        {"a formula too long", {"--formula", longFormula, "--table", "FILE"}, 1, tooLong, false},
        // Data without f: what needs f is refused and says why, the rest is written.
        {"data alone: no error samples", {"--nodes", "0,1;1,3;2,2", "--errors", "FILE"}, 1,
         "--errors: soubor „FILE“ se nezapíše: chyby se měří proti funkci f, a ta není zadaná (jen data)", false},
        {"data alone: no convergence table", {"--nodes", "0,1;1,3;2,2", "--table", "FILE"}, 1,
         "--table: soubor „FILE“ se nezapíše: chyby se měří proti funkci f", false},
        {"data alone: the theory without its bound", {"--nodes", "0,1;1,3;2,2", "--theory", "FILE"}, 1,
         "Odhad chyby chybí: potřebuje derivace funkce f, a ta není zadaná", true},
        {"data alone: the worked solution", {"--nodes", "0,1;1,3;2,2", "--at", "0.5", "--solution", "FILE.md"}, 0, "", true},
        {"data alone: the clamped spline without slopes",
         {"--nodes", "0,1;1,3;2,2", "--methods", "spline,clamped", "--solution", "FILE.md"}, 1,
         "Úplný splajn: bez funkce f zadejte derivace v obou krajních uzlech", true},
        {"data alone: the clamped spline with slopes",
         {"--nodes", "0,1;1,3;2,2", "--methods", "clamped", "--slopes", "0,-1", "--errors", "FILE"}, 1, "--errors: soubor", false},
        {"data alone: the Lebesgue constants", {"--nodes", "0,1;1,3;2,2", "--max-count", "4", "--lebesgue", "FILE"}, 0, "", true},
        {"data alone: a figure", {"--nodes", "0,1;1,3;2,2", "--export", "FILE.png"}, 0, "", true},
        {"data alone: errors asked for by name", {"--nodes", "0,1;1,3;2,2", "--show", "nodes,errors", "--export", "FILE.png"}, 0,
         "--export: bez chyb, konvergence a odhadu chyby: Jen data, bez funkce f", true},
        {"slopes without the clamped spline", {"--formula", "x", "--nodes", "0,0;1,1", "--slopes", "1,1", "--solution", "FILE.md"},
         0, "interpolace: --slopes se nepoužije: v --methods chybí clamped\n", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own directory, so files from one case never reach another.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("out"));
        QStringList args;
        for (const QString& arg : c.args) args << QString(arg).replace(QStringLiteral("FILE"), file);
        // value(0) gives the first argument containing the path, such as the path with ".png"
        // appended for "FILE.png".
        const QString written = args.filter(file).value(0);
        {
            // The file is filled with "old" first, so that an unwritten file can be told apart
            // from a rewritten one.
            QFile old(written);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        const TRun run = RunLab(args);
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        // The temporary path is turned back into FILE, so the expected messages can name it
        // without knowing the directory.
        const std::string said = QString::fromUtf8(run.err).replace(file, QStringLiteral("FILE")).toStdString();
        // An empty expectation means standard error must be empty, not just lack some text.
        if (c.said.empty()) EXPECT_EQ(said, "");
        else EXPECT_NE(said.find(c.said), std::string::npos) << said;
        QFile result(written);
        ASSERT_TRUE(result.open(QIODevice::ReadOnly));
        EXPECT_EQ(result.readAll() != "old", c.written);
    }
}

// The exercise (0,1), (1,3), (2,2) with S'(0) = 1/2 and S'(2) = -1 typed:
// worked by hand, 2M0 + M1 = 9, M0 + 4M1 + M2 = -18, M1 + 2M2 = 0.
TEST(LabCommand, TypedSlopesReachTheSolutionExactly)
{
    QTemporaryDir dir;
    const QString json = dir.filePath(QStringLiteral("s.json"));
    // The JSON answer is written for clamped only, with the slopes 0.5 and -1 and the point 1.5.
    ASSERT_EQ(RunLab({"--nodes", "0,1;1,3;2,2", "--methods", "clamped", "--slopes", "0.5,-1", "--at", "1.5", "--solution", json}).status, 0);
    QFile file(json);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject clamped = root["clamped"].toObject();
    EXPECT_EQ(clamped["slopes"].toArray(), (QJsonArray{"1/2", "-1"}));
    EXPECT_EQ(clamped["rhs"].toArray(), (QJsonArray{"9", "-18", "0"}));
    EXPECT_EQ(clamped["moments"].toArray(), (QJsonArray{"33/4", "-15/2", "15/4"}));
    // S_1(1.5) = 3 + b/2 + c/4 + d/8 with b = -1 - (2M1 + M2)/6 = 7/8, c = M1/2 = -15/4,
    // d = (M2 - M1)/6 = 15/8: 3 + 7/16 - 15/16 + 15/64.
    EXPECT_EQ(root["at"].toObject().keys(), (QStringList{"clamped", "x"}));
    // 3 + 7/16 - 15/16 + 15/64 = 192/64 + 28/64 - 60/64 + 15/64 = 175/64.
    EXPECT_EQ(root["at"]["clamped"].toObject(), (QJsonObject{{"value", "175/64"}}));
}

// The n film: a picture for each n from 2 to --count, each the one --export
// writes at that n; one animated PNG of the same frames, whose first frame
// is what a reader without animation shows; frames of an earlier, longer
// film in the folder are named on standard error.
TEST(LabCommand, TheFilmsFramesAreTheExportsAtEachN)
{
    QTemporaryDir dir;
    const QStringList lesson{"--size", "400", "300", "--show", "function,nodes,omega"};
    const QString frames = dir.filePath(QStringLiteral("frames"));
    ASSERT_TRUE(QDir().mkpath(frames));
    // An empty n-009.png stands for a frame of an earlier, longer film; the run must leave it in
    // place and name it on standard error.
    QFile stale(frames + QStringLiteral("/n-009.png"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    const TRun film = RunLab(lesson + QStringList{"--count", "5", "--film", frames});
    ASSERT_EQ(film.status, 0) << film.err.toStdString();
    EXPECT_NE(film.err.toStdString().find("n-009.png"), std::string::npos) << film.err.toStdString();
    // Frames are named with n padded to three digits, and only n = 2 to 5 are new.
    EXPECT_EQ(QDir(frames).entryList(QDir::Files), (QStringList{"n-002.png", "n-003.png", "n-004.png", "n-005.png", "n-009.png"}));
    for (int n = 2; n <= 5; ++n) {
        const TRun single = RunLab(lesson + QStringList{"--count", QString::number(n), "--export", "-"});
        ASSERT_EQ(single.status, 0) << single.err.toStdString();
        // arg(n, 3, 10, '0') pads n to three digits, so n=2 gives n-002.png; each frame must equal
        // the PNG that --export writes at that n.
        const QImage frame(frames + QStringLiteral("/n-%1.png").arg(n, 3, 10, QLatin1Char('0')));
        EXPECT_EQ(frame, QImage::fromData(single.out, "PNG")) << "n = " << n;
    }

    const QString animated = dir.filePath(QStringLiteral("film.png"));
    const TRun apng = RunLab(lesson + QStringList{"--count", "5", "--film", animated});
    ASSERT_EQ(apng.status, 0) << apng.err.toStdString();
    // QImage reads only the first frame of an animated PNG, which must be the n=2 frame.
    EXPECT_EQ(QImage(animated), QImage(frames + QStringLiteral("/n-002.png")));
    // An independent reader takes the film apart again.
    const QString apngdis = QStandardPaths::findExecutable(QStringLiteral("apngdis"));
    // Without apngdis the rest of the test is skipped, but the checks above still run.
    if (apngdis.isEmpty()) GTEST_SKIP() << "apngdis is not installed (tools/setup.sh test installs it)";
    QProcess disassemble;
    // apngdis writes its frames into its working directory, here the test's temporary directory.
    disassemble.setWorkingDirectory(dir.path());
    disassemble.start(apngdis, {animated});
    ASSERT_TRUE(disassemble.waitForFinished(60000));
    for (int n = 2; n <= 5; ++n) {
        // apngdis numbers the frames from 1, so frame n-1 holds the picture for n; both sides are
        // converted to ARGB32 so that only the pixels are compared.
        const QImage frame(dir.filePath(QStringLiteral("apngframe%1.png").arg(n - 1)));
        EXPECT_EQ(frame.convertToFormat(QImage::Format_ARGB32), QImage(frames + QStringLiteral("/n-%1.png").arg(n, 3, 10, QLatin1Char('0'))).convertToFormat(QImage::Format_ARGB32)) << "n = " << n;
        QFile delay(dir.filePath(QStringLiteral("apngframe%1.txt").arg(n - 1)));
        ASSERT_TRUE(delay.open(QIODevice::ReadOnly));
        // Each frame lasts 500/1000, half a second.
        EXPECT_EQ(delay.readAll().trimmed(), "delay=500/1000");
    }
}

} // namespace
