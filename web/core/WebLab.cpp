/*
 * Connects the lab session to the page. Setters parse the page's strings and report failure by
 * false or by a message text, returning before the session is changed. Getters turn the session's
 * messages, readouts, notes, theory and tables into texts in the language held by texts_. The
 * readouts and the extrapolation note share one test: nodes and a sampled f exist, and
 * Extrapolates holds against its domain. The three solution exports share one template, which
 * checks the nodes and an optional point before passing the solution to a writer.
 */
#include "web/core/WebLab.h"

#include "kit/NumberText.h"
#include "kit/TextPattern.h"
#include "lab/SolutionWriters.h"
#include "lab/Span.h"
#include "lab/Tables.h"
#include "lab/Text.h"

#include <algorithm>
#include <charconv>

namespace {

// The field names the page receives; None and any unlisted field give "".
std::string FieldName(TLabField field)
{
    switch (field) {
    case TLabField::Formula: return "formula";
    case TLabField::Domain: return "domain";
    case TLabField::Count: return "count";
    case TLabField::Nodes: return "nodes";
    case TLabField::Methods: return "methods";
    case TLabField::None: break;
    }
    return "";
}

std::vector<std::string> SplitList(const std::string& list)
{
    std::vector<std::string> items;
    std::size_t start = 0;
    // Empty items are dropped: "a,,b," gives a and b. Running while start equals the size takes
    // the last item, and end + 1 past the size ends the loop; items are not trimmed.
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        if (end > start) items.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

} // namespace

TWebLab::TWebLab() = default;

bool TWebLab::SetLanguage(const std::string& name)
{
    const auto language = LanguageNamed(name);
    // An unknown name leaves the language as it was.
    if (!language) return false;
    texts_ = TTableTexts(*language);
    return true;
}

// Any language other than Czech is reported as "en".
std::string TWebLab::Language() const { return texts_.Language() == TLanguage::Czech ? "cs" : "en"; }

bool TWebLab::SetFamily(const std::string& name)
{
    const auto family = ParseFamily(name);
    if (!family) return false;
    session_.SetFamily(*family);
    return true;
}

bool TWebLab::SetSeed(const std::string& text)
{
    std::uint64_t seed = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), seed);
    // The whole text must be the digits of a 64-bit unsigned value: an empty text, a sign, a
    // space, trailing characters such as "12a", or overflow each return false.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    session_.SetSeed(seed);
    return true;
}

bool TWebLab::SetMethods(const std::string& list)
{
    std::vector<TMethod> methods;
    for (const std::string& name : SplitList(list)) {
        const auto method = ParseMethod(name);
        // One unknown name rejects the whole list. Repeats are kept once, in first-seen order. An
        // empty list sets no methods.
        if (!method) return false;
        if (std::find(methods.begin(), methods.end(), *method) == methods.end()) methods.push_back(*method);
    }
    session_.SetMethods(methods);
    return true;
}

bool TWebLab::SetCompare(const std::string& name)
{
    // An empty name clears the comparison; Custom cannot be compared against.
    if (name.empty()) {
        session_.SetCompareFamily(std::nullopt);
        return true;
    }
    const auto family = ParseFamily(name);
    if (!family || *family == TFamily::Custom) return false;
    session_.SetCompareFamily(*family);
    return true;
}

std::string TWebLab::SetCustomNodes(const std::vector<std::string>& xs, const std::vector<std::string>& ys)
{
    // An empty return means success. The first entry that fails to parse is named, x checked
    // before y; the typed texts are kept beside the numbers.
    if (xs.size() != ys.size()) return "x and y differ in count";
    std::vector<TNode> nodes;
    for (std::size_t k = 0; k < xs.size(); ++k) {
        const auto x = CompleteNumber(xs[k]);
        const auto y = CompleteNumber(ys[k]);
        if (!x || !y) return texts_.Text("Messages", LabMsg::BadNumber) + ": " + (x ? ys[k] : xs[k]);
        nodes.push_back({*x, *y, xs[k], ys[k]});
    }
    session_.SetCustomNodes(std::move(nodes));
    return "";
}

std::vector<TWebLab::TShownMessage> TWebLab::Messages() const
{
    std::vector<TShownMessage> shown;
    for (const TLabMessage& message : session_.Messages()) {
        // Each message is translated through its patterns and takes character 0, unless
        // FormulaPlace finds a place in the formula. Then the position, and the offending text
        // where there is one, are appended in the reader's language.
        TShownMessage m{FieldName(message.Field), MessageIn(texts_, message.Text, LabMsg::Patterns), 0, {}};
        if (const auto place = FormulaPlace(message, session_.FormulaText())) {
            m.Character = place->Character;
            m.CharacterText = place->Text;
            m.Text += place->Text.empty()
                          ? FillPattern(texts_.Text("Messages", " (znak %1)"), {std::to_string(place->Character)})
                          : FillPattern(texts_.Text("Messages", " (znak %1: „%2“)"),
                                        {std::to_string(place->Character), place->Text});
        }
        shown.push_back(std::move(m));
    }
    // The compare failure shows only while a compare family is set, under "compare", naming the
    // family by its translated name.
    if (const auto& compare = session_.CompareMessage(); compare && session_.CompareFamily()) {
        shown.push_back({"compare",
                         FillPattern(texts_.Text("TLabWindow", "Porovnání (%1) chybí: %2"),
                                     {texts_.Text("Names", std::string(FamilyCzechName(*session_.CompareFamily()))),
                                      MessageIn(texts_, compare->Text, LabMsg::Patterns)}),
                         0,
                         {}});
    }
    return shown;
}

std::vector<TWebLab::TReadout> TWebLab::Readouts() const
{
    const TSampledFunction* sampled = session_.Sampled();
    const auto extrapolates = [sampled](const TNodeSet* nodes) {
        return nodes && sampled && Extrapolates(*nodes, sampled->Domain);
    };
    // As the desktop's sidebar: three digits in the reader's way, "~" where
    // rounding alone could show the error, "*" where it includes extrapolation.
    const auto readout = [this](const std::vector<TMethodCurve>& curves, TMethod method, TReadout* into) -> std::string {
        // The first curve of the method is taken; a method with no curve gives an empty text,
        // which the caller skips.
        for (const TMethodCurve& curve : curves) {
            if (curve.Interpolant.Method() != method) continue;
            const std::string text = ReaderText(curve.Error.MaxError, 3, texts_.Language());
            if (into) {
                into->MaxError = curve.Error.MaxError;
                into->RoundingFloor = curve.Error.RoundingFloor;
            }
            // Noise prefixes "~" and, for the main readout, fills a note giving the rounding floor
            // in two digits. Overflow replaces the number with the translated word. Any other
            // reading shows the three-digit number.
            switch (ReadError(curve.Error.MaxError, curve.Error.RoundingFloor)) {
            case TErrorReading::Noise:
                if (into)
                    into->NoiseNote = FillPattern(
                        texts_.Text("TLabWindow", "≈ šum zaokrouhlení: chyba je nanejvýš desetinásobkem odhadu %1 toho, co "
                                                  "v ní mohou způsobit zaokrouhlovací chyby; o interpolaci nic neříká."),
                        {ShortText(curve.Error.RoundingFloor, 2)});
                return "~" + text;
            case TErrorReading::Overflow:
                if (into)
                    into->NoiseNote = texts_.Text("TLabWindow", "Přetečení: hodnoty interpolantu nebo odhad jejich "
                                                                "zaokrouhlení jsou mimo rozsah čísel.");
                return texts_.Text("TLabWindow", "přetečení");
            default: return text;
            }
        }
        return {};
    };
    std::vector<TReadout> readouts;
    for (TMethod method : session_.Methods()) {
        TReadout r;
        r.Method = std::string(MethodName(method));
        r.Name = texts_.Text("Names", std::string(MethodCzechName(method)));
        // Only the main readout records the numbers and note; the compare readout passes null and
        // gets the text alone.
        r.Text = readout(session_.Curves(), method, &r);
        if (r.Text.empty()) continue;
        // "*" is judged for each side by its own nodes.
        if (extrapolates(session_.Nodes())) r.Text += "*";
        r.CompareText = readout(session_.CompareCurves(), method, nullptr);
        if (!r.CompareText.empty() && extrapolates(session_.CompareNodes())) r.CompareText += "*";
        readouts.push_back(std::move(r));
    }
    return readouts;
}

std::string TWebLab::ExtrapolationNote() const
{
    const TSampledFunction* sampled = session_.Sampled();
    const auto extrapolates = [sampled](const TNodeSet* nodes) {
        return nodes && sampled && Extrapolates(*nodes, sampled->Domain);
    };
    // No note when neither node set extrapolates; when only the compare set does, the bare note
    // without per-method errors.
    if (!extrapolates(session_.Nodes()) && !extrapolates(session_.CompareNodes())) return "";
    std::string note = "* " + texts_.Text("Messages", LabMsg::Extrapolation);
    if (!extrapolates(session_.Nodes())) return note;
    std::string within;
    for (TMethod method : session_.Methods()) {
        for (const TMethodCurve& curve : session_.Curves()) {
            if (curve.Interpolant.Method() != method) continue;
            // Each method's error is measured again within the span of the outermost nodes, where
            // nothing is extrapolated, and listed with the method's name.
            const double error = MaxErrorWithin(*sampled, curve.Error, NodeSpan(*session_.Nodes()));
            if (!within.empty()) within += ", ";
            within += texts_.Text("Names", std::string(MethodCzechName(method))) + " " + ReaderText(error, 3, texts_.Language());
        }
    }
    // If no curve matched a method, the span part is left off.
    if (within.empty()) return note;
    const TDomain span = NodeSpan(*session_.Nodes());
    return note + FillPattern(texts_.Text("TLabWindow", "; mezi krajními uzly ⟨%1; %2⟩: %3"),
                              {ReaderText(span.A, 6, texts_.Language()), ReaderText(span.B, 6, texts_.Language()), within});
}

std::string TWebLab::UndefinedNote() const
{
    const TSampledFunction* sampled = session_.Sampled();
    // Counts the samples where f has no value out of all samples; nothing is shown when there are
    // none.
    if (!sampled || sampled->Undefined == 0) return "";
    return FillPattern(texts_.Text("TLabWindow", "f nemá hodnotu v %1 z %2 vzorků; ty se do chyby nepočítají."),
                       {std::to_string(sampled->Undefined), std::to_string(sampled->T.size())});
}

std::string TWebLab::OutsideNote() const
{
    const TNodeSet* nodes = session_.Nodes();
    if (!nodes || !session_.Sampled()) return "";
    // How many nodes lie outside D(f), out of all nodes.
    const int outside = NodesOutside(*nodes, session_.Sampled()->Domain);
    if (outside == 0) return "";
    return FillPattern(texts_.Text("TLabWindow", "%1 (%2 z %3); chyba se měří jen na D(f)."),
                       {texts_.Text("Messages", LabMsg::NodesOutside), std::to_string(outside),
                        std::to_string(nodes->Size())});
}

// Each call hands the session and the bound flag to theory_.Update, and returns what it gives.
const TTheory* TWebLab::Theory(bool withBound) { return theory_.Update(session_, withBound); }

TWebLab::TTheoryNotes TWebLab::TheoryNotes(bool withBound)
{
    TTheoryNotes notes;
    const TTheory* theory = Theory(withBound);
    const TNodeSet* nodes = session_.Nodes();
    // Without theory or nodes, every note stays empty.
    if (!theory || !nodes) return notes;
    // The figure's own words and numbers, so that the sidebar says what its legends say.
    const auto number = [this](double value) { return ReaderText(value, 3, texts_.Language()); };
    const auto figure = [this](const char* source) { return texts_.Text("Figure", source); };
    notes.Omega = FillPattern(figure("|ω(x)| = |Π (x − xᵢ)|, max %1"), {number(theory->OmegaMax)}) + "; " +
                  FillPattern(figure("Čebyševovy uzly: max 2((b − a)/4)ⁿ = %1"), {number(theory->ChebyshevOmegaMax)});
    std::string families;
    for (const TLebesgueRow& row : theory->LebesgueAtCount)
        families += (families.empty() ? "" : ", ") + texts_.Text("Names", std::string(FamilyCzechName(row.Family))) + " " +
                    number(row.Lebesgue);
    notes.Lebesgue = FillPattern(figure("λ(x) = Σ |ℓᵢ(x)|, Λ = %1"), {number(theory->LebesgueMax)}) + "; " +
                     FillPattern(figure("Λ při stejném n: %1"), {families});
    if (withBound) {
        const std::string n = std::to_string(nodes->Size());
        // The bound note gives the problem when there is no bound, and the data-part message with
        // n and the deviation when HasDataPart holds. Otherwise it gives the plain estimate
        // caption, with n as the node count.
        if (theory->Bound.empty())
            notes.Bound = MessageIn(texts_, theory->BoundProblem, LabMsg::Patterns);
        else if (theory->HasDataPart())
            notes.Bound = FillPattern(texts_.Text("Messages", LabMsg::BoundWithDataPart), {n, number(theory->DataDeviation)});
        else
            notes.Bound = FillPattern(figure("odhad chyby max|f⁽ⁿ⁾|/n!·|ω(x)|, n = %1: maximum přes vzorky, ne důkaz"), {n});
    }
    return notes;
}

std::string TWebLab::ConvergenceCsv() const
{
    const auto rows = session_.Convergence();
    // The rows are copied into a vector for the CSV writer.
    return ::ConvergenceCsv(std::vector<TConvergenceRow>(rows.begin(), rows.end()));
}

// Empty without nodes.
std::string TWebLab::ErrorsCsv() const { return session_.Nodes() ? ErrorSamplesCsv(session_.Curves()) : ""; }

std::string TWebLab::TheoryCsv(bool withBound)
{
    const TTheory* theory = Theory(withBound);
    return theory ? ::TheoryCsv(*theory) : "";
}

std::string TWebLab::LebesgueCsv() const
{
    // The Lebesgue table is computed at the sampled f's points, so without a sample it is empty.
    if (!session_.Sampled()) return "";
    return ::LebesgueCsv(LebesgueTable(session_.Domain(), session_.ConvergenceFamilies(), session_.ConvergenceCount(),
                                       session_.Seed(), session_.Sampled()->T));
}

template <class Writer>
TWebLab::TSolutionText TWebLab::Solution(const std::string& at, Writer writer) const
{
    const TNodeSet* nodes = session_.Nodes();
    // No nodes gives failure with an empty text.
    if (!nodes) return {false, ""};
    std::optional<TSolutionPoint> point;
    // An empty point text means no evaluation point. A nonempty one must parse completely, or the
    // call fails with the bad-number message. The point keeps its text as typed.
    if (!at.empty()) {
        const auto x = CompleteNumber(at);
        if (!x) return {false, texts_.Text("Messages", LabMsg::BadNumber)};
        point = TSolutionPoint{*x, at};
    }
    const TSolution solution = SolveWorked(*nodes, session_.Methods(), session_.Function(), point);
    // Too many nodes fails with a message giving their count, before the writer runs.
    if (solution.TooMany()) return {false, SolutionTooManyText(solution.NodeCount, texts_)};
    return {true, writer(solution, texts_)};
}

TWebLab::TSolutionText TWebLab::SolutionLatex(const std::string& at, bool document) const
{
    // document is captured by value, so the writer formats a full document or a fragment as asked.
    return Solution(at, [document](const TSolution& s, const TTexts& t) { return ::SolutionLatex(s, t, document); });
}

TWebLab::TSolutionText TWebLab::SolutionMarkdown(const std::string& at) const
{
    return Solution(at, [](const TSolution& s, const TTexts& t) { return ::SolutionMarkdown(s, t); });
}

TWebLab::TSolutionText TWebLab::SolutionJson(const std::string& at) const
{
    return Solution(at, [](const TSolution& s, const TTexts& t) { return ::SolutionJson(s, t); });
}
