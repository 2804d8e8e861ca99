#pragma once

// The toolkit's controls as the panel expects them, over Qt Widgets.

#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QGroupBox>
#include <QTableWidget>
#include <QWidget>

#include <cstdint>
#include <map>
#include <utility>

// A grid of cell texts addressed by column and row. Column 0 is a fixed,
// grey, read-only title column. The grid keeps every text ever set, also of
// columns hidden by a lower column count, and shows them again when the count
// rises. Tab and Shift+Tab leave the grid, also from a cell being edited;
// the arrow keys move between cells.
class TStringGrid : public QTableWidget {
    Q_OBJECT
public:
    TStringGrid(int columns, int rows, QWidget* parent = nullptr);

    int ColCount() const { return columnCount(); }
    // A count below 1 is taken as 1; a count that falls to the fixed columns
    // or below reduces them to count - 1.
    void SetColCount(int count);
    int FixedCols() const { return fixedCols_; }

    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void ShowCell(int column, int row);
    void CellEdited(QTableWidgetItem* item);

    std::map<std::pair<int, int>, QString> cells_;
    int fixedCols_ = 1;
    bool updating_ = false;
};

// An integer box with arrow buttons. Its value is read from its text (the
// lowest value when the text is no whole number) without being brought into
// range; the arrows, a set value and the loss of focus bring it into range.
// Changed fires on every change of the text, typed or set.
class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    TSpinEdit(int minValue, int maxValue, int value, QWidget* parent = nullptr);

    std::int32_t Value() const;
    void SetValue(std::int32_t value);
    QString Text() const;
    void SetText(const QString& text);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

signals:
    void Changed();

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::int32_t CheckValue(std::int32_t value) const;

    int min_;
    int max_;
};

// A captioned group of radio buttons, one item selected. Click fires only
// when the selection moves to another item.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);
    int ItemIndex() const { return buttons_.checkedId(); }
    void SetItemIndex(int index);
    QAbstractButton* Item(int index) const { return buttons_.button(index); }

signals:
    void Click();

private:
    QButtonGroup buttons_;
};

// A filled rectangle with a one-pixel black outline.
class TShape : public QWidget {
    Q_OBJECT
public:
    TShape(const QColor& fill, QWidget* parent = nullptr);
    QColor Fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};
