#pragma once

#include "draw/Draw2D.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

// What the construction reads from the control panel, as the controls hold it.
struct TPanelInput {
    std::string EditX1 = "-5", EditX2 = "5", EditY1 = "-5", EditY2 = "5"; // world window
    bool MouseNodes = false;      // "myší" rather than "tabulkou"
    std::int32_t NodeCount = 3;   // the node-count box
    // Cell texts of the node table by column and row; column i + 1 holds node i.
    std::function<std::string(int column, int row)> Cell;
    bool DrawNodes = true;        // "zadané body"
    bool DrawFunction = true;     // "zadanou funkci"
    bool DrawLagrange = false;    // "interpolační polynom"
    bool DrawSpline = false;      // "kubický splajn"
    std::string EditDX1 = "-5", EditDX2 = "5"; // domain of f
    std::string Formula;
};

// A number typed into a box or a table cell: "." is the decimal point, and a
// comma standing for it is read as one. Any other malformed text gives 0,
// unreported; a value beyond the double range is the Overflow fault.
double ReadNumber(const std::string& text);

// The node arrays hold as many nodes as the node table can: mouse entry is not
// limited to the table's ten.
constexpr int kMaxNodes = kCurvePoints;

// One run of "Konstrukce": clears the drawing, sets the world window, draws
// the axes, gathers the nodes and draws the chosen items in their fixed order
// and colours. Messages go to the dialog sink; floating-point faults propagate.
// The working storage lives for one run and is open for inspection afterwards.
class TConstruction {
public:
    explicit TConstruction(TDraw2D& draw) : draw_(draw) {}

    void Run(const TPanelInput& input);

    // The working storage of a run.
    std::int32_t NodeCount = 0;
    TCurve SampleCurve{};
    std::int32_t SampleCount = 0;
    double DomainX1 = 0;
    double DomainX2 = 0;
    std::string ErrorText;
    std::array<double, kMaxNodes> LagrangeX{}, LagrangeY{};
    std::array<double, kMaxNodes> SplineX{}, SplineY{};
    std::array<double, kMaxNodes> SplineH{}; // indexes 1..n
    std::array<double, kMaxNodes> SplineM{};

    // The polynomial through (LagrangeX[i], LagrangeY[i]), i < NodeCount.
    double LagrangeValue(double x) const;
    // Moments M[0..n] by 100 Gauss-Seidel sweeps; n = NodeCount.
    void SplineMoments();
    // The cubic of interval i (1 <= i <= n) at x.
    double SplineValue(int i, double x) const;
    void DrawSpline();

    // Told of every curve the run draws, with the samples it drew from.
    std::function<void(const char* name, const TCurve& curve, int count)> OnCurve;

private:
    void GatherNodes(const TPanelInput& input);
    void DrawNodeMarkers();
    void LagrangeBlock();
    void SplineBlock();
    void FunctionGraph(const TPanelInput& input);
    void Drawn(const char* name, const TCurve& curve, int count);

    TDraw2D& draw_;
};
