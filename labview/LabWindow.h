#pragma once

#include "lab/Session.h"
#include "labview/Figure.h"

#include <QMainWindow>
#include <QSize>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDockWidget;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class TTheoryControls;
class TStepsControls;
class QSlider;
class QScrollArea;
class QSpinBox;
class QTimer;
class TEndSlopeEdits;
class TFigurePane;
class TFigureView;
class TKeysOverlay;
class TNodeTable;
class TReadout;
class TSolutionPanel;

// The node lab's window: the controls on the left, the figure filling the
// rest. Every change redraws at once; a message shows beside the control
// that caused it, and the last good picture stays until the input is good.
class TLabWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit TLabWindow(const TLabSettings& settings = {}, const TFigureOptions& options = {},
                        QWidget* parent = nullptr);
    ~TLabWindow() override;

    TLabSession& Session() { return *session_; }
    TFigureView* Figure() const { return figure_; }

    // What the menu's commands write, without asking for a file name. Each
    // returns false and says why in the status bar when it cannot. The
    // figure is written at the size given, or as it shows on the screen.
    bool SaveFigure(const QString& path, QSize size = {}, double pixelRatio = 1);
    bool SaveConvergenceTable(const QString& path);
    bool SaveErrorSamples(const QString& path);
    // The n film: a name ending in .png is one animated PNG, any other a
    // folder of numbered frames (n-002.png …), made where it is missing.
    bool SaveFilm(const QString& path, QSize size = {}, double pixelRatio = 1);
    void CopyFigure();

    // The figure alone, full screen where the desktop allows: for a projector.
    // Keys drive it then (PresentationKeys), F1 lists them.
    void SetPresenting(bool on);
    bool Presenting() const { return presenting_; }
    TKeysOverlay* KeysOverlay = nullptr;
    TFigurePane* FigurePane = nullptr;

    // The controls, for tests and for the keyboard.
    QLineEdit* FormulaEdit = nullptr;
    QLabel* FormulaMessage = nullptr;
    QLineEdit* DomainAEdit = nullptr;
    QLineEdit* DomainBEdit = nullptr;
    QLabel* DomainMessage = nullptr;
    QComboBox* FamilyBox = nullptr;
    QSlider* CountSlider = nullptr;
    QSpinBox* CountBox = nullptr;
    QPushButton* NewRandomButton = nullptr;
    QComboBox* CompareBox = nullptr;
    QLabel* NodesMessage = nullptr;
    TNodeTable* NodeTable = nullptr;
    std::map<TMethod, QCheckBox*> MethodBoxes;
    TEndSlopeEdits* SlopeEdits = nullptr; // under the clamped spline's box
    QLabel* DataOnlyLabel = nullptr;      // why there are no errors: no f
    std::map<TMethod, TReadout*> MaxErrorLabels;
    TReadout* ExtrapolationLabel = nullptr; // where the nodes do not span D(f)
    QCheckBox* ShowFunctionBox = nullptr;
    QCheckBox* ShowNodesBox = nullptr;
    QCheckBox* ShowErrorsBox = nullptr;
    QCheckBox* LogErrorsBox = nullptr;
    QCheckBox* ShowConvergenceBox = nullptr;
    QCheckBox* ShowOrdersBox = nullptr;
    QCheckBox* AutoYBox = nullptr;
    QLineEdit* Y1Edit = nullptr;
    QLineEdit* Y2Edit = nullptr;
    QLabel* UndefinedLabel = nullptr;
    QLabel* CursorReadout = nullptr; // in the status bar
    QScrollArea* Sidebar = nullptr;  // the controls, scrolling when the window is low
    QAction* PresentAction = nullptr;
    QAction* SolutionAction = nullptr; // Zobrazení > Řešení, F9
    // n played from 2 up to the chosen count (and back, over and over).
    QPushButton* PlayButton = nullptr;
    QComboBox* PaceBox = nullptr;
    QCheckBox* BackAndForthBox = nullptr;
    QTimer* FilmTimer = nullptr;

    // The film's next frame, as its timer shows it.
    void FilmStep();
    // Ends the film; restoring gives back the count chosen before it.
    void StopFilm(bool restore);
    bool Playing() const;
    TSolutionPanel* Solution = nullptr; // in a dock on the right
    std::map<TLegendPlacement, QAction*> LegendActions; // Zobrazení > Legenda
    TTheoryControls* TheoryControls = nullptr;
    TStepsControls* StepsControls = nullptr;
    // The save dialog: the name chosen (empty when cancelled) and, in
    // selectedFilter, the filter chosen. Tests put their own answer here.
    std::function<QString(const QString& title, const QString& filter, QString* selectedFilter)> AskSaveFileName;
    // The size of a saved figure (empty when cancelled), in the figure's own
    // pixels, with the image pixels to each (more for print); the shown one
    // is offered first. Tests put their own answer here.
    struct TFigureSize {
        QSize Size;
        double Ratio = 1;
    };
    std::function<TFigureSize(QSize shown)> AskFigureSize;
    // Soubor's saves, each through the file dialog.
    QAction* SaveFigureAction = nullptr;
    QAction* SaveTableAction = nullptr;
    QAction* SaveErrorsAction = nullptr;
    QAction* SaveFilmAction = nullptr;

private:
    QWidget* BuildControls();
    void BuildMenu();
    void BuildLegendMenu(QMenu* menu);
    void StepFigureScale(int direction);
    void BuildPresentationKeys();
    void StepCount(int direction);
    void StepFamily();
    void StepCompare();
    void StepLegend();
    // Beside the figure while it keeps most of the window and the window
    // stays on the screen; otherwise the solution is a window of its own.
    void PlaceSolutionDock();
    void KeepOnScreen();
    void Connect();

    void FormulaEdited();
    void DomainEdited();
    void MethodsEdited();
    void OptionsEdited();
    void YRangeEdited();
    void AutoYToggled(bool automatic);
    void FamilyChosen();
    void StartFilm();
    void FollowNewFunction(const TSampledFunction* before);
    // After any change of the session: messages, readouts, the y-range
    // boxes, the controls that depend on the family, and the picture.
    void Refresh();
    void ShowViewRange();
    void SaveWithDialog(const QString& title, const QString& filter, bool (TLabWindow::*save)(const QString&));
    // Why there is no table to save (no good f, or no nodes when they are
    // needed); empty when there is one.
    QString NothingToSave(bool needsNodes) const;
    static QString NodesHint(bool dataOnly);

    std::unique_ptr<TLabSession> session_;
    TFigureView* figure_ = nullptr;
    QDockWidget* solutionDock_ = nullptr;
    bool refreshing_ = false; // controls set by Refresh do not feed back
    bool presenting_ = false;
    int filmCount_ = 0;  // the count chosen before the film
    int filmStep_ = 1;   // up or back
    Qt::WindowStates statesBeforePresenting_;
    QAction* leavePresentation_ = nullptr;
    std::vector<QAction*> presentationKeys_; // enabled only while presenting
    TFigureSize figureSaveSize_;
    bool SaveFigureAtChosenSize(const QString& path);
    bool SaveFilmAtChosenSize(const QString& path);
    QLabel* readoutHint_ = nullptr;
    QLabel* nodesHint_ = nullptr; // how the mouse edits nodes: onto f, or without f at the cursor
    bool dockBeforePresenting_ = false;
};
