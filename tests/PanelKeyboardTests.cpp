// The panel as a keyboard user and a careless typist meet it: leaving the
// node table by Tab, node counts far beyond what the table can use, and
// long texts pasted into the formula box again and again.
#include "RecordingDialogs.h"

#include "kit/Widgets.h"
#include "panel/ControlPanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

class PanelKeyboardTests : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TRecordingDialogs> dialogs;
    std::unique_ptr<TControl_Panel> panel;

    QWidget* Focused() const { return QApplication::focusWidget(); }

private slots:
    void init()
    {
        ResetSharedState();
        dialogs = std::make_unique<TRecordingDialogs>();
        panel = std::make_unique<TControl_Panel>();
        panel->show();
        panel->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(panel.get()));
    }

    void cleanup()
    {
        panel.reset();
        dialogs.reset();
    }

    void tabLeavesTheNodeTable_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("next");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << false << "Edit1";
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << false << "Button3";
        QTest::newRow("Tab while a cell is edited") << int(Qt::Key_Tab) << true << "Edit1";
        QTest::newRow("Shift+Tab while a cell is edited") << int(Qt::Key_Backtab) << true << "Button3";
    }

    // The focus goes from the table on to f(x) and back to "Konstrukce"; a
    // cell being edited keeps what was typed.
    void tabLeavesTheNodeTable()
    {
        QFETCH(int, key);
        QFETCH(bool, editing);
        QFETCH(QString, next);
        TStringGrid* grid = panel->StringGrid1;
        grid->setFocus();
        grid->setCurrentCell(0, 2);
        if (editing) {
            grid->editItem(grid->item(0, 2));
            QVERIFY(Focused() != grid && grid->isAncestorOf(Focused()));
            QTest::keyClicks(Focused(), "7.5");
        }
        QTest::keyClick(Focused(), static_cast<Qt::Key>(key),
                        key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(Focused() != nullptr);
        QCOMPARE(Focused(), next == "Edit1" ? static_cast<QWidget*>(panel->Edit1) : panel->Button3);
        QCOMPARE(grid->Cell(2, 0), editing ? QString("7.5") : QString("1"));
    }

    void arrowsMoveBetweenCells()
    {
        TStringGrid* grid = panel->StringGrid1;
        grid->setFocus();
        grid->setCurrentCell(0, 1);
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->currentColumn(), 2);
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(grid->currentRow(), 1);
        QCOMPARE(Focused(), static_cast<QWidget*>(grid));
    }

    void hugeNodeCounts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("columns");
        QTest::newRow("the most the construction uses") << "801" << 802;
        QTest::newRow("one less") << "800" << 801;
        QTest::newRow("one more") << "802" << 802;
        QTest::newRow("a million") << "999999" << 802;
        QTest::newRow("ten million") << "9999999" << 802;
        QTest::newRow("the largest whole number") << "2147483647" << 802;
        QTest::newRow("beyond it") << "99999999999" << 3;
    }

    // Typed digit by digit, as a user does: no count freezes the panel, and
    // every count the construction can use still sizes the table.
    void hugeNodeCounts()
    {
        QFETCH(QString, typed);
        QFETCH(int, columns);
        panel->SpinEdit1->setFocus();
        panel->SpinEdit1->SetText(QString());
        QElapsedTimer timer;
        timer.start();
        QTest::keyClicks(panel->SpinEdit1, typed);
        QCOMPARE(panel->SpinEdit1->Text(), typed);
        QCOMPARE(panel->StringGrid1->ColCount(), columns);
        // A hang, not a speed: the unbounded table took seconds and gigabytes.
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
        panel->Edit1->setFocus();
        QCOMPARE(panel->StringGrid1->ColCount(), columns == 3 ? 3 : 11); // brought into 2 to 10
    }

    // Each paste over the whole text used to stay in the undo history for
    // good; the history is bounded, while small edits still undo.
    void pastedTextsDoNotPileUp()
    {
        QLineEdit* box = panel->Edit1;
        const QString original = box->text();
        box->setFocus();
        for (int paste = 0; paste < 40; ++paste) {
            box->selectAll();
            box->insert(QString(32767, QChar(u'a' + paste % 26)));
            QCoreApplication::processEvents();
        }
        for (int step = 0; step < 100 && box->isUndoAvailable(); ++step) box->undo();
        QVERIFY(box->text() != original);

        box->setText("x+1");
        box->setCursorPosition(3);
        QTest::keyClicks(box, "*2");
        QCOMPARE(box->text(), QString("x+1*2"));
        box->undo();
        QCOMPARE(box->text(), QString("x+1"));
    }
};

QTEST_MAIN(PanelKeyboardTests)
#include "PanelKeyboardTests.moc"
