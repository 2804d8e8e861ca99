#include "labview/SolutionPanel.h"

#include "kit/Dialogs.h"
#include "kit/NumberText.h"
#include "kit/Translations.h"
#include "lab/SeminarTexts.h"
#include "lab/SolutionWriters.h"
#include "labview/Figure.h"
#include "labview/QtFigure.h"

#include <QApplication>
#include <QCheckBox>
#include <QAction>
#include <QClipboard>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

constexpr int kRoomForDock = 1600;

std::string ColourName(TMethod method) { return ToQColor(MethodColour(method)).name().toStdString(); }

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
    GivenOrderBox = new QCheckBox(tr("Newtonův tvar v pořadí zadání uzlů"));
    GivenOrderBox->setToolTip(tr("Poměrné diference a Newtonův tvar berou uzly v pořadí, v jakém byly zadány, "
                                 "ne podle velikosti x"));
    column->addWidget(GivenOrderBox);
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
    connect(GivenOrderBox, &QCheckBox::toggled, this, &TSolutionPanel::Refresh);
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
    // Typesetting twelve nodes' tables takes longer than a frame of a drag:
    // the text is set once the changes pause, and until then the old one
    // stays, greyed, so that the figure under the mouse never waits for it.
    Text->setEnabled(false);
    pending_->start(kPauseMs);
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
    const std::string text = typed.toStdString();
    // A number beyond the doubles is a number still: it says so.
    if (const auto parts = DecimalParts(text); parts && !CompleteNumber(text)) {
        AtMessage->setText(tr("x* je mimo rozsah čísel (nejvýše asi 1.8e308)"));
        AtMessage->setVisible(true);
        return std::nullopt;
    }
    const auto x = CompleteNumber(text);
    if (!x) {
        AtMessage->setText(tr("x* musí být číslo"));
        AtMessage->setVisible(true);
        return std::nullopt;
    }
    return TSolutionPoint{*x, text};
}

TNewtonOrder TSolutionPanel::Order() const { return GivenOrderBox->isChecked() ? TNewtonOrder::Given : TNewtonOrder::Sorted; }

void TSolutionPanel::SetSteps(std::optional<int> step)
{
    if (step == steps_) return;
    steps_ = step;
    Refresh();
}

TSolutionOptions TSolutionPanel::Options() const
{
    TSolutionOptions options;
    options.Newton = Order();
    options.StepsUpTo = steps_;
    options.Slopes = session_.Slopes();
    return options;
}

void TSolutionPanel::UpdateNow()
{
    pending_->stop();
    stale_ = false;
    Text->setEnabled(true);
    shown_.reset();
    QString html;
    const TNodeSet* nodes = session_.Nodes();
    const auto at = Point();
    if (!nodes) {
        html = tr("Nejsou uzly, není co řešit.");
    } else if (nodes->Size() > kSolutionMaxNodes) {
        // Only the count is needed: nothing is computed for the sentence.
        html = Q(SolutionTooManyText(nodes->Size(), TProgramTexts{})).toHtmlEscaped();
    } else {
        // The steps build the polynomial, shown or not.
        std::vector<TMethod> methods = session_.Methods();
        if (steps_ && std::find(methods.begin(), methods.end(), TMethod::Lagrange) == methods.end())
            methods.insert(methods.begin(), TMethod::Lagrange);
        TSolution solution = SolveWorked(*nodes, methods, session_.Function(), at, Options());
        html = Html(solution);
        shown_ = std::move(solution);
    }
    CopyButton->setEnabled(shown_.has_value());
    // Typesetting the same text again would only lose the reader's place.
    if (html == html_) return;
    html_ = html;
    Text->setHtml(html);
    // Stepping through the Newton form, the reader looks at its steps.
    if (steps_) {
        const QString heading = QString::fromStdString(TProgramTexts{}.Text("Messages", LabMsg::SolutionSteps));
        if (Text->find(heading)) {
            QTextCursor cursor = Text->textCursor();
            cursor.clearSelection();
            Text->setTextCursor(cursor);
            QScrollBar* bar = Text->verticalScrollBar();
            bar->setValue(bar->value() + Text->cursorRect().top());
        }
    }
}

void TSolutionPanel::CopyLatex()
{
    if (!shown_) return;
    // The preamble the body needs, for the document it is pasted into.
    std::string preamble;
    const std::string packages = SolutionLatexPackages(TProgramTexts{});
    for (std::size_t at = 0; at < packages.size();) {
        const std::size_t end = packages.find('\n', at);
        preamble += "% " + packages.substr(at, end - at) + "\n";
        at = end == std::string::npos ? packages.size() : end + 1;
    }
    QApplication::clipboard()->setText(Q(preamble + SolutionLatex(*shown_, TProgramTexts{}, false)));
}

QString TSolutionPanel::Html(const TSolution& solution)
{
    return Q(SolutionHtml(solution, TProgramTexts{}, ColourName));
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
