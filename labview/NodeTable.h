#pragma once

#include "lab/Session.h"

#include <QWidget>

#include <vector>

class QAction;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// The nodes as a table, beside clicking and dragging them: x and y typed
// (decimal comma or point, the text kept for the worked solution's exact
// fractions; an empty y takes f(x)), rows added and removed, a block pasted
// from a spreadsheet (Ctrl+V, cells separated by tabs or semicolons) in
// place of the nodes. It edits the session's custom nodes; an edit of a
// generated family's node makes the nodes one's own, as dragging one does.
class TNodeTable : public QWidget {
    Q_OBJECT
public:
    explicit TNodeTable(TLabSession& session, QWidget* parent = nullptr);

    // Shows the session's nodes, touching only the cells that differ (a
    // dragged node updates its row many times a second).
    void Refresh();
    // Puts a pasted text in: a block of rows replaces the nodes, a single
    // value goes into the current cell. Returns false and says why beside
    // the table when it is no block of nodes.
    bool Paste(const QString& text);
    // Adds a node after the last (as far again as the last two lie apart,
    // y = f(x) where f has a value) and opens its x for typing.
    void AddRow();
    // Removes the selected rows, or the current one.
    void RemoveRows();

    QTableWidget* Table = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* RemoveButton = nullptr;
    QAction* PasteAction = nullptr;
    QLabel* Message = nullptr; // a cell or a pasted block that is no node, in red

signals:
    void NodesEdited();       // through the session, by the table
    void CustomFamilyTaken(); // a generated family's node was edited

private:
    void CellEdited(QTableWidgetItem* item);
    // The nodes are the session's own (custom) from now on.
    void TakeNodes();
    void Say(const QString& text);

    TLabSession& session_;
    bool refreshing_ = false;
    // What each row shows, so that a drag formats only the row that moved.
    std::vector<TNode> shown_;
};
