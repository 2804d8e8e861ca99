// The seminar's command line, run as a separate process without any display:
// the Newton form node by node, the orders of convergence, exercise sheets.
#include "lab/Orders.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// status stays -1 when the run times out or ends abnormally; both outputs are then left empty.
struct TRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program with DISPLAY and QT_QPA_PLATFORM removed, in folder, so relative file names
// resolve there. It waits at most 120 seconds.
TRun RunProgram(const QStringList& args, const QString& folder = QDir::currentPath())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(INTERPOLACE_BINARY), args);
    TRun run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// An unreadable or missing file reads as empty, so searches in it find nothing.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// --steps: the JSON's steps, each p_k exact, the last the polynomial.
TEST(SeminarCommand, StepsInTheSolutionsJson)
{
    // "-" sends the solution to standard output, which is Markdown.
    const TRun run = RunProgram({"--lab", "--nodes", "0,1;1,3;2,2;4,0.5", "--steps", "--solution", "-", "--newton-order", "given"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Standard output is Markdown: the section is there.
    EXPECT_NE(run.out.indexOf("Newtonův tvar po krocích"), -1);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.json"));
    // A path ending in .json gives JSON instead.
    ASSERT_EQ(RunProgram({"--lab", "--nodes", "0,1;1,3;2,2;4,0.5", "--steps", "--solution", path}).status, 0);
    const QJsonObject root = QJsonDocument::fromJson(Read(path)).object();
    const QJsonArray steps = root["steps"].toArray();
    // Four nodes give four steps, k = 0 to 3.
    ASSERT_EQ(steps.size(), 4);
    EXPECT_EQ(steps[3]["k"].toInt(), 3);
    // The last step's coefficient is the polynomial's fourth Newton coefficient, and its power
    // coefficients are those of the whole polynomial.
    EXPECT_EQ(steps[3]["coefficient"].toString(), root["lagrange"]["newton"][3].toString());
    EXPECT_EQ(steps[3]["power"].toArray(), root["lagrange"]["power"].toArray());
    // p_1 through (0, 1) and (1, 3) is 1 + 2x, written lowest power first.
    EXPECT_EQ(steps[1]["power"].toArray(), (QJsonArray{"1", "2"}));
}

// --orders: a row per method with an order and family of the table.
TEST(SeminarCommand, OrdersFileReadsBackToTheCore)
{
    const TRun run = RunProgram({"--lab", "--formula", "exp(x)", "--domain", "0", "1", "--methods", "lagrange,spline,clamped",
                          "--families", "equidistant", "--orders", "-"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    // A header and two rows: lagrange has no order, so it is left out.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "method,family,order,from_n,to_n");
    const QList<QByteArray> spline = lines[1].split(','), clamped = lines[2].split(',');
    EXPECT_EQ(spline[0], "spline");
    // Fitted over n from 5 to 40, the natural spline's order comes out near 2 and the clamped one
    // near 4.
    EXPECT_NEAR(spline[2].toDouble(), 2, 0.2);
    EXPECT_EQ(spline[3], "5");
    EXPECT_EQ(spline[4], "40");
    EXPECT_EQ(clamped[0], "clamped");
    EXPECT_NEAR(clamped[2].toDouble(), 4, 0.2);

    // A cubic leaves the clamped spline nothing but rounding: said, not a failure.
    const TRun cubic = RunProgram({"--lab", "--formula", "x^3", "--methods", "clamped", "--families", "equidistant", "--orders", "-"});
    EXPECT_EQ(cubic.status, 0);
    // The clamped spline matches a cubic exactly, so the order is nan with empty bounds, the exit
    // status is still 0, and standard error explains why.
    EXPECT_EQ(cubic.out, "method,family,order,from_n,to_n\nclamped,equidistant,nan,,\n");
    EXPECT_NE(cubic.err.indexOf("--orders: clamped"), -1) << cubic.err.toStdString();
}

// A sheet with its solutions after a page break; apart, the solutions in a
// file named in the sheet's language; the same seed the same sheet.
TEST(SeminarCommand, ExerciseSheetsAndTheirSolutions)
{
    QTemporaryDir dir;
    ASSERT_EQ(RunProgram({"--exercises", "3", "--seed", "11", "sheet.tex"}, dir.path()).status, 0);
    const QByteArray sheet = Read(dir.filePath(QStringLiteral("sheet.tex")));
    EXPECT_NE(sheet.indexOf("\\clearpage"), -1);
    EXPECT_NE(sheet.indexOf("Řešení příkladu 3"), -1);
    // Same seed, options in another order: the file is byte for byte the same.
    ASSERT_EQ(RunProgram({"--exercises", "3", "sheet-again.tex", "--seed", "11"}, dir.path()).status, 0);
    EXPECT_EQ(Read(dir.filePath(QStringLiteral("sheet-again.tex"))), sheet);

    ASSERT_EQ(RunProgram({"--exercises", "3", "--seed", "11", "--separate-solutions", "test.tex"}, dir.path()).status, 0);
    const QByteArray tasks = Read(dir.filePath(QStringLiteral("test.tex")));
    EXPECT_EQ(tasks.indexOf("Řešení"), -1);
    // In Czech the separate solutions file ends in -reseni; with --lang en it ends in -solutions.
    EXPECT_NE(Read(dir.filePath(QStringLiteral("test-reseni.tex"))).indexOf("Řešení příkladu 1"), -1);
    ASSERT_EQ(RunProgram({"--lang", "en", "--exercises", "2", "--separate-solutions", "test.md"}, dir.path()).status, 0);
    EXPECT_NE(Read(dir.filePath(QStringLiteral("test-solutions.md"))).indexOf("# Solution of exercise 2"), -1);
    EXPECT_NE(Read(dir.filePath(QStringLiteral("test.md"))).indexOf("## Exercise 1"), -1);

    // Standard output takes Markdown.
    const TRun out = RunProgram({"--exercises", "1", "-"}, dir.path());
    ASSERT_EQ(out.status, 0);
    EXPECT_TRUE(out.out.startsWith("# Interpolace – cvičení (sada 1)"));
}

TEST(SeminarCommand, BadOptionsExitWithOneLine)
{
    // Each case pairs arguments with a piece of the message they must cause.
    const std::vector<std::pair<QStringList, std::string>> cases = {
        {{"--exercises", "0", "a.tex"}, "--exercises: give a whole number from 1 to 30, not '0'"},
        {{"--exercises", "31", "a.tex"}, "from 1 to 30"},
        {{"--exercises", "3"}, "--exercises needs a file to write"},
        {{"--exercises", "3", "a.tex", "b.tex"}, "writes one file, not 'a.tex' and 'b.tex'"},
        {{"--exercises", "3", "a.txt"}, "a file ending in .tex, .md or .json"},
        {{"--exercises", "3", "--seed", "x", "a.tex"}, "--seed"},
        {{"--exercises", "3", "--lab", "a.tex"}, "--lab is not an option of an exercise sheet"},
        {{"--exercises", "3", "--separate-solutions", "-"}, "--separate-solutions needs a .tex or .md file"},
        {{"--exercises", "3", "--separate-solutions", "a.json"}, "--separate-solutions needs a .tex or .md file"},
        {{"sheet.tex"}, "unknown option 'sheet.tex'"},
        {{"--lab", "--table", "-", "stray"}, "unknown option 'stray'"},
        {{"--lab", "--orders", "-", "--methods", "lagrange"}, "--orders: the polynomial has no order"},
        {{"--lab", "--steps", "--solution", "-", "--methods", "spline"}, "add lagrange to --methods"},
        {{"--lab", "--orders", "-", "--table", "-"}, "cannot both write to standard output"},
    };
    for (const auto& [args, reason] : cases) {
        // English is forced so that the reasons match.
        const TRun run = RunProgram(QStringList{"--lang", "en"} + args);
        EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
        EXPECT_NE(run.err.toStdString().find(reason), std::string::npos) << args.join(' ').toStdString() << ": " << run.err.toStdString();
        // Each bad option yields exactly one line on standard error and nothing on standard
        // output.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

} // namespace
