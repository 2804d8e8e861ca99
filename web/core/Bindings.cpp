// The lab's JavaScript interface. Arrays go out as typed-array views of the
// core's own vectors (valid until the next change of the session), never
// as text; texts and small records as plain objects.
#include "web/core/WebLab.h"

#include "lab/Span.h"
#include "lab/Text.h"
#include "web/core/PageTexts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>

using emscripten::val;

namespace {

val View(const std::vector<double>& values) { return val(emscripten::typed_memory_view(values.size(), values.data())); }

std::vector<std::string> Strings(const val& array)
{
    std::vector<std::string> items;
    const int length = array["length"].as<int>();
    for (int k = 0; k < length; ++k) items.push_back(array[k].as<std::string>());
    return items;
}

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

val NodeSet(const TNodeSet* nodes)
{
    if (!nodes) return val::null();
    val set = val::object();
    set.set("family", std::string(FamilyName(nodes->Family)));
    set.set("x", View(nodes->X));
    set.set("y", View(nodes->Y));
    return set;
}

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
    state.set("domain", val::array());
    state["domain"].call<void>("push", s.Domain().A);
    state["domain"].call<void>("push", s.Domain().B);
    state.set("family", std::string(FamilyName(s.Family())));
    state.set("count", s.Count());
    state.set("seed", std::to_string(s.Seed()));
    val methods = val::array();
    for (TMethod m : s.Methods()) methods.call<void>("push", std::string(MethodName(m)));
    state.set("methods", methods);
    state.set("compare", s.CompareFamily() ? std::string(FamilyName(*s.CompareFamily())) : std::string());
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
    theory.set("boundProblem", t->BoundProblem.empty() ? std::string()
                                                        : MessageIn(lab.Texts(), t->BoundProblem, LabMsg::Patterns));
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
    for (int k = 0; k < kPageTextCount; ++k) object.set(kPageTexts[k].Key, texts.Text(kPageTexts[k].Context, kPageTexts[k].Source));
    return object;
}

std::string Translate(const TWebLab& lab, const std::string& context, const std::string& source)
{
    return lab.Texts().Text(context.c_str(), source);
}

} // namespace

EMSCRIPTEN_BINDINGS(interpolace_lab)
{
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
    // A number as the desktop shows it: at most `digits` significant digits.
    emscripten::function("format", emscripten::optional_override([](double value, int digits) {
        return ShortText(value, digits);
    }));
    // The shortest text that reads back to the same double, as the CSV files write it.
    emscripten::function("shortest", emscripten::optional_override([](double value) { return RoundTripText(value); }));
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
