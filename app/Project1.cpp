// Interpolace: the Lagrange polynomial and the natural cubic spline beside the
// graph of a formula.
#include "app/Export.h"
#include "app/LabCommand.h"
#include "app/LabEntry.h"
#include "kit/MessageBoxes.h"
#include "panel/ControlPanel.h"

#include <QApplication>

#include <cstdio>

namespace {

// interpolace --lab: the lab's files without a window, or its window alone.
int RunLab(int argc, char** argv)
{
    TLabCommand command;
    std::string reason;
    if (!ParseLabCommand(argc, argv, command, reason)) {
        std::fprintf(stderr, "interpolace: %s (see interpolace --help)\n", reason.c_str());
        return 2;
    }
    if (command.HasOutput()) return RunLabCommand(command, argv);

    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    TMessageBoxes messageBoxes;
    SetDialogSink(&messageBoxes);
    OpenLabWindow(command.Settings, command.Figure);
    const int status = application.exec();
    SetDialogSink(nullptr);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    if (WantsLab(argc, argv) && !AsksForHelp(argc, argv)) return RunLab(argc, argv);
    if (WantsExport(argc, argv)) return RunExport(argc, argv);

    QApplication application(argc, argv);
    // The drawing window ends the program when it closes; the panel only hides.
    application.setQuitOnLastWindowClosed(false);
    TMessageBoxes messageBoxes;
    SetDialogSink(&messageBoxes);

    Control_Panel = new TControl_Panel; // creates the drawing window first
    Control_Panel->show();
    InstallLabShortcut(*Control_Panel);
    application.exec();

    delete Control_Panel;
    Control_Panel = nullptr;
    SetDialogSink(nullptr);
    return 0;
}
