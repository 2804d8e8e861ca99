#pragma once

#include "labview/Figure.h"

#include <QGroupBox>

#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

// The Newton form node by node: a switch, and the step shown, a node added
// or taken back at a time; the figure draws p_0 .. p_k over the main plot
// and the worked solution writes the steps up to k.
class TStepsControls : public QGroupBox {
    Q_OBJECT
public:
    explicit TStepsControls(const TFigureOptions& options, QWidget* parent = nullptr);

    // The nodes the steps run over: the last step is count - 1; beyond
    // kSolutionMaxNodes there are none, and a note says so.
    void SetNodeCount(int count);
    // One node more (+1) or fewer (-1), switching the steps on.
    void Step(int direction);
    // The step shown, none while the switch is off or there are no steps.
    std::optional<int> Shown() const;
    // Sets the option these controls decide.
    void Apply(TFigureOptions& options) const;

    QCheckBox* ShowBox = nullptr;
    QPushButton* FewerButton = nullptr;
    QPushButton* MoreButton = nullptr;
    QSlider* StepSlider = nullptr;
    QLabel* StepLabel = nullptr;
    QLabel* Note = nullptr;

signals:
    void Changed();

private:
    void Update();

    int count_ = 0;
    // The step chosen (or asked for by the options), which the slider shows
    // as far as the nodes reach: taking nodes away and back keeps it.
    int wanted_ = 0;
    bool updating_ = false;
};
