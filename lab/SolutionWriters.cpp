#include "lab/SolutionWriters.h"

#include <cstdio>
#include <sstream>

namespace {

std::string MessageIn(const TSolutionTexts& texts, std::string_view text)
{
    return texts.Message ? texts.Message(text) : std::string(text);
}

std::string NameIn(const TSolutionTexts& texts, TMethod method)
{
    return texts.Name ? texts.Name(MethodCzechName(method)) : std::string(MethodCzechName(method));
}

// A spline's heading; a kind without one of its own is named as in the window.
std::string SplineTitle(TMethod method, const TSolutionTexts& texts)
{
    switch (method) {
    case TMethod::Spline: return MessageIn(texts, LabMsg::SolutionNaturalSpline);
    case TMethod::NotAKnot: return MessageIn(texts, LabMsg::SolutionNotAKnotSpline);
    case TMethod::Clamped: return MessageIn(texts, LabMsg::SolutionClampedSpline);
    default: return NameIn(texts, method);
    }
}

// ---- LaTeX math, shared by the LaTeX and Markdown writers ----------------

std::string DecimalMath(const mpq_class& value)
{
    const TDecimalText decimal = SignificantDecimal(value, 10);
    if (decimal.Exponent == 0) return decimal.Mantissa;
    return decimal.Mantissa + " \\cdot 10^{" + std::to_string(decimal.Exponent) + "}";
}

class TMathWriter {
public:
    // A number as it stands alone; fractions stacked unless inline.
    std::string Number(const TSolutionNumber& number, bool inlineFraction = false)
    {
        const mpq_class& q = number.Value;
        if (number.Exact && ReadableFraction(q)) {
            if (q.get_den() == 1) return q.get_num().get_str();
            const std::string sign = q < 0 ? "-" : "";
            const std::string num = mpz_class(abs(q.get_num())).get_str(), den = q.get_den().get_str();
            return inlineFraction ? sign + num + "/" + den : sign + "\\frac{" + num + "}{" + den + "}";
        }
        if (number.Exact) {
            daggers_ = true;
            return "{" + DecimalMath(q) + "}^{\\dagger}";
        }
        return DecimalMath(q);
    }

    // x - a, or x alone for a = 0, bracketed where a power or a product needs it.
    std::string Shifted(const TSolutionNumber& a, int power = 1)
    {
        if (a.Value == 0) return power == 1 ? "x" : "x^{" + std::to_string(power) + "}";
        TSolutionNumber magnitude{abs(a.Value), a.Exact};
        const std::string inner = std::string("(x ") + (a.Value < 0 ? "+ " : "- ") + Number(magnitude) + ")";
        return power == 1 ? inner : inner + "^{" + std::to_string(power) + "}";
    }

    // Adds coefficient * monomial to a sum; a zero coefficient adds nothing.
    void Term(std::string& sum, const TSolutionNumber& coefficient, const std::string& monomial)
    {
        if (coefficient.Value == 0) return;
        const bool negative = coefficient.Value < 0;
        const TSolutionNumber magnitude{abs(coefficient.Value), coefficient.Exact};
        std::string body;
        if (magnitude.Value == 1 && !monomial.empty()) body = monomial;
        else body = Number(magnitude) + (monomial.empty() ? "" : " " + monomial);
        if (sum.empty()) sum = (negative ? "-" : "") + body;
        else sum += (negative ? " - " : " + ") + body;
    }

    static std::string OrZero(const std::string& sum) { return sum.empty() ? "0" : sum; }

    bool Daggers() const { return daggers_; }

private:
    bool daggers_ = false;
};

// ---- LaTeX and Markdown ----------------------------------------------------

enum class TFlavour { Latex, Markdown };

class TDocumentWriter {
public:
    TDocumentWriter(const TSolution& solution, TFlavour flavour, const TSolutionTexts& texts)
        : s_(solution), flavour_(flavour), texts_(texts)
    {
    }

    std::string Body()
    {
        if (s_.TooMany()) {
            Paragraph(SolutionTooManyText(s_.NodeCount, texts_));
            return out_.str();
        }
        Heading(1, Text(LabMsg::SolutionTitle));
        Paragraph(Text(s_.Exact ? LabMsg::SolutionExact : LabMsg::SolutionDecimal));
        Nodes();
        if (s_.Lagrange) Polynomial(*s_.Lagrange);
        for (const TSplineSolution& spline : s_.Splines) Spline(spline);
        if (!s_.ClampedProblem.empty()) {
            Heading(2, Text(LabMsg::SolutionClampedSpline));
            Paragraph(Text(s_.ClampedProblem) + ".");
        }
        if (s_.Linear) {
            Heading(2, Text(LabMsg::SolutionLinear));
            Pieces(*s_.Linear, "L");
        }
        if (s_.At) At(*s_.At);
        if (math_.Daggers()) Paragraph(Math("^{\\dagger}") + " " + Escape(Text(LabMsg::SolutionLongFraction)) + ".", false);
        return out_.str();
    }

private:
    bool Latex() const { return flavour_ == TFlavour::Latex; }
    std::string Text(std::string_view text) const { return MessageIn(texts_, text); }

    std::string Escape(const std::string& text) const
    {
        std::string escaped;
        for (char c : text) {
            if (Latex() && std::string_view("#$%&_{}").find(c) != std::string_view::npos) escaped += std::string("\\") + c;
            else if (Latex() && c == '~') escaped += "\\textasciitilde{}";
            else if (Latex() && c == '^') escaped += "\\textasciicircum{}";
            else if (Latex() && c == '\\') escaped += "\\textbackslash{}";
            else if (!Latex() && std::string_view("\\`*_[]<>#|").find(c) != std::string_view::npos) escaped += std::string("\\") + c;
            else escaped += c;
        }
        return escaped;
    }

    static std::string Math(const std::string& math) { return "$" + math + "$"; }

    void Heading(int level, const std::string& text)
    {
        if (Latex()) out_ << (level == 1 ? "\\section*{" : "\\subsection*{") << Escape(text) << "}\n\n";
        else out_ << std::string(static_cast<std::size_t>(level), '#') << ' ' << Escape(text) << "\n\n";
    }

    void Paragraph(const std::string& text, bool escape = true) { out_ << (escape ? Escape(text) : text) << "\n\n"; }

    // The idiom that shrinks what is wider than the page, and only that.
    static constexpr const char* kFitWidth = "\\resizebox{\\ifdim\\width>\\linewidth\\linewidth\\else\\width\\fi}{!}";

    // A formula that cannot be broken across lines (a matrix): in LaTeX
    // shrunk to the page where it is wider.
    void Display(const std::string& math)
    {
        if (Latex()) out_ << "\\begin{center}\n" << kFitWidth << "{$\\displaystyle\n" << math << "\n$}\n\\end{center}\n\n";
        else out_ << "$$\n" << math << "\n$$\n\n";
    }

    // Formulas one to a line, aligned at their "&" in Markdown. In LaTeX each
    // is a paragraph of inline math, which TeX breaks after a + or - where the
    // page ends: twelve nodes' sums are far wider than a page.
    void Formulas(const std::vector<std::string>& lines)
    {
        if (!Latex() && lines.size() == 1) {
            Display(Unaligned(lines[0]));
            return;
        }
        if (!Latex()) {
            std::string joined;
            for (const std::string& line : lines) joined += (joined.empty() ? "" : " \\\\\n") + line;
            Display("\\begin{aligned}\n" + joined + "\n\\end{aligned}");
            return;
        }
        for (const std::string& line : lines) out_ << "\\noindent $\\displaystyle " << Unaligned(line) << "$\n\n";
    }

    // A line of an aligned block as it stands alone.
    static std::string Unaligned(std::string line)
    {
        for (std::size_t at = line.find("&&"); at != std::string::npos; at = line.find("&&", at)) line.replace(at, 2, "\\quad ");
        std::erase(line, '&');
        return line;
    }

    // A table of math cells; the first row is the header.
    void Table(const std::vector<std::vector<std::string>>& rows)
    {
        if (rows.empty()) return;
        const std::size_t columns = rows[0].size();
        if (Latex()) {
            out_ << "\\begin{center}\n" << kFitWidth << "{\\begin{tabular}{" << std::string(columns, 'c') << "}\n";
            for (std::size_t r = 0; r < rows.size(); ++r) {
                for (std::size_t c = 0; c < columns; ++c) {
                    if (c > 0) out_ << " & ";
                    if (c < rows[r].size() && !rows[r][c].empty()) out_ << Math(rows[r][c]);
                }
                out_ << " \\\\\n";
                if (r == 0) out_ << "\\hline\n";
            }
            out_ << "\\end{tabular}}\n\\end{center}\n\n";
            return;
        }
        for (std::size_t r = 0; r < rows.size(); ++r) {
            out_ << '|';
            for (std::size_t c = 0; c < columns; ++c) {
                const bool filled = c < rows[r].size() && !rows[r][c].empty();
                out_ << ' ' << (filled ? Math(rows[r][c]) : std::string()) << " |";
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

    static std::string Index(std::size_t i) { return std::to_string(i); }

    void Nodes()
    {
        Heading(2, Text(LabMsg::SolutionNodes));
        std::vector<std::vector<std::string>> rows{{"i", "x_i", "y_i"}};
        for (std::size_t i = 0; i < s_.X.size(); ++i) rows.push_back({Index(i), math_.Number(s_.X[i]), math_.Number(s_.Y[i])});
        Table(rows);
    }

    void Polynomial(const TLagrangeSolution& p)
    {
        const std::size_t n = s_.X.size();
        Heading(2, Text(LabMsg::SolutionPolynomial));

        Heading(3, Text(LabMsg::SolutionLagrangeForm));
        std::string sum;
        for (std::size_t i = 0; i < n; ++i) {
            if (!sum.empty()) sum += " + ";
            const std::string y = math_.Number(s_.Y[i]);
            sum += (s_.Y[i].Value < 0 ? "(" + y + ")" : y) + " \\, \\ell_{" + Index(i) + "}(x)";
        }
        std::vector<std::string> lines{"p(x) &= \\sum_{i=0}^{" + Index(n - 1) + "} y_i \\, \\ell_i(x) = " + sum};
        // A fraction cannot be broken: in LaTeX, beyond a few nodes, the
        // product goes on the line and its denominator D_i on one of its own.
        const bool broken = Latex() && n > 4;
        const std::string gap = Latex() ? "\\allowbreak " : "";
        for (std::size_t i = 0; i < n; ++i) {
            std::string numerator, denominator;
            for (std::size_t j = 0; j < n; ++j) {
                if (j == i) continue;
                numerator += (numerator.empty() ? "" : gap) + math_.Shifted(s_.X[j]);
                // Slashed inside a fraction's denominator, stacked on a line of its own.
                denominator += (denominator.empty() ? "" : gap) + "(" + math_.Number(s_.X[i], !broken) + " - " +
                               Signed(s_.X[j], !broken) + ")";
            }
            const std::string l = "\\ell_{" + Index(i) + "}(x) &= ";
            if (broken) {
                lines.push_back(l + "\\frac{1}{D_{" + Index(i) + "}} \\, " + numerator);
                lines.push_back("D_{" + Index(i) + "} &= " + denominator + " = " + math_.Number(p.Denominators[i]));
            } else {
                lines.push_back(l + "\\frac{" + numerator + "}{" + denominator + "} = \\frac{" + numerator + "}{" +
                                math_.Number(p.Denominators[i], true) + "}");
            }
        }
        Formulas(lines);

        Heading(3, Text(LabMsg::SolutionNewtonForm));
        Paragraph(Text(LabMsg::SolutionDividedDifferences) + ":");
        std::vector<std::vector<std::string>> rows;
        std::vector<std::string> header{"i", "x_i"};
        for (std::size_t k = 0; k < n; ++k) header.push_back(k == 0 ? "f[x_i]" : k == 1 ? "f[x_i, x_{i+1}]"
                                                                             : "f[x_i, \\dots, x_{i+" + Index(k) + "}]");
        rows.push_back(header);
        for (std::size_t i = 0; i < n; ++i) {
            std::vector<std::string> row{Index(i), math_.Number(s_.X[i])};
            for (std::size_t k = 0; k + i < n; ++k) row.push_back(math_.Number(p.DividedDifferences[k][i]));
            rows.push_back(row);
        }
        Table(rows);
        std::string newton, symbols = "f[x_0]", product;
        for (std::size_t k = 0; k < n; ++k) {
            math_.Term(newton, p.Newton[k], product);
            if (k + 1 < n) {
                product += (product.empty() ? "" : gap) + math_.Shifted(s_.X[k]);
                symbols += k == 0 ? " + f[x_0, x_1]" : k == 1 ? " + f[x_0, x_1, x_2]" : " + f[x_0, \\dots, x_{" + Index(k + 1) + "}]";
                for (std::size_t j = 0; j <= k; ++j) symbols += "(x - x_{" + Index(j) + "})";
            }
        }
        Formulas({"p(x) &= " + symbols, "&= " + TMathWriter::OrZero(newton)});

        Heading(3, Text(LabMsg::SolutionPowerForm));
        std::string power;
        for (std::size_t j = 0; j < p.Power.size(); ++j)
            math_.Term(power, p.Power[j], j == 0 ? "" : j == 1 ? "x" : "x^{" + Index(j) + "}");
        Formulas({"p(x) &= " + TMathWriter::OrZero(power)});
    }

    // A node's x after a minus sign: bracketed when negative.
    std::string Signed(const TSolutionNumber& x, bool inlineFraction)
    {
        const std::string text = math_.Number(x, inlineFraction);
        return x.Value < 0 ? "(" + text + ")" : text;
    }

    void Spline(const TSplineSolution& spline)
    {
        const std::size_t n = spline.Moments.size();
        Heading(2, SplineTitle(spline.Method, texts_));
        if (spline.Slopes.size() == 2) {
            Paragraph(Escape(Text(LabMsg::SolutionEndSlopes)), false);
            Formulas({"f'(x_{0}) = " + math_.Number(spline.Slopes[0]) + ", \\quad f'(x_{" + Index(n - 1) +
                      "}) = " + math_.Number(spline.Slopes[1])});
        }
        Paragraph(Escape(Text(LabMsg::SolutionMomentsNote)), false);
        std::string matrix = "\\begin{pmatrix}\n", unknowns = "\\begin{pmatrix}", rhs = "\\begin{pmatrix}";
        for (std::size_t r = 0; r < n; ++r) {
            for (std::size_t c = 0; c < n; ++c) matrix += (c ? " & " : "") + math_.Number(spline.Matrix[r][c]);
            matrix += r + 1 < n ? " \\\\\n" : "\n";
            unknowns += (r ? " \\\\ " : " ") + std::string("M_{") + Index(r) + "}";
            rhs += (r ? " \\\\ " : " ") + math_.Number(spline.Rhs[r]);
        }
        Display(matrix + "\\end{pmatrix}\n" + unknowns + " \\end{pmatrix} = " + rhs + " \\end{pmatrix}");
        Paragraph(Escape(Text(LabMsg::SolutionMoments)), false);
        std::string moments;
        const std::string separator = Latex() ? ", \\allowbreak\\quad " : ", \\quad ";
        for (std::size_t i = 0; i < n; ++i)
            moments += (i ? separator : "") + std::string("M_{") + Index(i) + "} = " + math_.Number(spline.Moments[i]);
        Formulas({moments});
        Pieces(spline.Pieces, "S");
    }

    void Pieces(const std::vector<TSolutionPiece>& pieces, const std::string& name)
    {
        Paragraph(Escape(Text(LabMsg::SolutionPieces)), false);
        std::vector<std::string> lines;
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            const TSolutionPiece& p = pieces[k];
            std::string sum;
            math_.Term(sum, p.A, "");
            math_.Term(sum, p.B, math_.Shifted(p.From));
            math_.Term(sum, p.C, math_.Shifted(p.From, 2));
            math_.Term(sum, p.D, math_.Shifted(p.From, 3));
            lines.push_back(name + "_{" + Index(k) + "}(x) &= " + TMathWriter::OrZero(sum) + ", &&x \\in [" +
                            math_.Number(p.From) + ", " + math_.Number(p.To) + "]");
        }
        Formulas(lines);
    }

    void At(const TSolutionAt& at)
    {
        Heading(2, Text(LabMsg::SolutionAt));
        std::string fLine = "x^* = " + math_.Number(at.X);
        if (at.F) fLine += ", \\quad f(x^*) = " + math_.Number(*at.F);
        Paragraph(Math(fLine) + (at.F ? "" : " (" + Escape(Text(LabMsg::SolutionNoF)) + ": " + Escape(Text(at.FProblem)) + ")"), false);
        std::vector<std::vector<std::string>> rows{{"\\text{" + Escape(Text(LabMsg::SolutionMethod)) + "}",
                                                    "\\text{" + Escape(Text(LabMsg::SolutionValue)) + "}",
                                                    "\\text{" + Escape(Text(LabMsg::SolutionError)) + "} \\ f(x^*) - s(x^*)"}};
        for (const TSolutionValue& value : at.Values) {
            rows.push_back({"\\text{" + Escape(NameIn(texts_, value.Method)) + "}",
                            math_.Number(value.Value), value.Error ? math_.Number(*value.Error) : "-"});
        }
        Table(rows);
    }

    const TSolution& s_;
    TFlavour flavour_;
    const TSolutionTexts& texts_;
    TMathWriter math_;
    std::ostringstream out_;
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
        list += std::string(k ? ",\n      " : "\n      ") + "{\"from\": " + JsonNumber(p.From) + ", \"to\": " + JsonNumber(p.To) +
                ", \"a\": " + JsonNumber(p.A) + ", \"b\": " + JsonNumber(p.B) + ", \"c\": " + JsonNumber(p.C) +
                ", \"d\": " + JsonNumber(p.D) + "}";
    }
    return list + "]";
}

} // namespace

std::string SolutionTooManyText(int count, const TSolutionTexts& texts)
{
    std::string text = MessageIn(texts, LabMsg::SolutionTooMany);
    if (const std::size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, std::to_string(count));
    return text;
}

std::string SolutionLatex(const TSolution& solution, bool document, const TSolutionTexts& texts)
{
    const std::string body = TDocumentWriter(solution, TFlavour::Latex, texts).Body();
    if (!document) return body;
    return "\\documentclass[a4paper]{article}\n"
           "\\usepackage[utf8]{inputenc}\n"
           "\\usepackage{amsmath}\n"
           "\\usepackage{graphicx}\n"
           "\\usepackage[margin=2cm]{geometry}\n"
           // The divided differences and the spline's matrix have up to 12 columns.
           "\\setcounter{MaxMatrixCols}{20}\n"
           "\\begin{document}\n\n" +
           body + "\\end{document}\n";
}

std::string SolutionMarkdown(const TSolution& solution, const TSolutionTexts& texts)
{
    return TDocumentWriter(solution, TFlavour::Markdown, texts).Body();
}

std::string SolutionJson(const TSolution& solution, const TSolutionTexts& texts)
{
    std::ostringstream out;
    if (solution.TooMany()) {
        out << "{\"node_count\": " << solution.NodeCount << ", \"message\": " << JsonString(SolutionTooManyText(solution.NodeCount, texts))
            << "}\n";
        return out.str();
    }
    out << "{\n  \"nodes\": [";
    for (std::size_t i = 0; i < solution.X.size(); ++i)
        out << (i ? ", " : "") << '[' << JsonNumber(solution.X[i]) << ", " << JsonNumber(solution.Y[i]) << ']';
    out << "],\n  \"exact\": " << (solution.Exact ? "true" : "false");
    if (const auto& p = solution.Lagrange) {
        out << ",\n  \"lagrange\": {\n    \"denominators\": " << JsonList(p->Denominators) << ",\n    \"divided_differences\": [";
        for (std::size_t k = 0; k < p->DividedDifferences.size(); ++k)
            out << (k ? ", " : "") << JsonList(p->DividedDifferences[k]);
        out << "],\n    \"newton\": " << JsonList(p->Newton) << ",\n    \"power\": " << JsonList(p->Power) << "\n  }";
    }
    for (const TSplineSolution& spline : solution.Splines) {
        out << ",\n  \"" << MethodName(spline.Method) << "\": {\n    \"matrix\": [";
        for (std::size_t r = 0; r < spline.Matrix.size(); ++r) out << (r ? ", " : "") << JsonList(spline.Matrix[r]);
        out << "],\n    \"rhs\": " << JsonList(spline.Rhs) << ",\n    \"moments\": " << JsonList(spline.Moments)
            << ",\n    \"pieces\": " << JsonPieces(spline.Pieces);
        if (!spline.Slopes.empty()) out << ",\n    \"slopes\": " << JsonList(spline.Slopes);
        out << "\n  }";
    }
    if (!solution.ClampedProblem.empty())
        out << ",\n  \"clamped\": null,\n  \"clamped_problem\": " << JsonString(MessageIn(texts, solution.ClampedProblem));
    if (solution.Linear) out << ",\n  \"linear\": {\n    \"pieces\": " << JsonPieces(*solution.Linear) << "\n  }";
    if (const auto& at = solution.At) {
        out << ",\n  \"at\": {\n    \"x\": " << JsonNumber(at->X) << ",\n    \"f\": " << (at->F ? JsonNumber(*at->F) : "null");
        if (!at->F) out << ",\n    \"f_problem\": " << JsonString(at->FProblem);
        for (const TSolutionValue& value : at->Values) {
            out << ",\n    \"" << MethodName(value.Method) << "\": {\"value\": " << JsonNumber(value.Value)
                << ", \"error\": " << (value.Error ? JsonNumber(*value.Error) : "null") << "}";
        }
        out << "\n  }";
    }
    out << "\n}\n";
    return out.str();
}
