#pragma once

#include "labview/Figure.h"

#include <QGroupBox>

class QCheckBox;

// The switches of the layers that show why Chebyshev nodes work.
class TTheoryControls : public QGroupBox {
    Q_OBJECT
public:
    explicit TTheoryControls(const TFigureOptions& options, QWidget* parent = nullptr);

    // Sets the options these switches decide.
    void Apply(TFigureOptions& options) const;

    QCheckBox* OmegaBox = nullptr;
    QCheckBox* LebesgueBox = nullptr;
    QCheckBox* BoundBox = nullptr;
    QCheckBox* HalfCircleBox = nullptr;

signals:
    void Changed();
};
