#pragma once

#include "panel/Construction.h"

#include <array>
#include <string>

// The texts one example puts into the control panel.
struct TPresetTexts {
    int NodeCount = 0;
    std::array<std::string, 11> XCells; // row 0, columns 0..NodeCount
    std::array<std::string, 11> YCells; // row 1, columns 0..NodeCount
    std::string Formula;
    std::string DomainX1, DomainX2;
    std::string WindowX1, WindowX2, WindowY1, WindowY2;
};

constexpr int kPresetCount = 3;

// The example of a preset index: 0 "původní", 1 "odmocnina", 2 "Rungeova fce".
// The Runge table is computed with the formula engine, which leaves VarX at
// 1.25, StepH at 0.25 and VarY at the value of the last node.
TPresetTexts PresetTexts(int index);

// The panel's controls after the preset, as the construction reads them (the
// four check boxes and the node source as the panel starts).
TPanelInput PresetInput(const TPresetTexts& preset);
