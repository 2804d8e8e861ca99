#pragma once

#include "labview/FigureView.h"

#include <QWidget>

class QTabBar;

// The figure with a tab for each of its pages, where it has more than one:
// the plots that find no room beside the main plot.
class TFigurePane : public QWidget {
    Q_OBJECT
public:
    TFigurePane(TFigureView* figure, QWidget* parent = nullptr);

    QTabBar* Tabs() const { return tabs_; }
    // The next page, or the one before (-1), round.
    void StepPage(int direction);

private:
    void Relabel();

    TFigureView* figure_;
    QTabBar* tabs_;
};
