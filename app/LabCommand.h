#pragma once

#include "app/CommandLine.h"
#include "lab/Session.h"
#include "lab/Solution.h"
#include "labview/Figure.h"
#include "labview/FigureExport.h"

#include <QSize>

#include <optional>

#include <string>
#include <vector>

// The lab's command line: its inputs, and what to write.
struct TLabCommand {
    TLabSettings Settings;
    TFigureOptions Figure;
    std::string Table;  // --table: the convergence table
    std::string Errors; // --errors: the error samples
    std::string Export; // --export: the figure, by its extension or --format
    std::string Theory;   // --theory: ω, λ and the bound on the samples
    std::string Lebesgue; // --lebesgue: Λ by n and family
    std::string Orders;   // --orders: the observed orders of convergence
    std::string Film;     // --film: a PNG per n in a folder, or one animated PNG
    std::optional<TFigureFormat> Format;
    std::string Solution; // --solution: the worked solution, by its extension
    std::optional<TSolutionPoint> At; // --at: the solution's values at a point
    TSolutionOptions SolutionOptions; // --newton-order
    QSize Size{1200, 800};
    bool SizeGiven = false; // a PDF is a page of notes otherwise
    bool ShowGiven = false; // --show: layers asked for by name
    int MaxCount = 40;
    std::vector<TFamily> Families{TFamily::Equidistant, TFamily::Chebyshev};
    // Options given but left out, said on standard error; the run goes on.
    std::vector<TCommandMessage> Warnings;

    bool HasOutput() const
    {
        return !Table.empty() || !Errors.empty() || !Export.empty() || !Solution.empty() || !Theory.empty() ||
               !Lebesgue.empty() || !Orders.empty() || !Film.empty();
    }
};

// Reads the lab's options. On a bad option returns false with a one-line reason.
bool ParseLabCommand(const TArguments& arguments, TLabCommand& command, TCommandMessage& reason);

// Writes what the options ask for, without a window or a display. Returns the
// exit status: 0 done, 1 a message (on standard error) or a file that could
// not be written. argv[0] names the program to Qt.
int RunLabCommand(const TLabCommand& command, char** argv);

// The lab's part of --help.
extern const char* const kLabUsage;
