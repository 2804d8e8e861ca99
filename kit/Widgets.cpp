/*
 * The panel's controls over Qt Widgets. TStringGrid keeps its texts in cells_, a map by (column,
 * row), and uses the table's items only to show them: ShowCell copies a text into an item and sets
 * its look, and CellEdited copies a user's edit back, ignoring the changes ShowCell itself makes
 * while updating_ is set. TSpinEdit stores no value and reads it from its text each time.
 * TRadioGroup's button ids are the item indices.
 */
#include "kit/Widgets.h"

#include "kit/NumberText.h"
#include "kit/UndoLimit.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

TStringGrid::TStringGrid(int columns, int rows, QWidget* parent) : QTableWidget(rows, columns, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Lets a column be made as narrow as one pixel.
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(64);
    verticalHeader()->setDefaultSectionSize(24);
    setShowGrid(true);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QTableWidget::itemChanged, this, &TStringGrid::CellEdited);
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row) ShowCell(column, row);
}

void TStringGrid::SetColCount(int count)
{
    count = std::max(count, 1);
    // With a count of 1 and one fixed column, fixedCols_ becomes 0 and the only column turns
    // editable.
    if (count <= fixedCols_) fixedCols_ = count - 1;
    const int old = columnCount();
    setColumnCount(count);
    // Shown again with the texts they had; a fixed column that stopped being
    // fixed turns editable.
    for (int column = 0; column < count; ++column) {
        // New columns get their kept texts; column 0 is redone because it is the only one whose
        // fixed state can change, as fixedCols_ starts at 1 and only falls.
        if (column >= old || column < 1) {
            for (int row = 0; row < rowCount(); ++row) ShowCell(column, row);
        }
    }
}

QString TStringGrid::Cell(int column, int row) const
{
    const auto found = cells_.find({column, row});
    return found == cells_.end() ? QString() : found->second;
}

void TStringGrid::SetCell(int column, int row, const QString& text)
{
    // Kept even for a cell outside the grid's current size, and shown once the grid reaches it.
    cells_[{column, row}] = text;
    if (column < columnCount() && row < rowCount()) ShowCell(column, row);
}

void TStringGrid::ShowCell(int column, int row)
{
    // The item changes below emit itemChanged; the flag keeps CellEdited from treating them as
    // edits.
    updating_ = true;
    auto* cell = item(row, column);
    if (cell == nullptr) {
        cell = new QTableWidgetItem;
        setItem(row, column, cell);
    }
    cell->setText(Cell(column, row));
    if (column < fixedCols_) {
        cell->setFlags(Qt::ItemIsEnabled);
        cell->setBackground(palette().button());
    } else {
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        cell->setBackground(palette().base());
    }
    updating_ = false;
}

void TStringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The editor asks for the neighbouring cell on Tab; the keyboard user
    // wants the next control, as from the grid itself.
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    const bool previous = hint == QAbstractItemDelegate::EditPreviousItem;
    // NoHint keeps the view from opening the neighbouring cell's editor; focus then moves to the
    // next or previous control.
    QTableWidget::closeEditor(editor, next || previous ? QAbstractItemDelegate::NoHint : hint);
    if (next || previous) focusNextPrevChild(next);
}

void TStringGrid::CellEdited(QTableWidgetItem* item)
{
    if (updating_) return;
    cells_[{item->column(), item->row()}] = item->text();
}

TSpinEdit::TSpinEdit(int minValue, int maxValue, int value, QWidget* parent)
    : QAbstractSpinBox(parent), min_(minValue), max_(maxValue)
{
    setKeyboardTracking(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    lineEdit()->setText(QString::number(value));
    LimitUndoHistory(*lineEdit());
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::Changed);
}

std::int32_t TSpinEdit::Value() const
{
    std::int32_t value = 0;
    const QByteArray text = lineEdit()->text().toUtf8();
    // Text that TextToInt does not take as a whole number gives min_, not 0.
    if (!TextToInt(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), value)) return min_;
    return value;
}

std::int32_t TSpinEdit::CheckValue(std::int32_t value) const { return std::clamp<std::int32_t>(value, min_, max_); }

void TSpinEdit::SetValue(std::int32_t value) { SetText(QString::number(CheckValue(value))); }

QString TSpinEdit::Text() const { return lineEdit()->text(); }

void TSpinEdit::SetText(const QString& text)
{
    if (lineEdit()->text() != text) lineEdit()->setText(text);
}

void TSpinEdit::stepBy(int steps)
{
    // Summed in 64 bits and clamped, so stepping past INT32_MAX cannot overflow; SetValue then
    // clamps to min_ … max_.
    SetValue(static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{Value()} + steps, INT32_MIN, INT32_MAX)));
}

// Any text may stand in the box while it has the focus.
QValidator::State TSpinEdit::validate(QString&, int&) const { return QValidator::Acceptable; }

void TSpinEdit::focusOutEvent(QFocusEvent* event)
{
    const std::int32_t value = Value();
    // Only an out-of-range value is rewritten, so an in-range text keeps its exact form, and text
    // that is no number stays, as Value reads it as min_.
    if (CheckValue(value) != value) SetValue(value);
    QAbstractSpinBox::focusOutEvent(event);
}

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 0, 0);
    layout->setSpacing(0);
    for (int index = 0; index < items.size(); ++index) {
        auto* button = new QRadioButton(items[index], this);
        buttons_.addButton(button, index);
        layout->addWidget(button);
    }
    // idToggled fires for the button turned off and the one turned on; reacting to checked alone
    // emits Click once per move.
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) emit Click();
    });
}

void TRadioGroup::SetItemIndex(int index)
{
    if (auto* button = buttons_.button(index)) button->setChecked(true);
}

TShape::TShape(const QColor& fill, QWidget* parent) : QWidget(parent), fill_(fill) {}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(fill_);
    painter.drawRect(0, 0, width() - 1, height() - 1);
}
