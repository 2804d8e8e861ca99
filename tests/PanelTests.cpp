/*
 * Drives the interpolation control panel through its widgets and checks its startup texts, the
 * node table, the presets, the construction command, fault reports and how closing each window
 * ends or keeps the program. Each test gets a fresh TRecordingDialogs and panel from init after
 * ResetSharedState, and cleanup destroys them in reverse order, so message boxes land in Shown and
 * never block. Pictures are read through the global Draw2D with the PixelAssert helpers, and world
 * values through globals such as GraphY1 and MouseCount. The last three tests run
 * QApplication::exec against a timer that exits with 7, so any other result comes from the program
 * itself.
 */
#include "PixelAssert.h"
#include "RecordingDialogs.h"

#include "draw/Draw2DWindow.h"
#include "expr/Evaluate.h"
#include "kit/Widgets.h"
#include "panel/ControlPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>

class PanelTests : public QObject {
    Q_OBJECT

private:
    // Installs itself as the dialog sink when constructed and removes itself when destroyed. It is
    // made before the panel and dropped after it, so every box the panel raises is recorded.
    std::unique_ptr<TRecordingDialogs> dialogs;
    std::unique_ptr<TControl_Panel> panel;

    // The surface behind the global Draw2D pointer, which the pixel helpers read.
    TDraw2D& Surface() { return *Draw2D; }
    // Column first, then row, as SetCell takes them; QTableWidget::item takes row first, so
    // Cell(4, 0) and item(0, 4) are the same cell.
    QString Cell(int column, int row) { return panel->StringGrid1->Cell(column, row); }
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Sends only a press, with no release, at (x, y) in Image1's own pixels; each press counts as
    // one mouse node.
    void PressImage(int x, int y, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mousePress(panel->DrawWindow()->Image1, button, modifiers, QPoint(x, y));
    }

private slots:
    void init()
    {
        ResetSharedState();
        dialogs = std::make_unique<TRecordingDialogs>();
        panel = std::make_unique<TControl_Panel>();
        panel->show();
    }

    // The panel goes first so the recording sink still exists while the panel is torn down.
    void cleanup()
    {
        panel.reset();
        dialogs.reset();
    }

    // Edit1's default is the Lagrange form of the startup nodes (-3, 2), (1, 1), (2, 3): for
    // example the first term, 2*(x-1)*(x-2)/((-3-1)*(-3-2)), is 2 at x = -3 and 0 at the other two
    // nodes.
    void startupTexts_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("Button1") << "Button1" << "Vymaž graf";
        QTest::newRow("Button2") << "Button2" << "Konec";
        QTest::newRow("Button3") << "Button3" << "Konstrukce";
        QTest::newRow("Label1") << "Label1" << "počet bodů";
        QTest::newRow("Label4") << "Label4" << "Měřítko pro graf:";
        QTest::newRow("RadioButton2") << "RadioButton2" << "myší";
        QTest::newRow("CheckBox3") << "CheckBox3" << "interpolační polynom";
        QTest::newRow("CheckBox4") << "CheckBox4" << "kubický splajn";
        QTest::newRow("EditDX1") << "EditDX1" << "-5";
        QTest::newRow("EditY2") << "EditY2" << "5";
        QTest::newRow("Edit1") << "Edit1"
                               << "2*(x-1)*(x-2)/(-3-1)/(-3-2)+(x+3)*(x-2)/(1+3)/(1-2)+3*(x+3)*(x-1)/(2+3)/(2-1)";
    }

    void startupTexts()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        // at() throws for a name missing from this map, so each data row must name one of these
        // widgets.
        const std::map<QString, QWidget*> controls = {
            {"Button1", panel->Button1},     {"Button2", panel->Button2},     {"Button3", panel->Button3},
            {"Label1", panel->Label1},       {"Label4", panel->Label4},       {"RadioButton2", panel->RadioButton2},
            {"CheckBox3", panel->CheckBox3}, {"CheckBox4", panel->CheckBox4}, {"EditDX1", panel->EditDX1},
            {"EditY2", panel->EditY2},       {"Edit1", panel->Edit1},
        };
        QWidget* widget = controls.at(control);
        QString shown;
        // A widget that is none of these three types leaves shown empty and fails the comparison.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) shown = button->text();
        else if (auto* label = qobject_cast<QLabel*>(widget)) shown = label->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(widget)) shown = edit->text();
        QCOMPARE(shown, text);
    }

    void startupState()
    {
        QCOMPARE(panel->windowTitle(), QString("Interpolace"));
        QCOMPARE(panel->DrawWindow()->windowTitle(), QString("Interpolace"));
        QVERIFY(panel->DrawWindow()->isVisible());
        QCOMPARE(panel->pos(), QPoint(106, 7));
        QCOMPARE(panel->Button3->geometry().topLeft(), QPoint(608, 88));
        QCOMPARE(panel->StringGrid1->geometry(), QRect(8, 0, 697, 57));

        // One fixed header column plus one column per node, so the node count of 3 gives 4.
        QCOMPARE(panel->StringGrid1->ColCount(), 4);
        const QStringList xs = {"x(i)", "-3", "1", "2"};
        const QStringList ys = {"y(i)", "2", "1", "3"};
        for (int column = 0; column < 4; ++column) {
            QCOMPARE(Cell(column, 0), xs[column]);
            QCOMPARE(Cell(column, 1), ys[column]);
        }
        QCOMPARE(panel->SpinEdit1->Value(), 3);
        QVERIFY(panel->RadioButton1->isChecked());
        QVERIFY(panel->CheckBox1->isChecked() && panel->CheckBox2->isChecked());
        QVERIFY(!panel->CheckBox3->isChecked() && !panel->CheckBox4->isChecked());
        QCOMPARE(panel->RadioGroup1->ItemIndex(), 0);

        // y from -6 to 6 although the boxes read -5 and 5.
        QCOMPARE(GraphY1, -6.0);
        QCOMPARE(GraphY2, 6.0);
        // No mouse node exists before any press on the image.
        QCOMPARE(MouseCount, 0);
        // Red tick pixels of the -5..5 by -6..6 window (the clear test calls (49, 247) a tick);
        // (10, 10) is white background.
        QVERIFY(HasColour(Surface(), 49, 247, {200, 0, 0}));
        QVERIFY(HasColour(Surface(), 247, 458, {200, 0, 0}));
        QVERIFY(HasColour(Surface(), 10, 10, {255, 255, 255}));
    }

    // Right, Shift and middle presses record nodes just as left presses do. With 500 pixels across
    // x from -5 to 5 and y from 6 down to -6, x = -5 + px/50 and y = 6 - py*12/500: (250, 250)
    // gives (0, 0) and (5, 100) gives (-4.9, 3.6).
    void mousePressesRecordNodes()
    {
        PressImage(250, 250);
        PressImage(5, 100, Qt::RightButton, Qt::ShiftModifier);
        PressImage(100, 400, Qt::MiddleButton);
        QCOMPARE(MouseCount, 3);
        QCOMPARE(Surface().Nodes[0].x, 0.0);
        QCOMPARE(Surface().Nodes[0].y, 0.0);
        QCOMPARE(Surface().Nodes[1].x, -4.9);
        QCOMPARE(Surface().Nodes[1].y, 3.6);
        // The green marker around the node at (250, 250) still reaches 10 pixels away from it.
        QVERIFY(HasColour(Surface(), 240, 250, {0, 200, 0}));
        QVERIFY(HasColour(Surface(), 250, 260, {0, 200, 0}));
    }

    // Button1 drops the mouse nodes and repaints. Where the marker at (250, 250) was, the red axes
    // show again, since x = 0 and y = 0 both fall on pixel 250; the marker at (300, 300) leaves
    // only white.
    void clearImageForgetsMouseNodes()
    {
        PressImage(250, 250);
        PressImage(300, 300);
        panel->EditX1->setText("-10"); // not taken by the clear command
        Click(panel->Button1);
        QCOMPARE(MouseCount, 0);
        QVERIFY(HasColour(Surface(), 240, 250, {200, 0, 0}));
        QVERIFY(HasColour(Surface(), 250, 240, {200, 0, 0}));
        QVERIFY(HasColour(Surface(), 300, 290, {255, 255, 255}));
        QVERIFY(HasColour(Surface(), 49, 247, {200, 0, 0})); // the old window's ticks

        // A construction in mouse mode with the polynomial now finds no node.
        panel->RadioButton2->setChecked(true);
        // With no mouse node left, construction in mouse mode with the polynomial checked reports
        // an error instead of drawing.
        panel->CheckBox3->setChecked(true);
        Click(panel->Button3);
        // Exactly one box, so the construction raised nothing besides this error.
        QCOMPARE(dialogs->Shown.size(), std::size_t{1});
        QCOMPARE(dialogs->Shown[0].kind, std::string("error"));
        QCOMPARE(dialogs->Shown[0].text, std::string("Set Points by Mouse!"));
    }

    // Shrinking the count only hides columns: the texts typed into columns 4 and 5 come back when
    // the count grows again.
    void nodeCountKeepsHiddenTexts()
    {
        panel->SpinEdit1->SetValue(5);
        panel->StringGrid1->SetCell(4, 0, "7");
        panel->StringGrid1->SetCell(5, 1, "8");
        QCOMPARE(panel->StringGrid1->ColCount(), 6);
        panel->SpinEdit1->SetValue(3);
        QCOMPARE(panel->StringGrid1->ColCount(), 4);
        panel->SpinEdit1->SetValue(5);
        QCOMPARE(panel->StringGrid1->ColCount(), 6);
        QCOMPARE(panel->StringGrid1->item(0, 4)->text(), QString("7"));
        QCOMPARE(panel->StringGrid1->item(1, 5)->text(), QString("8"));
    }

    // While typing, the table follows the text without bounds (25 gives 26 columns, 0 or -4 gives
    // 1) and a non-number leaves it as it was. Losing focus brings the text into 2..10, so 25
    // becomes 10 and 0 or -4 becomes 2, while a non-number stays.
    void nodeCountTextsAndFocus_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("columnsWhileTyped");
        QTest::addColumn<QString>("textAfterFocusLoss");
        QTest::addColumn<int>("columnsAfterFocusLoss");
        QTest::newRow("in range") << "7" << 8 << "7" << 8;
        QTest::newRow("too many") << "25" << 26 << "10" << 11;
        QTest::newRow("zero") << "0" << 1 << "2" << 3;
        QTest::newRow("negative") << "-4" << 1 << "2" << 3;
        QTest::newRow("no number") << "abc" << 3 << "abc" << 3;
    }

    void nodeCountTextsAndFocus()
    {
        QFETCH(QString, typed);
        QFETCH(int, columnsWhileTyped);
        QFETCH(QString, textAfterFocusLoss);
        QFETCH(int, columnsAfterFocusLoss);
        panel->activateWindow();
        panel->SpinEdit1->setFocus();
        panel->SpinEdit1->SetText(typed);
        QCOMPARE(panel->StringGrid1->ColCount(), columnsWhileTyped);
        panel->Edit1->setFocus();
        // FocusOut is sent directly, so the bounding runs even when setFocus delivered no such
        // event to SpinEdit1.
        QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(panel->SpinEdit1, &focusOut);
        QCOMPARE(panel->SpinEdit1->Text(), textAfterFocusLoss);
        QCOMPARE(panel->StringGrid1->ColCount(), columnsAfterFocusLoss);
    }

    // At a single column the header column stops being fixed and stays unfixed after the table
    // grows, so cell (0, 0) becomes an ordinary editable cell.
    void oneColumnLosesTheFixedColumn()
    {
        panel->SpinEdit1->SetText("0");
        QCOMPARE(panel->StringGrid1->ColCount(), 1);
        QCOMPARE(panel->StringGrid1->FixedCols(), 0);
        panel->SpinEdit1->SetValue(4);
        QCOMPARE(panel->StringGrid1->ColCount(), 5);
        QCOMPARE(panel->StringGrid1->FixedCols(), 0);
        QVERIFY(panel->StringGrid1->item(0, 0)->flags() & Qt::ItemIsEditable);
    }

    // The y column holds 1/(1+25*x^2) to five places: at x = 0.25 it is 1/(1+1.5625) = 0.39024,
    // and at x = ±1 it is 1/26 = 0.03846.
    void presets_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QStringList>("boxes"); // Edit1, EditDX1, EditDX2, EditX1, EditX2, EditY1, EditY2
        QTest::newRow("odmocnina") << 1 << QStringList{"x(i)", "1", "4", "9"} << QStringList{"y(i)", "1", "2", "3"}
                                   << QStringList{"sqrt(x)", "0", "10", "-5", "15", "-2", "5"};
        QTest::newRow("Rungeova fce")
            << 2
            << QStringList{"x(i)", "-1.00", "-0.75", "-0.50", "-0.25", "0.00", "0.25", "0.50", "0.75", "1.00"}
            << QStringList{"y(i)",    "0.03846", "0.06639", "0.13793", "0.39024",
                           "1.00000", "0.39024", "0.13793", "0.06639", "0.03846"}
            << QStringList{"1/(1+25*x^2)", "-1.3", "1.3", "-1.5", "1.5", "-1.2", "2"};
    }

    void presets()
    {
        QFETCH(int, index);
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(QStringList, boxes);
        // A preset sets the node count, the table and all seven boxes at once.
        Click(panel->RadioGroup1->Item(index));
        QCOMPARE(panel->SpinEdit1->Value(), xs.size() - 1);
        QCOMPARE(panel->StringGrid1->ColCount(), xs.size());
        for (int column = 0; column < xs.size(); ++column) {
            QCOMPARE(Cell(column, 0), xs[column]);
            QCOMPARE(Cell(column, 1), ys[column]);
        }
        const QLineEdit* edits[] = {panel->Edit1,  panel->EditDX1, panel->EditDX2, panel->EditX1,
                                    panel->EditX2, panel->EditY1,  panel->EditY2};
        for (int k = 0; k < 7; ++k) QCOMPARE(edits[k]->text(), boxes[k]);
        // The boxes take the preset's window, but GraphY1 keeps the startup -6 until a
        // construction runs.
        QCOMPARE(GraphY1, -6.0); // the window in use is not changed
    }

    void rungeThenOriginalKeepsHiddenColumns()
    {
        std::string error;
        // y evaluates to 0 before any preset and to 1/26 after the Runge preset, the value of its
        // last node; VarX then stands at 1.25, one StepH of 0.25 past the last x of 1.00.
        QCOMPARE(EvaluateExpression("y", error), 0.0);
        Click(panel->RadioGroup1->Item(2));
        QCOMPARE(VarX, 1.25);
        QCOMPARE(StepH, 0.25);
        QCOMPARE(EvaluateExpression("y", error), 1 / 26.0);

        Click(panel->RadioGroup1->Item(0));
        QCOMPARE(panel->StringGrid1->ColCount(), 4);
        QCOMPARE(Cell(1, 0), QString("-3"));
        QCOMPARE(Cell(3, 1), QString("3"));
        QCOMPARE(panel->EditY1->text(), QString("-5"));
        // Going back to the first preset hides columns 4 to 9 but keeps the Runge texts in them:
        // growing to 9 nodes shows x = -0.25 in column 4 and y = 0.03846 in column 9.
        panel->SpinEdit1->SetValue(9);
        QCOMPARE(panel->StringGrid1->item(0, 4)->text(), QString("-0.25"));
        QCOMPARE(panel->StringGrid1->item(1, 9)->text(), QString("0.03846"));

        // Choosing the selected item again changes nothing.
        panel->Edit1->setText("x");
        Click(panel->RadioGroup1->Item(0));
        QCOMPARE(panel->Edit1->text(), QString("x"));
    }

    // Construction takes its window from the boxes (x from -1.5, y up to 2). Each of the four
    // curve colours must cover enough of the 500 by 500 pixels to show that curve was drawn. f(0)
    // = 1 lands on row (2 - 1)/(2 + 1.2)*500 ≈ 156.
    void konstrukceDrawsTheRungeExample()
    {
        Click(panel->RadioGroup1->Item(2));
        panel->CheckBox3->setChecked(true);
        panel->CheckBox4->setChecked(true);
        Click(panel->Button3);
        QVERIFY(dialogs->Shown.empty());
        QCOMPARE(GraphX1, -1.5);
        QCOMPARE(GraphY2, 2.0);
        int counts[4] = {};
        const TRgb colours[4] = {{0, 150, 0}, {0, 0, 200}, {170, 0, 170}, {150, 0, 0}};
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 500; ++x)
                for (int k = 0; k < 4; ++k) counts[k] += PixelAt(Surface(), x, y) == colours[k];
        QVERIFY2(counts[0] > 30, "markers");
        QVERIFY2(counts[1] > 300, "polynomial");
        QVERIFY2(counts[2] > 50, "spline");
        QVERIFY2(counts[3] > 300, "graph of f");
        QVERIFY(HasColour(Surface(), 249, 156, {150, 0, 0})); // f(0) = 1, drawn last
    }

    void faultsAreReportedAndTheProgramGoesOn()
    {
        // EditX1 also reads -5, so the window has zero width.
        panel->EditX2->setText("-5"); // an empty world window
        Click(panel->Button3);
        QCOMPARE(dialogs->Shown.size(), std::size_t{1});
        QCOMPARE(dialogs->Shown[0].kind, std::string("fault"));
        QCOMPARE(dialogs->Shown[0].text, std::string("Floating point division by zero"));
        QVERIFY(PaintedPixels(Surface()).empty()); // white, without axes

        panel->EditX2->setText("5");
        Click(panel->Button3);
        // Still one box: the second construction, with a sound window, draws its axes and reports
        // nothing new.
        QCOMPARE(dialogs->Shown.size(), std::size_t{1});
        QVERIFY(HasColour(Surface(), 49, 247, {200, 0, 0}));
    }

    void closingThePanelOnlyHidesIt()
    {
        QTimer::singleShot(0, panel.get(), [this] { panel->close(); });
        // A result of 7 means the loop ran on until this timer, so closing the panel did not end
        // the program.
        QTimer::singleShot(300, [] { QCoreApplication::exit(7); });
        QCOMPARE(QApplication::exec(), 7);
        QVERIFY(!panel->isVisible());
        QVERIFY(panel->DrawWindow()->isVisible());
    }

    void closingTheDrawingWindowEndsTheProgram()
    {
        QTimer::singleShot(0, panel.get(), [this] { panel->DrawWindow()->close(); });
        // 0 comes only if the program quits before the 5-second timer would exit with 7.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
        QCOMPARE(QApplication::exec(), 0);
    }

    void konecEndsTheProgram()
    {
        QTimer::singleShot(0, panel.get(), [this] { Click(panel->Button2); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
        QCOMPARE(QApplication::exec(), 0);
    }
};

// Its own main, because quitting on the last closed window is turned off here, so any quit the
// closing tests see comes from the program itself.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    PanelTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "PanelTests.moc"
