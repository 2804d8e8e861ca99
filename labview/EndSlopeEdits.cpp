/*
 * Builds a row of two line edits for the clamped spline's end slopes, filled from the session's
 * typed slopes, with a red message label beneath that stays hidden until a box holds no number.
 * Every text change emits Edited. The receiver then calls Slopes(), which parses both boxes and
 * updates the message as it goes. Refresh() rewrites the placeholders from the session's current
 * function and nodes.
 */
#include "labview/EndSlopeEdits.h"

#include "kit/NumberText.h"
#include "kit/Texts.h"
#include "kit/Translations.h"
#include "kit/UndoLimit.h"
#include "lab/Text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TEndSlopeEdits::TEndSlopeEdits(const TLabSession& session, QWidget* parent) : QWidget(parent), session_(session)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    // The slopes the window opens with, as typed on the command line.
    const TSlopeChoice& typed = session.Slopes();
    // A side the session has no slope for starts empty. Otherwise the text as typed is shown, not
    // the parsed number, so the user's own form stays.
    FirstEdit = new QLineEdit(typed.First ? QString::fromStdString(typed.First->Text) : QString());
    LastEdit = new QLineEdit(typed.Last ? QString::fromStdString(typed.Last->Text) : QString());
    FirstEdit->setAccessibleName(tr("derivace splajnu v prvním uzlu"));
    LastEdit->setAccessibleName(tr("derivace splajnu v posledním uzlu"));
    row->addWidget(new QLabel(QStringLiteral("S′(x₀) =")));
    row->addWidget(FirstEdit, 1);
    row->addWidget(new QLabel(QStringLiteral("S′(xₙ₋₁) =")));
    row->addWidget(LastEdit, 1);
    column->addLayout(row);
    Message = new QLabel;
    Message->setWordWrap(true);
    Message->setStyleSheet(QStringLiteral("color: #c00000;"));
    Message->hide();
    column->addWidget(Message);
    // Both boxes feed the one Edited signal. A receiver does not learn which box changed and reads
    // both through Slopes().
    for (QLineEdit* edit : {FirstEdit, LastEdit}) {
        LimitUndoHistory(*edit);
        connect(edit, &QLineEdit::textChanged, this, &TEndSlopeEdits::Edited);
    }
    setToolTip(tr("Okrajové podmínky úplného splajnu. Prázdné pole: derivace f v krajním uzlu."));
}

TSlopeChoice TEndSlopeEdits::Slopes()
{
    TSlopeChoice slopes;
    QStringList wrong;
    // Each box is trimmed and parsed on its own. For example, First "2" and Last "x" give First =
    // {2, "2"}, leave Last unset and name "x" in the message.
    for (QLineEdit* edit : {FirstEdit, LastEdit}) {
        const QString text = edit->text().trimmed();
        if (text.isEmpty()) continue;
        const auto value = CompleteNumber(text.toStdString());
        if (!value) {
            wrong << text;
            continue;
        }
        (edit == FirstEdit ? slopes.First : slopes.Last) = TTypedSlope{*value, text.toStdString()};
    }
    // The text is set even when nothing is wrong, so an earlier complaint is cleared. Several bad
    // texts are joined into one message.
    Message->setText(wrong.isEmpty() ? QString() : tr("Derivace musí být číslo, ne „%1“").arg(wrong.join(QStringLiteral("“, „"))));
    Message->setVisible(!wrong.isEmpty());
    return slopes;
}

void TEndSlopeEdits::Refresh()
{
    // f' where there is one; the number is what an empty box takes.
    const TNodeSet* nodes = session_.Nodes();
    const TLabFunction* f = session_.Function();
    for (QLineEdit* edit : {FirstEdit, LastEdit}) {
        QString hint = tr("zadejte");
        // Without both a function and nodes, the hint stays the plain prompt.
        if (f && nodes) {
            const auto slope = f->SlopeAt(edit == FirstEdit ? nodes->X.front() : nodes->X.back());
            // The number is shortened by ShortText and written with the program language's decimal
            // mark. A missing derivative gets its own hint.
            hint = slope ? QStringLiteral("f′ = %1").arg(QString::fromStdString(WithDecimalMark(ShortText(*slope, 6), ProgramLanguage())))
                         : tr("f′ chybí");
        }
        // The placeholder is set only when it differs, so repeated calls leave an unchanged edit
        // alone.
        if (edit->placeholderText() != hint) edit->setPlaceholderText(hint);
    }
}
