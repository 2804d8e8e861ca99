// Node sets as typed: a line "x;y" per node, the first line the point x*
// (and a typed end slope), with f or the data alone.
// Every set must end in bounded time in a solution or a message, with no
// exception escaping; an exact solution's power form must go through every
// node, and every writer must write.
#include "FuzzInput.h"
#include "kit/NumberText.h"
#include "lab/SolutionWriters.h"

#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines = Lines(data, size);
    std::vector<TNode> given;
    // Beyond the solution's limit by a few, to reach the one sentence.
    for (std::size_t k = 1; k < lines.size() && given.size() < kSolutionMaxNodes + 3; ++k) {
        const std::size_t comma = lines[k].find(';');
        if (comma == std::string::npos) continue;
        const std::string xText = lines[k].substr(0, comma), yText = lines[k].substr(comma + 1);
        const auto x = CompleteNumber(xText), y = CompleteNumber(yText);
        if (x && y) given.push_back({*x, *y, xText, yText});
    }
    const auto nodes = CustomNodes(given);
    if (!nodes) return 0;
    std::optional<TSolutionPoint> at;
    if (const auto x = CompleteNumber(lines[0])) at = TSolutionPoint{*x, lines[0]};
    const auto f = TLabFunction::Compile("sin(x)");
    TSolutionOptions options;
    options.Newton = lines.size() % 2 ? TNewtonOrder::Given : TNewtonOrder::Sorted;
    // Every third set is data without f, the clamped spline's slopes typed
    // as the first line is (both of them, or the first alone beside f').
    const bool dataAlone = lines.size() % 3 == 0;
    if (const auto slope = CompleteNumber(lines[0]); slope && (dataAlone || lines.size() % 3 == 1)) {
        options.Slopes.First = TTypedSlope{*slope, lines[0]};
        if (dataAlone) options.Slopes.Last = options.Slopes.First;
    }
    const TSolution solution = SolveWorked(*nodes, kAllMethods, dataAlone ? nullptr : &*f, at, options);
    if (solution.Exact && solution.Lagrange) {
        for (std::size_t i = 0; i < solution.X.size(); ++i) {
            mpq_class value = 0;
            const auto& power = solution.Lagrange->Power;
            for (std::size_t j = power.size(); j-- > 0;) value = value * solution.X[i].Value + power[j].Value;
            if (value != solution.Y[i].Value) std::abort();
        }
    }
    if (SolutionLatex(solution).empty() || SolutionMarkdown(solution).empty() || SolutionJson(solution).empty() ||
        SolutionHtml(solution).empty())
        std::abort();
    return 0;
}
