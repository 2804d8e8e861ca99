// The Newton form built node by node, drawn over the main plot: p_0, p_1, …,
// p_k in a ramp from pale to dark, the newest thickest, its new node ringed.
// The coefficients are the worked solution's, so that the figure and the
// panel beside it show one construction.
#include "figure/Parts.h"

#include "kit/TextPattern.h"
#include "kit/TranslatableText.h"
#include "lab/Solution.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The steps shown: the solution's Newton form up to the step asked for.
struct TShownSteps {
    std::vector<double> X;            // the nodes in the Newton order
    std::vector<std::size_t> Order;   // their indices among the nodes
    std::vector<double> Coefficients; // f[x_0, ..., x_k] for k = 0 .. Last
    std::size_t Last = 0;
};

bool Wanted(const TFigureContext& context)
{
    return context.Options.NewtonStep >= 0 && context.Session.Nodes() != nullptr;
}

std::optional<TShownSteps> ShownSteps(const TFigureContext& context)
{
    const TNodeSet* nodes = context.Session.Nodes();
    if (!Wanted(context) || nodes->Size() > kSolutionMaxNodes) return std::nullopt;
    // Step k's coefficient is the Newton form's k-th: the steps' power forms,
    // which the figure does not need, are left out, as they cost the most.
    const TMethod polynomial[] = {TMethod::Lagrange};
    const TSolution solution = SolveWorked(*nodes, polynomial, nullptr, std::nullopt, {context.Options.NewtonOrder, std::nullopt});
    if (!solution.Lagrange) return std::nullopt;
    TShownSteps steps;
    steps.Order = solution.Lagrange->NewtonOrder;
    for (std::size_t i : steps.Order) steps.X.push_back(nodes->X[i]);
    steps.Last = std::min(static_cast<std::size_t>(context.Options.NewtonStep), solution.Lagrange->Newton.size() - 1);
    for (std::size_t k = 0; k <= steps.Last; ++k) steps.Coefficients.push_back(solution.Lagrange->Newton[k].Decimal());
    return steps;
}

// From pale for p_0 to dark for the newest: a sequence one reads in order.
TStroke StepStroke(const TFigureContext& context, std::size_t k, std::size_t last)
{
    constexpr TColour kPale{175, 205, 230}, kDark{8, 40, 100};
    const double t = last == 0 ? 1 : static_cast<double>(k) / static_cast<double>(last);
    const auto mix = [t](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(std::lround(a + t * (b - a))); };
    const TColour colour{mix(kPale.R, kDark.R), mix(kPale.G, kDark.G), mix(kPale.B, kDark.B)};
    return {colour, (k == last ? 2.8 : 1.5) * context.Unit(), TLineStyle::Solid};
}

// "₁₂" for 12.
std::string Subscript(std::size_t number)
{
    static const char* const kDigits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string text;
    for (char digit : std::to_string(number)) text += kDigits[digit - '0'];
    return text;
}

// (x − x₀)(x − x₁), or (x − x₀)⋯(x − x₄) for longer products.
std::string Product(const TShownSteps& steps, std::size_t k)
{
    const auto factor = [&](std::size_t j) { return "(x − x" + Subscript(steps.Order[j]) + ")"; };
    if (k <= 2) {
        std::string product;
        for (std::size_t j = 0; j < k; ++j) product += factor(j);
        return product;
    }
    return factor(0) + "⋯" + factor(k - 1);
}

// "p₂ = p₁ − 1,5·(x − x₀)(x − x₁)", with coefficient's text as given.
std::string StepText(const TShownSteps& steps, std::size_t k, const std::string& coefficient, bool negative)
{
    if (k == 0) return "p₀ = f[x" + Subscript(steps.Order[0]) + "] = " + coefficient;
    return "p" + Subscript(k) + " = p" + Subscript(k - 1) + (negative ? " − " : " + ") + coefficient + "·" + Product(steps, k);
}

} // namespace

void AddNewtonSteps(const TFigureContext& context, TPlotItem& plot)
{
    const auto steps = ShownSteps(context);
    if (!steps) return;
    const TLabSession& session = context.Session;
    const TPlotFrame& frame = plot.Frame;
    // As far as the interpolants reach: the domain and every node.
    double low = steps->X.front(), high = low;
    for (double x : steps->X) {
        low = std::min(low, x);
        high = std::max(high, x);
    }
    if (const TSampledFunction* sampled = session.Sampled()) {
        low = std::min(low, sampled->Domain.A);
        high = std::max(high, sampled->Domain.B);
    }
    const std::vector<double> x = WithNodeAbscissae(ColumnAbscissae(frame, low, high), session);
    std::vector<double> y(x.size());
    for (std::size_t k = 0; k <= steps->Last; ++k) {
        // Nested from the innermost factor: c_k, then c_j + (x - x_j)·(...).
        for (std::size_t i = 0; i < x.size(); ++i) {
            double value = steps->Coefficients[k];
            for (std::size_t j = k; j-- > 0;) value = steps->Coefficients[j] + (x[i] - steps->X[j]) * value;
            y[i] = value;
        }
        AddCurve(plot, TCurveRole::Step, x, y, StepStroke(context, k, steps->Last));
    }
    // The node the newest step added, ringed in its colour.
    const TNodeSet& nodes = *session.Nodes();
    const std::size_t added = steps->Order[steps->Last];
    const TPoint centre{frame.ToPixelX(nodes.X[added]), frame.ToPixelY(nodes.Y[added])};
    if (frame.Area.Contains(centre)) {
        TDiscsItem ring;
        ring.Centres.push_back(centre);
        ring.Radius = 9 * context.Unit();
        ring.Fill = FigureColour::Plot;
        ring.Outline = {StepStroke(context, steps->Last, steps->Last).Colour, 2.2 * context.Unit()};
        ring.Nodes = true;
        plot.Markers.push_back(std::move(ring));
    }
}

std::vector<TLegendEntry> NewtonStepsLegend(const TFigureContext& context)
{
    std::vector<TLegendEntry> legend;
    if (!Wanted(context)) return legend;
    const TNodeSet& nodes = *context.Session.Nodes();
    if (nodes.Size() > kSolutionMaxNodes) {
        const std::string text = FillPattern(
            context.Tr(QT_TRANSLATE_NOOP("Figure", "Newtonův tvar po krocích jen pro nejvýše %1 uzlů")), {std::to_string(kSolutionMaxNodes)});
        legend.push_back({TLegendSample::None, {}, {}, text, text});
        return legend;
    }
    const auto steps = ShownSteps(context);
    if (!steps) return legend;
    const std::string widest = context.Number(-8.88e-300);
    for (std::size_t k = 0; k <= steps->Last; ++k) {
        const double c = steps->Coefficients[k];
        const bool negative = k > 0 && c < 0;
        std::string text = StepText(*steps, k, context.Number(negative ? -c : c), negative);
        std::string measure = StepText(*steps, k, widest, false);
        if (k == steps->Last) {
            // The newest step names the node it added.
            const std::string added = FillPattern(context.Tr(QT_TRANSLATE_NOOP("Figure", "nový uzel x%1 = %2")),
                                                  {Subscript(steps->Order[k]), context.Number(steps->X[k])});
            text += ", " + added;
            measure += ", " + FillPattern(context.Tr(QT_TRANSLATE_NOOP("Figure", "nový uzel x%1 = %2")), {Subscript(steps->Order[k]), widest});
        }
        legend.push_back({TLegendSample::Line, StepStroke(context, k, steps->Last), {}, std::move(text), std::move(measure)});
    }
    return legend;
}
