// The lab window with an exercise's data: data without f, end slopes typed
// for the clamped spline.
#include "RecordingDialogs.h"

#include "lab/Solution.h"
#include "labview/SolutionPanel.h"
#include "labview/EndSlopeEdits.h"
#include "labview/FigureView.h"
#include "labview/LabWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

class LabDataWindowTests : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TRecordingDialogs> dialogs;
    std::unique_ptr<TLabWindow> window;

    void Open(const TLabSettings& settings = {}, const TFigureOptions& options = {})
    {
        window = std::make_unique<TLabWindow>(settings, options);
        window->resize(1300, 850);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Keys go to the focused widget of the active window only.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    TFigureView* Figure() { return window->Figure(); }

    static TLabSettings Exercise(const std::string& formula = "")
    {
        TLabSettings settings;
        settings.Formula = formula;
        settings.Family = TFamily::Custom;
        settings.CustomNodes = {{0.5, 1.2, "0.5", "1.2"}, {1.5, 2.7, "1.5", "2.7"}, {2, 1.9, "2", "1.9"}, {3.5, 0.4, "3.5", "0.4"}};
        return settings;
    }

private slots:
    void init() { dialogs = std::make_unique<TRecordingDialogs>(); }

    void cleanup()
    {
        QVERIFY2(dialogs->Shown.empty(), "the lab shows no modal box for what a user can fix by typing");
        window.reset();
        dialogs.reset();
    }


    // Without f the lab interpolates the data and measures nothing: no
    // readouts, no error plot, no convergence, a line that says why, and the
    // saves that need f say so too. Typing f measures again.
    void theDataAloneMeasureNothingAndSayWhy()
    {
        TFigureOptions options;
        options.ShowConvergence = true;
        Open(Exercise("1/(1+25*x^2)"), options);
        QVERIFY(Figure()->Layout().Place(TPlotKind::Errors));
        window->FormulaEdit->clear();
        QVERIFY(window->Session().DataOnly());
        QVERIFY(window->FormulaMessage->isHidden());
        QVERIFY(window->DataOnlyLabel->isVisible());
        for (TMethod method : {TMethod::Lagrange, TMethod::Spline}) QCOMPARE(window->MaxErrorLabels[method]->text(), QStringLiteral("–"));
        QVERIFY(!window->ShowErrorsBox->isEnabled() && !window->ShowConvergenceBox->isEnabled());
        QVERIFY(!Figure()->Layout().Place(TPlotKind::Errors));
        QVERIFY(!Figure()->Layout().Place(TPlotKind::Convergence));
        QVERIFY(!window->SaveConvergenceTable(QDir::temp().filePath(QStringLiteral("never.csv"))));
        QVERIFY(window->statusBar()->currentMessage().startsWith(QStringLiteral("Jen data, bez funkce f")));

        window->FormulaEdit->setText(QStringLiteral("x"));
        QVERIFY(!window->Session().DataOnly());
        QVERIFY(window->DataOnlyLabel->isHidden());
        QVERIFY(window->MaxErrorLabels[TMethod::Lagrange]->text() != QStringLiteral("–"));
        QVERIFY(Figure()->Layout().Place(TPlotKind::Errors));

        // Generated nodes need f: a blank formula says so and keeps the picture.
        window->FamilyBox->setCurrentIndex(window->FamilyBox->findData(static_cast<int>(TFamily::Chebyshev)));
        window->FormulaEdit->clear();
        QVERIFY(window->FormulaMessage->isVisible());
        QCOMPARE(window->FormulaMessage->text(), QStringLiteral("Bez vzorce f nemají uzly rodiny hodnoty y; data bez vzorce zadejte jako vlastní uzly"));
        QVERIFY(window->Session().Nodes());
    }

    // The clamped spline's end slopes typed in its row: taken at once,
    // comma or point; an empty box is f′ (which its placeholder shows), and
    // without f a slope is asked for.
    void endSlopesAreTyped()
    {
        TLabSettings settings = Exercise();
        settings.Methods = {TMethod::Clamped};
        Open(settings);
        TEndSlopeEdits* slopes = window->SlopeEdits;
        QVERIFY(slopes->isVisible());
        QVERIFY(window->Session().Curves().empty());
        QCOMPARE(window->MaxErrorLabels[TMethod::Clamped]->text(), QStringLiteral("Úplný splajn: bez funkce f zadejte derivace v obou krajních uzlech"));
        QCOMPARE(slopes->FirstEdit->placeholderText(), QStringLiteral("zadejte"));
        QTest::keyClicks(slopes->FirstEdit, QStringLiteral("0,5"));
        QVERIFY(window->Session().Curves().empty());
        QTest::keyClicks(slopes->LastEdit, QStringLiteral("-1"));
        QCOMPARE(window->Session().Curves().size(), std::size_t(1));
        QCOMPARE(window->Session().Slopes().First->Value, 0.5);
        QCOMPARE(window->Session().Slopes().First->Text, std::string("0,5"));
        const TInterpolant& spline = window->Session().Curves()[0].Interpolant;
        QVERIFY(std::fabs((spline.At(0.5 + 1e-7) - spline.At(0.5)) / 1e-7 - 0.5) < 1e-5);
        // The worked solution takes them exactly.
        window->Solution->UpdateNow();
        QVERIFY(window->Solution->Shown());
        const TSplineSolution& worked = window->Solution->Shown()->Splines.at(0);
        QCOMPARE(QString::fromStdString(worked.Slopes.at(0).Value.get_str()), QStringLiteral("1/2"));
        QVERIFY(worked.Slopes.at(0).Exact && worked.Moments.at(0).Exact);

        QTest::keyClicks(slopes->LastEdit, QStringLiteral("x"));
        QVERIFY(slopes->Message->isVisible());
        window->FormulaEdit->setText(QStringLiteral("x^2"));
        slopes->LastEdit->clear();
        QCOMPARE(window->Session().Curves().size(), std::size_t(1)); // the last end takes f′ = 7
        QCOMPARE(slopes->LastEdit->placeholderText(), QStringLiteral("f′ = 7"));
        QVERIFY(slopes->Message->isHidden());
        window->MethodBoxes[TMethod::Clamped]->click();
        QVERIFY(slopes->isHidden());
    }

};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    LabDataWindowTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "LabDataWindowTests.moc"
