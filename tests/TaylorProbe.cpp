// Prints the Taylor coefficients the lab takes its derivatives from, for
// taylor_reference.py to check against 50-digit arithmetic. Reads lines
// "formula x order" and answers each with "status spread c_0 c_1 ... c_order"
// (status "value", or the reason there is no series; spread how far
// rounding may have carried c_order, TaylorRoundingSpread).
#include "expr/Taylor.h"
#include "lab/Text.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* StatusName(TTaylorStatus status)
{
    switch (status) {
    case TTaylorStatus::Value: return "value";
    case TTaylorStatus::Undefined: return "undefined";
    case TTaylorStatus::AbsAtZero: return "abs";
    case TTaylorStatus::RootAtZero: return "sqrt";
    case TTaylorStatus::FactorialOfVariable: return "fa";
    case TTaylorStatus::ArcsinAtEdge: return "arcsin";
    case TTaylorStatus::PowerOfNonPositive: return "power";
    case TTaylorStatus::SineOutOfRange: return "sine";
    case TTaylorStatus::CoefficientOverflow: return "overflow";
    case TTaylorStatus::Undecided: return "undecided";
    }
    return "?";
}

} // namespace

int main()
{
    std::string line;
    TTaylorWorkspace workspace;
    while (std::getline(std::cin, line)) {
        std::istringstream fields(line);
        std::string formula;
        double x = 0;
        int order = 0;
        if (!(fields >> formula >> x >> order)) return 2;
        TPostfixProgram program;
        std::string error;
        CompileExpression(formula, error, program);
        if (!error.empty()) {
            std::printf("compile %s\n", error.c_str());
            continue;
        }
        std::vector<double> c(static_cast<std::size_t>(order) + 1);
        const TTaylorOutcome outcome = TaylorCoefficients(program, x, order, c, workspace);
        std::printf("%s", StatusName(outcome.Status));
        if (outcome.Status == TTaylorStatus::Value) {
            std::printf(" %s", RoundTripText(TaylorRoundingSpread(program, x, order, workspace)).c_str());
            for (double value : c) std::printf(" %s", RoundTripText(value).c_str());
        }
        std::printf("\n");
    }
    return 0;
}
