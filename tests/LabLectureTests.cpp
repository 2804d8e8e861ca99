// The lab window in front of a class: the figure alone for a projector, a
// sidebar that fits any window from 800×600 up, and n played as a film.
#include "RecordingDialogs.h"

#include "figure/Model.h"
#include "labview/FigurePane.h"
#include "labview/FigureView.h"
#include "labview/LabWindow.h"
#include "labview/Presentation.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QDockWidget>
#include <QScreen>
#include <QTabBar>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

#include <memory>

// The application with a clock on its event loop: how long the longest
// event kept it from the next (nested events count with the outer one).
class TTimedApplication : public QApplication {
public:
    using QApplication::QApplication;
    // Only the outermost dispatch is timed, so a nested event adds nothing of its own; for
    // example, top-level events of 3 ms, 120 ms and 5 ms leave 120'000'000 here.
    qint64 LongestBlock = 0; // nanoseconds, since the last Reset
    void Reset() { LongestBlock = 0; }

    // Dispatches every event through QApplication as usual. Only a call that finds depth_ at zero
    // starts a clock, so the time of any event sent from inside another's handler is already part
    // of the outer measurement.
    bool notify(QObject* receiver, QEvent* event) override
    {
        // The post-increment compares the old depth and raises it at once, so a nested call sees a
        // depth above zero; each branch lowers it again after dispatch.
        if (depth_++ > 0) {
            const bool done = QApplication::notify(receiver, event);
            --depth_;
            return done;
        }
        QElapsedTimer clock;
        clock.start();
        const bool done = QApplication::notify(receiver, event);
        // Keeps the worst block since the last Reset rather than a sum, which is what the tests
        // compare with their limits.
        LongestBlock = std::max(LongestBlock, clock.nsecsElapsed());
        --depth_;
        return done;
    }

private:
    int depth_ = 0;
};

// The static_cast holds only because main constructs a TTimedApplication as the application; every
// LongestBlock check goes through it.
TTimedApplication* App() { return static_cast<TTimedApplication*>(QCoreApplication::instance()); }

class LabLectureTests : public QObject {
    Q_OBJECT

private:
    // Made fresh in init; cleanup fails any test that leaves an entry in its Shown.
    std::unique_ptr<TRecordingDialogs> dialogs;
    // Replaced by each Open and destroyed in cleanup before dialogs.
    std::unique_ptr<TLabWindow> window;

    // Every test starts at 1024×768 whatever the settings. A QVERIFY failure here marks the test
    // failed but returns only from Open.
    void Open(const TLabSettings& settings = {}, const TFigureOptions& options = {})
    {
        window = std::make_unique<TLabWindow>(settings, options);
        window->resize(1024, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // Why a control of the sidebar does not show whole, or an empty text.
    QString CutControl()
    {
        // Positions are measured in the sidebar's viewport, so a control scrolled or pushed past
        // its right edge shows as a negative left or a right at or past the viewport width.
        QWidget* viewport = window->Sidebar->viewport();
        // findChildren is recursive, so controls nested in group boxes and layouts are checked
        // too.
        for (QWidget* widget : window->Sidebar->widget()->findChildren<QWidget*>()) {
            // Controls hidden on purpose, such as ones for options not in use, are not counted as
            // cut.
            if (!widget->isVisibleTo(window.get())) continue;
            const QString name = widget->metaObject()->className() + QStringLiteral(" ");
            const QRect at(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
            // QRect::right() is left + width - 1: a control at left 10 and 300 wide ends at 309,
            // which a 300-pixel viewport cannot show.
            if (at.left() < 0 || at.right() >= viewport->width())
                return name + QStringLiteral("beyond the sidebar's width: %1..%2 of %3")
                                  .arg(at.left()).arg(at.right()).arg(viewport->width());
            int needed = 0;
            QString text;
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                text = label->text();
                // A wrapped label may be as narrow as its minimum hint, but then it must be tall
                // enough for all its lines at the width it got.
                if (label->wordWrap()) {
                    if (label->height() < label->heightForWidth(label->width()))
                        return name + text + QStringLiteral(": wrapped, lower than its lines");
                    needed = label->minimumSizeHint().width();
                } else {
                    // An unwrapped label cannot break its text, so it needs its whole preferred
                    // width.
                    needed = label->sizeHint().width();
                }
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                text = button->text();
                needed = button->sizeHint().width();
            } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
                text = box->currentText();
                needed = box->sizeHint().width();
            } else {
                // Other widgets are checked only for their position above.
                continue;
            }
            // The first control found too narrow ends the search; an empty result means every
            // visible control fits.
            if (widget->width() < needed)
                return name + text + QStringLiteral(": %1 wide, needs %2").arg(widget->width()).arg(needed);
        }
        return {};
    }

private slots:
    // Each test gets its own recorder, so dialogs shown in one test never count against another.
    void init()
    {
        dialogs = std::make_unique<TRecordingDialogs>();
    }

    // The check comes first so a failure names the test that showed a dialog; the window then goes
    // before the dialogs it may use.
    void cleanup()
    {
        QVERIFY(dialogs->Shown.empty());
        window.reset();
        dialogs.reset();
    }

    // Three ways in and out: F5 toggles the presentation, the menu action enters it, Escape leaves
    // it.
    void presentationShowsTheFigureAlone_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<int>("leaveKey");
        QTest::newRow("F5, then Esc") << false << int(Qt::Key_Escape);
        QTest::newRow("F5, then F5") << false << int(Qt::Key_F5);
        QTest::newRow("menu, then Esc") << true << int(Qt::Key_Escape);
    }

    void presentationShowsTheFigureAlone()
    {
        QFETCH(bool, byMenu);
        QFETCH(int, leaveKey);
        Open();
        // Kept to check at the end that the presentation gives back the window's size.
        const QSize before = window->size();
        if (byMenu) window->PresentAction->trigger();
        else QTest::keyClick(window.get(), Qt::Key_F5);
        // Full screen is applied by the platform after the event, so the state is polled rather
        // than read once.
        QTRY_VERIFY(window->windowState() & Qt::WindowFullScreen);
        QVERIFY(window->Presenting());
        QVERIFY(window->Sidebar->isHidden());
        QVERIFY(window->menuBar()->isHidden());
        QVERIFY(window->statusBar()->isHidden());
        // The figure filling the whole window shows that no hidden bar or sidebar still takes
        // room.
        QTRY_COMPARE(window->Figure()->size(), window->size());

        // The data column is an int, so the key is cast back to Qt::Key.
        QTest::keyClick(window.get(), Qt::Key(leaveKey));
        QVERIFY(!window->Presenting());
        QVERIFY(!(window->windowState() & Qt::WindowFullScreen));
        QVERIFY(window->Sidebar->isVisible());
        QVERIFY(window->menuBar()->isVisible());
        // Leaving by a key must also uncheck the action, or the menu would show a presentation
        // that is over.
        QVERIFY(!window->PresentAction->isChecked());
        QTRY_COMPARE(window->size(), before);
    }

    // With the menu bar hidden, its shortcuts must still reach the window.
    void theMenusKeysWorkWhilePresenting()
    {
        Open();
        QTest::keyClick(window.get(), Qt::Key_F5);
        QVERIFY(window->Presenting());
        const TPlotView start = window->Figure()->View();
        // Any view unlike the start, so the reset is seen in X1 and Y2.
        window->Figure()->SetView({-5, 5, -3, 3});
        QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier); // Obnovit pohled
        QCOMPARE(window->Figure()->View().X1, start.X1);
        QCOMPARE(window->Figure()->View().Y2, start.Y2);
    }

    // Escape belongs to the presentation only; here it must neither hide the sidebar nor undo the
    // default formula in the edit.
    void escapeOutsidePresentationChangesNothing()
    {
        Open();
        QTest::keyClick(window->FormulaEdit, Qt::Key_Escape);
        QVERIFY(!window->Presenting());
        QVERIFY(window->Sidebar->isVisible());
        QCOMPARE(window->FormulaEdit->text(), QStringLiteral("1/(1+25*x^2)"));
    }

    // Four window sizes times three cases give twelve rows, named like "Runge, 800x600".
    void theSidebarFitsEverySize_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("compare"); // a family, or -1 for none
        QTest::addColumn<QSize>("size");
        const QSize sizes[] = {{800, 600}, {1024, 768}, {1400, 900}, {1920, 1080}};
        for (const QSize size : sizes) {
            const QByteArray at = QByteArray::number(size.width()) + "x" + QByteArray::number(size.height());
            QTest::newRow("Runge, " + at) << "1/(1+25*x^2)" << 11 << -1 << size;
            QTest::newRow("compared with Lobatto, " + at) << "1/(1+25*x^2)" << 11 << int(TFamily::Lobatto) << size;
            // The row named "long errors" uses the formula x with 100 nodes.
            QTest::newRow("long errors, " + at) << "x" << 100 << int(TFamily::Lobatto) << size;
        }
    }

    void theSidebarFitsEverySize()
    {
        QFETCH(QString, formula);
        QFETCH(int, count);
        QFETCH(int, compare);
        QFETCH(QSize, size);
        TLabSettings settings;
        settings.Formula = formula.toStdString();
        settings.Count = count;
        // Four methods checked at once put the most controls in the sidebar.
        settings.Methods = {TMethod::Lagrange, TMethod::Spline, TMethod::NotAKnot, TMethod::Linear};
        if (compare >= 0) settings.CompareFamily = static_cast<TFamily>(compare);
        Open(settings);
        window->resize(size);
        // A resize can be applied late, so it is polled; the events after it let the layouts
        // settle before anything is measured.
        QTRY_COMPARE(window->size(), size);
        QApplication::processEvents();
        const QString cut = CutControl();
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        // However narrow the window, the sidebar must not take more width than the figure.
        QVERIFY(window->Figure()->width() >= window->Sidebar->width());
    }

    // Frame by frame as the timer shows them: the nodes, the count box and
    // the picture follow n, which ends at the count chosen before.
    void theFilmRunsNUpToTheChosenCount_data()
    {
        // frames lists the n each shown frame must have, in order.
        QTest::addColumn<bool>("backAndForth");
        QTest::addColumn<QList<int>>("frames");
        QTest::newRow("up") << false << QList<int>{2, 3, 4, 5};
        // Back and forth turns at 5 and at 2 and goes on, so the list runs past one sweep.
        QTest::newRow("up and back, over again") << true << QList<int>{2, 3, 4, 5, 4, 3, 2, 3, 4};
    }

    void theFilmRunsNUpToTheChosenCount()
    {
        QFETCH(bool, backAndForth);
        QFETCH(QList<int>, frames);
        TLabSettings settings;
        settings.Count = 5;
        TFigureOptions options;
        options.ShowConvergence = true;
        Open(settings, options);
        // Set before playing, so the film knows from its first frame whether to turn at the end.
        window->BackAndForthBox->setChecked(backAndForth);
        QTest::mouseClick(window->PlayButton, Qt::LeftButton);
        QVERIFY(window->Playing());
        QImage picture;
        for (qsizetype k = 0; k < frames.size(); ++k) {
            // FilmStep stands in for a timer tick, so each frame is checked without waiting; the
            // first frame, n = 2, is the one the click shows.
            if (k > 0) window->FilmStep();
            QCOMPARE(window->Session().Count(), frames[k]);
            QCOMPARE(window->Session().Nodes()->Size(), frames[k]);
            QCOMPARE(window->CountBox->value(), frames[k]);
            const QImage next = window->Figure()->grab().toImage();
            // Every frame must change the picture; the first is compared with a null image.
            QVERIFY2(next != picture, qPrintable(QStringLiteral("frame %1 looks like the one before").arg(k)));
            picture = next;
        }
        // A back-and-forth film never ends by itself and is stopped by the button; an up-only film
        // stops at the step after 5.
        if (backAndForth) {
            QVERIFY(window->Playing());
            QTest::mouseClick(window->PlayButton, Qt::LeftButton);
        } else {
            window->FilmStep();
        }
        QVERIFY(!window->Playing());
        QVERIFY(!window->PlayButton->isChecked());
        // Both ways, the count goes back to the 5 chosen before the film.
        QCOMPARE(window->Session().Count(), 5);
        QCOMPARE(window->CountBox->value(), 5);
    }

    // Runs the film on its real timer, at the last pace in the box.
    void theTimerPlaysTheFilmAtTheChosenPace()
    {
        TLabSettings settings;
        settings.Count = 4;
        Open(settings);
        window->PaceBox->setCurrentIndex(window->PaceBox->count() - 1);
        const int interval = window->FilmTimer->interval();
        // The pace box's item data is the timer's interval in milliseconds.
        QCOMPARE(interval, window->PaceBox->currentData().toInt());
        // The spy starts after Open set the count to 4, so it records only the film's frames.
        QSignalSpy shown(window->CountBox, &QSpinBox::valueChanged);
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(window.get(), Qt::Key_F6);
        QTRY_VERIFY_WITH_TIMEOUT(!window->Playing(), 10000);
        // From 2 to 4 are two ticks, so the film cannot end sooner than two intervals.
        QVERIFY(clock.elapsed() >= 2 * interval);
        QList<int> frames;
        for (const QList<QVariant>& signal : shown) frames.append(signal.at(0).toInt());
        // The count box goes 2, 3, 4 and gives no signal when the film ends, as the count is
        // already back at 4.
        QCOMPARE(frames, (QList<int>{2, 3, 4}));
        QCOMPARE(window->Session().Nodes()->Size(), 4);
    }

    // count is what the session must hold after the edit: every edit but typing a count keeps the
    // chosen 6.
    void anEditStopsTheFilm_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("count"); // after the edit
        QTest::newRow("formula") << "formula" << 6;
        QTest::newRow("domain") << "domain" << 6;
        QTest::newRow("family") << "family" << 6;
        QTest::newRow("compare") << "compare" << 6;
        QTest::newRow("method") << "method" << 6;
        QTest::newRow("count typed") << "count" << 9;
    }

    void anEditStopsTheFilm()
    {
        QFETCH(QString, control);
        QFETCH(int, count);
        TLabSettings settings;
        settings.Count = 6;
        Open(settings);
        QTest::mouseClick(window->PlayButton, Qt::LeftButton);
        // Two steps from the first frame, 2, reach 4, as checked next.
        window->FilmStep();
        window->FilmStep();
        QCOMPARE(window->Session().Count(), 4);
        // Each row edits one control while the film is at 4.
        if (control == "formula") QTest::keyClicks(window->FormulaEdit, "+x");
        else if (control == "domain") window->DomainBEdit->setText(QStringLiteral("2"));
        else if (control == "family") window->FamilyBox->setCurrentIndex(window->FamilyBox->findData(int(TFamily::Chebyshev)));
        else if (control == "compare") window->CompareBox->setCurrentIndex(2);
        else if (control == "method") window->MethodBoxes[TMethod::Linear]->setChecked(true);
        else window->CountBox->setValue(9);
        // An edit stops the film at once, without waiting for a tick.
        QVERIFY(!window->Playing());
        QVERIFY(!window->PlayButton->isChecked());
        QCOMPARE(window->Session().Count(), count);
        QCOMPARE(window->Session().Nodes()->Size(), count);
        QCOMPARE(window->CountBox->value(), count);
    }

    // The film keeps one range of the errors for its whole run, from the
    // errors at every n it shows, and gives it back when it stops.
    void theFilmKeepsOneErrorRange()
    {
        TLabSettings settings;
        settings.Count = 12;
        settings.CompareFamily = TFamily::Chebyshev;
        Open(settings);
        // No fixed range outside the film: the errors plot scales to each picture.
        QVERIFY(!window->Figure()->Options().ErrorRange);
        QTest::mouseClick(window->PlayButton, Qt::LeftButton);
        const std::optional<TDecadeRange> range = window->Figure()->Options().ErrorRange;
        QVERIFY(range);
        // The range is set as soon as the film starts and is not empty.
        QVERIFY(range->High > range->Low);
        for (int k = 0; k < 6; ++k) {
            window->FilmStep();
            // The range stays the same at every n, so the errors plot does not jump from frame to
            // frame.
            QCOMPARE(window->Figure()->Options().ErrorRange, range);
            const TPlotPlace* errors = window->Figure()->Layout().Place(TPlotKind::Errors);
            QVERIFY(errors && errors->Range);
            // The errors plot's vertical range is exactly Low to High.
            QCOMPARE(errors->Range->Y1, double(range->Low));
            QCOMPARE(errors->Range->Y2, double(range->High));
        }
        QTest::mouseClick(window->PlayButton, Qt::LeftButton);
        // Stopping the film gives the errors plot back its own range.
        QVERIFY(!window->Figure()->Options().ErrorRange);
    }

    // In front of a class the keys drive the lab without its sidebar; out of
    // the presentation the same keys are the controls' own.
    void keysDriveThePresentation()
    {
        TLabSettings settings;
        settings.Count = 7;
        Open(settings);
        // Outside the presentation, the arrow on the figure leaves the count at 7.
        QTest::keyClick(window->Figure(), Qt::Key_Right);
        QCOMPARE(window->Session().Count(), 7);
        QTest::keyClick(window.get(), Qt::Key_F5);
        QVERIFY(window->Presenting());
        QTest::keyClick(window.get(), Qt::Key_Right);
        QTest::keyClick(window.get(), Qt::Key_Up);
        // Right and Up together take the count from 7 to 9, and Down takes it back to 8.
        QCOMPARE(window->Session().Count(), 9);
        QTest::keyClick(window.get(), Qt::Key_Down);
        QCOMPARE(window->Session().Count(), 8);
        const TFamily family = window->Session().Family();
        // R picks another generated family and clears any compared family.
        QTest::keyClick(window.get(), Qt::Key_R);
        QVERIFY(window->Session().Family() != family);
        QVERIFY(window->Session().Family() != TFamily::Custom);
        QVERIFY(!window->Session().CompareFamily());
        // P adds a compared family different from the shown one.
        QTest::keyClick(window.get(), Qt::Key_P);
        QVERIFY(window->Session().CompareFamily());
        QVERIFY(*window->Session().CompareFamily() != window->Session().Family());
        const TLegendPlacement legend = window->Figure()->Options().Legend;
        // L moves the legend to another placement.
        QTest::keyClick(window.get(), Qt::Key_L);
        QVERIFY(window->Figure()->Options().Legend != legend);
        QVERIFY(!window->KeysOverlay->isVisible());
        QTest::keyClick(window.get(), Qt::Key_F1);
        QVERIFY(window->KeysOverlay->isVisible());
        // The overlay's text is HTML, so the first key's description is escaped before searching.
        QVERIFY(window->KeysOverlay->text().contains(PresentationKeys().front().Does.toHtmlEscaped()));
        QTest::keyClick(window.get(), Qt::Key_F1);
        QVERIFY(!window->KeysOverlay->isVisible());
        // Escape ends the presentation even after the other keys.
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QVERIFY(!window->Presenting());
    }

    // The solution panel goes with the rest of the window in a presentation
    // and comes back after it; it never makes the window wider than the
    // screen, and floats where the figure would keep less than 60 %.
    void theSolutionPanelLeavesTheFigureRoom()
    {
        // The solution panel is the dock named "solution".
        Open();
        QDockWidget* dock = window->findChild<QDockWidget*>(QStringLiteral("solution"));
        QVERIFY(dock);
        // showNormal makes the window's own width, not a maximized one, decide where the panel
        // goes.
        window->showNormal();
        QTest::keyClick(window.get(), Qt::Key_F9);
        QTRY_VERIFY(dock->isVisible());
        // The screen's available width is the most the window may take.
        const int room = window->screen()->availableGeometry().width();
        QVERIFY2(window->width() <= room, qPrintable(QStringLiteral("%1 wider than %2").arg(window->width()).arg(room)));
        // The offscreen screen is 800 pixels wide: the solution floats over the figure.
        if (room < 1600) QVERIFY(dock->isFloating() || window->Figure()->width() >= 0.6 * window->width());
        // A docked panel must leave the figure at least 60 %: a 1000-pixel window keeps a figure
        // of at least 600.
        if (!dock->isFloating()) QVERIFY(window->Figure()->width() >= 0.6 * window->width() || room >= 1600);
        // F5 hides the panel with the rest of the window, and F5 again brings it back.
        QTest::keyClick(window.get(), Qt::Key_F5);
        QTRY_VERIFY(!dock->isVisible());
        QTest::keyClick(window.get(), Qt::Key_F5);
        QTRY_VERIFY(dock->isVisible());
    }

    // A figure with more plots than room has them on pages, each a tab, and
    // the presentation's Page Down turns to the next.
    void plotsWithoutRoomGoToPages()
    {
        // Five methods, a compared family, all four optional plots and scale 2 make more plots
        // than one page holds.
        TLabSettings settings;
        settings.Count = 15;
        settings.CompareFamily = TFamily::Chebyshev;
        settings.Methods = {TMethod::Lagrange, TMethod::Spline, TMethod::NotAKnot, TMethod::Linear, TMethod::Clamped};
        TFigureOptions options;
        options.ShowConvergence = options.ShowOmega = options.ShowLebesgue = options.ShowBound = true;
        options.Scale = 2;
        Open(settings, options);
        // Tabs come after the layout is worked out, so they are polled.
        QTRY_VERIFY(window->FigurePane->Tabs()->isVisible());
        const int pages = window->Figure()->Layout().Pages;
        QVERIFY(pages > 1);
        // One tab for each page.
        QCOMPARE(window->FigurePane->Tabs()->count(), pages);
        QTest::keyClick(window.get(), Qt::Key_F5);
        // In the presentation, Page Down turns the figure to page 1 and the tabs follow; Page Up
        // turns back to 0.
        QTest::keyClick(window.get(), Qt::Key_PageDown);
        QCOMPARE(window->Figure()->Page(), 1);
        QCOMPARE(window->FigurePane->Tabs()->currentIndex(), 1);
        QTest::keyClick(window.get(), Qt::Key_PageUp);
        QCOMPARE(window->Figure()->Page(), 0);
    }

    // The bound of a formula of 127 nested functions at n = 100 takes
    // seconds: it is worked out beside the event loop, the last bound shown
    // greyed meanwhile, and newer input (a keystroke, another n, the film's
    // stop) is taken at once. The time limit is far above what the window
    // takes and far below the seconds of a freeze.
    void longWorkNeverHoldsUpTheWindow()
    {
        // The formula wraps x/9 in 127 arcsin calls.
        QString nested = QStringLiteral("x/9");
        for (int k = 0; k < 127; ++k) nested = QStringLiteral("arcsin(%1)").arg(nested);
        TLabSettings settings;
        settings.Formula = nested.toStdString();
        // 99 so that the later change to 100 is a real change.
        settings.Count = 99;
        TFigureOptions options;
        options.ShowBound = true;
        Open(settings, options);
        QApplication::processEvents();
        // 400 ms, in nanoseconds like LongestBlock.
        constexpr qint64 kLimit = 400'000'000; // ns
        // Runs pending events, then fails if any single event since the last Reset blocked longer
        // than the limit; a failure returns only from the lambda.
        auto within = [&](const char* what) {
            QApplication::processEvents();
            QVERIFY2(App()->LongestBlock < kLimit, qPrintable(QStringLiteral("%1 held up the window %2 ms")
                                                                 .arg(QString::fromLatin1(what))
                                                                 .arg(App()->LongestBlock / 1e6)));
        };
        App()->Reset();
        window->CountBox->setValue(100);
        // repaint paints at once, so a paint that waited for the bound would show in the measured
        // block.
        window->Figure()->repaint();
        within("another n");
        // While the bound is worked out, the figure paints the last one greyed.
        QVERIFY(window->Figure()->PaintOptions().Theory->BoundPending);
        App()->Reset();
        // End, then "+0", appends to the formula, so the formula changes with each key.
        QTest::keyClick(window->FormulaEdit, Qt::Key_End);
        QTest::keyClicks(window->FormulaEdit, QStringLiteral("+0"));
        window->Figure()->repaint();
        within("a keystroke");
        QVERIFY(window->Figure()->PaintOptions().Theory->BoundPending);
        // The film near n = 100 stops at the key.
        window->CountBox->setValue(100);
        QTest::keyClick(window.get(), Qt::Key_F6);
        QVERIFY(window->Playing());
        // From the film's first frame, 2, 97 steps bring n to 99.
        for (int k = 0; k < 97; ++k) window->FilmStep();
        App()->Reset();
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(window.get(), Qt::Key_F6);
        QVERIFY(!window->Playing());
        within("the film's stop");
        // The stop itself must come in well under the limit, measured in milliseconds here.
        QVERIFY(clock.elapsed() < kLimit / 1'000'000);
        // The bound comes when it is ready, and the legend says what it is.
        window->Figure()->TaylorWork().Wait();
        QTRY_VERIFY_WITH_TIMEOUT(!window->Figure()->PaintOptions().Theory->BoundPending, 30000);
    }

    // Grabbing a node of a generated family makes the nodes one's own without
    // computing the convergence table again.
    void theFirstGrabIsQuick()
    {
        // Chebyshev with 50 nodes and the convergence plot makes a convergence table costly to
        // compute again.
        TLabSettings settings;
        settings.Family = TFamily::Chebyshev;
        settings.Count = 50;
        settings.Methods = {TMethod::Lagrange, TMethod::Spline, TMethod::NotAKnot, TMethod::Linear};
        TFigureOptions options;
        options.ShowConvergence = true;
        Open(settings, options);
        // The paint computes the table before the count of tables is read.
        window->Figure()->repaint();
        const int tables = window->Session().Work().Convergences;
        TFigureView* figure = window->Figure();
        const TNodeSet& nodes = *window->Session().Nodes();
        const TPlotFrame frame = figure->MainFrame();
        // Node 25's position in pixels, from the main plot's frame, truncated to int.
        const QPoint grab(static_cast<int>(frame.ToPixelX(nodes.X[25])), static_cast<int>(frame.ToPixelY(nodes.Y[25])));
        App()->Reset();
        QTest::mousePress(figure, Qt::LeftButton, Qt::NoModifier, grab);
        const QPoint to = grab + QPoint(8, 8);
        // The move is built by hand with the left button held, so the figure sees a drag.
        QMouseEvent move(QEvent::MouseMove, to, figure->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(figure, &move);
        figure->repaint();
        QApplication::processEvents();
        // The drag turns the nodes into one's own.
        QCOMPARE(window->Session().Family(), TFamily::Custom);
        // No new convergence table was computed.
        QCOMPARE(window->Session().Work().Convergences, tables);
        // The same 400 ms limit as for the window's other work.
        QVERIFY2(App()->LongestBlock < 400'000'000, qPrintable(QString::number(App()->LongestBlock / 1e6)));
        // Releasing ends the drag, so the next test starts with no button held.
        QTest::mouseRelease(figure, Qt::LeftButton, Qt::NoModifier, to);
    }

    // One's own nodes have no n to run through, so there is no film.
    void customNodesHaveNoFilm()
    {
        TLabSettings settings;
        settings.Family = TFamily::Custom;
        settings.CustomNodes = {{-1, 0}, {0, 1}, {1, 0}};
        Open(settings);
        QVERIFY(!window->PlayButton->isEnabled());
        // F6 is ignored too while the button is off.
        QTest::keyClick(window.get(), Qt::Key_F6);
        QVERIFY(!window->Playing());
        // Choosing a generated family enables the film again.
        window->FamilyBox->setCurrentIndex(window->FamilyBox->findData(int(TFamily::Equidistant)));
        QVERIFY(window->PlayButton->isEnabled());
    }
};

int main(int argc, char** argv)
{
    // Must be the TTimedApplication, as App() casts to it.
    TTimedApplication application(argc, argv);
    // Destroying a window between tests must not end the event loop.
    application.setQuitOnLastWindowClosed(false);
    LabLectureTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "LabLectureTests.moc"
