// The figure as a reader sees it, read from its model: at every size, scale,
// set of layers and language, nothing cut, nothing over anything else, no
// legend over the data, every error curve in its range, no text too small.
#include "figure/Figure.h"
#include "figure/Legibility.h"
#include "figure/Text.h"
#include "kit/Translations.h"
#include "labview/Figure.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct TLayers {
    const char* Name;
    bool Errors, Convergence, Theory;
    std::vector<TMethod> Methods;
    bool Compare;
    bool Orders = false;
    bool NewtonSteps = false; // every step of the Newton form over nine nodes
    bool DataAlone = false;   // an exercise's table of values, no f
};

const std::vector<TMethod> kTwo{TMethod::Lagrange, TMethod::Spline};
const std::vector<TMethod> kFive{TMethod::Lagrange, TMethod::Spline, TMethod::NotAKnot, TMethod::Linear, TMethod::Clamped};

const TLayers kLayers[] = {
    {"main", false, false, false, kTwo, false},
    {"errors", true, false, false, kTwo, true},
    {"convergence", true, true, false, kTwo, true},
    {"all_layers", true, true, true, kTwo, true},
    {"all_layers_five_methods", true, true, true, kFive, true},
    {"five_methods_alone", true, true, false, kFive, false},
    {"orders", true, true, false, kFive, true, true},
    {"newton_steps", false, false, false, kTwo, false, false, true},
    {"newton_steps_and_orders", true, false, false, kFive, false, true, true},
    // Every layer asked for: those that need f are left out, ω and λ stay.
    {"data_alone", true, true, true, kFive, false, false, false, true},
};
const double kScales[] = {0.8, 1, 1.5, 2};
const TSize kSizes[] = {{800, 600}, {1024, 768}, {1400, 900}, {1920, 1080}, {3840, 2160}, {320, 240}, {640, 480}, {1200, 800}};
const TLanguage kLanguages[] = {TLanguage::Czech, TLanguage::English};

struct TFixture {
    TLabSession Session;
    TTheoryCache Theory;
    TFigureOptions Options;

    TFixture(const TLayers& layers, double scale)
        : Session([&] {
              TLabSettings settings;
              settings.Count = layers.NewtonSteps ? 9 : 15;
              settings.Methods = layers.Methods;
              if (layers.Compare) settings.CompareFamily = TFamily::Chebyshev;
              if (layers.DataAlone) {
                  settings.Formula = "";
                  settings.Family = TFamily::Custom;
                  // Twelve measurements, unevenly spaced, as a lab sheet gives them.
                  const double x[] = {0, 0.4, 1.1, 1.5, 2.2, 3, 3.3, 4.1, 5, 5.2, 6.4, 7};
                  const double y[] = {2.1, 2.9, 3.4, 3.1, 2.2, 1.4, 1.6, 2.8, 4.9, 5.3, 4.1, 3.7};
                  for (int k = 0; k < 12; ++k) settings.CustomNodes.push_back({x[k], y[k]});
                  settings.Slopes = {TTypedSlope{2, "2"}, TTypedSlope{-0.5, "-0.5"}};
              }
              return settings;
          }())
    {
        Options.ShowErrors = layers.Errors;
        Options.ShowConvergence = layers.Convergence;
        Options.ShowOmega = Options.ShowLebesgue = Options.ShowBound = layers.Theory;
        Options.Scale = scale;
        Options.ShowOrders = layers.Orders;
        Options.NewtonStep = layers.NewtonSteps ? kSolutionMaxNodes : -1;
        if (layers.Theory) Options.Theory = Theory.Update(Session, true);
    }
};

// Every page of the figure, with what is wrong on each.
std::string Problems(const TFigureInput& input, double leastText)
{
    const TFigureLayout layout = LayoutFigure(input);
    std::ostringstream text;
    for (int page = 0; page < layout.Pages; ++page) {
        for (const std::string& problem : LegibilityProblems(BuildFigure(input, layout, page), leastText))
            text << "page " << page + 1 << ": " << problem << "\n";
    }
    return text.str();
}

using TCase = std::tuple<int, double, int, int>; // layers, scale, size, language

// Exports are one page, the window and PDF have more.
constexpr int kPages = 1;

class FigureLegibility : public ::testing::TestWithParam<TCase> {};

TEST_P(FigureLegibility, NothingCutNothingCovered)
{
    const auto [layers, scale, size, language] = GetParam();
    UseLanguage(kLanguages[language]);
    TFixture fixture(kLayers[layers], scale);
    const TSize figure = kSizes[size];
    const TFigureInput input = FigureInput(fixture.Session, DefaultView(fixture.Session), fixture.Options,
                                           QSizeF(figure.Width, figure.Height), kPages);
    EXPECT_EQ(Problems(input, kMinTextPixels), "");
}

std::string CaseName(const ::testing::TestParamInfo<TCase>& info)
{
    const auto [layers, scale, size, language] = info.param;
    std::ostringstream name;
    name << kLayers[layers].Name << "_x" << static_cast<int>(scale * 100) << "_" << static_cast<int>(kSizes[size].Width) << "x"
         << static_cast<int>(kSizes[size].Height) << (language ? "_en" : "_cs");
    return name.str();
}

INSTANTIATE_TEST_SUITE_P(Table, FigureLegibility,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kLayers))), ::testing::ValuesIn(kScales),
                                            ::testing::Range(0, static_cast<int>(std::size(kSizes))), ::testing::Range(0, 2)),
                         CaseName);

// In front of a class: a 1024 × 768 projector, the figure alone, at the
// largest scale; every text at least 14 px.
TEST(FigureLegibility, APresentationAtTheLargestScaleReadsFromTheBackRow)
{
    for (const TLayers& layers : kLayers) {
        for (TLanguage language : kLanguages) {
            UseLanguage(language);
            TFixture fixture(layers, std::end(kFigureScales)[-1]);
            const TFigureInput input =
                FigureInput(fixture.Session, DefaultView(fixture.Session), fixture.Options, QSizeF(1024, 768), 4);
            EXPECT_EQ(Problems(input, 14), "") << layers.Name;
        }
    }
}

} // namespace

namespace {

// A browser's measure: fractional widths, 7.3 pixels a byte.
class TFractionalMeasure : public TTextMeasure {
public:
    double Width(std::string_view text, double) const override { return 7.3 * static_cast<double>(text.size()); }
    TFontMetrics Metrics(double pixels) const override { return {0.9 * pixels, 0.25 * pixels}; }
};

} // namespace

// A legend is made as wide as its widest line plus its sample and gaps; the
// width left for the text is then that line's only to rounding, and the line
// must not wrap (a wrapped word fell below the legend's box in the browser).
TEST(FigureLegibility, ALineFitsTheBoxMadeForItsOwnWidth)
{
    const TFractionalMeasure measure;
    const std::string text = "grey: (2/π)·ln n + 0.96";
    const double widest = measure.Width(text, 12);
    for (const auto [sample, gap] : {std::pair{13.7, 4.95}, {17.9, 3.3}, {21.45, 4.95}}) {
        const double box = widest + sample + 3 * gap;
        const auto lines = WrapText(measure, text, 12, box - sample - 3 * gap);
        ASSERT_TRUE(lines);
        EXPECT_EQ(lines->size(), 1u) << sample << " " << gap;
    }
}
