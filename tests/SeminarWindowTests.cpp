// The seminar's controls in the lab window: the Newton form node by node
// drives the figure and the worked solution together, follows the nodes,
// and the orders of convergence are a switch of their own.
#include "RecordingDialogs.h"

#include "labview/FigureView.h"
#include "labview/LabWindow.h"
#include "labview/SolutionPanel.h"
#include "labview/StepsControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

class SeminarWindowTests : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TRecordingDialogs> dialogs;
    std::unique_ptr<TLabWindow> window;

    void Open(const TLabSettings& settings, const TFigureOptions& options = {})
    {
        window = std::make_unique<TLabWindow>(settings, options);
        window->resize(1300, 850);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        qobject_cast<QWidget*>(window->Solution->parent())->show();
    }

    static TLabSettings Five()
    {
        TLabSettings settings;
        settings.Family = TFamily::Custom;
        settings.Formula = "x";
        settings.Domain = {0, 4};
        const char* y[] = {"1", "3", "2", "0", "2"};
        for (int i = 0; i < 5; ++i) settings.CustomNodes.push_back({double(i), std::stod(y[i]), std::to_string(i), y[i], i});
        return settings;
    }

    int FigureStep() const { return window->Figure()->Options().NewtonStep; }

    std::size_t SolutionSteps() const
    {
        window->Solution->UpdateNow();
        const auto& shown = window->Solution->Shown();
        return shown && shown->Lagrange ? shown->Lagrange->Steps.size() : 0;
    }

private slots:
    void init() { dialogs = std::make_unique<TRecordingDialogs>(); }
    void cleanup()
    {
        window.reset();
        dialogs.reset();
    }

    // "přidat uzel" starts at p_0 and adds a node a click; the figure and
    // the solution show the same steps, also without the polynomial checked.
    void addingNodesStepsFigureAndSolutionTogether()
    {
        TLabSettings settings = Five();
        settings.Methods = {TMethod::Spline};
        Open(settings);
        TStepsControls& steps = *window->StepsControls;
        QCOMPARE(FigureStep(), -1);
        QCOMPARE(SolutionSteps(), std::size_t(0));
        QVERIFY(!steps.FewerButton->isEnabled());
        QTest::mouseClick(steps.MoreButton, Qt::LeftButton);
        QVERIFY(steps.ShowBox->isChecked());
        QCOMPARE(FigureStep(), 0);
        QCOMPARE(SolutionSteps(), std::size_t(1));
        QTest::mouseClick(steps.MoreButton, Qt::LeftButton);
        QTest::mouseClick(steps.MoreButton, Qt::LeftButton);
        QCOMPARE(FigureStep(), 2);
        QCOMPARE(SolutionSteps(), std::size_t(3));
        // The panel shows the steps, not the start of the solution.
        QVERIFY(window->Solution->Text->verticalScrollBar()->value() > 0);
        QVERIFY(steps.StepLabel->text().contains(QStringLiteral("p₂")));
        QTest::mouseClick(steps.FewerButton, Qt::LeftButton);
        QCOMPARE(FigureStep(), 1);
        // At the last node there is nothing more to add.
        steps.StepSlider->setValue(4);
        QVERIFY(!steps.MoreButton->isEnabled());
        steps.ShowBox->setChecked(false);
        QCOMPARE(FigureStep(), -1);
        QCOMPARE(SolutionSteps(), std::size_t(0));
    }

    // Nodes taken away clamp the step; brought back, the step chosen returns.
    void theStepFollowsTheNodes()
    {
        Open(Five());
        TStepsControls& steps = *window->StepsControls;
        steps.ShowBox->setChecked(true);
        steps.StepSlider->setValue(3);
        QCOMPARE(FigureStep(), 3);
        TLabSession& session = window->Session();
        const TNode last = {4, 2, "4", "2", 4}, fourth = {3, 0, "3", "0", 3};
        session.RemoveNode(4);
        session.RemoveNode(3);
        emit window->Figure()->NodesEdited();
        QCOMPARE(steps.StepSlider->maximum(), 2);
        QCOMPARE(FigureStep(), 2);
        session.AddNode(fourth);
        session.AddNode(last);
        emit window->Figure()->NodesEdited();
        QCOMPARE(FigureStep(), 3);
    }

    // Beyond the solution's twelve nodes the steps go off, and say why.
    void overTwelveNodesTheStepsSayWhy()
    {
        TLabSettings settings;
        settings.Count = 12;
        Open(settings);
        TStepsControls& steps = *window->StepsControls;
        steps.ShowBox->setChecked(true);
        steps.StepSlider->setValue(11);
        QCOMPARE(FigureStep(), 11);
        window->CountBox->setValue(13);
        QCOMPARE(FigureStep(), -1);
        QVERIFY(!steps.ShowBox->isEnabled());
        QVERIFY(steps.Note->isVisible());
        window->CountBox->setValue(12);
        QCOMPARE(FigureStep(), 11);
    }

    // --steps opens the window at the last step; the Newton order is the solution's.
    void optionsAskingForEveryStepShowTheLast()
    {
        TFigureOptions options;
        options.NewtonStep = kSolutionMaxNodes;
        options.NewtonOrder = TNewtonOrder::Given;
        Open(Five(), options);
        QCOMPARE(window->StepsControls->StepSlider->value(), 4);
        QCOMPARE(FigureStep(), 4);
        QVERIFY(window->Solution->GivenOrderBox->isChecked());
        QCOMPARE(window->Figure()->Options().NewtonOrder, TNewtonOrder::Given);
        window->Solution->GivenOrderBox->setChecked(false);
        QCOMPARE(window->Figure()->Options().NewtonOrder, TNewtonOrder::Sorted);
    }

    // The orders' switch brings their plot into the figure, and takes it away.
    void theOrdersPlotIsASwitch()
    {
        TLabSettings settings;
        settings.Formula = "exp(x)";
        settings.Domain = {0, 1};
        settings.Methods = {TMethod::Spline, TMethod::NotAKnot};
        Open(settings);
        window->ShowErrorsBox->setChecked(false);
        QVERIFY(!window->Figure()->Layout().Place(TPlotKind::Orders));
        window->ShowOrdersBox->setChecked(true);
        QVERIFY(window->Figure()->Options().ShowOrders);
        QVERIFY(window->Figure()->Layout().Place(TPlotKind::Orders));
        window->ShowOrdersBox->setChecked(false);
        QVERIFY(!window->Figure()->Layout().Place(TPlotKind::Orders));
    }

    void presentationKeysStepToo()
    {
        Open(Five());
        window->SetPresenting(true);
        QTest::keyClick(window.get(), Qt::Key_N);
        QCOMPARE(FigureStep(), 0);
        QTest::keyClick(window.get(), Qt::Key_N);
        QCOMPARE(FigureStep(), 1);
        QTest::keyClick(window.get(), Qt::Key_N, Qt::ShiftModifier);
        QCOMPARE(FigureStep(), 0);
        window->SetPresenting(false);
    }
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    SeminarWindowTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "SeminarWindowTests.moc"
