// The command-line export, run as a separate process without any display.
#include "PixelAssert.h"
#include "RunProgram.h"

#include "panel/Construction.h"
#include "panel/Presets.h"
#include "expr/Evaluate.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// TempFolderTest, given the name "export-test", supplies dir, the folder every output path below
// is built in.
class Export : public TempFolderTest {
protected:
    Export() : TempFolderTest("export-test") {}

    // Joins a file name onto dir, so every file a test writes stays inside that folder.
    std::string PathOf(const char* name) { return (dir / name).string(); }
};

// The same construction drawn in this process, headless.
QImage Construct(int preset, bool allItems)
{
    // Shared state is reset first, so each preset's picture does not depend on constructions run
    // earlier in this process.
    ResetSharedState();
    TDraw2D surface;
    // 500 × 500 on white, the size the exported PNG is required to have below.
    surface.InitImage(500, 500);
    surface.FillImage(255, 255, 255);
    TPanelInput input = PresetInput(PresetTexts(preset));
    // allItems turns on both the Lagrange and the spline curve, matching "--draw
    // nodes,function,lagrange,spline" in the export run.
    input.DrawLagrange = input.DrawSpline = allItems;
    TConstruction construction(surface);
    construction.Run(input);
    // copy() gives an image of its own; the surface it came from is local and ends with this
    // function.
    return surface.Image1.Picture.Image().copy();
}

TEST_F(Export, PicturesMatchTheHeadlessConstructionByteForByte)
{
    // The order of these names must follow the preset indices 0–2, since each exported picture is
    // compared with Construct(preset).
    const char* names[] = {"puvodni", "odmocnina", "runge"};
    for (int preset = 0; preset < 3; ++preset) {
        const std::string png = PathOf("picture.png");
        const TRun result = RunProgram({"--preset", names[preset], "--draw", "nodes,function,lagrange,spline",
                                           "--export", png});
        ASSERT_EQ(result.status, 0) << names[preset] << ": " << result.err;
        // Format_BGR888 stores 3 bytes a pixel, so a 500-pixel row is the 1500 bytes compared
        // below; the headless image is compared with the same row length.
        const QImage written = QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_BGR888);
        const QImage expected = Construct(preset, true);
        ASSERT_EQ(written.size(), QSize(500, 500));
        for (int y = 0; y < 500; ++y) {
            // Rows are compared one by one so that a failure names the first row that differs, and
            // ASSERT stops there.
            ASSERT_EQ(std::memcmp(written.constScanLine(y), expected.constScanLine(y), 1500), 0)
                << names[preset] << ": row " << y << " differs";
        }
    }
}

TEST_F(Export, CsvHoldsTheSampledCurves)
{
    const std::string csv = PathOf("runge.csv");
    const TRun result = RunProgram({"--preset", "runge", "--csv", csv});
    ASSERT_EQ(result.status, 0) << result.err;
    std::ifstream in(csv);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "curve,x,y");
    int nodes = 0, samples = 0;
    while (std::getline(in, line)) {
        // Each data row is split at its first two commas into curve name, x and y.
        const auto first = line.find(',');
        const auto second = line.find(',', first + 1);
        const std::string curve = line.substr(0, first);
        const double x = std::stod(line.substr(first + 1, second - first - 1));
        const double y = std::stod(line.substr(second + 1));
        if (curve == "nodes") {
            ++nodes;
            continue;
        }
        ASSERT_EQ(curve, "function");
        ++samples;
        // Each function sample must equal exactly the engine's value of the Runge formula at its
        // x, which holds only if the CSV writes x and y with full precision.
        VarX = x;
        std::string error;
        EXPECT_EQ(EvaluateExpression("1/(1+25*x^2)", error), y) << line;
    }
    EXPECT_EQ(nodes, 9);
    // Either sample count passes.
    EXPECT_TRUE(samples == 200 || samples == 201);
}

TEST_F(Export, ErrorsAndExitStatus)
{
    const std::string png = PathOf("out.png");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err; // a part of standard error
        bool pictureWritten;
    };
    // Evaluation faults exit with 1 and still write the picture; rejected arguments exit with 2
    // and write nothing; an output folder that does not exist gives 1 with no picture.
    const Case cases[] = {
        {{"--formula", "sqrt(x)", "--export", png}, 1, "Záporný argument odmocniny\n", true},
        {{"--nodes", "1,1;1,2", "--draw", "lagrange", "--export", png}, 1, "Floating point division by zero\n", true},
        {{"--window", "1", "1", "0", "1", "--export", png}, 1, "Floating point division by zero\n", true},
        {{"--bogus", "--export", png}, 2, "neznámá volba „--bogus“", false},
        {{"--nodes", "1,2", "--export", png}, 2, "zadejte 2 až 10 uzlů, ne 1", false},
        {{"--domain", "0", "abc", "--export", png}, 2, "„abc“ není číslo", false},
        {{"--preset", "nic", "--export", png}, 2, "neznámý příklad", false},
        {{"--draw", "nodes"}, 2, "zadejte --export", false},
        {{"--export", PathOf("missing/dir/out.png")}, 1, "No such file or directory", false},
    };
    for (const auto& c : cases) {
        // The picture is removed before each case, so pictureWritten reflects only that case's
        // run.
        fs::remove(png);
        const TRun result = RunProgram(c.args);
        EXPECT_EQ(result.status, c.status) << c.args[0] << " ...: " << result.err;
        EXPECT_NE(result.err.find(c.err), std::string::npos) << "stderr: " << result.err;
        EXPECT_EQ(fs::exists(png), c.pictureWritten) << c.args[0];
    }
}

TEST_F(Export, FailuresLeaveAnExistingFileWhole)
{
    const std::string png = PathOf("keep.png");
    // A default export first makes the file to be replaced; its size and write time are kept for
    // the checks below.
    ASSERT_EQ(RunProgram({"--export", png}).status, 0);
    const auto before = fs::file_size(png);
    const auto stamp = fs::last_write_time(png);

    // A run rejected for its arguments exits with 2.
    EXPECT_EQ(RunProgram({"--preset", "runge", "--nodes", "1,2", "--export", png}).status, 2);
    // The CSV cannot be written (its path is a folder): the picture still is, whole.
    fs::create_directories(dir / "folder.csv");
    const TRun result = RunProgram({"--preset", "runge", "--export", png, "--csv", PathOf("folder.csv")});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("nelze zapsat"), std::string::npos) << result.err;
    EXPECT_NE(fs::file_size(png), before); // replaced by the Runge picture
    EXPECT_GE(fs::last_write_time(png), stamp);
    EXPECT_EQ(QImage(QString::fromStdString(png)).width(), 500);
    // Any file in the folder whose name contains ".png." counts as a leftover temporary and fails
    // the test.
    for (const auto& entry : fs::directory_iterator(dir)) {
        EXPECT_EQ(entry.path().string().find(".png."), std::string::npos) << "a temporary file stayed: " << entry.path();
    }
}

TEST(ExportHelp, HelpAndVersion)
{
    // Only the exit status is checked, not the text printed.
    EXPECT_EQ(RunProgram({"--help"}).status, 0);
    EXPECT_EQ(RunProgram({"--version"}).status, 0);
}

} // namespace
