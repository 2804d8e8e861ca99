/*
 * Renders a computed solution as LaTeX, Markdown or window rich text, and separately as JSON. A
 * single walker, TSolutionDocument, fixes the order and content of the document. It asks an
 * abstract markup for each fragment: formulas come back as strings, while blocks such as headings,
 * tables and formula groups are appended to the markup's shared stream. Numbers are shown as
 * fractions when they are exact and short, as decimals otherwise. Exact values too long for a
 * fraction get a dagger and a closing footnote. Each public function builds one markup, runs Write
 * once and returns the accumulated text; JSON is written directly without the walker.
 */
#include "lab/SolutionWriters.h"

#include "kit/TextPattern.h"
#include "lab/SeminarTexts.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>
#include <vector>

namespace {

// ---- What every markup provides ------------------------------------------

// How a fraction is set: slashed inside another fraction, at text size in a
// formula, at display size in a table.
enum class TFractionSize { Slashed, Text, Display };

// Times: between a coefficient and its monomial; Thin: before a named function.
// Break: where a line may break between factors of a product.
enum class TSymbol { Plus, Minus, Equals, Approx, In, Dots, Ell, Quad, Prime, ListGap, Thin, Times, Dagger, Break };

// A formula as "Left = Right", with a note after it (x ∈ [a, b]).
struct TLine {
    // An empty Left makes a continuation line under the previous formula, and an empty Right
    // leaves out the equals sign.
    std::string Left, Right, Note;
    // A stacked fraction that cannot be broken across lines.
    bool Unbreakable = false;
};

using TCells = std::vector<std::vector<std::string>>;

// The pieces of formulas and of the document in one format. Math is built
// from the pieces as text of the format; the order of the document is the
// walker's below, the same for every format.
class TMarkup {
public:
    // The language chooses the decimal mark for every number the markup writes.
    explicit TMarkup(TLanguage language) : language_(language) {}
    virtual ~TMarkup() = default;

    // Negative with empty digits yields a bare minus sign, which Term uses to lead a sum and At
    // uses for a missing error.
    virtual std::string Whole(bool negative, const std::string& digits) const = 0;
    // The numerator and denominator are magnitudes and the sign is passed separately. Each markup
    // decides what the size means.
    virtual std::string Fraction(bool negative, const std::string& numerator, const std::string& denominator,
                                 TFractionSize size) const = 0;
    // `dagger` marks an exact value that is shown only as a decimal because its fraction is too
    // long.
    virtual std::string Decimal(const TDecimalText& decimal, bool dagger) const = 0;
    virtual std::string Var(const std::string& name) const = 0;
    virtual std::string Sub(const std::string& base, const std::string& index) const = 0;
    virtual std::string Sup(const std::string& base, const std::string& exponent) const = 0;
    virtual std::string Frac(const std::string& numerator, const std::string& denominator) const = 0;
    virtual std::string Sum(const std::string& from, const std::string& to) const = 0;
    virtual std::string Symbol(TSymbol symbol) const = 0;
    virtual std::string MathText(const std::string& plain) const = 0;

    // `method`, when given, lets a markup colour the heading to match that method.
    virtual void Heading(int level, const std::string& plain, std::optional<TMethod> method) = 0;
    virtual void Paragraph(const std::string& markup) = 0;
    virtual std::string Escape(const std::string& plain) const = 0;
    virtual std::string Inline(const std::string& math) const = 0;
    virtual void Formulas(const std::vector<TLine>& lines) = 0;
    // Math cells; the first row is the header.
    virtual void Table(const TCells& rows) = 0;
    // The spline's system, as a matrix or as the equations one to a line.
    virtual void System(const TCells& matrix, const std::vector<std::string>& unknowns, const std::vector<std::string>& rhs,
                        const std::vector<TLine>& equations) = 0;

    // Whether a table of so many columns, and a fraction of so many factors,
    // stay readable on the page; beyond, the walker writes them as lines.
    virtual bool FitsTable(std::size_t columns) const = 0;
    // `factors` is the number of factors in a Lagrange basis product, n - 1.
    virtual bool StacksProduct(std::size_t factors) const = 0;

    // Returns everything written so far; the walker calls it once, at the end.
    std::string Result() const { return out_.str(); }

    // A number of the lab's formatters ("-0.25") with the reader's decimal mark.
    std::string Mark(const std::string& text) const { return WithDecimalMark(text, language_); }

protected:
    // Heading, Paragraph, Formulas, Table and System all append here in the order the walker calls
    // them.
    std::ostringstream out_;
    TLanguage language_;
};

// ---- LaTeX math, shared by the LaTeX and Markdown documents ----------------

class TLatexMath : public TMarkup {
public:
    using TMarkup::TMarkup;

    // Both LaTeX formats use an ASCII hyphen as the minus.
    std::string Whole(bool negative, const std::string& digits) const override { return (negative ? "-" : "") + digits; }

    std::string Fraction(bool negative, const std::string& numerator, const std::string& denominator,
                         TFractionSize size) const override
    {
        const std::string sign = negative ? "-" : "";
        switch (size) {
        // Slashed keeps a number inside a \frac on one level; Display uses \dfrac so that table
        // cells, stretched by the array, show full-size fractions.
        case TFractionSize::Slashed: return sign + numerator + "/" + denominator;
        case TFractionSize::Text: return sign + "\\frac{" + numerator + "}{" + denominator + "}";
        case TFractionSize::Display: return sign + "\\dfrac{" + numerator + "}{" + denominator + "}";
        }
        return {};
    }

    // Braced, so that TeX neither breaks the line inside a number nor
    // spaces its decimal comma as punctuation.
    std::string Decimal(const TDecimalText& decimal, bool dagger) const override
    {
        std::string mantissa = decimal.Mantissa;
        // Only Czech swaps the point for a braced comma; other languages keep the point that
        // SignificantDecimal writes.
        if (language_ == TLanguage::Czech) {
            if (const std::size_t point = mantissa.find('.'); point != std::string::npos) mantissa.replace(point, 1, "{,}");
        }
        std::string text = "{" + mantissa;
        if (decimal.Exponent != 0) text += " \\cdot 10^{" + std::to_string(decimal.Exponent) + "}";
        text += "}";
        // The extra braces make the dagger superscript apply to the whole number group, not to its
        // last token.
        return dagger ? "{" + text + "}" + Symbol(TSymbol::Dagger) : text;
    }

    std::string Var(const std::string& name) const override { return name; }
    std::string Sub(const std::string& base, const std::string& index) const override { return base + "_{" + index + "}"; }
    std::string Sup(const std::string& base, const std::string& exponent) const override { return base + "^{" + exponent + "}"; }
    std::string Frac(const std::string& numerator, const std::string& denominator) const override
    {
        return "\\frac{" + numerator + "}{" + denominator + "}";
    }
    std::string Sum(const std::string& from, const std::string& to) const override
    {
        return "\\sum_{" + from + "}^{" + to + "} ";
    }

    std::string Symbol(TSymbol symbol) const override
    {
        switch (symbol) {
        case TSymbol::Plus: return " + ";
        case TSymbol::Minus: return " - ";
        case TSymbol::Equals: return " = ";
        case TSymbol::Approx: return " \\approx ";
        case TSymbol::In: return " \\in ";
        case TSymbol::Dots: return "\\dots";
        case TSymbol::Ell: return "\\ell";
        case TSymbol::Quad: return "\\quad ";
        case TSymbol::Prime: return "'";
        case TSymbol::ListGap: return ListGap();
        case TSymbol::Thin: return " \\, ";
        // A space is all LaTeX needs between a coefficient and its monomial.
        case TSymbol::Times: return " ";
        // Break is left to each document, so LaTeX can allow a line break and Markdown adds
        // nothing.
        case TSymbol::Break: return Break();
        case TSymbol::Dagger: return "^{\\dagger}";
        }
        return {};
    }

    // Escape is virtual, so the text inside \text{} follows the document's own escaping rules.
    std::string MathText(const std::string& plain) const override { return "\\text{" + Escape(plain) + "}"; }
    std::string Inline(const std::string& math) const override { return "$" + math + "$"; }

protected:
    virtual std::string ListGap() const = 0;
    virtual std::string Break() const { return ""; }
};

// ---- LaTeX -------------------------------------------------------------------

// The idiom that shrinks what is wider than the page, and only that.
constexpr const char* kFitWidth = "\\resizebox{\\ifdim\\width>\\linewidth\\linewidth\\else\\width\\fi}{!}";

class TLatexDocument final : public TLatexMath {
public:
    using TLatexMath::TLatexMath;

    // Level 1 is a section and level 2 a subsection; anything deeper is a subsubsection. All are
    // unnumbered, and `method` is ignored.
    void Heading(int level, const std::string& plain, std::optional<TMethod>) override
    {
        out_ << (level == 1 ? "\\section*{" : level == 2 ? "\\subsection*{" : "\\subsubsection*{") << Escape(plain) << "}\n\n";
    }

    void Paragraph(const std::string& markup) override { out_ << markup << "\n\n"; }

    // Backslash, tilde and caret need named commands, while the other specials take a backslash
    // prefix.
    std::string Escape(const std::string& plain) const override
    {
        std::string escaped;
        for (char c : plain) {
            if (std::string_view("#$%&_{}").find(c) != std::string_view::npos) escaped += std::string("\\") + c;
            else if (c == '~') escaped += "\\textasciitilde{}";
            else if (c == '^') escaped += "\\textasciicircum{}";
            else if (c == '\\') escaped += "\\textbackslash{}";
            else escaped += c;
        }
        return escaped;
    }

    // Each formula a paragraph of inline math, which TeX breaks after a
    // relation or an operator where the page ends, set ragged right (math
    // has too little stretch to fill a line exactly) and its continuation
    // lines indented; a stacked fraction, which cannot be broken, is shrunk
    // to the page where it is wider.
    void Formulas(const std::vector<TLine>& lines) override
    {
        for (const TLine& line : lines) {
            std::string math = line.Left + (line.Right.empty() ? "" : " = " + line.Right);
            if (!line.Note.empty()) math += ", \\quad " + line.Note;
            // A stacked fraction is set in a resized box on one line. Any other formula gets a
            // ragged, hanging-indented paragraph in which TeX may break lines.
            if (line.Unbreakable) out_ << "\\noindent" << kFitWidth << "{$\\displaystyle " << math << "$}\n\n";
            else out_ << "{\\raggedright\\hangindent=2em\\hangafter=1\\noindent $\\displaystyle " << math << "$\\par}\n\n";
        }
    }

    // The header row sets the column count; shorter rows are padded with empty cells, and a rule
    // follows the header. The 1.8 row stretch leaves room for display-size fractions.
    void Table(const TCells& rows) override
    {
        if (rows.empty()) return;
        const std::size_t columns = rows[0].size();
        out_ << "\\begin{center}\n\\renewcommand{\\arraystretch}{1.8}\n" << kFitWidth << "{\\begin{tabular}{"
             << std::string(columns, 'c') << "}\n";
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < columns; ++c) {
                if (c > 0) out_ << " & ";
                if (c < rows[r].size() && !rows[r][c].empty()) out_ << Inline(rows[r][c]);
            }
            out_ << " \\\\\n";
            if (r == 0) out_ << "\\hline\n";
        }
        out_ << "\\end{tabular}}\n\\end{center}\n\n";
    }

    // Beyond six unknowns the matrix would be shrunk past reading: the
    // equations then go one to a line.
    void System(const TCells& matrix, const std::vector<std::string>& unknowns, const std::vector<std::string>& rhs,
                const std::vector<TLine>& equations) override
    {
        if (matrix.size() > 6) {
            Formulas(equations);
            return;
        }
        // Three matrices are built side by side: the coefficients, the column of unknowns and the
        // right-hand column. The unknowns and rhs vectors must have one entry per row.
        std::string a = "\\begin{pmatrix}\n", m = "\\begin{pmatrix}", r = "\\begin{pmatrix}";
        for (std::size_t i = 0; i < matrix.size(); ++i) {
            for (std::size_t j = 0; j < matrix[i].size(); ++j) a += (j ? " & " : "") + matrix[i][j];
            a += i + 1 < matrix.size() ? " \\\\\n" : "\n";
            m += (i ? " \\\\ " : " ") + unknowns[i];
            r += (i ? " \\\\ " : " ") + rhs[i];
        }
        out_ << "\\begin{center}\n" << kFitWidth << "{$\\displaystyle\n"
             << a << "\\end{pmatrix}\n" << m << " \\end{pmatrix} = " << r << " \\end{pmatrix}\n$}\n\\end{center}\n\n";
    }

    // The divided-difference table has n + 2 columns, so tables for up to six nodes are drawn as
    // tables. Up to three factors, which is four nodes, get stacked basis fractions; larger cases
    // are written as lines.
    bool FitsTable(std::size_t columns) const override { return columns <= 8; }
    bool StacksProduct(std::size_t factors) const override { return factors <= 3; }

private:
    std::string ListGap() const override { return ", \\allowbreak\\quad "; }
    std::string Break() const override { return "\\allowbreak "; }
};

// ---- Markdown ----------------------------------------------------------------

class TMarkdownDocument final : public TLatexMath {
public:
    using TLatexMath::TLatexMath;

    void Heading(int level, const std::string& plain, std::optional<TMethod>) override
    {
        // Level 1 writes "#", level 2 "##", and so on; `method` is ignored.
        out_ << std::string(static_cast<std::size_t>(level), '#') << ' ' << Escape(plain) << "\n\n";
    }

    void Paragraph(const std::string& markup) override { out_ << markup << "\n\n"; }

    std::string Escape(const std::string& plain) const override
    {
        std::string escaped;
        for (char c : plain) {
            // Each Markdown special character gets a backslash before it, and everything else
            // passes through.
            if (std::string_view("\\`*_[]<>#|").find(c) != std::string_view::npos) escaped += '\\';
            escaped += c;
        }
        return escaped;
    }

    // Aligned at their "=" in one display.
    void Formulas(const std::vector<TLine>& lines) override
    {
        if (lines.size() == 1) {
            // A single formula needs no alignment, so it is written as one plain display.
            Display(Plain(lines[0]));
            return;
        }
        std::string joined;
        for (const TLine& line : lines) {
            std::string row = line.Left + (line.Right.empty() ? "" : " &= " + line.Right);
            // The note goes in a further aligned column after "&&", so notes line up too.
            if (!line.Note.empty()) row += ", &&" + line.Note;
            joined += (joined.empty() ? "" : " \\\\\n") + row;
        }
        Display("\\begin{aligned}\n" + joined + "\n\\end{aligned}");
    }

    // This is a pipe table: the header row sets the column count, and a "---" separator row
    // follows the header.
    void Table(const TCells& rows) override
    {
        if (rows.empty()) return;
        const std::size_t columns = rows[0].size();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            out_ << '|';
            for (std::size_t c = 0; c < columns; ++c) {
                const bool filled = c < rows[r].size() && !rows[r][c].empty();
                out_ << ' ' << (filled ? Inline(rows[r][c]) : std::string()) << " |";
            }
            out_ << '\n';
            if (r == 0) {
                out_ << '|';
                for (std::size_t c = 0; c < columns; ++c) out_ << " --- |";
                out_ << '\n';
            }
        }
        out_ << '\n';
    }

    void System(const TCells& matrix, const std::vector<std::string>& unknowns, const std::vector<std::string>& rhs,
                const std::vector<TLine>&) override
    {
        std::string a = "\\begin{pmatrix}\n", m = "\\begin{pmatrix}", r = "\\begin{pmatrix}";
        for (std::size_t i = 0; i < matrix.size(); ++i) {
            for (std::size_t j = 0; j < matrix[i].size(); ++j) a += (j ? " & " : "") + matrix[i][j];
            a += i + 1 < matrix.size() ? " \\\\\n" : "\n";
            m += (i ? " \\\\ " : " ") + unknowns[i];
            r += (i ? " \\\\ " : " ") + rhs[i];
        }
        Display(a + "\\end{pmatrix}\n" + m + " \\end{pmatrix} = " + r + " \\end{pmatrix}");
    }

    bool FitsTable(std::size_t) const override { return true; }
    bool StacksProduct(std::size_t) const override { return true; }

private:
    std::string ListGap() const override { return ", \\quad "; }

    // Each formula block becomes its own $$ display, separated by blank lines.
    void Display(const std::string& math) { out_ << "$$\n" << math << "\n$$\n\n"; }

    static std::string Plain(const TLine& line)
    {
        std::string math = line.Left + (line.Right.empty() ? "" : " = " + line.Right);
        if (!line.Note.empty()) math += ", \\quad " + line.Note;
        return math;
    }
};

// ---- Rich text for the window --------------------------------------------------

std::string HtmlEscaped(const std::string& plain)
{
    // Escapes the four characters that matter in element text and single-quoted attributes are not
    // among them; the walker passes every plain word through here.
    std::string escaped;
    for (char c : plain) {
        if (c == '<') escaped += "&lt;";
        else if (c == '>') escaped += "&gt;";
        else if (c == '&') escaped += "&amp;";
        else if (c == '"') escaped += "&quot;";
        else escaped += c;
    }
    return escaped;
}

class THtmlDocument final : public TMarkup {
public:
    // `colour` may be empty, in which case headings fall back to a fixed dark grey.
    THtmlDocument(TLanguage language, const std::function<std::string(TMethod)>& colour)
        : TMarkup(language), colour_(colour)
    {
    }

    // Uses the Unicode minus sign, not the hyphen.
    std::string Whole(bool negative, const std::string& digits) const override { return (negative ? kMinus : "") + digits; }

    std::string Fraction(bool negative, const std::string& numerator, const std::string& denominator,
                         TFractionSize) const override
    {
        // The size is ignored, since rich text has a single inline form: a superscript over a
        // fraction slash over a subscript.
        return (negative ? kMinus : "") + "<sup>" + numerator + "</sup>&frasl;<sub>" + denominator + "</sub>";
    }

    std::string Decimal(const TDecimalText& decimal, bool dagger) const override
    {
        // The language's decimal mark is applied first. A leading hyphen is then replaced with the
        // Unicode minus, and so is the sign of a negative exponent.
        std::string text = Mark(decimal.Mantissa);
        if (text.starts_with('-')) text = kMinus + text.substr(1);
        if (decimal.Exponent != 0) {
            const std::string exponent = std::to_string(decimal.Exponent);
            text += "·10<sup>" + (decimal.Exponent < 0 ? kMinus + exponent.substr(1) : exponent) + "</sup>";
        }
        return dagger ? text + Symbol(TSymbol::Dagger) : text;
    }

    std::string Var(const std::string& name) const override { return "<i>" + name + "</i>"; }
    std::string Sub(const std::string& base, const std::string& index) const override { return base + "<sub>" + index + "</sub>"; }
    std::string Sup(const std::string& base, const std::string& exponent) const override { return base + "<sup>" + exponent + "</sup>"; }
    std::string Frac(const std::string& numerator, const std::string& denominator) const override
    {
        return numerator + " / " + denominator;
    }
    std::string Sum(const std::string& from, const std::string& to) const override
    {
        return "Σ<sub>" + from + "</sub><sup>" + to + "</sup> ";
    }

    std::string Symbol(TSymbol symbol) const override
    {
        switch (symbol) {
        case TSymbol::Plus: return " + ";
        case TSymbol::Minus: return " " + kMinus + " ";
        case TSymbol::Equals: return " = ";
        case TSymbol::Approx: return " ≈ ";
        case TSymbol::In: return " ∈ ";
        case TSymbol::Dots: return "…";
        case TSymbol::Ell: return "ℓ";
        case TSymbol::Quad: return "&nbsp;&nbsp;";
        case TSymbol::Prime: return "′";
        case TSymbol::ListGap: return ", &nbsp; ";
        case TSymbol::Thin:
        // Both a thin space and a times gap are a hair space in rich text.
        case TSymbol::Times: return "&#8202;";
        case TSymbol::Dagger: return "<sup>†</sup>";
        // Rich text wraps on its own, so no break hint is needed.
        case TSymbol::Break: return "";
        }
        return {};
    }

    std::string MathText(const std::string& plain) const override { return HtmlEscaped(plain); }

    void Heading(int level, const std::string& plain, std::optional<TMethod> method) override
    {
        // Only headings of a method are coloured, and only when a colour function was supplied.
        const std::string colour = method && colour_ ? colour_(*method) : std::string("#202020");
        // Levels 1, 2 and 3 map to h2, h3 and h4.
        const char* tag = level == 1 ? "h2" : level == 2 ? "h3" : "h4";
        out_ << '<' << tag << " style='color:" << colour << "'>" << HtmlEscaped(plain) << "</" << tag << ">\n";
    }

    void Paragraph(const std::string& markup) override { out_ << "<p>" << markup << "</p>\n"; }
    std::string Escape(const std::string& plain) const override { return HtmlEscaped(plain); }
    // Math in this markup is already rich text, so it needs no delimiters.
    std::string Inline(const std::string& math) const override { return math; }

    // Each formula is a table row: the left side right-aligned, then "= right", then the note.
    // Sides and notes are kept from wrapping.
    void Formulas(const std::vector<TLine>& lines) override
    {
        out_ << "<table cellspacing='2'>";
        for (const TLine& line : lines) {
            out_ << "<tr><td align='right' style='white-space: nowrap'>" << line.Left << "</td><td>"
                 << (line.Right.empty() ? "" : "= " + line.Right) << "</td>";
            if (!line.Note.empty()) out_ << "<td style='white-space: nowrap'>&nbsp;&nbsp;" << line.Note << "</td>";
            out_ << "</tr>";
        }
        out_ << "</table>\n";
    }

    // Header cells are th and the rest are centred td cells. Rows shorter than the header are
    // padded.
    void Table(const TCells& rows) override
    {
        out_ << kTable;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            out_ << "<tr>";
            for (std::size_t c = 0; c < rows[0].size(); ++c) {
                const std::string cell = c < rows[r].size() ? rows[r][c] : std::string();
                out_ << (r == 0 ? "<th>" + cell + "</th>" : "<td align='center'>" + cell + "</td>");
            }
            out_ << "</tr>";
        }
        out_ << "</table>\n";
    }

    // The unknowns are the header, and the right-hand side is a shaded last column labelled r; the
    // equations are ignored.
    void System(const TCells& matrix, const std::vector<std::string>& unknowns, const std::vector<std::string>& rhs,
                const std::vector<TLine>&) override
    {
        out_ << kTable << "<tr>";
        for (const std::string& unknown : unknowns) out_ << "<th>" << unknown << "</th>";
        out_ << "<th><i>r</i></th></tr>";
        for (std::size_t i = 0; i < matrix.size(); ++i) {
            out_ << "<tr>";
            for (const std::string& cell : matrix[i]) out_ << "<td align='center'>" << cell << "</td>";
            out_ << "<td align='center' style='background-color:#f0f0f0'>" << rhs[i] << "</td></tr>";
        }
        out_ << "</table>\n";
    }

    bool FitsTable(std::size_t) const override { return true; }
    // The rich text has no stacked fractions of formulas.
    bool StacksProduct(std::size_t) const override { return false; }

private:
    static inline const std::string kMinus = "−";
    static constexpr const char* kTable =
        "<table border='1' cellspacing='0' cellpadding='3' style='border-color:#b0b0b0'>";
    // Maps a method to the CSS colour used in its heading.
    std::function<std::string(TMethod)> colour_;
};

// ---- The document, the same for every markup -----------------------------------

// How a number stands: slashed inside a fraction, in a formula, in a table
// cell (at display size, with its decimal to 4 digits), or as a result (with
// its decimal to 10 digits).
enum class TUse { Slashed, Formula, Cell, Result };

// The decimal of an exact value, and whether it is the value itself.
std::pair<TDecimalText, bool> DecimalOf(const mpq_class& value, int digits)
{
    // The rounded decimal is parsed back into a rational and compared with |value|, which decides
    // between "=" and "≈". For example, 1/4 to 4 digits is 0.25 and comes back equal, while 1/3
    // gives 0.3333 and does not.
    const TDecimalText decimal = SignificantDecimal(value, digits);
    // The composed text always parses, since SignificantDecimal writes at least one digit.
    // DecimalParts ignores the sign, which is why the comparison uses the magnitude.
    const auto parts = DecimalParts(decimal.Mantissa + "e" + std::to_string(decimal.Exponent));
    mpq_class back(parts->Digits.empty() ? mpz_class(0) : mpz_class(parts->Digits));
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(parts->Scale)));
    if (parts->Scale >= 0) back *= power;
    else back /= power;
    back.canonicalize();
    return {decimal, back == abs(value)};
}

// Walks one solution into one markup; the solution, the markup and the texts are held by reference
// and must outlive Write. daggers_ records whether any number needed the long-fraction footnote.
class TSolutionDocument {
public:
    TSolutionDocument(const TSolution& solution, TMarkup& markup, const TTexts& texts, std::string title = {})
        : s_(solution), m_(markup), texts_(texts), title_(std::move(title))
    {
    }

    std::string Write()
    {
        // Over the node limit, the document is just that one message, with no heading.
        if (s_.TooMany()) {
            m_.Paragraph(m_.Escape(SolutionTooManyText(s_.NodeCount, texts_)));
            return m_.Result();
        }
        m_.Heading(1, title_.empty() ? Message(LabMsg::SolutionTitle) : title_, std::nullopt);
        // A custom title suppresses the note about whether the solution is exact or decimal.
        if (title_.empty()) m_.Paragraph(m_.Escape(Message(s_.Exact ? LabMsg::SolutionExact : LabMsg::SolutionDecimal)));
        for (const TInexactInput& input : s_.Inexact) Inexact(input);
        Nodes();
        if (s_.Lagrange) Polynomial(*s_.Lagrange);
        for (const TSplineSolution& spline : s_.Splines) Spline(spline);
        if (!s_.ClampedProblem.empty()) {
            m_.Heading(2, Message(LabMsg::SolutionClampedSpline), TMethod::Clamped);
            m_.Paragraph(m_.Escape(Message(s_.ClampedProblem) + "."));
        }
        if (s_.Linear) {
            m_.Heading(2, Message(LabMsg::SolutionLinear), TMethod::Linear);
            Pieces(*s_.Linear, "L");
        }
        if (s_.At) At(*s_.At);
        // Checked only after every section has run, because any Number call along the way may set
        // daggers_.
        if (daggers_)
            m_.Paragraph(m_.Inline(m_.Symbol(TSymbol::Dagger)) + " " + m_.Escape(Message(LabMsg::SolutionLongFraction)) + ".");
        return m_.Result();
    }

private:
    std::string Message(std::string_view text) const { return MessageIn(texts_, text, LabMsg::Patterns); }
    // A method's display name is looked up under the key of its Czech name in the "Names" texts.
    std::string Name(TMethod method) const { return texts_.Text("Names", MethodCzechName(method)); }

    // A text with %1, %2 … filled in with markup: the words escaped, the
    // arguments as they are.
    std::string Fill(const char* pattern, const std::vector<std::string>& arguments) const
    {
        const std::string text = texts_.Text("Messages", pattern);
        std::string result, words;
        // Only %1 to %9 are placeholders. A placeholder with no argument, such as %3 given two
        // arguments, stays as literal text and is escaped with the words around it.
        for (std::size_t k = 0; k < text.size(); ++k) {
            if (text[k] == '%' && k + 1 < text.size() && text[k + 1] >= '1' && text[k + 1] <= '9') {
                const auto index = static_cast<std::size_t>(text[k + 1] - '1');
                if (index < arguments.size()) {
                    result += m_.Escape(words) + arguments[index];
                    words.clear();
                    ++k;
                    continue;
                }
            }
            words += text[k];
        }
        return result + m_.Escape(words);
    }

    std::string Index(std::size_t i) const { return std::to_string(i); }
    std::string X(const std::string& index) const { return m_.Sub(m_.Var("x"), index); }
    std::string X(std::size_t i) const { return X(Index(i)); }
    std::string XStar() const { return m_.Sup(m_.Var("x"), "*"); }
    std::string Of(const std::string& function, const std::string& argument) const
    {
        return function + "(" + argument + ")";
    }

    std::string Number(const TSolutionNumber& number, TUse use)
    {
        const mpq_class& q = number.Value;
        // Exact short values become an integer or a fraction. In cells and results, the decimal
        // follows after "=" or "≈", to 4 digits in cells and 10 in results. For example, 1/3 in a
        // cell shows its fraction ≈ 0.3333.
        if (number.Exact && ReadableFraction(q)) {
            const bool negative = q < 0;
            if (q.get_den() == 1) return m_.Whole(negative, mpz_class(abs(q.get_num())).get_str());
            const TFractionSize size = use == TUse::Slashed ? TFractionSize::Slashed
                                       : use == TUse::Cell  ? TFractionSize::Display
                                                            : TFractionSize::Text;
            const std::string fraction = m_.Fraction(negative, mpz_class(abs(q.get_num())).get_str(), q.get_den().get_str(), size);
            if (use != TUse::Cell && use != TUse::Result) return fraction;
            const auto [decimal, exact] = DecimalOf(q, use == TUse::Cell ? 4 : 10);
            return fraction + m_.Symbol(exact ? TSymbol::Equals : TSymbol::Approx) + m_.Decimal(decimal, false);
        }
        // An exact value too long to read as a fraction is shown as its decimal with a dagger, and
        // the footnote is triggered. Inexact values appear as plain 10-digit decimals.
        if (number.Exact) daggers_ = true;
        return m_.Decimal(SignificantDecimal(q, 10), number.Exact);
    }

    // x - a, or x alone for a = 0, bracketed where a power or a product needs it.
    std::string Shifted(const TSolutionNumber& a, int power = 1)
    {
        const std::string x = m_.Var("x");
        // For example, a = -2 gives (x + 2), a = 3 with power 2 gives (x - 3)^2, and a = 0 gives x
        // or x^power.
        if (a.Value == 0) return power == 1 ? x : m_.Sup(x, std::to_string(power));
        const TSolutionNumber magnitude{abs(a.Value), a.Exact};
        const std::string inner = "(" + x + m_.Symbol(a.Value < 0 ? TSymbol::Plus : TSymbol::Minus) + Number(magnitude, TUse::Formula) + ")";
        return power == 1 ? inner : m_.Sup(inner, std::to_string(power));
    }

    // A number after a minus sign: bracketed when negative.
    std::string Signed(const TSolutionNumber& x, TUse use)
    {
        // A negative number after a minus is bracketed, so x_i - (-2) does not read as a double
        // minus.
        const std::string text = Number(x, use);
        return x.Value < 0 ? "(" + text + ")" : text;
    }

    // Adds coefficient * monomial to a sum; a zero coefficient adds nothing.
    void Term(std::string& sum, const TSolutionNumber& coefficient, const std::string& monomial)
    {
        // A zero term adds nothing. A unit coefficient in front of a monomial is dropped, and the
        // sign becomes the operator. For example, adding 1, then -2 with x, then 1 with x^2 gives
        // "1 - 2 x + x^2".
        if (coefficient.Value == 0) return;
        const bool negative = coefficient.Value < 0;
        const TSolutionNumber magnitude{abs(coefficient.Value), coefficient.Exact};
        std::string body;
        if (magnitude.Value == 1 && !monomial.empty()) body = monomial;
        else body = Number(magnitude, TUse::Formula) + (monomial.empty() ? "" : m_.Symbol(TSymbol::Times) + monomial);
        // A negative first term takes the bare minus from Whole; Steps relies on exactly this
        // prefix to strip it off again.
        if (sum.empty()) sum = (negative ? m_.Whole(true, "") : "") + body;
        else sum += m_.Symbol(negative ? TSymbol::Minus : TSymbol::Plus) + body;
    }

    // A sum whose terms were all zero is shown as 0.
    static std::string OrZero(const std::string& sum) { return sum.empty() ? "0" : sum; }

    void Inexact(const TInexactInput& input)
    {
        std::string which;
        switch (input.What) {
        case TInexactInput::TWhat::X: which = X(input.Node); break;
        case TInexactInput::TWhat::Y: which = m_.Sub(m_.Var("y"), Index(input.Node)); break;
        case TInexactInput::TWhat::At: which = XStar(); break;
        case TInexactInput::TWhat::Slope:
            // Slope entry 0 names S' at x_0; any other entry names S' at the last node.
            which = Of(m_.Var("S") + m_.Symbol(TSymbol::Prime), input.Node == 0 ? X(0) : X(s_.X.size() - 1));
            break;
        }
        m_.Paragraph(Fill(LabMsg::SolutionInexact, {m_.Escape(input.Text), m_.Inline(which)}));
    }

    void Nodes()
    {
        m_.Heading(2, Message(LabMsg::SolutionNodes), std::nullopt);
        // The header row uses symbolic names; each node row shows its index, then x and y with
        // their decimals.
        TCells rows{{m_.Var("i"), X("i"), m_.Sub(m_.Var("y"), "i")}};
        for (std::size_t i = 0; i < s_.X.size(); ++i)
            rows.push_back({Index(i), Number(s_.X[i], TUse::Cell), Number(s_.Y[i], TUse::Cell)});
        m_.Table(rows);
    }

    // f[x_a, ..., x_b] of the Newton order, from its position i over k steps.
    std::string Difference(const std::vector<std::size_t>& order, std::size_t i, std::size_t k, bool symbolic) const
    {
        const std::string f = m_.Var("f");
        // The symbolic form names x_i, x_i+1 and so on, while the numeric form names real node
        // indices through `order`. For example, order 2, 0, 1 with i = 0 and k = 1 gives f[x_2,
        // x_0]. Up to three arguments are listed in full; longer ones use dots.
        const auto x = [&](std::size_t position) { return symbolic ? X("i" + (position ? "+" + Index(position) : "")) : X(order[i + position]); };
        if (k == 0) return f + "[" + x(0) + "]";
        if (k == 1) return f + "[" + x(0) + ", " + x(1) + "]";
        if (k == 2 && !symbolic) return f + "[" + x(0) + ", " + x(1) + ", " + x(2) + "]";
        return f + "[" + x(0) + ", " + m_.Symbol(TSymbol::Dots) + ", " + x(k) + "]";
    }

    // Writes the Lagrange form, the Newton form with its divided differences and the power form,
    // then, when asked for, the steps.
    void Polynomial(const TLagrangeSolution& p)
    {
        const std::size_t n = s_.X.size();
        const std::string px = Of(m_.Var("p"), m_.Var("x"));
        const std::string ell = m_.Symbol(TSymbol::Ell);
        const std::string thin = m_.Symbol(TSymbol::Thin);
        m_.Heading(2, Message(LabMsg::SolutionPolynomial), TMethod::Lagrange);

        m_.Heading(3, Message(LabMsg::SolutionLagrangeForm), std::nullopt);
        std::string sum;
        for (std::size_t i = 0; i < n; ++i) {
            if (!sum.empty()) sum += m_.Symbol(TSymbol::Plus);
            const std::string y = Number(s_.Y[i], TUse::Formula);
            // Negative ordinates are bracketed because each is followed by a multiplied basis
            // polynomial.
            sum += (s_.Y[i].Value < 0 ? "(" + y + ")" : y) + thin + Of(m_.Sub(ell, Index(i)), m_.Var("x"));
        }
        std::vector<TLine> lines{{px, m_.Sum("i=0", Index(n - 1)) + m_.Sub(m_.Var("y"), "i") + thin +
                                          Of(m_.Sub(ell, "i"), m_.Var("x")) + m_.Symbol(TSymbol::Equals) + sum, {}}};
        // A stacked fraction cannot be broken: beyond a few factors, the
        // product goes on the line and its denominator D_i on one of its own.
        const bool stacked = m_.StacksProduct(n - 1);
        for (std::size_t i = 0; i < n; ++i) {
            std::string numerator, denominator;
            for (std::size_t j = 0; j < n; ++j) {
                if (j == i) continue;
                // A break hint is placed between factors only in the line form, since a stacked
                // fraction cannot be broken.
                const std::string gap = numerator.empty() || stacked ? "" : m_.Symbol(TSymbol::Break);
                numerator += gap + Shifted(s_.X[j]);
                denominator += gap + "(" + Number(s_.X[i], stacked ? TUse::Slashed : TUse::Formula) + m_.Symbol(TSymbol::Minus) +
                               Signed(s_.X[j], stacked ? TUse::Slashed : TUse::Formula) + ")";
            }
            const std::string l = Of(m_.Sub(ell, Index(i)), m_.Var("x"));
            const std::string d = m_.Sub(m_.Var("D"), Index(i));
            if (stacked) {
                // The stacked line reads ℓ_i(x) = product over product = product over D_i's value.
                // It is marked unbreakable, so LaTeX shrinks it to the page rather than breaking
                // it.
                lines.push_back({l, m_.Frac(numerator, denominator) + m_.Symbol(TSymbol::Equals) +
                                        m_.Frac(numerator, Number(p.Denominators[i], TUse::Slashed)), {}, true});
            } else {
                lines.push_back({l, m_.Frac("1", d) + thin + numerator, {}});
                lines.push_back({d, denominator + m_.Symbol(TSymbol::Equals) + Number(p.Denominators[i], TUse::Formula), {}});
            }
        }
        m_.Formulas(lines);

        const std::vector<std::size_t>& order = p.NewtonOrder;
        m_.Heading(3, Message(LabMsg::SolutionNewtonForm), std::nullopt);
        // Indices out of ascending order mean the given order was used, which the reader is told.
        if (!std::is_sorted(order.begin(), order.end())) m_.Paragraph(m_.Escape(Message(LabMsg::SolutionNewtonGiven)));
        m_.Paragraph(m_.Escape(Message(LabMsg::SolutionDividedDifferences) + ":"));
        // The n + 2 columns are the index, the abscissa and one column per order of difference.
        if (m_.FitsTable(n + 2)) {
            TCells rows;
            std::vector<std::string> header{m_.Var("i"), X("i")};
            for (std::size_t k = 0; k < n; ++k) header.push_back(Difference(order, 0, k, true));
            rows.push_back(header);
            for (std::size_t i = 0; i < n; ++i) {
                std::vector<std::string> row{Index(order[i]), Number(s_.X[order[i]], TUse::Cell)};
                // Row i holds the differences starting at Newton position i, n - i of them, so the
                // table is triangular.
                for (std::size_t k = 0; k + i < n; ++k) row.push_back(Number(p.DividedDifferences[k][i], TUse::Cell));
                rows.push_back(row);
            }
            m_.Table(rows);
        } else {
            // Column by column, each a line that breaks where the page ends.
            std::vector<TLine> columns;
            for (std::size_t k = 0; k < n; ++k) {
                std::string line;
                for (std::size_t i = 0; i + k < n; ++i)
                    line += (i ? m_.Symbol(TSymbol::ListGap) : "") + Difference(order, i, k, false) + m_.Symbol(TSymbol::Equals) +
                            Number(p.DividedDifferences[k][i], TUse::Result);
                columns.push_back({line, {}, {}});
            }
            m_.Formulas(columns);
        }
        std::string newton, symbols, product, symbolProduct;
        for (std::size_t k = 0; k < n; ++k) {
            // Term runs before the product grows, so coefficient k multiplies the first k factors
            // (x - x_order[j]).
            Term(newton, p.Newton[k], product);
            symbols += (k ? m_.Symbol(TSymbol::Plus) : "") + Difference(order, 0, k, false) + symbolProduct;
            if (k + 1 < n) {
                product += (product.empty() ? "" : m_.Symbol(TSymbol::Break)) + Shifted(s_.X[order[k]]);
                symbolProduct += "(" + m_.Var("x") + m_.Symbol(TSymbol::Minus) + X(order[k]) + ")";
            }
        }
        // The symbolic Newton form comes first, and the numeric form continues below it with an
        // empty left side.
        m_.Formulas({{px, symbols, {}}, {"", OrZero(newton), {}}});

        m_.Heading(3, Message(LabMsg::SolutionPowerForm), std::nullopt);
        m_.Formulas({{px, PowerForm(p.Power), {}}});
        if (!p.Steps.empty()) Steps(p);
    }

    std::string PowerForm(const std::vector<TSolutionNumber>& power)
    {
        std::string sum;
        for (std::size_t j = 0; j < power.size(); ++j)
            Term(sum, power[j], j == 0 ? "" : j == 1 ? m_.Var("x") : m_.Sup(m_.Var("x"), Index(j)));
        return OrZero(sum);
    }

    // f[x_i-j, ..., x_i] of the Newton order at position i, symbolic in i.
    std::string BackDifference(std::size_t j) const
    {
        const std::string f = m_.Var("f");
        // The arguments count back from node i: x_i-j up to x_i.
        const auto x = [&](std::size_t back) { return X("i" + (back ? "-" + Index(back) : "")); };
        if (j == 0) return f + "[" + x(0) + "]";
        if (j == 1) return f + "[" + x(1) + ", " + x(0) + "]";
        return f + "[" + x(j) + ", " + m_.Symbol(TSymbol::Dots) + ", " + x(0) + "]";
    }

    // The Newton form node by node: the table as it grows a row with each
    // node, then each p_k from p_k-1 and in power form.
    void Steps(const TLagrangeSolution& p)
    {
        const std::vector<std::size_t>& order = p.NewtonOrder;
        // Steps is never empty here, since Polynomial calls this only when steps exist.
        const std::size_t last = p.Steps.size() - 1;
        const auto pk = [&](std::size_t k) { return Of(m_.Sub(m_.Var("p"), Index(k)), m_.Var("x")); };
        m_.Heading(3, Message(LabMsg::SolutionSteps), std::nullopt);
        // The first k + 1 nodes of the Newton order.
        std::string through;
        for (std::size_t k = 0; k <= last; ++k) {
            // With more than four nodes, the middle is elided. For last = 5, the list is x_0, x_1,
            // …, then jumps to k = 4, and the loop's increment adds x_5 as the last node (real
            // indices go through `order`).
            if (last > 3 && k == 2) {
                through += ", " + m_.Symbol(TSymbol::Dots);
                k = last - 1;
                continue;
            }
            through += (k ? ", " : "") + X(order[k]);
        }
        m_.Paragraph(Fill(LabMsg::SolutionStepsNote, {m_.Inline(m_.Sub(m_.Var("p"), Index(last))), m_.Inline(through)}));
        m_.Paragraph(m_.Escape(Message(LabMsg::SolutionStepsTable)));
        // Row i holds f[x_i-j, ..., x_i] in column j: what node i adds.
        const auto cell = [&](std::size_t i, std::size_t j) -> const TSolutionNumber& { return p.DividedDifferences[j][i - j]; };
        // The columns are the index, the abscissa and last + 1 differences.
        if (m_.FitsTable(last + 3)) {
            TCells rows;
            std::vector<std::string> header{m_.Var("i"), X("i")};
            for (std::size_t j = 0; j <= last; ++j) header.push_back(BackDifference(j));
            rows.push_back(header);
            for (std::size_t i = 0; i <= last; ++i) {
                std::vector<std::string> row{Index(order[i]), Number(s_.X[order[i]], TUse::Cell)};
                for (std::size_t j = 0; j <= i; ++j) row.push_back(Number(cell(i, j), TUse::Cell));
                rows.push_back(row);
            }
            m_.Table(rows);
        } else {
            std::vector<TLine> rows;
            for (std::size_t i = 0; i <= last; ++i) {
                std::string line;
                for (std::size_t j = 0; j <= i; ++j)
                    line += (j ? m_.Symbol(TSymbol::ListGap) : "") + Difference(order, i - j, j, false) + m_.Symbol(TSymbol::Equals) +
                            Number(cell(i, j), TUse::Result);
                rows.push_back({line, {}, {}});
            }
            m_.Formulas(rows);
        }
        std::vector<TLine> lines;
        std::string product, symbolProduct;
        for (std::size_t k = 0; k <= last; ++k) {
            const TNewtonStep& step = p.Steps[k];
            if (k == 0) {
                // p_0 is just the first ordinate, f at the first node of the order.
                lines.push_back({pk(0), Difference(order, 0, 0, false) + m_.Symbol(TSymbol::Equals) + Number(step.Coefficient, TUse::Formula), {}});
            } else {
                std::string added;
                Term(added, step.Coefficient, product);
                const bool negative = step.Coefficient.Value < 0;
                // The bare minus of a negative added term is stripped so the spaced minus can
                // carry the sign, and a zero coefficient leaves p_k-1 unchanged.
                const std::string sum = step.Coefficient.Value == 0 ? pk(k - 1)
                                        : pk(k - 1) + m_.Symbol(negative ? TSymbol::Minus : TSymbol::Plus) +
                                              (negative ? added.substr(m_.Whole(true, "").size()) : added);
                // Each step shows three lines: the symbolic recursion, the numeric sum, and p_k in
                // power form.
                lines.push_back({pk(k), pk(k - 1) + m_.Symbol(TSymbol::Plus) + Difference(order, 0, k, false) + symbolProduct, {}});
                lines.push_back({"", sum, {}});
                lines.push_back({"", PowerForm(step.Power), {}});
            }
            // The factor for node k is added only after step k is written, so step k uses the
            // first k nodes' factors.
            product += (product.empty() ? "" : m_.Symbol(TSymbol::Break)) + Shifted(s_.X[order[k]]);
            symbolProduct += "(" + m_.Var("x") + m_.Symbol(TSymbol::Minus) + X(order[k]) + ")";
        }
        m_.Formulas(lines);
    }

    std::string SplineTitle(TMethod method) const
    {
        switch (method) {
        case TMethod::Spline: return Message(LabMsg::SolutionNaturalSpline);
        case TMethod::NotAKnot: return Message(LabMsg::SolutionNotAKnotSpline);
        case TMethod::Clamped: return Message(LabMsg::SolutionClampedSpline);
        // Other kinds fall back to the method's display name.
        default: return Name(method);
        }
    }

    void Spline(const TSplineSolution& spline)
    {
        const std::size_t n = spline.Moments.size();
        const std::string f = m_.Var("f"), prime = m_.Symbol(TSymbol::Prime);
        m_.Heading(2, SplineTitle(spline.Method), spline.Method);
        // Only the clamped spline carries two slopes; the other kinds have none and skip this
        // block.
        if (spline.Slopes.size() == 2) {
            // A typed slope is the spline's own end condition S'; the others are f's.
            const auto typed = [&](std::size_t end) { return end < spline.SlopesTyped.size() && spline.SlopesTyped[end]; };
            // The paragraph depends on how many ends were typed: both, one or none.
            const int count = typed(0) + typed(1);
            m_.Paragraph(m_.Escape(Message(count == 2   ? LabMsg::SolutionTypedSlopes
                                           : count == 1 ? LabMsg::SolutionMixedSlopes
                                                        : LabMsg::SolutionEndSlopes)));
            // A typed end is the spline's own condition and is named S'; an end taken from the
            // formula is named f'.
            const auto name = [&](std::size_t end) { return (typed(end) ? m_.Var("S") : f) + prime; };
            m_.Formulas({{Of(name(0), X(0)), Number(spline.Slopes[0], TUse::Formula), {}},
                         {Of(name(1), X(n - 1)), Number(spline.Slopes[1], TUse::Formula), {}}});
        }
        const std::string system = m_.Var("A") + m_.Var("M") + m_.Symbol(TSymbol::Equals) + m_.Var("r");
        m_.Paragraph(Fill(LabMsg::SolutionMomentsNote, {m_.Inline(m_.Sub(m_.Var("M"), "i")), m_.Inline(system)}));
        TCells matrix;
        std::vector<std::string> unknowns, rhs;
        std::vector<TLine> equations;
        // Every row is built both as matrix cells and as an equation line, so each markup can pick
        // its form in System.
        for (std::size_t r = 0; r < n; ++r) {
            std::vector<std::string> row;
            std::string equation;
            for (std::size_t c = 0; c < n; ++c) {
                row.push_back(Number(spline.Matrix[r][c], TUse::Formula));
                Term(equation, spline.Matrix[r][c], m_.Sub(m_.Var("M"), Index(c)));
            }
            matrix.push_back(std::move(row));
            unknowns.push_back(m_.Sub(m_.Var("M"), Index(r)));
            rhs.push_back(Number(spline.Rhs[r], TUse::Formula));
            equations.push_back({OrZero(equation), rhs.back(), {}});
        }
        m_.System(matrix, unknowns, rhs, equations);
        m_.Paragraph(m_.Escape(Message(LabMsg::SolutionMoments)));
        std::string moments;
        for (std::size_t i = 0; i < n; ++i)
            moments += (i ? m_.Symbol(TSymbol::ListGap) : "") + m_.Sub(m_.Var("M"), Index(i)) + m_.Symbol(TSymbol::Equals) +
                       Number(spline.Moments[i], TUse::Result);
        m_.Formulas({{moments, {}, {}}});
        // Spline pieces are named S_k, and the linear pieces written in Write are named L_k.
        Pieces(spline.Pieces, "S");
    }

    void Pieces(const std::vector<TSolutionPiece>& pieces, const std::string& name)
    {
        m_.Paragraph(m_.Escape(Message(LabMsg::SolutionPieces)));
        std::vector<TLine> lines;
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            const TSolutionPiece& p = pieces[k];
            std::string sum;
            // Zero coefficients vanish through Term, so linear pieces show only A and B (x -
            // From).
            Term(sum, p.A, "");
            Term(sum, p.B, Shifted(p.From));
            Term(sum, p.C, Shifted(p.From, 2));
            Term(sum, p.D, Shifted(p.From, 3));
            lines.push_back({Of(m_.Sub(m_.Var(name), Index(k)), m_.Var("x")), OrZero(sum),
                             m_.Var("x") + m_.Symbol(TSymbol::In) + "[" + Number(p.From, TUse::Formula) + ", " +
                                 Number(p.To, TUse::Formula) + "]"});
        }
        m_.Formulas(lines);
    }

    void At(const TSolutionAt& at)
    {
        const std::string f = m_.Var("f");
        m_.Heading(2, Message(LabMsg::SolutionAt), std::nullopt);
        std::vector<TLine> lines{{XStar(), Number(at.X, TUse::Result), {}}};
        if (at.F) lines.push_back({Of(f, XStar()), Number(*at.F, TUse::Result), {}});
        m_.Formulas(lines);
        // Data without f and an f that failed at x* get different notes; the second gives the
        // reason.
        if (!at.WithF) m_.Paragraph(m_.Escape(Message(LabMsg::SolutionNoFunction)));
        else if (!at.F) m_.Paragraph(m_.Escape(Message(LabMsg::SolutionNoF) + ": " + Message(at.FProblem) + "."));
        const std::string s = m_.Var("s");
        TCells rows{{m_.MathText(Message(LabMsg::SolutionMethod)), m_.MathText(Message(LabMsg::SolutionValue))}};
        // The error column exists only when there is an f; its heading shows f(x*) - s(x*).
        if (at.WithF)
            rows[0].push_back(m_.MathText(Message(LabMsg::SolutionError)) + m_.Symbol(TSymbol::Quad) + Of(f, XStar()) +
                              m_.Symbol(TSymbol::Minus) + Of(s, XStar()));
        for (const TSolutionValue& value : at.Values) {
            rows.push_back({m_.MathText(Name(value.Method)), Number(value.Value, TUse::Result)});
            // A method with no error at x* shows a bare minus in its error cell.
            if (at.WithF) rows.back().push_back(value.Error ? Number(*value.Error, TUse::Result) : m_.Whole(true, ""));
        }
        m_.Table(rows);
    }

    const TSolution& s_;
    TMarkup& m_;
    const TTexts& texts_;
    std::string title_;
    // Set by Number whenever an exact value is shown as a daggered decimal.
    bool daggers_ = false;
};

// ---- JSON ------------------------------------------------------------------

std::string JsonString(const std::string& text)
{
    std::string quoted = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') quoted += std::string("\\") + static_cast<char>(c);
        else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            quoted += escape;
        } else quoted += static_cast<char>(c);
    }
    return quoted + "\"";
}

std::string JsonNumber(const TSolutionNumber& number)
{
    // Exact values are quoted strings of the form "p/q", or just "p" for integers, so readers keep
    // them exact. Other values become bare numbers to 17 significant digits, such as 1.25e17.
    if (number.Exact) return "\"" + number.Value.get_str() + "\"";
    const TDecimalText decimal = SignificantDecimal(number.Value, 17);
    return decimal.Mantissa + (decimal.Exponent == 0 ? "" : "e" + std::to_string(decimal.Exponent));
}

std::string JsonList(const std::vector<TSolutionNumber>& numbers)
{
    std::string list = "[";
    for (std::size_t i = 0; i < numbers.size(); ++i) list += (i ? ", " : "") + JsonNumber(numbers[i]);
    return list + "]";
}

std::string JsonPieces(const std::vector<TSolutionPiece>& pieces)
{
    std::string list = "[";
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const TSolutionPiece& p = pieces[k];
        // Each piece is written on its own indented line as an object holding its interval and its
        // four coefficients.
        list += std::string(k ? ",\n      " : "\n      ") + "{\"from\": " + JsonNumber(p.From) + ", \"to\": " + JsonNumber(p.To) +
                ", \"a\": " + JsonNumber(p.A) + ", \"b\": " + JsonNumber(p.B) + ", \"c\": " + JsonNumber(p.C) +
                ", \"d\": " + JsonNumber(p.D) + "}";
    }
    return list + "]";
}

} // namespace

std::string SolutionTooManyText(int count, const TTexts& texts)
{
    // The node count fills the pattern first, and the filled text is then translated.
    return MessageIn(texts, FillPattern(LabMsg::SolutionTooMany, {std::to_string(count)}), LabMsg::Patterns);
}

std::string SolutionLatexPackages(const TTexts& texts)
{
    const bool czech = texts.Language() == TLanguage::Czech;
    // Babel follows the document language. graphicx provides the \resizebox used to fit wide
    // formulas and tables.
    return std::string("\\usepackage[T1]{fontenc}\n"
                       "\\usepackage[utf8]{inputenc}\n"
                       "\\usepackage{lmodern}\n"
                       "\\usepackage[") +
           (czech ? "czech" : "english") +
           "]{babel}\n"
           "\\usepackage{amsmath}\n"
           "\\usepackage{graphicx}\n"
           // The matrices of the splines have up to 6 columns, the divided differences 8.
           "\\setcounter{MaxMatrixCols}{20}\n";
}

// `document` wraps the body into a complete compilable file; without it, the body can be included
// in another document.
std::string SolutionLatex(const TSolution& solution, const TTexts& texts, bool document, const std::string& title)
{
    TLatexDocument markup(texts.Language());
    const std::string body = TSolutionDocument(solution, markup, texts, title).Write();
    return document ? LatexDocument(body, texts) : body;
}

std::string LatexDocument(const std::string& body, const TTexts& texts)
{
    return "\\documentclass[a4paper]{article}\n" + SolutionLatexPackages(texts) +
           "\\usepackage[margin=2cm]{geometry}\n"
           // Lines of long numbers break at their operators; a little more
           // stretch between words than TeX allows by itself keeps the text
           // around them inside the margins.
           "\\emergencystretch=3em\n"
           "\\begin{document}\n\n" +
           body + "\\end{document}\n";
}

// Markdown math is LaTeX inside $$ displays, so it only renders in viewers that support math.
std::string SolutionMarkdown(const TSolution& solution, const TTexts& texts, const std::string& title)
{
    TMarkdownDocument markup(texts.Language());
    return TSolutionDocument(solution, markup, texts, title).Write();
}

// No title is passed, so the window always shows the exact or decimal note under the default
// heading.
std::string SolutionHtml(const TSolution& solution, const TTexts& texts, const std::function<std::string(TMethod)>& colour)
{
    THtmlDocument markup(texts.Language(), colour);
    return TSolutionDocument(solution, markup, texts).Write();
}

std::string SolutionJson(const TSolution& solution, const TTexts& texts)
{
    std::ostringstream out;
    const auto message = [&](std::string_view text) { return JsonString(MessageIn(texts, text, LabMsg::Patterns)); };
    // Over the node limit, only the count and the message are written.
    if (solution.TooMany()) {
        out << "{\"node_count\": " << solution.NodeCount << ", \"message\": " << JsonString(SolutionTooManyText(solution.NodeCount, texts))
            << "}\n";
        return out.str();
    }
    out << "{\n  \"nodes\": [";
    for (std::size_t i = 0; i < solution.X.size(); ++i)
        out << (i ? ", " : "") << '[' << JsonNumber(solution.X[i]) << ", " << JsonNumber(solution.Y[i]) << ']';
    out << "],\n  \"exact\": " << (solution.Exact ? "true" : "false");
    // The steps are a top-level key next to "lagrange", not nested inside it.
    if (const auto& p = solution.Lagrange) {
        out << ",\n  \"lagrange\": {\n    \"denominators\": " << JsonList(p->Denominators) << ",\n    \"newton_order\": [";
        for (std::size_t k = 0; k < p->NewtonOrder.size(); ++k) out << (k ? ", " : "") << p->NewtonOrder[k];
        out << "],\n    \"divided_differences\": [";
        for (std::size_t k = 0; k < p->DividedDifferences.size(); ++k)
            out << (k ? ", " : "") << JsonList(p->DividedDifferences[k]);
        out << "],\n    \"newton\": " << JsonList(p->Newton) << ",\n    \"power\": " << JsonList(p->Power) << "\n  }";
        if (!p->Steps.empty()) {
            out << ",\n  \"steps\": [";
            for (std::size_t k = 0; k < p->Steps.size(); ++k)
                out << (k ? "," : "") << "\n    {\"k\": " << k << ", \"coefficient\": " << JsonNumber(p->Steps[k].Coefficient)
                    << ", \"power\": " << JsonList(p->Steps[k].Power) << "}";
            out << "\n  ]";
        }
    }
    for (const TSplineSolution& spline : solution.Splines) {
        // Each spline is keyed by its method's name, so the natural, not-a-knot and clamped
        // splines sit side by side.
        out << ",\n  \"" << MethodName(spline.Method) << "\": {\n    \"matrix\": [";
        for (std::size_t r = 0; r < spline.Matrix.size(); ++r) out << (r ? ", " : "") << JsonList(spline.Matrix[r]);
        out << "],\n    \"rhs\": " << JsonList(spline.Rhs) << ",\n    \"moments\": " << JsonList(spline.Moments)
            << ",\n    \"pieces\": " << JsonPieces(spline.Pieces);
        if (!spline.Slopes.empty()) out << ",\n    \"slopes\": " << JsonList(spline.Slopes);
        out << "\n  }";
    }
    if (!solution.ClampedProblem.empty())
        out << ",\n  \"clamped\": null,\n  \"clamped_problem\": " << message(solution.ClampedProblem);
    if (solution.Linear) out << ",\n  \"linear\": {\n    \"pieces\": " << JsonPieces(*solution.Linear) << "\n  }";
    if (const auto& at = solution.At) {
        out << ",\n  \"at\": {\n    \"x\": " << JsonNumber(at->X);
        // Data without f have no f and no errors to give, not even as null.
        if (at->WithF) out << ",\n    \"f\": " << (at->F ? JsonNumber(*at->F) : "null");
        if (at->WithF && !at->F) out << ",\n    \"f_problem\": " << message(at->FProblem);
        for (const TSolutionValue& value : at->Values) {
            // Each method's value at x* is keyed by the method's name inside "at".
            out << ",\n    \"" << MethodName(value.Method) << "\": {\"value\": " << JsonNumber(value.Value);
            if (at->WithF) out << ", \"error\": " << (value.Error ? JsonNumber(*value.Error) : "null");
            out << "}";
        }
        out << "\n  }";
    }
    if (!solution.Inexact.empty()) {
        out << ",\n  \"inexact_inputs\": [";
        // Only the texts are listed, not which input each belongs to.
        for (std::size_t k = 0; k < solution.Inexact.size(); ++k) out << (k ? ", " : "") << JsonString(solution.Inexact[k].Text);
        out << "]";
    }
    out << "\n}\n";
    return out.str();
}
