#pragma once

#include "lab/Session.h"
#include "labview/Figure.h"
#include "panel/Construction.h"

class TControl_Panel;
class TLabWindow;

// The lab's settings taken over from the control panel: its formula and
// domain, and its table's nodes as custom nodes when every cell of them is a
// number and no two share an x (otherwise as many equidistant nodes). With
// f not drawn ("zadanou funkci" unchecked) such nodes are the data alone.
TLabSettings LabSettingsFromPanel(const TPanelInput& input);

// Opens a lab window of its own, which goes when it is closed.
TLabWindow* OpenLabWindow(const TLabSettings& settings, const TFigureOptions& options = {});

// Ctrl+L on the panel and on the drawing window opens the lab with the panel's settings.
void InstallLabShortcut(TControl_Panel& panel);
