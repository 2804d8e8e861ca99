#include "labview/SolutionPanel.h"

#include "kit/Dialogs.h"
#include "kit/NumberText.h"
#include "kit/Translations.h"
#include "lab/SolutionWriters.h"
#include "labview/Figure.h"
#include "labview/QtFigure.h"

#include <QApplication>
#include <QAction>
#include <QClipboard>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

const QString kMinus = QStringLiteral("−");

constexpr int kRoomForDock = 1600;

QString Minus(const std::string& text)
{
    QString result = Q(text);
    if (result.startsWith(QLatin1Char('-'))) result.replace(0, 1, kMinus);
    return result;
}

// Rich text of the solution's numbers and formulas, as the LaTeX writer has
// them: fractions, decimals, and the dagger of a long exact fraction.
class THtmlMath {
public:
    QString Number(const TSolutionNumber& number)
    {
        const mpq_class& q = number.Value;
        if (number.Exact && ReadableFraction(q)) {
            if (q.get_den() == 1) return Minus(q.get_num().get_str());
            return (q < 0 ? kMinus : QString()) + QStringLiteral("<sup>%1</sup>&frasl;<sub>%2</sub>")
                                                       .arg(Q(mpz_class(abs(q.get_num())).get_str()), Q(q.get_den().get_str()));
        }
        const TDecimalText decimal = SignificantDecimal(q, 10);
        QString text = Minus(decimal.Mantissa);
        if (decimal.Exponent != 0) text += QStringLiteral("·10<sup>%1</sup>").arg(Minus(std::to_string(decimal.Exponent)));
        if (number.Exact) {
            daggers_ = true;
            text += QStringLiteral("<sup>†</sup>");
        }
        return text;
    }

    QString Bracketed(const TSolutionNumber& number)
    {
        return number.Value < 0 ? QStringLiteral("(%1)").arg(Number(number)) : Number(number);
    }

    QString Shifted(const TSolutionNumber& a, int power = 1)
    {
        const QString exponent = power == 1 ? QString() : QStringLiteral("<sup>%1</sup>").arg(power);
        if (a.Value == 0) return QStringLiteral("<i>x</i>") + exponent;
        const TSolutionNumber magnitude{abs(a.Value), a.Exact};
        return QStringLiteral("(<i>x</i> %1 %2)").arg(a.Value < 0 ? QStringLiteral("+") : kMinus, Number(magnitude)) + exponent;
    }

    void Term(QString& sum, const TSolutionNumber& coefficient, const QString& monomial)
    {
        if (coefficient.Value == 0) return;
        const bool negative = coefficient.Value < 0;
        const TSolutionNumber magnitude{abs(coefficient.Value), coefficient.Exact};
        const QString body = magnitude.Value == 1 && !monomial.isEmpty()
                                 ? monomial
                                 : Number(magnitude) + (monomial.isEmpty() ? QString() : QStringLiteral("&#8202;") + monomial);
        if (sum.isEmpty()) sum = (negative ? kMinus : QString()) + body;
        else sum += (negative ? QStringLiteral(" − ") : QStringLiteral(" + ")) + body;
    }

    bool Daggers() const { return daggers_; }

private:
    bool daggers_ = false;
};

QString Sub(const QString& base, const QString& index) { return QStringLiteral("<i>%1</i><sub>%2</sub>").arg(base, index); }

QString Heading(const QString& text, std::optional<TMethod> method)
{
    const QString colour = method ? ToQColor(MethodColour(*method)).name() : QStringLiteral("#202020");
    return QStringLiteral("<h3 style='color:%1'>%2</h3>").arg(colour, text.toHtmlEscaped());
}

QString Cell(const QString& content, bool header = false)
{
    return header ? QStringLiteral("<th>%1</th>").arg(content) : QStringLiteral("<td align='center'>%1</td>").arg(content);
}

QString Table(const QString& rows)
{
    return QStringLiteral("<table border='1' cellspacing='0' cellpadding='3' style='border-color:#b0b0b0'>%1</table>").arg(rows);
}

QString OrZero(const QString& sum) { return sum.isEmpty() ? QStringLiteral("0") : sum; }

QString Pieces(THtmlMath& math, const std::vector<TSolutionPiece>& pieces, const QString& name)
{
    QString rows;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const TSolutionPiece& p = pieces[k];
        QString sum;
        math.Term(sum, p.A, {});
        math.Term(sum, p.B, math.Shifted(p.From));
        math.Term(sum, p.C, math.Shifted(p.From, 2));
        math.Term(sum, p.D, math.Shifted(p.From, 3));
        rows += QStringLiteral("<tr><td>%1(<i>x</i>) = %2</td><td>&nbsp;&nbsp;<i>x</i> ∈ [%3, %4]</td></tr>")
                    .arg(Sub(name, QString::number(k)), OrZero(sum), math.Number(p.From), math.Number(p.To));
    }
    return QStringLiteral("<table cellspacing='2'>%1</table>").arg(rows);
}

} // namespace

TSolutionPanel::TSolutionPanel(const TLabSession& session, QWidget* parent) : QWidget(parent), session_(session)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    auto* atRow = new QHBoxLayout;
    atRow->addWidget(new QLabel(tr("Hodnoty v bodě x* =")));
    AtEdit = new QLineEdit;
    AtEdit->setPlaceholderText(tr("např. 0.5"));
    atRow->addWidget(AtEdit, 1);
    CopyButton = new QPushButton(tr("Kopírovat jako LaTeX"));
    atRow->addWidget(CopyButton);
    column->addLayout(atRow);
    AtMessage = new QLabel;
    AtMessage->setStyleSheet(QStringLiteral("color: #c00000;"));
    AtMessage->hide();
    column->addWidget(AtMessage);
    Text = new QTextBrowser;
    Text->setOpenLinks(false);
    column->addWidget(Text, 1);

    pending_ = new QTimer(this);
    pending_->setSingleShot(true);
    connect(pending_, &QTimer::timeout, this, [this] { RunGuarded([this] { UpdateNow(); }); });
    connect(AtEdit, &QLineEdit::textChanged, this, &TSolutionPanel::Refresh);
    connect(CopyButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { CopyLatex(); }); });
    CopyButton->setEnabled(false);
    stale_ = true; // computed when first shown
}

void TSolutionPanel::Refresh()
{
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    if (pending_->isActive()) return;
    // Typesetting twelve nodes' solution takes tens of milliseconds: while
    // the nodes keep moving it follows them at most this often, so that the
    // figure under the mouse stays smooth.
    constexpr qint64 kGapMs = 250;
    const qint64 since = lastUpdate_.isValid() ? lastUpdate_.elapsed() : kGapMs;
    pending_->start(static_cast<int>(std::max<qint64>(0, kGapMs - since)));
}

void TSolutionPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (stale_) Refresh();
}

std::optional<TSolutionPoint> TSolutionPanel::Point()
{
    const QString typed = AtEdit->text().trimmed();
    AtMessage->setVisible(false);
    if (typed.isEmpty()) return std::nullopt;
    const auto x = CompleteNumber(typed.toStdString());
    if (!x) {
        AtMessage->setText(tr("x* musí být číslo"));
        AtMessage->setVisible(true);
        return std::nullopt;
    }
    return TSolutionPoint{*x, typed.toStdString()};
}

void TSolutionPanel::UpdateNow()
{
    pending_->stop();
    stale_ = false;
    lastUpdate_.start();
    shown_.reset();
    QString html;
    const TNodeSet* nodes = session_.Nodes();
    const auto at = Point();
    if (!nodes) {
        html = tr("Nejsou uzly, není co řešit.");
    } else if (nodes->Size() > kSolutionMaxNodes) {
        // Only the count is needed: nothing is computed for the sentence.
        html = Q(SolutionTooManyText(nodes->Size(), ShownSolutionTexts())).toHtmlEscaped();
    } else {
        auto solution = SolveWorked(*nodes, session_.Methods(), session_.Function(), at);
        if (!solution) {
            html = MessageText(solution.Message().Text, LabMsg::Patterns).toHtmlEscaped();
        } else {
            html = Html(*solution);
            shown_ = std::move(*solution);
        }
    }
    CopyButton->setEnabled(shown_.has_value());
    // Typesetting the same text again would only lose the reader's place.
    if (html == html_) return;
    html_ = html;
    Text->setHtml(html);
}

void TSolutionPanel::CopyLatex()
{
    if (!shown_) return;
    // The preamble the body needs, for the document it is pasted into.
    const std::string latex = "% \\usepackage{amsmath, graphicx}\n% \\setcounter{MaxMatrixCols}{20}\n" + SolutionLatex(*shown_, false, ShownSolutionTexts());
    QApplication::clipboard()->setText(Q(latex));
}

QString TSolutionPanel::Html(const TSolution& s)
{
    if (s.TooMany()) return Q(SolutionTooManyText(s.NodeCount, ShownSolutionTexts())).toHtmlEscaped();
    THtmlMath math;
    QString html;
    html += QStringLiteral("<p>%1</p>").arg(s.Exact ? tr("Souřadnice všech uzlů jsou zadaná desetinná čísla, "
                                                        "proto jsou všechny výsledky přesné zlomky.")
                                                     : tr("Některé souřadnice uzlů nejsou zadaná desetinná čísla; co na "
                                                          "nich závisí, je desetinné číslo zaokrouhlené na 10 platných číslic."));
    const std::size_t n = s.X.size();
    QString nodeRows = QStringLiteral("<tr>") + Cell(QStringLiteral("<i>i</i>"), true) + Cell(Sub("x", "i"), true) +
                       Cell(Sub("y", "i"), true) + QStringLiteral("</tr>");
    for (std::size_t i = 0; i < n; ++i)
        nodeRows += QStringLiteral("<tr>") + Cell(QString::number(i)) + Cell(math.Number(s.X[i])) + Cell(math.Number(s.Y[i])) +
                    QStringLiteral("</tr>");
    html += Heading(tr("Uzly"), std::nullopt) + Table(nodeRows);

    if (const auto& p = s.Lagrange) {
        html += Heading(tr("Interpolační polynom"), TMethod::Lagrange);
        html += QStringLiteral("<p><b>%1</b><br>").arg(tr("Lagrangeův tvar"));
        QString sum;
        for (std::size_t i = 0; i < n; ++i)
            sum += (i ? QStringLiteral(" + ") : QString()) + math.Bracketed(s.Y[i]) + QStringLiteral("&#8202;") +
                   Sub(QStringLiteral("ℓ"), QString::number(i)) + QStringLiteral("(<i>x</i>)");
        html += QStringLiteral("<i>p</i>(<i>x</i>) = %1</p><table cellspacing='2'>").arg(sum);
        for (std::size_t i = 0; i < n; ++i) {
            QString numerator, denominator;
            for (std::size_t j = 0; j < n; ++j) {
                if (j == i) continue;
                numerator += math.Shifted(s.X[j]);
                denominator += QStringLiteral("(%1 − %2)").arg(math.Number(s.X[i]), math.Bracketed(s.X[j]));
            }
            // A fraction is two rows: the numerator's cell underlined; the
            // denominator is worked out in its own cell.
            html += QStringLiteral("<tr><td rowspan='2' valign='middle' style='white-space: nowrap'>%1(<i>x</i>) =&nbsp;</td>"
                                   "<td align='center' style='border-bottom: 1px solid #202020; white-space: nowrap'>%2</td></tr>"
                                   "<tr><td align='center' style='white-space: nowrap; padding-bottom: 8px'>%3 = %4</td></tr>")
                        .arg(Sub(QStringLiteral("ℓ"), QString::number(i)), numerator, denominator,
                             math.Number(p->Denominators[i]));
        }
        html += QStringLiteral("</table>");

        html += QStringLiteral("<p><b>%1</b> — %2</p>").arg(tr("Newtonův tvar"), tr("tabulka poměrných diferencí:"));
        QString rows = QStringLiteral("<tr>") + Cell(QStringLiteral("<i>i</i>"), true) + Cell(Sub("x", "i"), true);
        for (std::size_t k = 0; k < n; ++k) {
            const QString last = k == 0 ? QString() : k == 1 ? QStringLiteral(", <i>x</i><sub>i+1</sub>")
                                                             : QStringLiteral(", …, <i>x</i><sub>i+%1</sub>").arg(k);
            rows += Cell(QStringLiteral("<i>f</i>[<i>x</i><sub>i</sub>%1]").arg(last), true);
        }
        rows += QStringLiteral("</tr>");
        for (std::size_t i = 0; i < n; ++i) {
            rows += QStringLiteral("<tr>") + Cell(QString::number(i)) + Cell(math.Number(s.X[i]));
            for (std::size_t k = 0; k < n; ++k)
                rows += k + i < n ? Cell(math.Number(p->DividedDifferences[k][i])) : Cell(QString());
            rows += QStringLiteral("</tr>");
        }
        html += Table(rows);
        QString newton, product;
        for (std::size_t k = 0; k < n; ++k) {
            math.Term(newton, p->Newton[k], product);
            if (k + 1 < n) product += math.Shifted(s.X[k]);
        }
        html += QStringLiteral("<p><i>p</i>(<i>x</i>) = %1</p>").arg(OrZero(newton));

        QString power;
        for (std::size_t j = 0; j < p->Power.size(); ++j)
            math.Term(power, p->Power[j],
                      j == 0 ? QString() : j == 1 ? QStringLiteral("<i>x</i>") : QStringLiteral("<i>x</i><sup>%1</sup>").arg(j));
        html += QStringLiteral("<p><b>%1</b><br><i>p</i>(<i>x</i>) = %2</p>").arg(tr("Mocninný tvar"), OrZero(power));
    }

    for (const TSplineSolution& spline : s.Splines) {
        QString title = CoreText("Names", MethodCzechName(spline.Method));
        if (spline.Method == TMethod::Spline) title = tr("Přirozený kubický splajn");
        if (spline.Method == TMethod::NotAKnot) title = tr("Kubický splajn not-a-knot");
        if (spline.Method == TMethod::Clamped) title = tr("Úplný kubický splajn");
        html += Heading(title, spline.Method);
        if (spline.Slopes.size() == 2)
            html += QStringLiteral("<p>%1<br><i>f</i>′(%2) = %3, &nbsp; <i>f</i>′(%4) = %5</p>")
                        .arg(tr("Okrajové podmínky: derivace f v krajních uzlech, spočtené ze vzorce, tedy desetinná "
                                "čísla; co na nich závisí, je zaokrouhlené na 10 platných číslic:"),
                             Sub("x", QStringLiteral("0")), math.Number(spline.Slopes[0]),
                             Sub("x", QString::number(n - 1)), math.Number(spline.Slopes[1]));
        html += QStringLiteral("<p>%1</p>").arg(tr("Neznámé jsou momenty M<sub>i</sub>, druhé derivace splajnu v uzlech. "
                                                   "Soustava A M = r:"));
        QString rows = QStringLiteral("<tr>");
        for (std::size_t c = 0; c < n; ++c) rows += Cell(Sub("M", QString::number(c)), true);
        rows += Cell(QStringLiteral("<i>r</i>"), true) + QStringLiteral("</tr>");
        for (std::size_t r = 0; r < n; ++r) {
            rows += QStringLiteral("<tr>");
            for (std::size_t c = 0; c < n; ++c) rows += Cell(math.Number(spline.Matrix[r][c]));
            rows += QStringLiteral("<td align='center' style='background-color:#f0f0f0'>%1</td></tr>").arg(math.Number(spline.Rhs[r]));
        }
        html += Table(rows);
        QString moments;
        for (std::size_t i = 0; i < n; ++i)
            moments += (i ? QStringLiteral(", &nbsp;") : QString()) + Sub("M", QString::number(i)) + QStringLiteral(" = ") +
                       math.Number(spline.Moments[i]);
        html += QStringLiteral("<p>%1 %2</p>").arg(tr("Řešení soustavy:"), moments);
        html += Pieces(math, spline.Pieces, QStringLiteral("S"));
    }
    if (!s.ClampedProblem.empty())
        html += Heading(tr("Úplný kubický splajn"), TMethod::Clamped) +
                QStringLiteral("<p>%1.</p>").arg(MessageText(s.ClampedProblem, LabMsg::Patterns).toHtmlEscaped());
    if (s.Linear) html += Heading(tr("Lomená čára"), TMethod::Linear) + Pieces(math, *s.Linear, QStringLiteral("L"));

    if (const auto& at = s.At) {
        html += Heading(tr("Hodnoty v bodě"), std::nullopt);
        html += QStringLiteral("<p><i>x</i>* = %1, &nbsp; <i>f</i>(<i>x</i>*) = %2</p>")
                    .arg(math.Number(at->X), at->F ? math.Number(*at->F) : tr("nemá hodnotu (%1)").arg(MessageText(at->FProblem, LabMsg::Patterns).toHtmlEscaped()));
        QString rows = QStringLiteral("<tr>") + Cell(tr("metoda"), true) + Cell(tr("hodnota"), true) +
                       Cell(tr("chyba f(x*) − s(x*)"), true) + QStringLiteral("</tr>");
        for (const TSolutionValue& value : at->Values) {
            rows += QStringLiteral("<tr><td style='color:%1'>%2</td>%3%4</tr>")
                        .arg(ToQColor(MethodColour(value.Method)).name(),
                             CoreText("Names", MethodCzechName(value.Method)),
                             Cell(math.Number(value.Value)), Cell(value.Error ? math.Number(*value.Error) : QStringLiteral("–")));
        }
        html += Table(rows);
    }
    if (math.Daggers())
        html += QStringLiteral("<p><small>† %1</small></p>")
                    .arg(tr("přesná hodnota je zlomek s více než 12 číslicemi, zde zaokrouhlený na 10 platných číslic"));
    return html;
}

TSolutionTexts ShownSolutionTexts()
{
    return {[](std::string_view text) { return MessageText(text, LabMsg::Patterns).toStdString(); },
            [](std::string_view name) { return CoreText("Names", name).toStdString(); }};
}

QDockWidget* AddSolutionDock(QMainWindow& window, const TLabSession& session, TSolutionPanel*& panel)
{
    auto* dock = new QDockWidget(QCoreApplication::translate("TSolutionPanel", "Řešení"), &window);
    dock->setObjectName(QStringLiteral("solution"));
    panel = new TSolutionPanel(session, dock);
    dock->setWidget(panel);
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->toggleViewAction()->setShortcut(QKeySequence(Qt::Key_F9));
    // Beside the figure where the screen leaves it room (1920 pixels); on a
    // narrower one the figure keeps its width and the menu opens the panel.
    const QScreen* screen = QApplication::primaryScreen();
    if (screen && screen->availableSize().width() < kRoomForDock) dock->hide();
    else window.resizeDocks({dock}, {kSolutionDockWidth}, Qt::Horizontal);
    return dock;
}
