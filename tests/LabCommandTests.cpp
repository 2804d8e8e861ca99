// The lab's command line, run as a separate process without any display.
#include "lab/Measure.h"
#include "lab/Session.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

TRun RunLab(const QStringList& args)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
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
    const TRun run = RunLab({"--table", "-", "--methods", "lagrange,notaknot", "--families", "chebyshev,lobatto"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const auto rows = CsvRows(run.out);
    ASSERT_EQ(rows.size(), 1u + 39 * 2 * 2);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"n", "family", "method", "max_error"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"2", "chebyshev", "lagrange", rows[1][3]}));
    EXPECT_EQ(rows[4][1], "lobatto");
    EXPECT_EQ(rows[4][2], "notaknot");
    EXPECT_EQ(rows.back()[0], "40");

    const TLabSession session;
    const TFamily families[] = {TFamily::Chebyshev, TFamily::Lobatto};
    const TMethod methods[] = {TMethod::Lagrange, TMethod::NotAKnot};
    const auto expected = ConvergenceTable(*session.Function(), *session.Sampled(), families, methods, 40, 1);
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(std::strtod(rows[k + 1][3].c_str(), nullptr), expected[k].MaxError) << "row " << k + 1;
}

TEST(LabCommand, ErrorSamplesOfEveryMethod)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("errors.csv"));
    const TRun run = RunLab({"--formula", "sin(x)", "--domain", "0", "3", "--family", "chebyshev", "--count", "6",
                          "--methods", "spline,linear", "--errors", path});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto rows = CsvRows(file.readAll());
    ASSERT_EQ(rows.size(), 1u + 2 * 2001);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"t", "f", "method", "value", "error"}));
    EXPECT_EQ(rows[1][0], "0");
    EXPECT_EQ(rows[2001][0], "3");
    EXPECT_EQ(rows[2002][2], "linear");
    double largest = 0;
    for (std::size_t k = 1; k <= 2001; ++k) {
        const double f = std::strtod(rows[k][1].c_str(), nullptr), s = std::strtod(rows[k][3].c_str(), nullptr);
        EXPECT_EQ(std::strtod(rows[k][4].c_str(), nullptr), std::fabs(f - s));
        largest = std::max(largest, std::fabs(f - s));
    }
    const auto f = TLabFunction::Compile("sin(x)");
    const auto nodes = FamilyNodes(*f, TFamily::Chebyshev, {0, 3}, 6, 1);
    EXPECT_EQ(largest, MeasureError(SampleFunction(*f, {0, 3}), TInterpolant(*nodes, TMethod::Spline)).MaxError);
}

TEST(LabCommand, FiguresInEachFormat)
{
    QTemporaryDir dir;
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
            EXPECT_EQ(svg.viewBox(), QRect(0, 0, 900, 600));
            EXPECT_TRUE(bytes.contains("<polyline")) << "drawn as vectors";
        } else {
            EXPECT_TRUE(bytes.startsWith("%PDF-"));
            EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
            EXPECT_GT(bytes.size(), 5000);
        }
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
    const TRun errors = RunLab({"--errors", "-", "--count", "3"});
    ASSERT_EQ(errors.status, 0);
    EXPECT_TRUE(errors.out.startsWith("t,f,method,value,error\n"));
}

TEST(LabCommand, BadOptionsExitWithOneLine)
{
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
    };
    for (const auto& [args, reason] : cases) {
        const TRun run = RunLab(args);
        EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
        EXPECT_NE(run.err.toStdString().find(reason), std::string::npos) << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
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
    const TRun bad = RunLab({"--formula", "2*x+", "--domain", "0", "1", "--table", table});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.err.toStdString(), "Chybný výraz (znak 4: „+“)\n");
    QFile kept(table);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old contents\n") << "nothing is written for a formula that does not compute";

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

    const TRun unwritable = RunLab({"--table", dir.filePath(QStringLiteral("missing/table.csv"))});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.toStdString().find("cannot write"), std::string::npos);
}

// Each requested file is written or its failure said; no result is dropped
// or left stale without a word.
TEST(LabCommand, NoResultIsSilentlyMissing)
{
    struct TCase {
        const char* name;
        QStringList args;   // FILE in them is replaced by a file of the case
        int status;
        std::string said;   // on standard error
        bool written;       // whether FILE holds new contents
    };
    const std::string tooLong = "Výraz je příliš dlouhý";
    QString longFormula = QStringLiteral("x");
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
         {"--formula", "ln(x)", "--domain", "0", "1", "--errors", "FILE"}, 1, "--errors: 'FILE' not written", false},
        {"nodes outside D(f)", {"--nodes", "5,1;6,2;7,0", "--errors", "FILE"}, 0, "Některé uzly leží mimo D(f) (3 z 3)", true},
        {"a formula too long", {"--formula", longFormula, "--table", "FILE"}, 1, tooLong, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("out"));
        QStringList args;
        for (const QString& arg : c.args) args << QString(arg).replace(QStringLiteral("FILE"), file);
        const QString written = args.filter(file).value(0);
        {
            QFile old(written);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        const TRun run = RunLab(args);
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        const std::string said = QString::fromUtf8(run.err).replace(file, QStringLiteral("FILE")).toStdString();
        if (c.said.empty()) EXPECT_EQ(said, "");
        else EXPECT_NE(said.find(c.said), std::string::npos) << said;
        QFile result(written);
        ASSERT_TRUE(result.open(QIODevice::ReadOnly));
        EXPECT_EQ(result.readAll() != "old", c.written);
    }
}

} // namespace
