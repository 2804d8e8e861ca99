// Random lab inputs: a formula, a domain, a family and count, nodes of one's
// own, edits of them. Every input must end in bounded time in results or
// messages, with no exception escaping and no value that is not a number
// where a measured error should be one.
#include "FuzzInput.h"
#include "lab/Measure.h"
#include "lab/Tables.h"
#include "labview/Figure.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

double Number(const std::vector<std::string>& lines, std::size_t index, double fallback)
{
    if (index >= lines.size()) return fallback;
    char* end = nullptr;
    const double value = std::strtod(lines[index].c_str(), &end);
    return end == lines[index].c_str() ? fallback : value;
}

} // namespace

// Fontconfig keeps its caches to the end of the process, as it means to.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

// The figure of the same inputs, in the default view and in the view the
// numbers give, painted small: no view may leave a pixel position Qt cannot take.
void PaintFigures(const std::vector<std::string>& lines, const TLabSettings& settings)
{
    static int argc = 1;
    static char name[] = "fuzz_lab";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv); // text needs fonts; kept for the whole run
    }
    const TLabSession session(settings);
    const TPlotView view = DefaultView(session);
    if (!UsableView(view)) std::abort();
    TFigureOptions options;
    options.ShowConvergence = true;
    QImage image(240, 180, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    PaintFigure(painter, QSizeF(image.size()), session, view, options);
    const TPlotView given{Number(lines, 1, -1), Number(lines, 2, 1), Number(lines, 3, -1), Number(lines, 4, 1)};
    if (UsableView(given)) PaintFigure(painter, QSizeF(image.size()), session, given, options);
}

// The same nodes as data without f, with end slopes from the domain's
// numbers: nothing may be measured, the figure with ω and λ still painted.
void PaintDataAlone(const std::vector<std::string>& lines, TLabSettings settings)
{
    settings.Formula.clear();
    settings.CompareFamily.reset();
    settings.Slopes = {TTypedSlope{Number(lines, 1, 0), lines.size() > 1 ? lines[1] : ""},
                       TTypedSlope{Number(lines, 2, 0), lines.size() > 2 ? lines[2] : ""}};
    const TLabSession session(settings);
    if (!session.DataOnly() || session.Sampled() || !session.Convergence().empty()) std::abort();
    for (const TMethodCurve& curve : session.Curves()) {
        if (!curve.Error.T.empty() || !std::isnan(curve.Error.MaxError)) std::abort();
    }
    TTheoryCache cache;
    TFigureOptions options;
    options.ShowOmega = options.ShowLebesgue = options.ShowBound = options.ShowErrors = true;
    options.Theory = cache.Update(session, true);
    if (options.Theory && !options.Theory->Bound.empty()) std::abort();
    QImage image(240, 180, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    PaintFigure(painter, QSizeF(image.size()), session, DefaultView(session), options);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines = Lines(data, size);
    const auto f = TLabFunction::Compile(lines[0]);
    if (!f) {
        if (f.Message().Text.empty()) std::abort();
        return 0;
    }
    const TDomain domain{Number(lines, 1, -1), Number(lines, 2, 1)};
    if (CheckDomain(domain)) return 0;
    // Any number picks a family and a count, the ones out of range included.
    auto wrapped = [](double value, int modulus) {
        return std::isfinite(value) ? static_cast<int>(std::fmod(std::fabs(value), modulus)) : 0;
    };
    const auto family = static_cast<TFamily>(wrapped(Number(lines, 3, 0), 5));
    const int count = wrapped(Number(lines, 4, 5), 120);
    const TSampledFunction sampled = SampleFunction(*f, domain);

    TLabResult<TNodeSet> nodes = TLabMessage{};
    if (family == TFamily::Custom) {
        std::vector<TNode> given;
        for (std::size_t k = 5; k + 1 < lines.size() && given.size() < 120; k += 2)
            given.push_back({Number(lines, k, 0), Number(lines, k + 1, 0)});
        nodes = CustomNodes(given);
    } else {
        nodes = FamilyNodes(*f, family, domain, count, static_cast<std::uint64_t>(size));
    }
    if (!nodes) {
        if (nodes.Message().Text.empty()) std::abort();
        return 0;
    }
    std::vector<TMethodCurve> curves;
    for (TMethod method : kAllMethods) {
        auto made = MakeInterpolant(*f, *nodes, method);
        if (!made) {
            if (made.Message().Text.empty()) std::abort();
            continue;
        }
        TInterpolant interpolant = std::move(*made);
        TErrorCurve error = MeasureError(sampled, interpolant);
        // Where f has a value somewhere, the maximum is a number (perhaps infinite).
        if (sampled.Undefined < static_cast<int>(sampled.T.size()) && std::isnan(error.MaxError)) std::abort();
        curves.push_back({std::move(interpolant), std::move(error)});
    }
    const std::string csv = ErrorSamplesCsv(curves);
    if (csv.find("-nan") != std::string::npos) std::abort();
    const TFamily families[] = {TFamily::Equidistant, TFamily::Chebyshev, TFamily::Lobatto};
    ConvergenceCsv(ConvergenceTable(*f, sampled, families, kAllMethods, 4, 1));

    TLabSettings settings;
    settings.Formula = lines[0];
    settings.Domain = domain;
    settings.Family = family;
    settings.Count = std::clamp(count, kLabMinNodes, kLabMaxNodes);
    settings.CustomNodes.assign(nodes->X.size(), {});
    for (std::size_t k = 0; k < nodes->X.size(); ++k) settings.CustomNodes[k] = {nodes->X[k], nodes->Y[k]};
    settings.Methods.assign(std::begin(kAllMethods), std::end(kAllMethods));
    settings.CompareFamily = TFamily::Chebyshev;
    PaintFigures(lines, settings);
    if (family == TFamily::Custom) PaintDataAlone(lines, settings);
    return 0;
}
