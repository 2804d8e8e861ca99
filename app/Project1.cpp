// Interpolace: the Lagrange polynomial and the natural cubic spline beside the
// graph of a formula.
#include "app/CommandLine.h"
#include "app/Export.h"
#include "app/LabCommand.h"
#include "app/LabEntry.h"
#include "kit/MessageBoxes.h"
#include "kit/Translations.h"
#include "panel/ControlPanel.h"

#include <QApplication>

#include <csignal>
#include <string>

namespace {

// Without any display Qt would abort the process; say what is missing instead.
bool CanOpenWindows()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return true;
    Complain("no display to open the windows on (DISPLAY is not set); interpolace --help shows what runs without one");
    return false;
}

// The two windows of the program, as it starts with no options.
int RunWindows(char** argv)
{
    if (!CanOpenWindows()) return 1;
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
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

// interpolace --lab: the lab's files without a window, or its window alone.
int RunLab(const TArguments& arguments, char** argv)
{
    TLabCommand command;
    std::string reason;
    if (!ParseLabCommand(arguments, command, reason)) {
        Complain(reason + " (see interpolace --help)");
        return 2;
    }
    if (command.HasOutput()) return RunLabCommand(command, argv);
    if (!CanOpenWindows()) return 1;

    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    TMessageBoxes messageBoxes;
    SetDialogSink(&messageBoxes);
    OpenLabWindow(command.Settings, command.Figure);
    const int status = application.exec();
    SetDialogSink(nullptr);
    return status;
}

int Answer(TAsk ask)
{
    const std::string text = ask == TAsk::Help ? (CoreText("Usage", kExportUsage) + CoreText("Usage", kLabUsage)).toStdString()
                                               : "interpolace 1.0.0\n";
    return WriteOutput("-", text) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // A file-size limit must fail the write with its reason, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    TArguments arguments;
    try {
        arguments = ReadArguments(argc, argv);
    } catch (const TUsageError& error) {
        Complain(error.Text + " (see interpolace --help)");
        return 2;
    }
    // Before any application is made: each gets the texts as it starts; and
    // before the help, which speaks the reader's language.
    UseLanguage(arguments.Language.value_or(DesktopLanguage(ReadLocaleEnvironment())));
    if (arguments.Ask != TAsk::Run) return Answer(arguments.Ask);
    // Windows open only when asked for: with no options, or the lab's alone.
    if (arguments.Options.empty()) return RunWindows(argv);
    if (arguments.Lab) return RunLab(arguments, argv);
    return RunExport(arguments, argv);
}
