/*
 * Writes an exercise sheet, its solutions, or both, as LaTeX, Markdown or JSON. TSheet decides the
 * order of the parts and calls a TSheetMarkup for each; TLatexSheet and TMarkdownSheet append
 * their markup to the shared out_ stream, which TSheet reads back with Result. Solutions come from
 * the solution writers as separate strings and are appended after everything streamed, and
 * Document wraps the whole text once. JSON bypasses the markup classes and is written directly.
 */
#include "lab/ExerciseSheet.h"

#include "kit/TextPattern.h"
#include "lab/SeminarTexts.h"
#include "lab/SolutionWriters.h"

#include <sstream>

namespace {

// The parts of a sheet in one markup; the order is the sheet's below.
class TSheetMarkup {
public:
    // texts_ is a reference, so the TTexts must outlive the markup.
    explicit TSheetMarkup(const TTexts& texts) : texts_(texts) {}
    virtual ~TSheetMarkup() = default;

    virtual void Title(const std::string& plain) = 0;
    virtual void Heading(const std::string& plain) = 0;
    virtual void Paragraph(const std::string& plain) = 0;
    // A row of i, a row of x_i and a row of y_i.
    virtual void Nodes(const TNodeSet& nodes) = 0;
    // Items lettered a), b), …, each a text with %1 filled in with math.
    virtual void Tasks(const std::vector<std::pair<std::string, std::string>>& tasks) = 0;
    virtual void PageBreak() = 0;
    virtual std::string Solution(const TSolution& solution, const std::string& title) = 0;
    virtual std::string Document(const std::string& body) = 0;

    // A typed decimal as math in the reader's mark: "-1.5" is -1{,}5 in Czech.
    std::string Decimal(const std::string& typed) const
    {
        std::string text = typed;
        if (DecimalMark(texts_.Language()) == ',') {
            // The comma goes in braces so math mode sets it as an ordinary symbol, without the
            // space it puts after punctuation; only the first point is replaced.
            if (const std::size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, "{,}");
        }
        return text;
    }

    // Holds only what the part methods streamed; Solution and Document return their text instead.
    std::string Result() const { return out_.str(); }

protected:
    const TTexts& texts_;
    std::ostringstream out_;
};

class TLatexSheet final : public TSheetMarkup {
public:
    using TSheetMarkup::TSheetMarkup;

    void Title(const std::string& plain) override { out_ << "\\section*{" << Escape(plain) << "}\n\n"; }
    void Heading(const std::string& plain) override { out_ << "\\subsection*{" << Escape(plain) << "}\n\n"; }
    void Paragraph(const std::string& plain) override { out_ << "\\noindent " << Escape(plain) << "\n\n"; }

    void Nodes(const TNodeSet& nodes) override
    {
        // One centred column for the labels and one per node, with a rule after the label column.
        out_ << "\\begin{center}\n\\renewcommand{\\arraystretch}{1.4}\n\\begin{tabular}{c|" << std::string(nodes.X.size(), 'c')
             << "}\n$i$";
        for (std::size_t i = 0; i < nodes.X.size(); ++i) out_ << " & $" << i << "$";
        out_ << " \\\\\n\\hline\n$x_{i}$";
        for (const std::string& x : nodes.XText) out_ << " & $" << Decimal(x) << "$";
        out_ << " \\\\\n$y_{i}$";
        for (const std::string& y : nodes.YText) out_ << " & $" << Decimal(y) << "$";
        out_ << " \\\\\n\\end{tabular}\n\\end{center}\n\n";
    }

    void Tasks(const std::vector<std::pair<std::string, std::string>>& tasks) override
    {
        // Letters the items a), b), … instead of numbering them.
        out_ << "\\begin{enumerate}\n\\renewcommand{\\labelenumi}{\\alph{enumi})}\n";
        for (const auto& [text, math] : tasks) out_ << "\\item " << Filled(text, "$" + math + "$") << "\n";
        out_ << "\\end{enumerate}\n\n";
    }

    void PageBreak() override { out_ << "\\clearpage\n\n"; }
    std::string Solution(const TSolution& solution, const std::string& title) override
    {
        return SolutionLatex(solution, texts_, false, title);
    }
    std::string Document(const std::string& body) override { return LatexDocument(body, texts_); }

private:
    static std::string Escape(const std::string& plain)
    {
        std::string escaped;
        for (char c : plain) {
            // Each of # $ % & _ { } gets a backslash; ~ needs a command, since \~ is an accent.
            if (std::string_view("#$%&_{}").find(c) != std::string_view::npos) escaped += std::string("\\") + c;
            else if (c == '~') escaped += "\\textasciitilde{}";
            else escaped += c;
        }
        return escaped;
    }

    // The words escaped, %1 the math as it is.
    static std::string Filled(const std::string& text, const std::string& math)
    {
        const std::size_t at = text.find("%1");
        // Only the first %1 is filled; a text without one is escaped as words alone.
        if (at == std::string::npos) return Escape(text);
        return Escape(text.substr(0, at)) + math + Escape(text.substr(at + 2));
    }
};

class TMarkdownSheet final : public TSheetMarkup {
public:
    using TSheetMarkup::TSheetMarkup;

    void Title(const std::string& plain) override { out_ << "# " << Escape(plain) << "\n\n"; }
    void Heading(const std::string& plain) override { out_ << "## " << Escape(plain) << "\n\n"; }
    void Paragraph(const std::string& plain) override { out_ << Escape(plain) << "\n\n"; }

    void Nodes(const TNodeSet& nodes) override
    {
        out_ << "| $i$ |";
        for (std::size_t i = 0; i < nodes.X.size(); ++i) out_ << " $" << i << "$ |";
        out_ << "\n| --- |";
        for (std::size_t i = 0; i < nodes.X.size(); ++i) out_ << " --- |";
        out_ << "\n| $x_{i}$ |";
        for (const std::string& x : nodes.XText) out_ << " $" << Decimal(x) << "$ |";
        out_ << "\n| $y_{i}$ |";
        for (const std::string& y : nodes.YText) out_ << " $" << Decimal(y) << "$ |";
        out_ << "\n\n";
    }

    void Tasks(const std::vector<std::pair<std::string, std::string>>& tasks) override
    {
        // Markdown lists cannot be lettered, so the letter is written into a bulleted item: "- a)
        // …".
        char letter = 'a';
        for (const auto& [text, math] : tasks) {
            const std::size_t at = text.find("%1");
            // As in the LaTeX Filled: the words escaped, the math between $ signs as it is.
            const std::string line = at == std::string::npos ? Escape(text)
                                                             : Escape(text.substr(0, at)) + "$" + math + "$" + Escape(text.substr(at + 2));
            out_ << "- " << letter++ << ") " << line << "\n";
        }
        out_ << "\n";
    }

    // Markdown has none of its own: this one holds when printed from a browser.
    void PageBreak() override { out_ << "<div style=\"page-break-before: always\"></div>\n\n"; }
    std::string Solution(const TSolution& solution, const std::string& title) override
    {
        return SolutionMarkdown(solution, texts_, title);
    }
    // Markdown needs no wrapper, so the body is the whole document.
    std::string Document(const std::string& body) override { return body; }

private:
    static std::string Escape(const std::string& plain)
    {
        std::string escaped;
        for (char c : plain) {
            // Each Markdown special character gets a backslash before it: "x_1" becomes "x\_1".
            if (std::string_view("\\`*_[]<>#|").find(c) != std::string_view::npos) escaped += '\\';
            escaped += c;
        }
        return escaped;
    }
};

class TSheet {
public:
    TSheet(const std::vector<TExercise>& exercises, std::uint64_t seed, TSheetMarkup& markup, const TTexts& texts)
        : exercises_(exercises), seed_(seed), m_(markup), texts_(texts)
    {
    }

    std::string Write(bool tasks, bool solutions)
    {
        if (tasks) {
            m_.Title(Fill(LabMsg::SheetTitle, {std::to_string(seed_)}));
            m_.Paragraph(Fill(LabMsg::SheetNote, {std::to_string(exercises_.size())}));
            for (std::size_t k = 0; k < exercises_.size(); ++k) Exercise(k);
        }
        // The page break stands only between the tasks and the solutions.
        if (tasks && solutions) m_.PageBreak();
        if (solutions) {
            // Written alone, the solutions get their own title; after the tasks they stay under
            // the sheet's.
            if (!tasks) m_.Title(Fill(LabMsg::SheetSolutionsTitle, {std::to_string(seed_)}));
            std::string body;
            for (std::size_t k = 0; k < exercises_.size(); ++k)
                body += m_.Solution(exercises_[k].Solution, Fill(LabMsg::SheetSolution, {std::to_string(k + 1)}));
            // Result is read only after every part call, because the solution strings must follow
            // all that was streamed.
            return m_.Document(m_.Result() + body);
        }
        // With neither part asked for, this is Document of an empty body.
        return m_.Document(m_.Result());
    }

private:
    std::string Fill(const char* pattern, const std::vector<std::string>& arguments) const
    {
        // The pattern is translated before it is filled, so a translation may move %1.
        return FillPattern(texts_.Text("Messages", pattern), arguments);
    }
    std::string Text(const char* source) const { return texts_.Text("Messages", source); }

    void Exercise(std::size_t k)
    {
        const TExercise& exercise = exercises_[k];
        // For four nodes the spline task asks for M_{0}, \dots, M_{3}.
        const std::size_t n = exercise.Nodes.X.size();
        m_.Heading(Fill(LabMsg::SheetExercise, {std::to_string(k + 1)}));
        m_.Paragraph(Text(LabMsg::SheetNodes));
        m_.Nodes(exercise.Nodes);
        const std::string moments = "M_{0}, \\dots, M_{" + std::to_string(n - 1) + "}";
        // Each task's %1 is filled with the math beside it: p for both polynomial forms, the
        // moments for the spline, and x* in the reader's decimal mark.
        m_.Tasks({{Text(LabMsg::SheetTaskLagrange), "p"},
                  {Text(LabMsg::SheetTaskNewton), "p"},
                  {Text(LabMsg::SheetTaskSpline), moments},
                  {Text(LabMsg::SheetTaskValues), "x^{*} = " + m_.Decimal(exercise.At.Text)}});
    }

    // References: the exercises, markup and texts must outlive the TSheet, which Write builds and
    // uses within one call.
    const std::vector<TExercise>& exercises_;
    std::uint64_t seed_;
    TSheetMarkup& m_;
    const TTexts& texts_;
};

// The nodes as typed and x* as strings: the sheet's own numbers; the
// solution's JSON beside them.
std::string Json(const std::vector<TExercise>& exercises, std::uint64_t seed, const TTexts& texts)
{
    std::ostringstream out;
    // Node coordinates and x* are written as the strings that were typed, with the solution nested
    // as SolutionJson gives it.
    out << "{\n\"seed\": " << seed << ",\n\"exercises\": [";
    for (std::size_t k = 0; k < exercises.size(); ++k) {
        const TExercise& exercise = exercises[k];
        // A comma goes before every exercise but the first.
        out << (k ? "," : "") << "\n{\"nodes\": [";
        for (std::size_t i = 0; i < exercise.Nodes.X.size(); ++i)
            out << (i ? ", " : "") << "[\"" << exercise.Nodes.XText[i] << "\", \"" << exercise.Nodes.YText[i] << "\"]";
        out << "],\n\"at\": \"" << exercise.At.Text << "\",\n\"solution\": " << SolutionJson(exercise.Solution, texts) << "}";
    }
    out << "\n]\n}\n";
    return out.str();
}

std::string Write(const std::vector<TExercise>& exercises, std::uint64_t seed, TSheetFormat format, const TTexts& texts,
                  bool tasks, bool solutions)
{
    // JSON ignores the tasks and solutions flags and always holds each exercise's nodes, x* and
    // solution.
    if (format == TSheetFormat::Json) return Json(exercises, seed, texts);
    TLatexSheet latex(texts);
    TMarkdownSheet markdown(texts);
    // The cast gives both branches of the conditional the base type, since the two sheet types
    // have no common type of their own.
    TSheetMarkup& markup = format == TSheetFormat::Latex ? static_cast<TSheetMarkup&>(latex) : markdown;
    return TSheet(exercises, seed, markup, texts).Write(tasks, solutions);
}

} // namespace

std::string ExerciseSheet(const std::vector<TExercise>& exercises, std::uint64_t seed, TSheetFormat format, const TTexts& texts,
                          bool withSolutions)
{
    // The tasks always, with the solutions after them when asked for.
    return Write(exercises, seed, format, texts, true, withSolutions);
}

std::string ExerciseSolutions(const std::vector<TExercise>& exercises, std::uint64_t seed, TSheetFormat format, const TTexts& texts)
{
    // The solutions alone, under their own title.
    return Write(exercises, seed, format, texts, false, true);
}
