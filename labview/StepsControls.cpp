/*
 * Keeps the Newton form's step controls in agreement: a switch, buttons for one node fewer or
 * more, a slider over steps 0 .. count − 1 and a label that describes the step. SetNodeCount
 * resizes the slider's range and brings back the step the reader last chose, kept in wanted_, as
 * far as the new range reaches. Moves of the slider made by this code are fenced by updating_, so
 * that only the reader's own moves change wanted_. Every change of state goes through Update, and
 * Changed is emitted when the step that Shown reports may differ.
 */
#include "labview/StepsControls.h"

#include "lab/Solution.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>

#include <algorithm>

namespace {

QString Subscript(int number)
{
    // Indexed by a digit's value, 0 to 9.
    static const char16_t kDigits[] = u"₀₁₂₃₄₅₆₇₈₉";
    QString text;
    // Each decimal digit becomes its subscript character: 12 gives ₁₂.
    for (QChar digit : QString::number(number)) text += QChar(kDigits[digit.digitValue()]);
    return text;
}

} // namespace

TStepsControls::TStepsControls(const TFigureOptions& options, QWidget* parent) : QGroupBox(tr("Newtonův tvar po krocích"), parent)
{
    auto* layout = new QGridLayout(this);
    ShowBox = new QCheckBox(tr("přidávat uzly po jednom: p₀, p₁, …"));
    ShowBox->setToolTip(tr("Každý uzel přidá řádek tabulky poměrných diferencí a člen f[x₀…xₖ]·(x − x₀)⋯(x − xₖ₋₁); "
                           "obrázek kreslí p₀ až pₖ, řešení vypíše kroky (klávesy N a Shift+N v prezentaci)"));
    ShowBox->setChecked(options.NewtonStep >= 0);
    FewerButton = new QPushButton(style()->standardIcon(QStyle::SP_MediaSeekBackward), tr("ubrat uzel"));
    MoreButton = new QPushButton(style()->standardIcon(QStyle::SP_MediaSeekForward), tr("přidat uzel"));
    StepSlider = new QSlider(Qt::Horizontal);
    StepSlider->setRange(0, 0);
    StepSlider->setAccessibleName(tr("krok Newtonova tvaru"));
    StepLabel = new QLabel;
    StepLabel->setWordWrap(true);
    Note = new QLabel;
    Note->setWordWrap(true);
    Note->hide();
    layout->addWidget(ShowBox, 0, 0, 1, 2);
    layout->addWidget(FewerButton, 1, 0);
    layout->addWidget(MoreButton, 1, 1);
    layout->addWidget(StepSlider, 2, 0, 1, 2);
    layout->addWidget(StepLabel, 3, 0, 1, 2);
    layout->addWidget(Note, 4, 0, 1, 2);
    connect(ShowBox, &QCheckBox::toggled, this, [this] {
        Update();
        emit Changed();
    });
    connect(StepSlider, &QSlider::valueChanged, this, [this](int value) {
        if (updating_) return;
        // Once the reader moves the slider, the step is theirs.
        wanted_ = value;
        Update();
        emit Changed();
    });
    connect(FewerButton, &QPushButton::clicked, this, [this] { Step(-1); });
    connect(MoreButton, &QPushButton::clicked, this, [this] { Step(+1); });
    // The options may ask for every step: the slider takes the last once the nodes are known.
    wanted_ = std::max(0, options.NewtonStep);
    Update();
}

void TStepsControls::SetNodeCount(int count)
{
    if (count == count_) return;
    const std::optional<int> before = Shown();
    count_ = count;
    // Shrinking the range clamps the slider and emits valueChanged; the fence keeps that forced
    // value out of wanted_.
    updating_ = true;
    StepSlider->setRange(0, std::clamp(count_ - 1, 0, kSolutionMaxNodes - 1));
    // Only an upward move is needed here: a smaller range clamps the value by itself. With wanted_
    // 5, going to 3 nodes clamps the slider to 2, and going back to 8 nodes lifts it to 5 again.
    if (wanted_ > StepSlider->value()) StepSlider->setValue(std::min(wanted_, StepSlider->maximum()));
    updating_ = false;
    Update();
    // Changed only when the step used differs, such as when the count crosses kSolutionMaxNodes or
    // a step is clamped.
    if (Shown() != before) emit Changed();
}

void TStepsControls::Step(int direction)
{
    if (!ShowBox->isChecked()) {
        // The first press starts the construction from p_0.
        updating_ = true;
        StepSlider->setValue(0);
        updating_ = false;
        wanted_ = 0;
        // Checking the box emits toggled, and its handler updates and emits Changed, so nothing
        // more is needed here.
        ShowBox->setChecked(true);
        return;
    }
    // The slider clamps the value to its range. At either end the value stays the same, so no
    // valueChanged follows and Changed is not emitted.
    StepSlider->setValue(StepSlider->value() + direction);
}

std::optional<int> TStepsControls::Shown() const
{
    // Empty while the switch is off, with no nodes, or beyond kSolutionMaxNodes.
    if (!ShowBox->isChecked() || count_ < 1 || count_ > kSolutionMaxNodes) return std::nullopt;
    return StepSlider->value();
}

// -1 means no step, just as the constructor reads NewtonStep >= 0 as the switch being on.
void TStepsControls::Apply(TFigureOptions& options) const { options.NewtonStep = Shown().value_or(-1); }

void TStepsControls::Update()
{
    const bool possible = count_ >= 1 && count_ <= kSolutionMaxNodes;
    const bool on = ShowBox->isChecked() && possible;
    ShowBox->setEnabled(possible);
    StepSlider->setEnabled(on);
    FewerButton->setEnabled(on && StepSlider->value() > 0);
    // More stays enabled while the switch is off, because Step then turns the switch on at step 0.
    MoreButton->setEnabled(possible && (!on || StepSlider->value() < StepSlider->maximum()));
    // The note is shown only past the limit, not when there are no nodes.
    Note->setVisible(!possible && count_ > 0);
    Note->setText(tr("Po krocích jen pro nejvýše %1 uzlů, jako řešení.").arg(kSolutionMaxNodes));
    const int k = StepSlider->value();
    StepLabel->setVisible(on);
    if (!on) return;
    StepLabel->setText(k == 0 ? tr("krok 0 z %1: p₀ = f[x₀], konstanta prvním uzlem").arg(count_ - 1)
                              : tr("krok %1 z %2: p%3 prochází prvními %4 uzly").arg(k).arg(count_ - 1).arg(Subscript(k)).arg(k + 1));
}
