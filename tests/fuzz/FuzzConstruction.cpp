// Random panel settings and mouse nodes through a whole construction: every
// input must end in bounded time with at most one message box, and never
// outside an array.
#include "FuzzInput.h"
#include "kit/Dialogs.h"
#include "panel/Construction.h"

#include <QGuiApplication>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

class TCountingDialogs : public TDialogSink {
public:
    void ShowMessage(const std::string&) override { ++shown; }
    void ErrorDialog(const std::string&) override { ++shown; }
    void ReportFault(const std::string&) override { ++shown; }
    int shown = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv); // fonts for the axes
    return 0;
}

// Lines: formula, domain from, domain to, x1, x2, y1, y2, flags (a digit mask:
// 1 markers, 2 function, 4 polynomial, 8 spline, 16 mouse nodes), node count,
// then "x y" per table node and "mx my" pixel pairs as mouse clicks.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> lines = Lines(data, size);
    lines.resize(std::max<std::size_t>(lines.size(), 9));
    static TDraw2D* surface = [] {
        auto* s = new TDraw2D;
        s->InitImage(500, 500);
        return s;
    }();
    ResetSharedState();
    surface->SetScale(-5, 5, -6, 6);

    TPanelInput input;
    input.Formula = lines[0];
    input.EditDX1 = lines[1];
    input.EditDX2 = lines[2];
    input.EditX1 = lines[3];
    input.EditX2 = lines[4];
    input.EditY1 = lines[5];
    input.EditY2 = lines[6];
    const int flags = std::atoi(lines[7].c_str());
    input.DrawNodes = flags & 1;
    input.DrawFunction = flags & 2;
    input.DrawLagrange = flags & 4;
    input.DrawSpline = flags & 8;
    input.MouseNodes = flags & 16;
    input.NodeCount = std::atoi(lines[8].c_str());
    std::vector<std::string> cells;
    for (std::size_t k = 9; k < lines.size(); ++k) {
        const auto space = lines[k].find(' ');
        cells.push_back(lines[k].substr(0, space));
        cells.push_back(space == std::string::npos ? std::string() : lines[k].substr(space + 1));
    }
    input.Cell = [&cells](int column, int row) {
        const std::size_t at = static_cast<std::size_t>(column - 1) * 2 + row;
        return column >= 1 && at < cells.size() ? cells[at] : std::string();
    };
    for (std::size_t k = 0; k + 1 < cells.size(); k += 2) {
        RunGuarded([&] { surface->SetPoint(std::atoi(cells[k].c_str()) % 600, std::atoi(cells[k + 1].c_str()) % 600); });
    }

    TCountingDialogs dialogs;
    SetDialogSink(&dialogs);
    auto construction = std::make_unique<TConstruction>(*surface);
    RunGuarded([&] { construction->Run(input); });
    SetDialogSink(nullptr);
    if (dialogs.shown > 1) std::abort();
    return 0;
}
