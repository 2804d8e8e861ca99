/*
 * Shows the session's nodes as an editable grid of x and y, and turns cell edits, added rows,
 * removals and pastes into session calls. Refresh rebuilds the grid from the session and sets
 * refreshing_ while it does, so the item changes it makes itself are ignored by CellEdited. Each
 * edit that reaches the session first calls TakeNodes, which moves a generated family over to the
 * custom one, and then emits NodesEdited and refreshes. A refused cell turns pink and its reason
 * shows under the buttons until the next good edit.
 */
#include "labview/NodeTable.h"

#include "kit/Dialogs.h"
#include "kit/NumberText.h"
#include "kit/Texts.h"
#include "kit/Translations.h"
#include "lab/NodeBlock.h"
#include "lab/Text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace {

// A coordinate as the table shows it: as typed, or the number in the
// reader's decimal mark, short but in a form that can be typed back.
QString CellText(double value, const std::string& typed)
{
    // A node with no typed text was computed, by a generated family or taken from f, so its number
    // is printed instead.
    if (!typed.empty()) return QString::fromStdString(typed);
    return QString::fromStdString(WithDecimalMark(ShortText(value, 8), ProgramLanguage()));
}

} // namespace

TNodeTable::TNodeTable(TLabSession& session, QWidget* parent) : QWidget(parent), session_(session)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    Table = new QTableWidget(0, 2);
    Table->setHorizontalHeaderLabels({QStringLiteral("x"), QStringLiteral("y")});
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The row height is the font's height plus 6 pixels, and Refresh uses it again to size the
    // whole table.
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 6);
    Table->setSelectionBehavior(QAbstractItemView::SelectItems);
    Table->setAccessibleName(tr("tabulka uzlů"));
    column->addWidget(Table);

    auto* buttons = new QHBoxLayout;
    AddButton = new QPushButton(tr("Přidat uzel"));
    RemoveButton = new QPushButton(tr("Odebrat"));
    buttons->addWidget(AddButton);
    buttons->addWidget(RemoveButton);
    column->addLayout(buttons);
    Message = new QLabel;
    Message->setWordWrap(true);
    Message->setStyleSheet(QStringLiteral("color: #c00000;"));
    Message->hide();
    column->addWidget(Message);

    // Ctrl+V in the table: Qt's own table pastes nothing.
    PasteAction = new QAction(tr("Vložit uzly"), Table);
    PasteAction->setShortcut(QKeySequence::Paste);
    // This shortcut context makes Ctrl+V paste nodes only while the focus is inside the table, not
    // anywhere else in the window.
    PasteAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Table->addAction(PasteAction);
    connect(PasteAction, &QAction::triggered, this, [this] { RunGuarded([this] { Paste(QApplication::clipboard()->text()); }); });
    // Refresh's own setText calls also emit itemChanged; CellEdited returns at once for those,
    // because refreshing_ is set.
    connect(Table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { RunGuarded([&] { CellEdited(item); }); });
    connect(AddButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { AddRow(); }); });
    connect(RemoveButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { RemoveRows(); }); });
    Refresh();
}

void TNodeTable::Refresh()
{
    // CellEdited reads this flag, so the cell changes below are not treated as typing.
    refreshing_ = true;
    // The custom nodes as typed, also while they fail (two with one x); a
    // generated family's as computed.
    std::vector<TNode> nodes;
    if (session_.Family() == TFamily::Custom) {
        nodes = session_.CustomNodeList();
    } else if (const TNodeSet* set = session_.Nodes()) {
        for (int k = 0; k < set->Size(); ++k) nodes.push_back({set->X[static_cast<std::size_t>(k)], set->Y[static_cast<std::size_t>(k)]});
    }
    const int rows = static_cast<int>(nodes.size());
    if (Table->rowCount() != rows) Table->setRowCount(rows);
    // As tall as its rows, from three up to eight; more scroll. The sidebar
    // keeps its room for the rest on a small screen.
    const int height = Table->horizontalHeader()->sizeHint().height() + std::clamp(rows, 3, 8) * Table->verticalHeader()->defaultSectionSize() +
                       2 * Table->frameWidth();
    if (Table->height() != height) Table->setFixedHeight(height);
    shown_.resize(nodes.size());
    for (int row = 0; row < rows; ++row) {
        const TNode& node = nodes[static_cast<std::size_t>(row)];
        TNode& shown = shown_[static_cast<std::size_t>(row)];
        // A row is skipped only when its stored node matches the session's and neither cell is
        // pink. A refused cell is therefore always rewritten, which puts back the session's text
        // and clears the mark.
        const bool same = Table->item(row, 1) && shown.X == node.X && shown.Y == node.Y && shown.XText == node.XText &&
                          shown.YText == node.YText && Table->item(row, 0)->background().style() == Qt::NoBrush &&
                          Table->item(row, 1)->background().style() == Qt::NoBrush;
        if (same) continue;
        shown = node;
        const QString texts[] = {CellText(node.X, node.XText), CellText(node.Y, node.YText)};
        for (int c = 0; c < 2; ++c) {
            QTableWidgetItem* item = Table->item(row, c);
            if (!item) {
                item = new QTableWidgetItem;
                Table->setItem(row, c, item);
            }
            // The text is set only when it differs, so unchanged cells emit no itemChanged.
            if (item->text() != texts[c]) item->setText(texts[c]);
            if (item->background().style() != Qt::NoBrush) item->setBackground(QBrush());
        }
        // Numbered from 0, as the worked solution numbers them.
        if (!Table->verticalHeaderItem(row) || Table->verticalHeaderItem(row)->text() != QString::number(row))
            Table->setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(row)));
    }
    RemoveButton->setEnabled(rows > 0);
    refreshing_ = false;
}

void TNodeTable::Say(const QString& text)
{
    Message->setText(text);
    Message->setVisible(!text.isEmpty());
}

void TNodeTable::TakeNodes()
{
    // CustomFamilyTaken is emitted only on a real switch, never when the family is already custom.
    if (session_.Family() == TFamily::Custom) return;
    session_.SetFamily(TFamily::Custom);
    emit CustomFamilyTaken();
}

void TNodeTable::CellEdited(QTableWidgetItem* item)
{
    if (refreshing_) return;
    const int row = item->row(), column = item->column();
    const QString text = item->text().trimmed();
    TakeNodes();
    // The list is read after TakeNodes, so it is already the custom list, even for an edit made
    // while a generated family was shown.
    const std::vector<TNode>& nodes = session_.CustomNodeList();
    // A row the custom list does not have is left alone, with no message.
    if (row < 0 || row >= static_cast<int>(nodes.size())) return;
    TNode node = nodes[static_cast<std::size_t>(row)];
    const auto refuse = [&](const QString& why) {
        item->setBackground(QColor(255, 220, 220));
        Say(why);
    };
    // The number is parsed before the column is checked; an empty y never uses it.
    const std::optional<double> value = CompleteNumber(text.toStdString());
    if (column == 0) {
        if (!value) return refuse(tr("Řádek %1: x musí být číslo, ne „%2“").arg(row).arg(text));
        node.X = *value;
        node.XText = text.toStdString();
    } else if (text.isEmpty()) {
        // An empty y lies on f, where there is one.
        const TLabFunction* f = session_.Function();
        if (!f) return refuse(tr("Řádek %1: bez funkce f zadejte y").arg(row));
        const auto y = f->At(node.X);
        if (!y) return refuse(tr("Řádek %1: f nemá v x = %2 hodnotu, zadejte y").arg(row).arg(QString::fromStdString(ShortText(node.X))));
        node.Y = *y;
        node.YText.clear();
    } else {
        if (!value) return refuse(tr("Řádek %1: y musí být číslo, ne „%2“").arg(row).arg(text));
        node.Y = *value;
        node.YText = text.toStdString();
    }
    Say({});
    // MoveNode returns where the node ended up after sorting by x, or a negative index, and then
    // the cursor stays where it is.
    const int index = session_.MoveNode(row, node);
    emit NodesEdited();
    Refresh();
    // The node keeps the cursor where sorting by x took it.
    if (index >= 0) Table->setCurrentCell(index, column);
}

void TNodeTable::AddRow()
{
    TakeNodes();
    const std::vector<TNode>& nodes = session_.CustomNodeList();
    TNode node;
    if (!nodes.empty()) {
        const TNode& last = nodes.back();
        // The new x continues the last spacing: with the last two x at 1 and 3 the step is 2, so
        // the new x is 5. With one node the step is 1, and a step of zero or less also becomes 1.
        const double step = nodes.size() > 1 ? last.X - nodes[nodes.size() - 2].X : 1;
        node.X = last.X + (step > 0 ? step : 1);
        node.Y = last.Y;
    }
    // Where f is defined at the new x the node lies on f; otherwise it keeps the last node's y.
    if (const TLabFunction* f = session_.Function()) {
        if (const auto y = f->At(node.X)) node.Y = *y;
    }
    const int index = session_.AddNode(node);
    // A negative index means the session refused the node because there are already too many.
    if (index < 0) {
        Say(MessageText(LabMsg::TooManyNodes));
        return;
    }
    Say({});
    emit NodesEdited();
    Refresh();
    Table->setCurrentCell(index, 0);
    // The new row's x cell opens for typing at once.
    Table->editItem(Table->item(index, 0));
}

void TNodeTable::RemoveRows()
{
    std::set<int> rows;
    // The set holds each row once, even when both of its cells are selected, and keeps the rows in
    // order for the backward removal.
    for (const QTableWidgetItem* item : Table->selectedItems()) rows.insert(item->row());
    // With nothing selected, the row holding the cursor is removed.
    if (rows.empty() && Table->currentRow() >= 0) rows.insert(Table->currentRow());
    if (rows.empty()) return;
    TakeNodes();
    // From the last, so that the rows before keep their numbers.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) session_.RemoveNode(*row);
    Say({});
    emit NodesEdited();
    Refresh();
}

bool TNodeTable::Paste(const QString& text)
{
    const std::string typed = text.toStdString();
    if (!IsNodeBlock(typed)) {
        // One value: typed into the current cell, as if by hand.
        QTableWidgetItem* item = Table->currentItem();
        if (!item) {
            Say(tr("Vyberte buňku, nebo vložte blok řádků x a y"));
            return false;
        }
        // Setting the text emits itemChanged, so the pasted value goes through CellEdited's checks
        // like typing. True is returned even if CellEdited then refuses it.
        item->setText(text.trimmed());
        return true;
    }
    const auto nodes = ParseNodeBlock(typed);
    if (!nodes) {
        Say(MessageText(nodes.Message().Text, LabMsg::Patterns));
        return false;
    }
    TakeNodes();
    // A parsed block replaces the whole custom list instead of being merged into it.
    session_.SetCustomNodes(*nodes);
    Say({});
    emit NodesEdited();
    Refresh();
    return true;
}
