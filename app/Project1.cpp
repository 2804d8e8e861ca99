// Interpolace: the Lagrange polynomial and the natural cubic spline beside the
// graph of a formula.
#include "app/Export.h"
#include "app/LabCommand.h"
#include "kit/MessageBoxes.h"
#include "panel/ControlPanel.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (WantsLab(argc, argv) && !AsksForHelp(argc, argv)) return RunLabCommand(argc, argv);
    if (WantsExport(argc, argv)) return RunExport(argc, argv);

    QApplication application(argc, argv);
    // The drawing window ends the program when it closes; the panel only hides.
    application.setQuitOnLastWindowClosed(false);
    TMessageBoxes messageBoxes;
    SetDialogSink(&messageBoxes);

    Control_Panel = new TControl_Panel; // creates the drawing window first
    Control_Panel->show();
    application.exec();

    delete Control_Panel;
    Control_Panel = nullptr;
    SetDialogSink(nullptr);
    return 0;
}
