// The lab's JavaScript interface. Arrays go out as typed-array views of the
// core's own vectors (valid until the next change of the session), never
// as text; texts and small records as plain objects.
#include "web/core/WebLab.h"

#include "lab/Span.h"
#include "lab/Text.h"
#include "web/core/PageMeasure.h"
#include "web/core/PageTexts.h"
#include "web/core/WebFigure.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <memory>

using emscripten::val;

namespace {

// The JavaScript array reads the vector's own memory in place, with no copy, so it goes stale once
// the vector is reallocated or freed, or WebAssembly memory grows.
val View(const std::vector<double>& values) { return val(emscripten::typed_memory_view(values.size(), values.data())); }

// Copies a JavaScript array of strings into a vector in index order; an empty array gives an empty
// vector.
std::vector<std::string> Strings(const val& array)
{
    std::vector<std::string> items;
    const int length = array["length"].as<int>();
    for (int k = 0; k < length; ++k) items.push_back(array[k].as<std::string>());
    return items;
}

// One plain object per session message, in the order lab.Messages() yields them.
val Messages(const TWebLab& lab)
{
    val list = val::array();
    for (const auto& m : lab.Messages()) {
        val item = val::object();
        item.set("field", m.Field);
        item.set("text", m.Text);
        item.set("character", m.Character);
        item.set("characterText", m.CharacterText);
        list.call<void>("push", item);
    }
    return list;
}

// One object per readout; maxError and roundingFloor go out as numbers, the other fields as the
// readout holds them.
val Readouts(const TWebLab& lab)
{
    val list = val::array();
    for (const auto& r : lab.Readouts()) {
        val item = val::object();
        item.set("method", r.Method);
        item.set("name", r.Name);
        item.set("maxError", r.MaxError);
        item.set("roundingFloor", r.RoundingFloor);
        item.set("text", r.Text);
        item.set("noiseNote", r.NoiseNote);
        item.set("compareText", r.CompareText);
        list.call<void>("push", item);
    }
    return list;
}

// A missing set becomes null, so the page can test for it; x and y are live views over the set's
// own vectors.
val NodeSet(const TNodeSet* nodes)
{
    if (!nodes) return val::null();
    val set = val::object();
    set.set("family", std::string(FamilyName(nodes->Family)));
    set.set("x", View(nodes->X));
    set.set("y", View(nodes->Y));
    return set;
}

// One object per method curve; t, s, error and floor are views over the curve's error vectors, so
// they live only as long as the session keeps those curves.
val Curves(const std::vector<TMethodCurve>& curves)
{
    val list = val::array();
    for (const TMethodCurve& curve : curves) {
        val item = val::object();
        item.set("method", std::string(MethodName(curve.Interpolant.Method())));
        item.set("t", View(curve.Error.T));
        item.set("s", View(curve.Error.S));
        item.set("error", View(curve.Error.Error));
        item.set("floor", View(curve.Error.Floor));
        item.set("maxError", curve.Error.MaxError);
        item.set("maxAt", curve.Error.MaxAt);
        item.set("roundingFloor", curve.Error.RoundingFloor);
        list.call<void>("push", item);
    }
    return list;
}

// The state the page shows: settings as the session holds them, f on its
// samples, the nodes, the curves and the texts beside the controls.
val State(const TWebLab& lab)
{
    const TLabSession& s = lab.Session();
    val state = val::object();
    state.set("formula", s.FormulaText());
    // The domain goes out as a two-element array [A, B].
    state.set("domain", val::array());
    state["domain"].call<void>("push", s.Domain().A);
    state["domain"].call<void>("push", s.Domain().B);
    state.set("family", std::string(FamilyName(s.Family())));
    state.set("count", s.Count());
    // std::to_string keeps every decimal digit, whereas a JavaScript number would round integers
    // above 2^53.
    state.set("seed", std::to_string(s.Seed()));
    val methods = val::array();
    for (TMethod m : s.Methods()) methods.call<void>("push", std::string(MethodName(m)));
    state.set("methods", methods);
    // An empty string stands for no comparison family.
    state.set("compare", s.CompareFamily() ? std::string(FamilyName(*s.CompareFamily())) : std::string());
    // Without sampled values the page gets null rather than empty views.
    if (const TSampledFunction* f = s.Sampled()) {
        val sampled = val::object();
        sampled.set("t", View(f->T));
        sampled.set("f", View(f->F));
        sampled.set("undefined", f->Undefined);
        state.set("sampled", sampled);
    } else {
        state.set("sampled", val::null());
    }
    state.set("nodes", NodeSet(s.Nodes()));
    state.set("compareNodes", NodeSet(s.CompareNodes()));
    state.set("curves", Curves(s.Curves()));
    state.set("compareCurves", Curves(s.CompareCurves()));
    // The && short-circuits, so Extrapolates only runs when both the nodes and the samples exist,
    // and no null pointer is dereferenced.
    state.set("extrapolates", s.Nodes() && s.Sampled() && Extrapolates(*s.Nodes(), s.Sampled()->Domain));
    state.set("messages", Messages(lab));
    state.set("readouts", Readouts(lab));
    state.set("extrapolationNote", lab.ExtrapolationNote());
    state.set("undefinedNote", lab.UndefinedNote());
    state.set("outsideNote", lab.OutsideNote());
    return state;
}

val Theory(TWebLab& lab, bool withBound)
{
    // The same withBound flag goes to Theory and to TheoryNotes below, so the notes describe the
    // theory that was returned.
    const TTheory* t = lab.Theory(withBound);
    if (!t) return val::null();
    val theory = val::object();
    theory.set("omega", View(t->Omega));
    theory.set("omegaMax", t->OmegaMax);
    theory.set("chebyshevOmegaMax", t->ChebyshevOmegaMax);
    theory.set("lebesgue", View(t->Lebesgue));
    theory.set("lebesgueMax", t->LebesgueMax);
    theory.set("taylorMax", t->Taylor.Value);
    theory.set("taylorAt", t->Taylor.At);
    theory.set("bound", View(t->Bound));
    // An empty problem gives an empty string; otherwise the problem is turned into a message in
    // the lab's current texts.
    theory.set("boundProblem", t->BoundProblem.empty() ? std::string()
                                                        : MessageIn(lab.Texts(), t->BoundProblem, LabMsg::Patterns));
    // One row per count and family, in the order the theory lists them.
    val rows = val::array();
    for (const TLebesgueRow& row : t->LebesgueByCount) {
        val item = val::object();
        item.set("n", row.Count);
        item.set("family", std::string(FamilyName(row.Family)));
        item.set("lebesgue", row.Lebesgue);
        rows.call<void>("push", item);
    }
    theory.set("lebesgueByCount", rows);
    const TWebLab::TTheoryNotes notes = lab.TheoryNotes(withBound);
    theory.set("omegaNote", notes.Omega);
    theory.set("lebesgueNote", notes.Lebesgue);
    theory.set("boundNote", notes.Bound);
    return theory;
}

val Convergence(const TWebLab& lab)
{
    val rows = val::array();
    // Rows are copied from the session's convergence table as they stand, one object each.
    for (const TConvergenceRow& row : lab.Session().Convergence()) {
        val item = val::object();
        item.set("n", row.Count);
        item.set("family", std::string(FamilyName(row.Family)));
        item.set("method", std::string(MethodName(row.Method)));
        item.set("maxError", row.MaxError);
        item.set("roundingFloor", row.RoundingFloor);
        rows.call<void>("push", item);
    }
    return rows;
}

// Both fields go out as the record holds them, whatever the value of ok.
val SolutionResult(const TWebLab::TSolutionText& solution)
{
    val result = val::object();
    result.set("ok", solution.Ok);
    result.set("text", solution.Text);
    return result;
}

val PageTexts(const TTexts& texts)
{
    val object = val::object();
    // Each table entry becomes one property, key to translation in that entry's context; a key
    // that appears twice keeps the later text.
    for (int k = 0; k < kPageTextCount; ++k) object.set(kPageTexts[k].Key, texts.Text(kPageTexts[k].Context, kPageTexts[k].Source));
    return object;
}

std::string Translate(const TWebLab& lab, const std::string& context, const std::string& source)
{
    // The context reaches the texts as a C string, valid only during this call.
    return lab.Texts().Text(context.c_str(), source);
}

// The figure with the page's measure it is laid out by.
class TPageFigure {
public:
    // measure_ is declared before figure_, so it is built first and figure_ receives a finished
    // TPageMeasure; swapping the members would hand figure_ an unbuilt object. Members are
    // destroyed in reverse order, so figure_ goes before the measure it uses.
    TPageFigure(TWebLab& lab, val measure) : measure_(std::make_unique<TPageMeasure>(std::move(measure))), figure_(lab, *measure_) {}
    TWebFigure& Figure() { return figure_; }

private:
    // Held on the heap so its address stays fixed for figure_, even if this object is moved.
    std::unique_ptr<TPageMeasure> measure_;
    TWebFigure figure_;
};

// The name the page uses for a plot kind; a value outside the enum gives an empty string.
const char* KindName(TPlotKind kind)
{
    switch (kind) {
    case TPlotKind::Main: return "main";
    case TPlotKind::Errors: return "errors";
    case TPlotKind::NodeCurves: return "nodeCurves";
    case TPlotKind::Convergence: return "convergence";
    case TPlotKind::LebesgueByCount: return "lebesgueByCount";
    case TPlotKind::Orders: return "orders";
    }
    return "";
}

// The name of a curve's role, as the model shows it; an unlisted value gives an empty string.
const char* RoleName(TCurveRole role)
{
    switch (role) {
    case TCurveRole::Function: return "function";
    case TCurveRole::Interpolant: return "interpolant";
    case TCurveRole::Error: return "error";
    case TCurveRole::Bound: return "bound";
    case TCurveRole::Omega: return "omega";
    case TCurveRole::Lebesgue: return "lebesgue";
    case TCurveRole::Basis: return "basis";
    case TCurveRole::Reference: return "reference";
    case TCurveRole::Convergence: return "convergence";
    case TCurveRole::Step: return "step";
    case TCurveRole::Order: return "order";
    }
    return "";
}

// Maps legend places to names in both directions: OptionsObject reads it forward and SetOptions
// backward. A placement without a row here can be neither reported nor set.
constexpr std::pair<TLegendPlacement, const char*> kPlacements[] = {
    {TLegendPlacement::Automatic, "automatic"},     {TLegendPlacement::OutsideRight, "outsideRight"},
    {TLegendPlacement::OutsideBelow, "outsideBelow"}, {TLegendPlacement::TopLeft, "topLeft"},
    {TLegendPlacement::TopRight, "topRight"},       {TLegendPlacement::BottomLeft, "bottomLeft"},
    {TLegendPlacement::BottomRight, "bottomRight"}, {TLegendPlacement::Hidden, "hidden"},
};

val Rect(const TRect& rect)
{
    val box = val::object();
    box.set("left", rect.Left);
    box.set("top", rect.Top);
    box.set("width", rect.Width);
    box.set("height", rect.Height);
    return box;
}

val ViewObject(const TPlotView& view)
{
    val object = val::object();
    object.set("x1", view.X1);
    object.set("x2", view.X2);
    object.set("y1", view.Y1);
    object.set("y2", view.Y2);
    return object;
}

// The object must carry all four keys that ViewObject writes.
TPlotView ViewOf(const val& object)
{
    return {object["x1"].as<double>(), object["x2"].as<double>(), object["y1"].as<double>(), object["y2"].as<double>()};
}

val OptionsObject(const TFigureOptions& o)
{
    val object = val::object();
    object.set("showFunction", o.ShowFunction);
    object.set("showNodes", o.ShowNodes);
    object.set("showErrors", o.ShowErrors);
    object.set("showConvergence", o.ShowConvergence);
    object.set("logErrors", o.LogErrors);
    object.set("showOmega", o.ShowOmega);
    object.set("showLebesgue", o.ShowLebesgue);
    object.set("showBound", o.ShowBound);
    object.set("showHalfCircle", o.ShowHalfCircle);
    object.set("basisIndex", o.BasisIndex);
    object.set("scale", o.Scale);
    // A placement missing from kPlacements leaves the object without a legend key.
    for (const auto& [placement, name] : kPlacements) {
        if (placement == o.Legend) object.set("legend", std::string(name));
    }
    // Only whether an error range is held goes out, not the range itself.
    object.set("filmRange", o.ErrorRange.has_value());
    return object;
}

// Sets the options the object names; false (and no change) for an unknown legend place.
bool SetOptions(TFigureOptions& o, const val& object)
{
    // A property the object lacks leaves that field unchanged.
    const auto flag = [&object](const char* name, bool& into) {
        if (object.hasOwnProperty(name)) into = object[name].as<bool>();
    };
    // The object's values go into a copy, so a rejected scale or legend leaves o as it was: either
    // every change applies or none does.
    TFigureOptions changed = o;
    flag("showFunction", changed.ShowFunction);
    flag("showNodes", changed.ShowNodes);
    flag("showErrors", changed.ShowErrors);
    flag("showConvergence", changed.ShowConvergence);
    flag("logErrors", changed.LogErrors);
    flag("showOmega", changed.ShowOmega);
    flag("showLebesgue", changed.ShowLebesgue);
    flag("showBound", changed.ShowBound);
    flag("showHalfCircle", changed.ShowHalfCircle);
    if (object.hasOwnProperty("basisIndex")) changed.BasisIndex = object["basisIndex"].as<int>();
    if (object.hasOwnProperty("scale")) {
        const double scale = object["scale"].as<double>();
        // Any value from the first to the last entry of kFigureScales passes, not only the listed
        // ones; the negated form also rejects NaN, since every comparison with NaN is false.
        if (!(scale >= kFigureScales[0] && scale <= std::end(kFigureScales)[-1])) return false;
        changed.Scale = scale;
    }
    if (object.hasOwnProperty("legend")) {
        const std::string name = object["legend"].as<std::string>();
        const auto* found = std::find_if(std::begin(kPlacements), std::end(kPlacements), [&name](const auto& p) { return name == p.second; });
        if (found == std::end(kPlacements)) return false;
        changed.Legend = found->first;
    }
    // Committed only after every check has passed.
    o = changed;
    return true;
}

val Commands(const TFigureCommands& commands)
{
    val result = val::object();
    // Numbers go out as a view over the command buffer's floats, so they are valid until the
    // buffer next changes; strings are copied into a new array.
    result.set("numbers", val(emscripten::typed_memory_view(commands.Numbers().size(), commands.Numbers().data())));
    val strings = val::array();
    for (const std::string& text : commands.Strings()) strings.call<void>("push", text);
    result.set("strings", strings);
    return result;
}

// Flattens points into one array, x then y: points (1,2) and (3,4) give [1, 2, 3, 4].
val Points(const std::vector<TPoint>& points)
{
    val list = val::array();
    for (const TPoint& p : points) {
        list.call<void>("push", p.X);
        list.call<void>("push", p.Y);
    }
    return list;
}

// The model of the page shown, as the tests read it: each plot's area and
// range, its curves with their strokes, its markers; the legends' boxes.
val ModelObject(const TFigureModel& model)
{
    val object = val::object();
    object.set("fontPixels", model.FontPixels);
    object.set("page", model.Page);
    object.set("pages", model.Pages);
    val plots = val::array();
    for (const TPlotItem& plot : model.Plots) {
        val item = val::object();
        item.set("kind", std::string(KindName(plot.Kind)));
        item.set("area", Rect(plot.Frame.Area));
        item.set("x1", plot.Frame.X1);
        item.set("x2", plot.Frame.X2);
        item.set("y1", plot.Frame.Y1);
        item.set("y2", plot.Frame.Y2);
        item.set("logY", plot.Frame.LogY);
        val curves = val::array();
        for (const TCurveItem& curve : plot.Curves) {
            val c = val::object();
            c.set("role", std::string(RoleName(curve.Role)));
            c.set("colour", CssColour(curve.Stroke.Colour));
            c.set("width", curve.Stroke.Width);
            // The style goes out as its integer enum value.
            c.set("style", static_cast<int>(curve.Stroke.Style));
            val runs = val::array();
            // Each run becomes its own flat array, so breaks between runs survive.
            for (const TPolyline& run : curve.Runs) runs.call<void>("push", Points(run));
            c.set("runs", runs);
            curves.call<void>("push", c);
        }
        item.set("curves", curves);
        val markers = val::array();
        for (const TDiscsItem& discs : plot.Markers) {
            val m = val::object();
            m.set("nodes", discs.Nodes);
            m.set("radius", discs.Radius);
            m.set("fill", CssColour(discs.Fill));
            m.set("centres", Points(discs.Centres));
            markers.call<void>("push", m);
        }
        item.set("markers", markers);
        plots.call<void>("push", item);
    }
    object.set("plots", plots);
    val legends = val::array();
    for (const TLegendItem& legend : model.Legends) {
        val item = val::object();
        item.set("plot", std::string(KindName(legend.Plot)));
        item.set("box", Rect(legend.Box));
        item.set("inside", legend.Inside);
        legends.call<void>("push", item);
    }
    object.set("legends", legends);
    return object;
}

// The reverse of the reader above: a vector of strings to a JavaScript array.
val Strings(const std::vector<std::string>& items)
{
    val list = val::array();
    for (const std::string& item : items) list.call<void>("push", item);
    return list;
}

} // namespace

EMSCRIPTEN_BINDINGS(interpolace_lab)
{
    // Lab wraps one TWebLab; its setters and readers go straight to the lab's methods, and the
    // lambdas turn the results into plain objects.
    emscripten::class_<TWebLab>("Lab")
        .constructor<>()
        .function("setLanguage", &TWebLab::SetLanguage)
        .function("language", &TWebLab::Language)
        .function("setFormula", &TWebLab::SetFormula)
        .function("setDomain", &TWebLab::SetDomain)
        .function("setFamily", &TWebLab::SetFamily)
        .function("setCount", &TWebLab::SetCount)
        .function("setSeed", &TWebLab::SetSeed)
        .function("setMethods", &TWebLab::SetMethods)
        .function("setCompare", &TWebLab::SetCompare)
        .function("setCustomNodes", emscripten::optional_override([](TWebLab& lab, val xs, val ys) {
                      // Node coordinates reach the lab as the texts the user typed, not as
                      // numbers.
                      return lab.SetCustomNodes(Strings(xs), Strings(ys));
                  }))
        .function("addNode", &TWebLab::AddNode)
        .function("moveNode", &TWebLab::MoveNode)
        .function("removeNode", &TWebLab::RemoveNode)
        .function("state", emscripten::optional_override([](const TWebLab& lab) { return State(lab); }))
        .function("theory", emscripten::optional_override([](TWebLab& lab, bool withBound) { return Theory(lab, withBound); }))
        .function("convergence", emscripten::optional_override([](const TWebLab& lab) { return Convergence(lab); }))
        .function("convergenceCsv", &TWebLab::ConvergenceCsv)
        .function("errorsCsv", &TWebLab::ErrorsCsv)
        .function("theoryCsv", &TWebLab::TheoryCsv)
        .function("lebesgueCsv", &TWebLab::LebesgueCsv)
        .function("solutionLatex", emscripten::optional_override([](const TWebLab& lab, std::string at, bool document) {
                      // The point is passed as text, like the custom nodes.
                      return SolutionResult(lab.SolutionLatex(at, document));
                  }))
        .function("solutionMarkdown", emscripten::optional_override([](const TWebLab& lab, std::string at) {
                      return SolutionResult(lab.SolutionMarkdown(at));
                  }))
        .function("solutionJson", emscripten::optional_override([](const TWebLab& lab, std::string at) {
                      return SolutionResult(lab.SolutionJson(at));
                  }))
        .function("pageTexts", emscripten::optional_override([](const TWebLab& lab) { return PageTexts(lab.Texts()); }))
        .function("text", emscripten::optional_override([](const TWebLab& lab, std::string context, std::string source) {
                      return Translate(lab, context, source);
                  }));
    // A Figure is built from a Lab and the page's measure object, and every call goes to its
    // TWebFigure.
    emscripten::class_<TPageFigure>("Figure")
        .constructor<TWebLab&, val>()
        .function("setSize", emscripten::optional_override([](TPageFigure& f, double w, double h) { f.Figure().SetSize(w, h); }))
        .function("options", emscripten::optional_override([](TPageFigure& f) { return OptionsObject(f.Figure().Options()); }))
        .function("setOptions", emscripten::optional_override([](TPageFigure& f, val o) { return SetOptions(f.Figure().Options(), o); }))
        .function("view", emscripten::optional_override([](TPageFigure& f) { return ViewObject(f.Figure().View()); }))
        .function("setView", emscripten::optional_override([](TPageFigure& f, val v) { return f.Figure().SetView(ViewOf(v)); }))
        .function("resetView", emscripten::optional_override([](TPageFigure& f) { f.Figure().ResetView(); }))
        .function("setDragging", emscripten::optional_override([](TPageFigure& f, bool on) { f.Figure().SetDragging(on); }))
        .function("pageNames", emscripten::optional_override([](TPageFigure& f) { return Strings(f.Figure().PageNames()); }))
        .function("omitted", emscripten::optional_override([](TPageFigure& f) { return Strings(f.Figure().OmittedNames()); }))
        .function("page", emscripten::optional_override([](TPageFigure& f) { return f.Figure().Page(); }))
        .function("setPage", emscripten::optional_override([](TPageFigure& f, int page) { f.Figure().SetPage(page); }))
        .function("layouts", emscripten::optional_override([](TPageFigure& f) { return f.Figure().Layouts(); }))
        // part: 0 the whole page, 1 what stays while a node is dragged, 2 what moves.
        .function("paint", emscripten::optional_override([](TPageFigure& f, int part) {
                      // Any part other than 1 or 2 paints the whole page.
                      return Commands(f.Figure().Paint(part == 1 ? TFigurePart::Backdrop : part == 2 ? TFigurePart::Overlay : TFigurePart::Whole));
                  }))
        .function("svg", emscripten::optional_override([](TPageFigure& f) { return f.Figure().Svg(); }))
        .function("model", emscripten::optional_override([](TPageFigure& f) { return ModelObject(f.Figure().Model()); }))
        .function("legibility", emscripten::optional_override([](TPageFigure& f, double least) { return f.Figure().LegibilityReport(least); }))
        .function("plotAt", emscripten::optional_override([](TPageFigure& f, double x, double y) { return f.Figure().PlotAt({x, y}); }))
        .function("nodeAt", emscripten::optional_override([](TPageFigure& f, double x, double y) { return f.Figure().NodeAt({x, y}); }))
        .function("nodeFor", emscripten::optional_override([](TPageFigure& f, double x, double y, bool atCursor) {
                      // The node goes out as a plain object holding just x and y.
                      const TNode node = f.Figure().NodeFor({x, y}, atCursor);
                      val object = val::object();
                      object.set("x", node.X);
                      object.set("y", node.Y);
                      return object;
                  }))
        .function("worldAt", emscripten::optional_override([](TPageFigure& f, double x, double y) {
                      // Page coordinates are converted to world coordinates by the main plot's
                      // frame, whichever plot lies under the point.
                      const TPlotFrame frame = f.Figure().MainFrame();
                      val object = val::object();
                      object.set("x", frame.ToWorldX(x));
                      object.set("y", frame.ToWorldY(y));
                      return object;
                  }))
        .function("zoomAt", emscripten::optional_override([](TPageFigure& f, double x, double y, double factor) {
                      return f.Figure().ZoomAt({x, y}, factor);
                  }))
        .function("panFrom", emscripten::optional_override([](TPageFigure& f, val pressed, double dx, double dy, bool xOnly) {
                      // The view captured at the press is passed back in, along with the offsets,
                      // so each move starts from that view instead of the current one.
                      return f.Figure().PanFrom(ViewOf(pressed), dx, dy, xOnly);
                  }))
        .function("startFilm", emscripten::optional_override([](TPageFigure& f, int count) { f.Figure().StartFilm(count); }))
        .function("stopFilm", emscripten::optional_override([](TPageFigure& f) { f.Figure().StopFilm(); }));
    emscripten::function("readerText", emscripten::optional_override([](double value, int digits, std::string language) {
        // "en" selects English; any other language text gives Czech.
        return ReaderText(value, digits, language == "en" ? TLanguage::English : TLanguage::Czech);
    }));
    // A number as the desktop shows it: at most `digits` significant digits.
    emscripten::function("format", emscripten::optional_override([](double value, int digits) {
        return ShortText(value, digits);
    }));
    // The shortest text that reads back to the same double, as the CSV files write it.
    emscripten::function("shortest", emscripten::optional_override([](double value) { return RoundTripText(value); }));
    // Families and methods, each with its English and Czech name, in the order of kAllFamilies and
    // kAllMethods.
    emscripten::function("names", emscripten::optional_override([]() {
        val names = val::object();
        val families = val::array();
        for (TFamily f : kAllFamilies) {
            val item = val::object();
            item.set("name", std::string(FamilyName(f)));
            item.set("czech", std::string(FamilyCzechName(f)));
            families.call<void>("push", item);
        }
        names.set("families", families);
        val methods = val::array();
        for (TMethod m : kAllMethods) {
            val item = val::object();
            item.set("name", std::string(MethodName(m)));
            item.set("czech", std::string(MethodCzechName(m)));
            methods.call<void>("push", item);
        }
        names.set("methods", methods);
        return names;
    }));
}
