// The lab window on the offscreen platform: every control changes the
// picture, the mouse edits nodes and the view, messages stay beside their
// controls, and the window writes the same files as the command line.
#include "CzechText.h"
#include "RecordingDialogs.h"

#include "app/LabEntry.h"
#include "expr/Evaluate.h"
#include "lab/Tables.h"
#include "labview/Figure.h"
#include "labview/FigureView.h"
#include "labview/QtFigure.h"
#include "labview/Readout.h"

#include <QScrollArea>
#include "labview/LabWindow.h"
#include "labview/SolutionPanel.h"
#include "labview/TheoryControls.h"
#include "panel/ControlPanel.h"
#include "kit/Translations.h"
#include "kit/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QSvgRenderer>
#include <QStatusBar>
#include <QElapsedTimer>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>
#include <memory>

#include <sys/stat.h>

// Each private slot is one Qt Test case run against a real TLabWindow on screen; a slot ending in
// _data supplies the rows for the slot of the same name. The class keeps only the window and the
// dialog recorder, and init and cleanup rebuild both around every case, so no case sees another's
// nodes, view or answers.
class LabWindowTests : public QObject {
    Q_OBJECT

private:
    // Collects every modal box the window puts up. cleanup demands it is empty, so a case that
    // expects a question, as the replace-file case does, must clear it before it ends.
    std::unique_ptr<TRecordingDialogs> dialogs;
    // Built by Open, replaced by a second Open within one case, and destroyed in cleanup before
    // dialogs is.
    std::unique_ptr<TLabWindow> window;

    // options is taken by value so that the convergence plot can be forced on without touching the
    // caller's copy. The fixed 1300×850 size keeps pixel positions, grabbed images and saved sizes
    // the same from run to run. Waiting for exposure means grabs and mouse events reach a widget
    // that has been laid out and painted. If the wait fails, QVERIFY returns from Open only, and
    // the calling case goes on.
    void Open(const TLabSettings& settings = {}, TFigureOptions options = {})
    {
        options.ShowConvergence = true;
        window = std::make_unique<TLabWindow>(settings, options);
        window->resize(1300, 850);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    TFigureView* Figure() { return window->Figure(); }
    // grab() renders the figure widget as it is now, so two Picture calls can be compared pixel
    // for pixel to see whether a control changed anything.
    QImage Picture() { return Figure()->grab().toImage(); }
    // The text of the max-error label for one method, as the user reads it: a Czech decimal comma,
    // "–" for a method that is off, and markers such as "~" or a trailing "*".
    QString Readout(TMethod method) { return window->MaxErrorLabels[method]->text(); }

    // Where a world point of the main plot lies on the figure widget.
    QPoint Pixel(double x, double y)
    {
        // The main plot's frame maps world coordinates to widget pixels. It is read fresh on each
        // call because zooming or panning changes it.
        const TPlotFrame main = Figure()->MainFrame();
        // lround picks the nearest pixel, so a point can be off by up to half a pixel. Tests that
        // read positions back allow about one pixel, or 0.01 to 0.05 in world units.
        return QPoint(static_cast<int>(std::lround(main.ToPixelX(x))), static_cast<int>(std::lround(main.ToPixelY(y))));
    }

    // A press, four moves and a release. The moves are built by hand because they must carry
    // LeftButton in their button state, or the figure would not see a button held during the move.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mousePress(Figure(), Qt::LeftButton, modifiers, from);
        for (int step = 1; step <= 4; ++step) {
            // An even split of the path. For example, from (100, 100) to (140, 60) the moves land
            // at (110, 90), (120, 80), (130, 70) and (140, 60), so the last move is exactly at the
            // release point.
            const QPoint at = from + (to - from) * step / 4;
            QMouseEvent move(QEvent::MouseMove, at, Figure()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, modifiers);
            QApplication::sendEvent(Figure(), &move);
        }
        QTest::mouseRelease(Figure(), Qt::LeftButton, modifiers, to);
    }

    // Three nodes on the default formula 1/(1+25x²): f(±1) = 1/26 and f(0) = 1, so each y lies on
    // f and the middle node sits at world point (0, 1).
    static TLabSettings ThreeCustomNodes()
    {
        TLabSettings settings;
        settings.Family = TFamily::Custom;
        settings.CustomNodes = {{-1, 1 / 26.0}, {0, 1}, {1, 1 / 26.0}};
        return settings;
    }

private slots:
    // Runs before each case: shared state goes back to its start and a fresh recorder is made,
    // with no box shown yet.
    void init()
    {
        ResetSharedState();
        dialogs = std::make_unique<TRecordingDialogs>();
    }

    // Runs after each case. The window is destroyed before the recorder, the reverse of the order
    // in which they were made.
    void cleanup()
    {
        QVERIFY2(dialogs->Shown.empty(), "the lab shows no modal box for what a user can fix by typing");
        window.reset();
        dialogs.reset();
    }

    // The defaults: the Runge function, 11 nodes and the polynomial on. The broken line is off, so
    // its readout is a dash. The formula is valid, so its message stays hidden.
    void opensOnTheRungeFunction()
    {
        Open();
        QCOMPARE(window->windowTitle(), QStringLiteral("Interpolace – laboratoř"));
        QCOMPARE(window->FormulaEdit->text(), QStringLiteral("1/(1+25*x^2)"));
        QCOMPARE(window->CountBox->value(), 11);
        QCOMPARE(Readout(TMethod::Lagrange), QStringLiteral("1,92")); // a Czech number
        QCOMPARE(Readout(TMethod::Linear), QStringLiteral("–"));
        QVERIFY(window->FormulaMessage->isHidden());
    }

    // A readout that paints its ground itself (so that a new number does not
    // repaint the group box round it) looks exactly as when the box paints it.
    void readoutsPaintTheGroundTheBoxWould()
    {
        // Two pictures of the group box are compared: one with the readout painting its own
        // ground, one with the box painting it.
        Open();
        // The readouts pick up their ground colour from the events that run here. Before that they
        // do not yet paint opaquely.
        QApplication::processEvents(); // the readouts learn their ground
        for (const auto& [method, readout] : window->MaxErrorLabels) {
            if (!readout->isVisible()) continue;
            // WA_OpaquePaintEvent tells Qt that the widget fills every pixel itself, so Qt does
            // not clear the area or ask the parent to paint behind it.
            QVERIFY2(readout->testAttribute(Qt::WA_OpaquePaintEvent), "a readout in a plain group box paints its ground");
            QWidget* box = readout->parentWidget();
            const QImage own = box->grab().toImage();
            // Per the code's own comment, an EnabledChange makes the readout drop its ground until
            // events run again. The next grab therefore shows the box's own painting behind the
            // text.
            QEvent change(QEvent::EnabledChange); // forgets the ground until events run again
            QApplication::sendEvent(readout, &change);
            QVERIFY(!readout->testAttribute(Qt::WA_OpaquePaintEvent));
            const QImage byTheBox = box->grab().toImage();
            // QCOMPARE on images demands the same size, format and every pixel, so the
            // self-painted ground must match the box's colour exactly.
            QCOMPARE(own, byTheBox);
            QApplication::processEvents();
            // After the queued events run, the readout paints opaquely again. This shows the
            // attribute is restored, not lost.
            QVERIFY(readout->testAttribute(Qt::WA_OpaquePaintEvent));
        }
    }

    // New numbers in the readouts as a node is dragged (the extrapolation's
    // long message among them) do not lay their group out again, and so the
    // sidebar: that was most of the sidebar's share of a drag step.
    void readoutsKeepTheirRoomWhileANodeIsDragged()
    {
        // Four nodes spanning [−0.5, 0.7], inside the default domain. The readouts therefore
        // report extrapolation, and that long message is among the texts that change during the
        // drag.
        TLabSettings settings = ThreeCustomNodes();
        settings.CustomNodes = {{-0.5, 0.8}, {0, 1}, {0.5, 0.8}, {0.7, 0.1}}; // inside D(f): errors include extrapolation
        Open(settings);
        QVERIFY(window->ExtrapolationLabel->isVisible());
        // An application-wide event filter that counts LayoutRequest events on the readouts' group
        // or any widget inside it. It returns false, so every event still reaches its target.
        struct TCounter : QObject {
            QWidget* Within;
            int Requests = 0;
            explicit TCounter(QWidget* within) : Within(within) {}
            bool eventFilter(QObject* object, QEvent* event) override
            {
                if (event->type() == QEvent::LayoutRequest && object->isWidgetType() &&
                    (object == Within || Within->isAncestorOf(static_cast<QWidget*>(object))))
                    ++Requests;
                return false;
            }
        } counter(window->ExtrapolationLabel->parentWidget()); // the readouts' group
        // The press and its processEvents come before the filter is installed. Any layout work the
        // press itself starts is therefore not counted, only that of the moves.
        const QPoint from = Pixel(0, 1);
        QTest::mousePress(Figure(), Qt::LeftButton, Qt::ShiftModifier, from);
        QApplication::processEvents();
        qApp->installEventFilter(&counter);
        QStringList texts;
        for (int step = 1; step <= 8; ++step) {
            // The x offset alternates +3 and −2 while y grows by 4 px a step, so after step 8 the
            // cursor is 32 px below the start, where the release goes. With Shift the node follows
            // the cursor rather than f.
            const QPoint at = from + QPoint(step % 2 ? 3 : -2, 4 * step);
            QMouseEvent move(QEvent::MouseMove, at, Figure()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
            QApplication::sendEvent(Figure(), &move);
            QApplication::processEvents();
            texts << window->ExtrapolationLabel->text();
        }
        qApp->removeEventFilter(&counter);
        QTest::mouseRelease(Figure(), Qt::LeftButton, Qt::ShiftModifier, from + QPoint(0, 32));
        // More than four distinct texts from eight moves shows the readout really changed while
        // the layout was not requested again.
        texts.removeDuplicates();
        QVERIFY2(texts.size() > 4, "the message's numbers change as the node moves");
        QCOMPARE(counter.Requests, 0);
    }

    // The method goes into the column as an int and is cast back in the case, since a QTest column
    // needs a type Qt's meta-type system knows.
    void roundingNoiseIsMarkedInTheReadouts_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("noise");
        QTest::newRow("sin on 70 equidistant nodes") << "sin(x)" << 70 << static_cast<int>(TMethod::Lagrange) << true;
        QTest::newRow("Runge at 100, a real divergence") << "1/(1+25*x^2)" << 100 << static_cast<int>(TMethod::Lagrange) << false;
        QTest::newRow("a line by the broken line") << "2*x-1" << 11 << static_cast<int>(TMethod::Linear) << true;
        QTest::newRow("Runge by the spline") << "1/(1+25*x^2)" << 11 << static_cast<int>(TMethod::Spline) << false;
        QTest::newRow("sin on 12 nodes, right to 0.2 %") << "sin(x)" << 12 << static_cast<int>(TMethod::Lagrange) << false;
    }

    // A readout marked as rounding noise starts with "~", and its tooltip names rounding noise.
    // The two must agree for every row.
    void roundingNoiseIsMarkedInTheReadouts()
    {
        QFETCH(QString, formula);
        QFETCH(int, count);
        QFETCH(int, method);
        QFETCH(bool, noise);
        TLabSettings settings;
        settings.Formula = formula.toStdString();
        settings.Count = count;
        settings.Methods = {static_cast<TMethod>(method)};
        Open(settings);
        const QString readout = Readout(static_cast<TMethod>(method));
        QCOMPARE(readout.startsWith(QStringLiteral("~")), noise);
        QCOMPARE(window->MaxErrorLabels[static_cast<TMethod>(method)]->toolTip().contains(QStringLiteral("šum zaokrouhlení")),
                 noise);
    }

    // The node values lie close to the largest double (about 1.797e308). Differences between
    // neighbours, such as 1.7e308 − (−1.7e308), therefore exceed the double range. The readout
    // must name the overflow rather than mark it as noise.
    void anOverflowSaysSoAndIsNoNoise()
    {
        TLabSettings settings;
        settings.Formula = "x";
        settings.Family = TFamily::Custom;
        settings.CustomNodes = {{-1, 1.7e308}, {0, -1.7e308}, {1, 1.7e308}};
        settings.Methods = {TMethod::Linear};
        Open(settings);
        QCOMPARE(Readout(TMethod::Linear), QStringLiteral("přetečení"));
        QVERIFY(window->MaxErrorLabels[TMethod::Linear]->toolTip().startsWith(QStringLiteral("Přetečení")));
    }

    void theNodesOwnFamilyIsNoComparison()
    {
        Open();
        // The compare box uses a standard item model, so each family's item can be checked for
        // being enabled. The current node family must be disabled as a comparison for itself.
        const auto enabled = [this](TFamily family) {
            const auto* choices = qobject_cast<QStandardItemModel*>(window->CompareBox->model());
            return choices->item(window->CompareBox->findData(static_cast<int>(family)))->isEnabled();
        };
        QVERIFY(!enabled(TFamily::Equidistant));
        QVERIFY(enabled(TFamily::Chebyshev));
        window->FamilyBox->setCurrentIndex(window->FamilyBox->findData(static_cast<int>(TFamily::Chebyshev)));
        QVERIFY(enabled(TFamily::Equidistant));
        QVERIFY(!enabled(TFamily::Chebyshev));
    }

    // readoutChanges says whether the polynomial's readout must change as well as the picture.
    // Display toggles and comparisons change only the picture.
    void eachControlChangesThePicture_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("readoutChanges");
        QTest::newRow("formula") << "formula" << true;
        QTest::newRow("domain") << "domain" << true;
        QTest::newRow("family") << "family" << true;
        QTest::newRow("count slider") << "slider" << true;
        QTest::newRow("count box") << "box" << true;
        QTest::newRow("new random nodes") << "random" << true;
        QTest::newRow("compare") << "compare" << false;
        QTest::newRow("polynomial off") << "lagrange" << true;
        QTest::newRow("broken line on") << "linear" << false;
        QTest::newRow("f") << "function" << false;
        QTest::newRow("nodes") << "nodes" << false;
        QTest::newRow("errors") << "errors" << false;
        QTest::newRow("log errors") << "log" << false;
        QTest::newRow("convergence") << "convergence" << false;
        QTest::newRow("y range by hand") << "y" << false;
        QTest::newRow("clamped spline on") << "clamped" << false;
        QTest::newRow("node polynomial") << "omega" << false;
        QTest::newRow("Lebesgue function") << "lebesgue" << false;
        QTest::newRow("error bound") << "bound" << false;
        QTest::newRow("half circle") << "halfcircle" << false;
    }

    void eachControlChangesThePicture()
    {
        QFETCH(QString, control);
        QFETCH(bool, readoutChanges);
        Open();
        // These two controls need a family set first: random nodes for the new-random button,
        // Chebyshev for the half circle. It is set before the picture is taken, so only the
        // control itself is measured.
        if (control == "random") window->FamilyBox->setCurrentIndex(window->FamilyBox->findData(int(TFamily::Random)));
        if (control == "halfcircle") window->FamilyBox->setCurrentIndex(window->FamilyBox->findData(int(TFamily::Chebyshev)));
        const QImage before = Picture();
        const QString readout = Readout(TMethod::Lagrange);
        if (control == "formula") {
            // keyClicks types at the cursor, which is at the end after the formula was set, so the
            // formula becomes the Runge function times 2. No editingFinished is sent, so the
            // formula must take effect while typing.
            QTest::keyClicks(window->FormulaEdit, "*2");
        } else if (control == "domain") {
            // The domain end is set without editingFinished as well. The y-range edit, by
            // contrast, needs editingFinished.
            window->DomainBEdit->setText(QStringLiteral("2"));
        } else if (control == "family") {
            window->FamilyBox->setCurrentIndex(window->FamilyBox->findData(int(TFamily::Chebyshev)));
        } else if (control == "slider") {
            // The slider and the spin box stay in step both ways, so setting either must move the
            // other.
            window->CountSlider->setValue(20);
            QCOMPARE(window->CountBox->value(), 20);
        } else if (control == "box") {
            window->CountBox->setValue(7);
            QCOMPARE(window->CountSlider->value(), 7);
        } else if (control == "random") {
            QTest::mouseClick(window->NewRandomButton, Qt::LeftButton);
        } else if (control == "compare") {
            window->CompareBox->setCurrentIndex(window->CompareBox->findData(int(TFamily::Chebyshev)));
            // A comparison family adds the Chebyshev result to the polynomial's readout. The
            // picture must still change, which the final check covers.
            QVERIFY(Readout(TMethod::Lagrange).contains(QStringLiteral("Čebyševovy")));
        } else if (control == "lagrange") {
            window->MethodBoxes[TMethod::Lagrange]->click();
        } else if (control == "linear") {
            window->MethodBoxes[TMethod::Linear]->click();
            QVERIFY(Readout(TMethod::Linear) != QStringLiteral("–"));
        } else if (control == "function") {
            window->ShowFunctionBox->click();
        } else if (control == "nodes") {
            window->ShowNodesBox->click();
        } else if (control == "errors") {
            window->ShowErrorsBox->click();
        } else if (control == "log") {
            window->LogErrorsBox->click();
        } else if (control == "convergence") {
            window->ShowConvergenceBox->click();
        } else if (control == "y") {
            // Auto y is on at start, so this click turns it off. Only then does a typed upper y
            // limit reach the view.
            window->AutoYBox->click();
            window->Y2Edit->setText(QStringLiteral("3"));
            emit window->Y2Edit->editingFinished();
            QCOMPARE(Figure()->View().Y2, 3.0);
        } else if (control == "clamped") {
            window->MethodBoxes[TMethod::Clamped]->click();
            QVERIFY(Readout(TMethod::Clamped) != QStringLiteral("–"));
        } else if (control == "omega") {
            window->TheoryControls->OmegaBox->click();
        } else if (control == "lebesgue") {
            window->TheoryControls->LebesgueBox->click();
        } else if (control == "bound") {
            window->TheoryControls->BoundBox->click();
        } else if (control == "halfcircle") {
            window->TheoryControls->HalfCircleBox->click();
        }
        // QImage inequality means at least one pixel differs. The change has to show without any
        // event loop running in between.
        QVERIFY2(Picture() != before, "the picture follows the control at once");
        if (readoutChanges) QVERIFY(Readout(TMethod::Lagrange) != readout);
    }

    void draggingANodeMovesItAndTheReadoutFollows()
    {
        Open(ThreeCustomNodes());
        const QString readout = Readout(TMethod::Spline);
        Drag(Pixel(0, 1), Pixel(0.3, 0.5));
        // The node list is read by reference. After the second drag it is read again rather than
        // through this reference.
        const std::vector<TNode>& nodes = window->Session().CustomNodeList();
        QCOMPARE(nodes.size(), std::size_t(3));
        QVERIFY(std::fabs(nodes[1].X - 0.3) < 0.01);
        // Without a modifier a dragged node keeps its y on f. The y must equal f at the new x
        // exactly, while x is only checked to within pixel rounding.
        QCOMPARE(nodes[1].Y, 1 / (1 + 25 * nodes[1].X * nodes[1].X)); // y follows f
        QVERIFY(Readout(TMethod::Spline) != readout);

        // With Shift the node goes where the cursor is.
        Drag(Pixel(nodes[1].X, nodes[1].Y), Pixel(0.3, 0.8), Qt::ShiftModifier);
        QVERIFY(std::fabs(window->Session().CustomNodeList()[1].Y - 0.8) < 0.01);
    }

    void altOverANodeShowsItsBasisPolynomial()
    {
        Open(ThreeCustomNodes());
        const QImage before = Picture();
        const auto hover = [&](QPoint at, Qt::KeyboardModifiers modifiers) {
            // A move with no button held. Only the modifier differs between the two hovers, so Alt
            // alone decides whether a basis polynomial is shown.
            QMouseEvent move(QEvent::MouseMove, at, Figure()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, modifiers);
            QApplication::sendEvent(Figure(), &move);
        };
        hover(Pixel(0, 1), Qt::AltModifier);
        // BasisIndex is the hovered node's index, here 1 for the middle node. It is −1 when none
        // is shown.
        QCOMPARE(Figure()->PaintOptions().BasisIndex, 1);
        QVERIFY(Picture() != before);
        hover(Pixel(0, 1), Qt::NoModifier);
        QCOMPARE(Figure()->PaintOptions().BasisIndex, -1);
        QCOMPARE(window->Session().CustomNodeList()[1].X, 0.0); // hovering moves nothing
    }

    void aClampedSplineWithoutEndSlopeSaysWhyInItsReadout()
    {
        Open();
        // The clamped spline needs f′ at both end nodes. sqrt(x) on a domain starting at 0 has
        // none at 0, and the readout must say so instead of showing a number.
        window->MethodBoxes[TMethod::Clamped]->click();
        window->FormulaEdit->setText(QStringLiteral("sqrt(x)"));
        // editingFinished is emitted so the formula is taken before the domain start changes. The
        // intermediate state, sqrt on [−1, 1], is then replaced by the domain [0, …].
        emit window->FormulaEdit->editingFinished();
        window->DomainAEdit->setText(QStringLiteral("0"));
        emit window->DomainAEdit->editingFinished();
        QVERIFY2(Readout(TMethod::Clamped).contains(QStringLiteral("sqrt nemá v nule derivaci")),
                 qPrintable(Readout(TMethod::Clamped)));
    }

    void grabbingAGeneratedNodeMakesTheNodesOnesOwn()
    {
        Open();
        // Eleven equidistant nodes on [−1, 1] are spaced 0.2 apart and include 0, so a node sits
        // at (0, 1) to be grabbed.
        Drag(Pixel(0, 1), Pixel(0.05, 0.9));
        // Grabbing a generated node turns all of them into custom nodes: the family switches to
        // Custom, all 11 are kept, and the count slider is disabled.
        QCOMPARE(window->FamilyBox->currentData().toInt(), int(TFamily::Custom));
        QCOMPARE(window->Session().CustomNodeList().size(), std::size_t(11));
        QVERIFY(!window->CountSlider->isEnabled());
    }

    void clicksAddAndTheRightButtonRemoves()
    {
        Open(ThreeCustomNodes());
        // A left click on empty space adds a node with y on f. Sorted by x it lands at index 2,
        // between 0 and 1, and the count box follows to 4.
        QTest::mouseClick(Figure(), Qt::LeftButton, Qt::NoModifier, Pixel(0.5, 0.5));
        QCOMPARE(window->Session().CustomNodeList().size(), std::size_t(4));
        QCOMPARE(window->Session().CustomNodeList()[2].Y, 1 / (1 + 25 * std::pow(window->Session().CustomNodeList()[2].X, 2)));
        QCOMPARE(window->CountBox->value(), 4);
        // A right click on the middle node removes it. What is left at index 1 is the added node
        // at x ≈ 0.5.
        QTest::mouseClick(Figure(), Qt::RightButton, Qt::NoModifier, Pixel(0, 1));
        QCOMPARE(window->Session().CustomNodeList().size(), std::size_t(3));
        QVERIFY(window->Session().CustomNodeList()[1].X != 0);
    }

    void wheelZoomsAboutTheCursorAndDoubleClickResets()
    {
        Open();
        const TPlotView start = Figure()->View();
        const QPoint at = Pixel(0.5, 0.5);
        // An angle delta of 240 is two standard wheel notches of 120. Positive means zoom in.
        QWheelEvent wheel(at, Figure()->mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(Figure(), &wheel);
        const TPlotView zoomed = Figure()->View();
        QVERIFY(zoomed.X2 - zoomed.X1 < (start.X2 - start.X1) * 0.8);
        // Zooming about the cursor keeps the world x under it fixed, to within 0.01. Wheel zoom
        // also turns auto y off.
        QVERIFY(std::fabs(Figure()->MainFrame().ToWorldX(at.x()) - 0.5) < 0.01);
        QVERIFY(!window->AutoYBox->isChecked());

        // A drag that starts on no node pans the view. Moving the content right by 0.5 world units
        // moves the view left, so X1 decreases.
        Drag(Pixel(-0.5, 0.2), Pixel(0, 0.2)); // empty space: a pan
        QVERIFY(Figure()->View().X1 < zoomed.X1);

        // A double click restores the starting view and turns auto y on again.
        QTest::mouseDClick(Figure(), Qt::LeftButton, Qt::NoModifier, Pixel(-0.5, 0.8));
        QCOMPARE(Figure()->View().X1, start.X1);
        QCOMPARE(Figure()->View().Y2, start.Y2);
        QVERIFY(window->AutoYBox->isChecked());
    }

    // Zoomed out until the wheel stops, then panned far: the view stays
    // within the doubles and the figure paints.
    void zoomingAndPanningStayWithinTheDoubles()
    {
        TLabSettings settings;
        settings.Formula = "x";
        // A domain of ±1e300 with 200 notches of zoom-out pushes the view's width close to the
        // largest double, where widths and pan offsets could overflow.
        settings.Domain = {-1e300, 1e300};
        Open(settings);
        const QPoint at = Pixel(0, 0);
        for (int step = 0; step < 200; ++step) {
            QWheelEvent wheel(at, Figure()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(Figure(), &wheel);
        }
        QVERIFY(Figure()->View().X2 - Figure()->View().X1 > 1e307);
        const QPoint corner = at + QPoint(Figure()->width() / 3, Figure()->height() / 5);
        // Two drags from a point near the top left: to a corner and to the right edge. After each,
        // the view must pass UsableView and the figure must still paint.
        for (const QPoint to : {QPoint(5, 5), QPoint(Figure()->width() - 5, Figure()->height() / 2 - 5)}) {
            Drag(corner, to);
            QVERIFY(UsableView(Figure()->View()));
            QVERIFY(!Picture().isNull());
        }
    }

    // The figure is laid out anew only when what it shows changes: a drag's
    // steps keep its layout (and so its axes and legends), the release
    // lays it out once for the nodes where they ended.
    void aDragKeepsTheLayoutUntilTheRelease()
    {
        TLabSettings settings;
        settings.Family = TFamily::Custom;
        settings.CustomNodes = {{-1, 1 / 26.0}, {-0.3, 0.3}, {0, 1}, {0.4, 0.2}, {1, 1 / 26.0}};
        Open(settings);
        const QPoint from = Pixel(0, 1);
        // repaint() paints at once rather than queuing an update, so Layouts() counts immediately
        // whatever each paint laid out.
        Figure()->repaint();
        const int before = Figure()->Layouts();
        QTest::mousePress(Figure(), Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 6; ++step) {
            // Six moves of (4, 6) px each end at (24, 36) from the start, which is where the
            // release goes.
            const QPoint at = from + QPoint(4 * step, 6 * step);
            QMouseEvent move(QEvent::MouseMove, at, Figure()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(Figure(), &move);
            Figure()->repaint();
        }
        QCOMPARE(Figure()->Layouts(), before);
        QTest::mouseRelease(Figure(), Qt::LeftButton, Qt::NoModifier, from + QPoint(24, 36));
        Figure()->repaint();
        // The release lays the figure out exactly once for the nodes' final places. The next
        // repaint, with nothing changed, adds no layout.
        QCOMPARE(Figure()->Layouts(), before + 1);
        Figure()->repaint();
        QCOMPARE(Figure()->Layouts(), before + 1);
    }

    // A save asks for the size: the screen's, a slide's, or a page printed at
    // 300 dpi, whose PNG has the page's proportions and a PDF the page's size.
    void aSavedFigureTakesTheSizeAskedFor_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("pixels");
        // The ratio multiplies the asked size. For the print row, 842 × 300/72 ≈ 3508.3 and 595 ×
        // 300/72 ≈ 2479.2, rounded to 3508×2479. The PDF row leaves pixels empty because a PDF is
        // checked by its MediaBox instead.
        QTest::newRow("slide") << "slide.png" << QSize(1920, 1080) << 1.0 << QSize(1920, 1080);
        QTest::newRow("page for print") << "page.png" << QSize(842, 595) << 300.0 / 72 << QSize(3508, 2479);
        QTest::newRow("page as PDF") << "page.pdf" << QSize(842, 595) << 1.0 << QSize();
    }

    void aSavedFigureTakesTheSizeAskedFor()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(double, ratio);
        QFETCH(QSize, pixels);
        Open();
        QTemporaryDir dir;
        bool opened = false;
        TypeIntoFileDialog(dir.path(), name, QString(), &opened);
        // This replaces the AskFigureSize that TypeIntoFileDialog set, which answered with the
        // shown size, so the row's size and ratio are used.
        window->AskFigureSize = [&](QSize) { return TLabWindow::TFigureSize{size, ratio}; };
        window->SaveFigureAction->trigger();
        QVERIFY(opened);
        const QString path = dir.filePath(name);
        if (name.endsWith(QStringLiteral(".png"))) {
            const QImage image(path);
            QCOMPARE(image.size(), pixels);
            // dotsPerMeterX × 0.0254 converts to dots per inch. A print-sized PNG must record 300
            // dpi.
            if (ratio != 1) QCOMPARE(std::lround(image.dotsPerMeterX() * 0.0254), 300L);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray pdf = file.readAll();
            QVERIFY(pdf.startsWith("%PDF"));
            // The page box must be 842×595 points. The pattern allows any trailing ".0" a PDF
            // writer may put on the numbers.
            QVERIFY2(QRegularExpression(QStringLiteral("/MediaBox \\[0 0 842(\\.0+)? 595(\\.0+)?\\]")).match(QString::fromLatin1(pdf)).hasMatch(),
                     pdf.left(2000).constData());
        }
    }

    // Ctrl+plus and Ctrl+minus step the figure's scale within its steps,
    // Ctrl+0 goes back; a save writes the figure at the scale shown.
    void theFigureScaleStepsAndIsSaved()
    {
        Open();
        // Twenty presses are more than the number of steps, so the scale must stop at the last
        // entry of kFigureScales, reached through std::end(…)[-1].
        for (int k = 0; k < 20; ++k) QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(Figure()->Options().Scale, std::end(kFigureScales)[-1]);
        QTemporaryDir dir;
        const QString large = dir.filePath(QStringLiteral("large.png")), plain = dir.filePath(QStringLiteral("plain.png"));
        QVERIFY(window->SaveFigure(large));
        QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(Figure()->Options().Scale, std::end(kFigureScales)[-2]);
        QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(Figure()->Options().Scale, 1.0);
        QVERIFY(window->SaveFigure(plain));
        QVERIFY(QImage(large) != QImage(plain));
        // The expected image is the figure painted directly at the widget's size and the largest
        // scale on white. The saved large PNG must match it pixel for pixel, which shows a save
        // uses the scale that was shown, not the scale in force now.
        QImage expected(Figure()->size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        {
            TFigureOptions options = Figure()->Options();
            options.Scale = std::end(kFigureScales)[-1];
            QPainter painter(&expected);
            PaintFigure(painter, QSizeF(expected.size()), window->Session(), Figure()->View(), options);
        }
        QCOMPARE(QImage(large).convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
    }

    void theLegendMenuPlacesTheLegend()
    {
        Open();
        QCOMPARE(Figure()->Options().Legend, TLegendPlacement::Automatic);
        QVERIFY(window->LegendActions[TLegendPlacement::Automatic]->isChecked());
        // Triggering an action changes the placement and unchecks Automatic, so the menu's checks
        // follow the option.
        window->LegendActions[TLegendPlacement::OutsideBelow]->trigger();
        QCOMPARE(Figure()->Options().Legend, TLegendPlacement::OutsideBelow);
        QVERIFY(!window->LegendActions[TLegendPlacement::Automatic]->isChecked());
        // Another option keeps the placement.
        window->ShowErrorsBox->setChecked(false);
        QCOMPARE(Figure()->Options().Legend, TLegendPlacement::OutsideBelow);
    }

    // A double click as a widget gets it: press, release, double click, release.
    void DoubleClick(QPoint at)
    {
        // A double click sent as the full sequence a widget receives: press, release, double
        // click, release. The first press and release reach the figure as a click would, which is
        // what could add a node. Each release carries no held button.
        const QPointF global = Figure()->mapToGlobal(QPointF(at));
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, QPointF(at), global, Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(Figure(), &event);
        }
    }

    void aDoubleClickNeverAddsANode_data()
    {
        QTest::addColumn<bool>("custom");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("custom, far from f") << true << -0.4 << 0.55;
        // 1/7.25 is f(0.5), since 1 + 25·0.25 = 7.25, so this click lands on the graph. The
        // far-off row's y of 0.55 lies well above f(−0.4) = 0.2.
        QTest::newRow("custom, on f") << true << 0.5 << 1 / 7.25;
        QTest::newRow("generated") << false << -0.4 << 0.55;
    }

    void aDoubleClickNeverAddsANode()
    {
        QFETCH(bool, custom);
        QFETCH(double, x);
        QFETCH(double, y);
        TLabSettings settings = ThreeCustomNodes();
        if (!custom) settings.Family = TFamily::Equidistant;
        Open(settings);
        const TPlotView start = Figure()->View();
        const std::vector<double> nodes = window->Session().Nodes()->X;
        // Zooming in first makes the view differ from the start. The double click must then reset
        // it, with X1 back at its start, while adding no node.
        QWheelEvent wheel(Pixel(0, 0), Figure()->mapToGlobal(Pixel(0, 0)), QPoint(), QPoint(0, 240), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Figure(), &wheel);
        DoubleClick(Pixel(x, y));
        QCOMPARE(window->Session().Nodes()->X, nodes);
        QCOMPARE(Figure()->View().X1, start.X1);
    }

    // A node clicked outside D(f) is kept, and kept in view: the reset view
    // shows it, and the sidebar says where it is.
    void nodesOutsideTheDomainStayVisible()
    {
        Open(ThreeCustomNodes());
        for (int step = 0; step < 3; ++step) {
            // Three rounds of −360, three notches each, zoom out far enough that x = −1.6, outside
            // the domain, is on screen.
            QWheelEvent wheel(Pixel(0, 0), Figure()->mapToGlobal(Pixel(0, 0)), QPoint(), QPoint(0, -360), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(Figure(), &wheel);
        }
        QVERIFY(Figure()->View().X1 < -1.6);
        QTest::mouseClick(Figure(), Qt::LeftButton, Qt::NoModifier, Pixel(-1.6, 0.5));
        QCOMPARE(window->Session().Nodes()->Size(), 4);
        // The new node has the smallest x, so it is first in the node list. The 0.05 tolerance
        // covers pixel rounding at this zoom.
        const double outside = window->Session().Nodes()->X.front();
        QVERIFY(std::fabs(outside + 1.6) < 0.05);
        QVERIFY(window->NodesMessage->isVisible());
        // The message gives the count outside the domain out of the total: one of four.
        QVERIFY2(window->NodesMessage->text().startsWith(QStringLiteral("Některé uzly leží mimo D(f) (1 z 4)")),
                 qPrintable(window->NodesMessage->text()));
        // Ctrl+0 resets the view, and the reset view must stretch to take in the outside node as
        // well as the domain's end at 1.
        QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
        QVERIFY(Figure()->View().X1 < outside);
        QVERIFY(Figure()->View().X2 > 1);
        // The node is removed on the session directly, so the signal is emitted by hand. The
        // window updates its nodes message only on that signal.
        window->Session().RemoveNode(0);
        emit Figure()->NodesEdited();
        QVERIFY(window->NodesMessage->isHidden());
    }

    void extrapolationIsMarked_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<bool>("marked");
        // The three nodes span [−1, 1], so only a wider domain leaves ground between the last node
        // and the domain's end.
        QTest::newRow("nodes span D(f)") << -1.0 << 1.0 << false;
        QTest::newRow("D(f) wider on both sides") << -1.3 << 1.3 << true;
        QTest::newRow("D(f) wider on the right") << -1.0 << 1.5 << true;
    }

    // Where the nodes do not span D(f): the readouts, the sidebar and the
    // legend say so, and the plots hatch the part outside the nodes.
    void extrapolationIsMarked()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(bool, marked);
        TLabSettings settings = ThreeCustomNodes();
        settings.Domain = {a, b};
        Open(settings);
        // An extrapolating readout ends with "*". The sidebar label appears only then.
        QCOMPARE(Readout(TMethod::Lagrange).endsWith(QStringLiteral("*")), marked);
        QCOMPARE(window->ExtrapolationLabel->isVisible(), marked);
        if (marked) {
            QVERIFY(window->ExtrapolationLabel->text().contains(QStringLiteral("chyba zahrnuje extrapolaci")));
            // The parabola 1 - (25/26) x^2 through the nodes, against f on [-1, 1]:
            // 0.64623 at its largest (a dense scan, outside the program).
            QVERIFY2(window->ExtrapolationLabel->text().contains(QStringLiteral("polynom 0,646")),
                     qPrintable(window->ExtrapolationLabel->text()));
        }
        // The hatch: a column of the plot beyond the last node has pixels of
        // the hatch's colour near its top, and none between the nodes.
        const QImage picture = Picture();
        // Scans one pixel column of the main plot from top to bottom, two pixels in from each end,
        // for the hatch's exact colour. The whole column is scanned because a legend may cover
        // part of it.
        const auto hatched = [&](double x) {
            // Down the whole column: a legend may sit in the corner.
            const QPoint top = Pixel(x, Figure()->View().Y2), bottom = Pixel(x, Figure()->View().Y1);
            for (int y = top.y() + 2; y < bottom.y() - 2; ++y) {
                if (picture.pixelColor(top.x(), y) == QColor(200, 200, 215)) return true;
            }
            return false;
        };
        // b − 0.02 lies beyond the last node only when b > 1. In the unmarked row it is 0.98,
        // inside the nodes, and so must show no hatch.
        QCOMPARE(hatched(b - 0.02), marked);
        QVERIFY(!hatched(0.5));
    }

    void theCursorsCoordinatesShowInTheStatusBar()
    {
        Open();
        const QPoint at = Pixel(0.25, 0.5);
        QMouseEvent move(QEvent::MouseMove, at, Figure()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Figure(), &move);
        // Within the pixel the point rounds to, whatever the figure's width.
        const QString text = window->CursorReadout->text();
        // The readout must be exactly "x = … y = …" with no spaces inside either number, so that
        // both captures read as doubles.
        const QRegularExpressionMatch read = QRegularExpression(QStringLiteral("^x = (\\S+) +y = (\\S+)$")).match(text);
        QVERIFY2(read.hasMatch(), qPrintable(text));
        const TPlotFrame main = Figure()->MainFrame();
        // One pixel's width in world units, for example 2.4 / 1000 px = 0.0024. The shown
        // coordinate must be within one pixel of the point that Pixel rounded.
        const double pixelX = (main.X2 - main.X1) / main.Area.Width;
        const double pixelY = (main.Y2 - main.Y1) / main.Area.Height;
        QVERIFY2(std::fabs(read.captured(1).toDouble() - 0.25) <= pixelX, qPrintable(text));
        QVERIFY2(std::fabs(read.captured(2).toDouble() - 0.5) <= pixelY, qPrintable(text));
    }

    void aBadFormulaShowsItsMessageAndKeepsThePicture_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("message");
        // Positions count from 1. In "1/(1+25*x^2" the third character is the parenthesis that is
        // never closed.
        QTest::newRow("open parenthesis") << "1/(1+25*x^2" << "Chybný výraz (znak 3: „(“)";
        QTest::newRow("two points") << "1/(1+25*x^2.5.1)" << "Chybné číslo (znak 11: „2“)";
        QTest::newRow("an operator short") << "1/(1+25*x^2)+" << "Chybný výraz (znak 13: „+“)";
        QTest::newRow("blank") << "1 / x" << "Chybný výraz (znak 2: „ “)";
        QTest::newRow("an operation short") << "25x" << "Chybný výraz (znak 3: „x“)";
        QTest::newRow("half-typed sin") << "s" << "Proměnná je jen x (znak 1: „s“)";
        QTest::newRow("not ASCII") << "1/ž" << "Chybný výraz (znak 3: „ž“)";
    }

    void aBadFormulaShowsItsMessageAndKeepsThePicture()
    {
        QFETCH(QString, formula);
        QFETCH(QString, message);
        // Only f is drawn, so that its colour shows at a point of its graph.
        Open();
        // All methods are turned off so only f is drawn. The pixel on its graph then shows f's
        // colour and nothing drawn over it.
        for (const auto& [method, box] : window->MethodBoxes) box->setChecked(false);
        const QString readout = Readout(TMethod::Lagrange);
        const QPoint onF = Pixel(0.5, 1 / (1 + 25 * 0.25));
        const QColor live = Picture().pixelColor(onF);
        // A red channel below 80 is f's colour while f is valid. A greyed f must lie between 120
        // and 200 with red and blue within 10 of each other.
        QVERIFY2(live.red() < 80, qPrintable(live.name()));
        // The formula is set without editingFinished, so the message must appear while typing, and
        // the last valid f must stay in the session.
        window->FormulaEdit->setText(formula);
        QVERIFY(window->FormulaMessage->isVisible());
        QCOMPARE(window->FormulaMessage->text(), message);
        // The last good f stays, greyed, and with it every result.
        QCOMPARE(window->Session().Function()->Text(), std::string("1/(1+25*x^2)"));
        QCOMPARE(Readout(TMethod::Lagrange), readout);
        const QColor stale = Picture().pixelColor(onF);
        QVERIFY2(stale.red() > 120 && stale.red() < 200 && std::abs(stale.red() - stale.blue()) < 10, qPrintable(stale.name()));
        window->FormulaEdit->setText(QStringLiteral("sin(x)"));
        QVERIFY(window->FormulaMessage->isHidden());
        // The darkest pixel about the point: f is a thin line over the grid.
        const QImage again = Picture();
        const QPoint onSin = Pixel(0.5, std::sin(0.5));
        int darkest = 255;
        // The darkest red among five pixels down the column. f is a thin line, and the grid under
        // it could otherwise give a lighter pixel at the exact point.
        for (int dy = -2; dy <= 2; ++dy) darkest = std::min(darkest, again.pixelColor(onSin + QPoint(0, dy)).red());
        QVERIFY2(darkest < 80, "a good f is drawn in full colour again");
    }

    void otherMessagesStayBesideTheirControls()
    {
        Open();
        window->FormulaEdit->setText(QStringLiteral("sqrt(x)"));
        // sqrt is undefined at the first node, −1, and the message names it.
        QVERIFY(window->FormulaMessage->text().startsWith(QStringLiteral("Funkce není v uzlu definována x = -1")));
        // The 2001 samples on [−1, 1] are 0.001 apart, so the samples from −1 to −0.001, 1000 of
        // them, lie where sqrt(x) has no value.
        QVERIFY(window->UndefinedLabel->text().contains(QStringLiteral("1000 z 2001")));
        window->FormulaEdit->setText(QStringLiteral("x^2"));
        window->DomainAEdit->setText(QStringLiteral("3"));
        QCOMPARE(window->DomainMessage->text(), QStringLiteral("Prázdný definiční obor: začátek musí být menší než konec"));
        window->DomainAEdit->setText(QStringLiteral("nula"));
        QVERIFY(window->DomainMessage->text().startsWith(QStringLiteral("Zadejte")));
        // A Czech decimal comma is accepted in the domain, so "-0,5" is read as −0.5 and the
        // message hides.
        window->DomainAEdit->setText(QStringLiteral("-0,5"));
        QVERIFY(window->DomainMessage->isHidden());
        QCOMPARE(window->Session().Domain().A, -0.5);
    }

    void figuresSaveInEachFormat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("png") << "figure.png";
        QTest::newRow("svg") << "figure.svg";
        QTest::newRow("pdf") << "figure.pdf";
    }

    void figuresSaveInEachFormat()
    {
        QFETCH(QString, name);
        Open();
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(window->SaveFigure(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (name.endsWith(QStringLiteral(".png"))) {
            QImage image;
            QVERIFY(image.loadFromData(bytes, "PNG"));
            QCOMPARE(image.size(), Figure()->size());
            // A PNG saved at the shown scale equals the widget's own grab pixel for pixel, after
            // both are brought to the same format.
            QCOMPARE(image.convertToFormat(QImage::Format_ARGB32), Picture().convertToFormat(QImage::Format_ARGB32));
        } else if (name.endsWith(QStringLiteral(".svg"))) {
            QVERIFY(QSvgRenderer(bytes).isValid());
        } else {
            QVERIFY(bytes.startsWith("%PDF-"));
            QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        }
        // An unknown extension is refused with a false return, not written in some other format.
        QVERIFY(!window->SaveFigure(dir.filePath(QStringLiteral("figure.bmp"))));
    }

    void tablesAreTheCommandLinesFiles()
    {
        Open();
        QTemporaryDir dir;
        QVERIFY(window->SaveConvergenceTable(dir.filePath(QStringLiteral("table.csv"))));
        QVERIFY(window->SaveErrorSamples(dir.filePath(QStringLiteral("errors.csv"))));
        const TLabSession& session = window->Session();
        // The same table built straight from the session. Both CSVs the window wrote must equal,
        // byte for byte, what ConvergenceCsv and ErrorSamplesCsv make from it.
        const auto rows = ConvergenceTable(*session.Function(), *session.Sampled(), kConvergenceFamilies,
                                           session.Methods(), 40, 1);
        QFile table(dir.filePath(QStringLiteral("table.csv"))), errors(dir.filePath(QStringLiteral("errors.csv")));
        QVERIFY(table.open(QIODevice::ReadOnly) && errors.open(QIODevice::ReadOnly));
        QCOMPARE(table.readAll().toStdString(), ConvergenceCsv(rows));
        QCOMPARE(errors.readAll().toStdString(), ErrorSamplesCsv(session.Curves()));
    }

    // The window's saves write as the command line does: never into a pipe,
    // and a refused save says why and leaves the old file.
    void refusedSavesSayWhyAndKeepTheOldFile()
    {
        Open();
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("pipe.csv"));
        // mkfifo creates a named pipe. Opening it for writing could block, and a save must refuse
        // anything that is not a regular file.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(!window->SaveConvergenceTable(pipe));
        QVERIFY(window->statusBar()->currentMessage().contains(QStringLiteral("Není to obyčejný soubor")));
        QVERIFY(QFileInfo(pipe).isFile() == false && QFileInfo::exists(pipe));

        const QString folder = dir.filePath(QStringLiteral("figure.png"));
        // A directory named figure.png stands where the file would go, so the figure save must
        // fail and say it could not save.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("figure.png")));
        QVERIFY(!window->SaveFigure(folder));
        QVERIFY(window->statusBar()->currentMessage().startsWith(QStringLiteral("Nelze uložit")));
        QVERIFY(QFileInfo(folder).isDir());
        // Exactly the pipe and the folder remain, counting hidden and system entries, so a refused
        // save leaves nothing behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(), 2);
    }

    // Answers the next file dialog with a name typed into it, in folder, and
    // the filter given; records whether one opened.
    // Answers the save dialog with a name typed into it, in folder, and the
    // filter given (the first when empty); records whether it was asked.
    void TypeIntoFileDialog(const QString& folder, const QString& name, const QString& filter, bool* opened)
    {
        // The figure size answer is the shown size at ratio 1. The name answer copies folder, name
        // and filter into the lambda and writes through opened, so that pointer must outlive the
        // triggered action. An empty filter picks the first entry of the ";;"-separated filter
        // list.
        window->AskFigureSize = [](QSize shown) { return TLabWindow::TFigureSize{shown, 1}; };
        window->AskSaveFileName = [=](const QString&, const QString& filters, QString* selected) {
            *opened = true;
            *selected = filter.isEmpty() ? filters.section(QStringLiteral(";;"), 0, 0) : filter;
            return QDir(folder).filePath(name);
        };
    }

    void savesAskBeforeReplacingWhateverWasTyped_data()
    {
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("answer");
        const QString svg = QStringLiteral("Vektorový obrázek SVG (*.svg)");
        // The typed name has no extension. The file checked, and asked about, is the name with the
        // extension of the chosen filter: .png by default, .svg with the SVG filter, .csv for
        // tables.
        QTest::newRow("figure typed bare, no") << "figure" << "report" << "" << "report.png" << true << false;
        QTest::newRow("figure typed bare, yes") << "figure" << "report" << "" << "report.png" << true << true;
        QTest::newRow("figure typed whole, no") << "figure" << "report.png" << "" << "report.png" << true << false;
        QTest::newRow("svg filter typed bare, no") << "figure" << "report" << svg << "report.svg" << true << false;
        QTest::newRow("table typed bare, no") << "table" << "t" << "" << "t.csv" << true << false;
        QTest::newRow("table typed bare, yes") << "table" << "t" << "" << "t.csv" << true << true;
        QTest::newRow("errors typed bare, no") << "errors" << "e" << "" << "e.csv" << true << false;
        QTest::newRow("new file, no question") << "errors" << "e" << "" << "e.csv" << false << false;
    }

    void savesAskBeforeReplacingWhateverWasTyped()
    {
        QFETCH(QString, save);
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, file);
        QFETCH(bool, exists);
        QFETCH(bool, answer);
        Open();
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        // The file exists before the save, with content "old", so the save must ask before
        // replacing it.
        if (exists) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        // The recorder answers the replace question with this value.
        dialogs->Answer = answer;
        bool opened = false;
        TypeIntoFileDialog(dir.path(), typed, filter, &opened);
        QAction* action = save == QStringLiteral("figure") ? window->SaveFigureAction
                          : save == QStringLiteral("table") ? window->SaveTableAction
                                                            : window->SaveErrorsAction;
        action->trigger();
        QVERIFY(opened);
        if (exists) {
            QCOMPARE(dialogs->Shown.size(), std::size_t(1));
            QCOMPARE(dialogs->Shown[0].kind, std::string("question"));
            // Exactly one question box, whose text names the file with its extension.
            QVERIFY(QString::fromStdString(dialogs->Shown[0].text).contains(file));
        } else {
            QVERIFY(dialogs->Shown.empty());
        }
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The old content survives only when there was a file and the answer was no. In every
        // other row the save must have written.
        QCOMPARE(written.readAll() == "old", exists && !answer);
        // Exactly one file in the folder, so the bare name and the name with its extension were
        // never both written.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
        // The recorded question is cleared, or cleanup would count it as an unwanted box.
        dialogs->Shown.clear();
    }

    // With no good f from the start there is nothing to write: said at once,
    // not after a file dialog that then writes nothing.
    void tablesWithoutAGoodFunctionSayWhy()
    {
        TLabSettings settings;
        // "sin(" never compiles, so the session has no valid f at all, not even an earlier one to
        // fall back on.
        settings.Formula = "sin(";
        Open(settings);
        for (QAction* action : {window->SaveTableAction, window->SaveErrorsAction}) {
            bool opened = false;
            TypeIntoFileDialog(QDir::tempPath(), QStringLiteral("never"), QString(), &opened);
            action->trigger();
            // No file dialog may open: the status bar gives the formula's error at once.
            QVERIFY(!opened);
            QVERIFY2(window->statusBar()->currentMessage().contains(QStringLiteral("Chybný výraz")),
                     qPrintable(window->statusBar()->currentMessage()));
        }
        QTemporaryDir dir;
        // A direct save is refused the same way and creates no file.
        QVERIFY(!window->SaveConvergenceTable(dir.filePath(QStringLiteral("t.csv"))));
        QVERIFY(window->statusBar()->currentMessage().contains(QStringLiteral("Chybný výraz")));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("t.csv"))));
    }

    void copyPutsTheFigureOnTheClipboard()
    {
        Open();
        window->CopyFigure();
        // The clipboard image has the figure widget's size, as a PNG saved at the shown scale
        // does.
        QCOMPARE(QGuiApplication::clipboard()->image().size(), Figure()->size());
    }

    void solutionPanelFollowsTheNodes()
    {
        TLabSettings settings;
        settings.Family = TFamily::Custom;
        settings.Formula = "x";
        settings.Methods = {TMethod::Lagrange, TMethod::Spline};
        // The x and y are typed as exact decimals, so the solution can be worked in exact
        // fractions. Through (0, 1), (1, 3) and (2, 2) the parabola is −3/2 x² + 7/2 x + 1, hence
        // the 7/2 in the HTML.
        settings.CustomNodes = {{0, 1, "0", "1"}, {1, 3, "1", "3"}, {2, 2, "2", "2"}};
        Open(settings);
        TSolutionPanel* panel = window->Solution;
        // The panel sits in a parent that starts hidden. It is shown because a hidden panel does
        // no work.
        qobject_cast<QWidget*>(panel->parent())->show();
        QVERIFY(panel->isVisible());
        // The panel works without blocking the test, so QTRY_VERIFY keeps processing events until
        // the condition holds or its timeout runs out.
        QTRY_VERIFY(panel->Shown() && panel->Shown()->Exact);
        QVERIFY(TSolutionPanel::Html(*panel->Shown()).contains(QStringLiteral("<sup>7</sup>&frasl;<sub>2</sub>")));
        QVERIFY(panel->Text->toPlainText().contains(QStringLiteral("Přirozený kubický splajn")));

        // A dragged node is where the mouse put it: no longer exact.
        Drag(Pixel(1, 3), Pixel(1.1, 2.5), Qt::ShiftModifier);
        QTRY_VERIFY(panel->Shown() && !panel->Shown()->Exact);
        QVERIFY(panel->Text->toPlainText().contains(QStringLiteral("zaokrouhlené na 10 platných číslic")));

        // The evaluation point also takes a decimal comma. "0,5" gives the exact 1/2, while "abc"
        // shows a message and clears the point.
        panel->AtEdit->setText(QStringLiteral("0,5"));
        panel->UpdateNow();
        QVERIFY(panel->Shown()->At);
        QCOMPARE(panel->Shown()->At->X.Value.get_str(), std::string("1/2"));
        panel->AtEdit->setText(QStringLiteral("abc"));
        panel->UpdateNow();
        QVERIFY(panel->AtMessage->isVisible());
        QVERIFY(!panel->Shown()->At);

        panel->CopyButton->click();
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("\\begin{pmatrix}")));

        // Over twelve nodes: one sentence, and nothing to copy.
        window->FamilyBox->setCurrentIndex(window->FamilyBox->findData(static_cast<int>(TFamily::Chebyshev)));
        // Thirteen Chebyshev nodes are one over the panel's limit of twelve. The text becomes a
        // single sentence and copying is disabled.
        window->CountBox->setValue(13);
        panel->UpdateNow();
        QCOMPARE(panel->Text->toPlainText(), QStringLiteral("Řešení se vypisuje nejvýše pro 12 uzlů; uzlů je teď 13."));
        QVERIFY(!panel->CopyButton->isEnabled());

        // Hidden, it does no work; shown again, it catches up.
        auto* dock = qobject_cast<QWidget*>(panel->parent());
        dock->hide();
        window->CountBox->setValue(5);
        // While the parent is hidden, 400 ms of events leave the text from the 13-node state.
        // Shown again, it catches up to the five nodes.
        QTest::qWait(400);
        QVERIFY(panel->Text->toPlainText().startsWith(QStringLiteral("Řešení se vypisuje")));
        dock->show();
        QTRY_VERIFY(panel->Shown() && panel->Shown()->NodeCount == 5);
    }

    // Typesetting twelve nodes' solution takes longer than a frame: while a
    // node is dragged the panel keeps its old text, greyed, and the window
    // answers every move within 50 ms; once the drag pauses the text follows.
    void solutionPanelNeverHoldsUpADrag()
    {
        TLabSettings settings;
        settings.Family = TFamily::Custom;
        settings.Formula = "sin(x)";
        settings.Domain = {0, 12};
        settings.Methods = {TMethod::Lagrange, TMethod::Spline, TMethod::NotAKnot, TMethod::Linear};
        for (int i = 0; i < kSolutionMaxNodes; ++i) {
            // x runs like "3.373" for i = 3 and y like "-0.631". The nodes are kept as typed text,
            // so the first solution is exact and slow to typeset for the full node limit.
            const std::string x = std::to_string(i) + ".37" + std::to_string(i % 10);
            const std::string y = "-0.6" + std::to_string(i % 10) + "1";
            settings.CustomNodes.push_back({std::stod(x), std::stod(y), x, y});
        }
        Open(settings);
        TSolutionPanel* panel = window->Solution;
        qobject_cast<QWidget*>(panel->parent())->show();
        QTRY_VERIFY(panel->Shown() && panel->Shown()->Exact);
        const QString before = panel->Text->toPlainText();

        // The press lands on node 5, which a Shift drag then moves under the cursor.
        const QPoint from = Pixel(settings.CustomNodes[5].X, settings.CustomNodes[5].Y);
        QTest::mousePress(Figure(), Qt::LeftButton, Qt::ShiftModifier, from);
        // The time the window's thread works between moves, not the wall
        // clock, which other programs on the machine stretch.
        const auto busy = [] {
            timespec now{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
            return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
        };
        double longest = 0;
        for (int step = 1; step <= 60; ++step) {
            // Each step goes one pixel up with a small sideways jitter, so every move changes the
            // node.
            const QPoint at = from + QPoint(step % 7, -step);
            const double start = busy();
            QMouseEvent move(QEvent::MouseMove, at, Figure()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
            QApplication::sendEvent(Figure(), &move);
            // Whatever the window does between moves (timers, painting) counts too.
            QTest::qWait(20);
            // The first moves start the drag (the figure keeps its backdrop
            // then); what is measured is the panel's part in the moves after.
            if (step > 2) longest = std::max(longest, busy() - start);
        }
        // During the drag the panel keeps its old text, disabled so that it shows greyed.
        QVERIFY(!panel->Text->isEnabled());
        QTest::mouseRelease(Figure(), Qt::LeftButton, Qt::ShiftModifier, from + QPoint(3, -60));
        QVERIFY2(longest <= 50, qPrintable(QStringLiteral("a move kept the window busy %1 ms").arg(longest)));
        // Right after the release the text is still the one from before the drag. It is re-enabled
        // and replaced with a non-exact solution only once the panel has caught up.
        QCOMPARE(panel->Text->toPlainText(), before);
        QTRY_VERIFY(panel->Text->isEnabled());
        QVERIFY(panel->Shown() && !panel->Shown()->Exact);
        QVERIFY(panel->Text->toPlainText() != before);
    }

    // The clamped spline under its own heading in its colour, and where f
    // has no end slope the one line that says why.
    void solutionPanelShowsTheClampedSpline()
    {
        TLabSettings settings;
        settings.Family = TFamily::Custom;
        settings.Formula = "x^3";
        settings.Methods = {TMethod::Spline, TMethod::Clamped};
        settings.CustomNodes = {{-1, -1, "-1", "-1"}, {0.5, 0.125, "0.5", "0.125"}, {1, 1, "1", "1"}};
        Open(settings);
        TSolutionPanel* panel = window->Solution;
        qobject_cast<QWidget*>(panel->parent())->show();
        QTRY_VERIFY(panel->Shown());
        const QString html = TSolutionPanel::Html(*panel->Shown());
        // The clamped spline's heading is in the method's own colour, the same one used in the
        // figure.
        QVERIFY(html.contains(QStringLiteral("<h3 style='color:%1'>Úplný kubický splajn</h3>").arg(ToQColor(MethodColour(TMethod::Clamped)).name())));
        // f = x³ gives f′(x₀) = 3·(−1)² = 3 at the first node, x₀ = −1.
        QVERIFY2(html.contains(QStringLiteral("<i>f</i>′(<i>x</i><sub>0</sub>)</td><td>= 3</td>")), qPrintable(html));

        settings.Formula = "sqrt(x)";
        settings.Domain = {0, 1};
        settings.CustomNodes = {{0, 0, "0", "0"}, {0.25, 0.5, "0.25", "0.5"}, {1, 1, "1", "1"}};
        // A second Open replaces the window, so the panel pointer must be fetched again from the
        // new one.
        Open(settings);
        panel = window->Solution;
        qobject_cast<QWidget*>(panel->parent())->show();
        QTRY_VERIFY(panel->Shown());
        // sqrt has no derivative at the end node 0. The panel gives that one line and still shows
        // the natural spline.
        QVERIFY(panel->Text->toPlainText().contains(QStringLiteral("f nemá v krajním uzlu x = 0 derivaci")));
        QVERIFY(panel->Text->toPlainText().contains(QStringLiteral("Přirozený kubický splajn")));
    }

    void ctrlLCarriesTheTypedDecimals()
    {
        TControl_Panel panel;
        TPanelInput input = panel.ReadInput();
        input.NodeCount = 2;
        // Row 0 holds the x values and row 1 the y values. Column 1's x is typed with a comma,
        // "0,1", and the other column's is "0.3"; both must become the exact 1/10 and 3/10.
        input.Cell = [](int column, int row) { return std::string(row == 0 ? (column == 1 ? "0,1" : "0.3") : "1"); };
        const TLabSettings settings = LabSettingsFromPanel(input);
        QCOMPARE(settings.Family, TFamily::Custom);
        TLabSession session(settings);
        const TMethod linear[] = {TMethod::Linear};
        const TSolution solution = SolveWorked(*session.Nodes(), linear);
        QVERIFY(solution.Exact);
        QCOMPARE(solution.X[0].Value.get_str(), std::string("1/10"));
        QCOMPARE(solution.X[1].Value.get_str(), std::string("3/10"));

        // Without "zadanou funkci" the table is the data alone: nothing is
        // measured against the panel's formula.
        input.DrawFunction = false;
        const TLabSession data(LabSettingsFromPanel(input));
        QVERIFY(data.DataOnly());
        QVERIFY(std::isnan(data.Curves().at(0).Error.MaxError));
        // One cell that is not a number means there is no table of data, so the settings keep the
        // panel's formula instead.
        input.Cell = [](int column, int row) { return column == 2 && row == 1 ? std::string("abc") : std::string("0.5"); };
        QVERIFY2(LabSettingsFromPanel(input).Formula == input.Formula, "no data alone without a table of numbers");
    }

    void ctrlLOpensTheLabWithThePanelsSettings()
    {
        TControl_Panel panel;
        InstallLabShortcut(panel);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // Item 2 of the panel's radio group loads the Runge example, whose table holds nine nodes.
        panel.RadioGroup1->SetItemIndex(2); // the Runge example: nine nodes in the table
        panel.RadioGroup1Click();
        QTest::keyClick(&panel, Qt::Key_L, Qt::ControlModifier);
        TLabWindow* lab = nullptr;
        // The lab opened by Ctrl+L is found among the visible top-level widgets. The panel's
        // values must have become its formula, its custom nodes and its domain start.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* candidate = qobject_cast<TLabWindow*>(widget); candidate && candidate->isVisible()) lab = candidate;
        }
        QVERIFY(lab);
        QCOMPARE(lab->FormulaEdit->text(), panel.Edit1->text());
        QCOMPARE(lab->Session().Family(), TFamily::Custom);
        QCOMPARE(lab->Session().CustomNodeList().size(), std::size_t(9));
        QCOMPARE(lab->Session().Domain().A, panel.EditDX1->text().toDouble());
        lab->close();
        // qWait(0) lets the events that the close queued run before the panel is read again.
        QTest::qWait(0);

        // Cells that are no numbers: the panel's count of equidistant nodes.
        TPanelInput input = panel.ReadInput();
        // A cell that is not a number drops the table. The lab falls back to as many equidistant
        // nodes as the panel counts, nine here.
        input.Cell = [](int column, int row) { return column == 2 && row == 1 ? std::string("abc") : std::string("0.5"); };
        const TLabSettings settings = LabSettingsFromPanel(input);
        QCOMPARE(settings.Family, TFamily::Equidistant);
        QCOMPARE(settings.Count, 9);
    }

    // Every text a user can meet in the window, and the figure saved from
    // it, in states that bring out each kind of message: in English no Czech,
    // in Czech some, which shows that the walk reads the texts.
    void theWindowInEnglishHasNoCzech_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("domainStart");
        QTest::addColumn<int>("custom"); // 0 generated nodes, 1 two with the same x, 2 an exercise's data
        QTest::newRow("every layer shown") << true << "1/(1+25*x^2)" << "-1" << 0;
        QTest::newRow("a formula the engine rejects") << true << "1/(1+25*x^" << "-1" << 0;
        QTest::newRow("a domain that is no number") << true << "1/(1+25*x^2)" << "a" << 0;
        QTest::newRow("f undefined at samples, no bound") << true << "1/x" << "-1" << 0;
        QTest::newRow("no end slope for the clamped spline") << true << "sqrt(x+1)" << "-1" << 0;
        QTest::newRow("two nodes with the same x") << true << "x" << "-1" << 1;
        QTest::newRow("generated nodes without f") << true << "" << "-1" << 0;
        QTest::newRow("the data alone") << true << "" << "-1" << 2;
        QTest::newRow("Czech, for contrast") << false << "1/(1+25*x^2)" << "-1" << 0;
    }

    void theWindowInEnglishHasNoCzech()
    {
        QFETCH(bool, english);
        QFETCH(QString, formula);
        QFETCH(QString, domainStart);
        QFETCH(int, custom);
        struct TSpeaking {
            // Switches the language for one row and restores Czech on destruction, even when a
            // failed check returns from the case early. Later cases therefore still see Czech
            // texts.
            explicit TSpeaking(bool english) { UseLanguage(english ? TLanguage::English : TLanguage::Czech); }
            ~TSpeaking() { UseLanguage(TLanguage::Czech); }
        } speaking(english);

        TLabSettings settings;
        settings.Count = 6;
        settings.CompareFamily = TFamily::Chebyshev;
        // Every method, a comparison family and all theory layers are on, so that every label,
        // legend entry and message that can appear is present.
        settings.Methods.assign(std::begin(kAllMethods), std::end(kAllMethods));
        if (custom == 1) {
            settings.Family = TFamily::Custom;
            settings.CustomNodes = {{0, 1, "0", "1"}, {0, 2, "0", "2"}};
        } else if (custom == 2) {
            settings.Family = TFamily::Custom;
            settings.CustomNodes = {{0, 1, "0", "1"}, {1, 3, "1", "3"}, {2, 2, "2", "2"}};
        }
        TFigureOptions options;
        options.ShowOmega = options.ShowLebesgue = options.ShowBound = options.ShowHalfCircle = true;
        Open(settings, options);
        window->FormulaEdit->setText(formula);
        window->DomainAEdit->setText(domainStart);
        // The solution panel is shown and updated at once, so that its text is among those walked.
        qobject_cast<QWidget*>(window->Solution->parent())->show();
        window->Solution->UpdateNow();

        QStringList texts = WindowTexts();
        // The status bar's messages, one at a time.
        window->Y1Edit->setText(QStringLiteral("b"));
        emit window->Y1Edit->editingFinished();
        texts << window->statusBar()->currentMessage();
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->shortcut() == QKeySequence(QStringLiteral("Ctrl+0"))) action->trigger();
        }
        texts << window->statusBar()->currentMessage();
        QTemporaryDir folder;
        const QString svg = folder.filePath(QStringLiteral("figure.svg"));
        QVERIFY(window->SaveFigure(svg));
        texts << window->statusBar()->currentMessage();
        QFile saved(svg);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The saved SVG's own text is included too, as the figure may carry words of its own.
        texts << QString::fromUtf8(saved.readAll());

        const QString czech = CzechIn(texts.join(QLatin1Char('\n')));
        // In English no Czech may be found. In Czech some must be, or the walk would not be
        // reading the texts at all.
        if (english) QVERIFY2(czech.isEmpty(), qPrintable(czech));
        else QVERIFY(!czech.isEmpty());
    }

private:
    // What the window's widgets, menus and actions say, but not what was typed.
    QStringList WindowTexts()
    {
        // Tooltips, titles and status tips of every child widget, plus each widget type's own
        // visible text. Line edits contribute only their placeholder, never what was typed into
        // them. Menus are widgets, and their actions are walked separately.
        QStringList texts{window->windowTitle()};
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            texts << widget->toolTip() << widget->windowTitle() << widget->statusTip();
            if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
            if (auto* group = qobject_cast<QGroupBox*>(widget)) texts << group->title();
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) texts << edit->placeholderText();
            if (auto* menu = qobject_cast<QMenu*>(widget)) texts << menu->title();
            if (auto* browser = qobject_cast<QTextBrowser*>(widget)) texts << browser->toPlainText();
            if (auto* box = qobject_cast<QComboBox*>(widget)) {
                for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
            }
        }
        for (QAction* action : window->findChildren<QAction*>()) texts << action->text() << action->toolTip();
        return texts;
    }
};

int main(int argc, char** argv)
{
    // The window and its widgets need a QApplication, created before any test object.
    QApplication application(argc, argv);
    // Closing a window, as the Ctrl+L case does, or destroying one between cases must not end the
    // application while cases remain.
    application.setQuitOnLastWindowClosed(false);
    LabWindowTests tests;
    // qExec runs every private slot in the order declared, calling init and cleanup around each,
    // and returns the number of failures as the exit code.
    return QTest::qExec(&tests, argc, argv);
}

#include "LabWindowTests.moc"
