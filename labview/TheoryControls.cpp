/*
 * Builds four checkboxes that switch the theory layers on and off, each set from TFigureOptions,
 * with a small hint line below them. Every toggle re-emits Changed without any state, and the
 * owner then calls Apply to copy the boxes' states back into its options.
 */
#include "labview/TheoryControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

TTheoryControls::TTheoryControls(const TFigureOptions& options, QWidget* parent) : QGroupBox(tr("Proč Čebyševovy uzly"), parent)
{
    auto* layout = new QVBoxLayout(this);
    OmegaBox = new QCheckBox(tr("uzlový polynom |ω(x)|"));
    OmegaBox->setChecked(options.ShowOmega);
    LebesgueBox = new QCheckBox(tr("Lebesgueova funkce λ(x) a Λ podle n"));
    LebesgueBox->setChecked(options.ShowLebesgue);
    BoundBox = new QCheckBox(tr("odhad chyby z n-té derivace"));
    BoundBox->setChecked(options.ShowBound);
    HalfCircleBox = new QCheckBox(tr("půlkruh Čebyševových uzlů"));
    HalfCircleBox->setChecked(options.ShowHalfCircle);
    for (QCheckBox* box : {OmegaBox, LebesgueBox, BoundBox, HalfCircleBox}) {
        layout->addWidget(box);
        // Changed carries nothing, so listeners read the states through Apply.
        connect(box, &QCheckBox::toggled, this, &TTheoryControls::Changed);
    }
    auto* hint = new QLabel(tr("Alt nad uzlem ukáže jeho bázový polynom ℓᵢ."));
    hint->setWordWrap(true);
    QFont small = hint->font();
    // The hint is set at 90% of the group's font size.
    small.setPointSizeF(small.pointSizeF() * 0.9);
    hint->setFont(small);
    layout->addWidget(hint);
}

void TTheoryControls::Apply(TFigureOptions& options) const
{
    options.ShowOmega = OmegaBox->isChecked();
    options.ShowLebesgue = LebesgueBox->isChecked();
    options.ShowBound = BoundBox->isChecked();
    options.ShowHalfCircle = HalfCircleBox->isChecked();
}
