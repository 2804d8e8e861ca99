// Interpolace: the Lagrange polynomial and the natural cubic spline beside the
// graph of a formula.
#include "app/CommandLine.h"
#include "app/Export.h"
#include "app/LabCommand.h"
#include "app/LabEntry.h"
#include "app/SeminarCommand.h"
#include "kit/MessageBoxes.h"
#include "kit/Translations.h"
#include "panel/ControlPanel.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Without any display Qt would abort the process; say what is missing instead.
bool CanOpenWindows()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return true;
    Complain(TCommandMessage{QT_TRANSLATE_NOOP("CommandLine", "okna se nemají kde otevřít: není displej (proměnná DISPLAY není "
                                               "nastavena); co běží bez displeje, ukáže interpolace --help"),
              {}});
    return false;
}

// What Qt says while its platform starts, kept back until it is known
// whether the start failed.
std::vector<std::pair<QtMsgType, QString>> startupMessages;
QtMessageHandler qtHandler = nullptr;

void StartupMessage(QtMsgType type, [[maybe_unused]] const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        startupMessages.emplace_back(type, message);
        return;
    }
    // Qt would abort; its first warning names what failed ("could not
    // connect to display :99"), its last one suggests reinstalling.
    const QString reason = startupMessages.empty() ? message.section(QLatin1Char('\n'), 0, 0) : startupMessages.front().second;
    Complain(TCommandMessage{QT_TRANSLATE_NOOP("CommandLine", "okna nelze otevřít: %1; co běží bez displeje, ukáže interpolace --help"),
              {reason.toStdString()}});
    std::fflush(nullptr);
    std::_Exit(1);
}

// The application of the windows, or exit status 1 with a message where no
// display answers: Qt itself would end the process with an abort.
std::unique_ptr<QApplication> WindowApplication(char** argv)
{
    static int qtArgc = 1; // Qt keeps a reference to it
    qtHandler = qInstallMessageHandler(StartupMessage);
    auto application = std::make_unique<QApplication>(qtArgc, argv);
    qInstallMessageHandler(qtHandler);
    for (const auto& [type, message] : startupMessages) qt_message_output(type, QMessageLogContext(), message);
    startupMessages.clear();
    return application;
}

// The two windows of the program, as it starts with no options.
int RunWindows(char** argv)
{
    if (!CanOpenWindows()) return 1;
    const auto window = WindowApplication(argv);
    QApplication& application = *window;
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
    TCommandMessage reason;
    if (!ParseLabCommand(arguments, command, reason)) {
        ComplainUsage(reason);
        return 2;
    }
    for (const TCommandMessage& warning : command.Warnings) Complain(warning);
    if (command.HasOutput()) return RunLabCommand(command, argv);
    if (!CanOpenWindows()) return 1;

    const auto window = WindowApplication(argv);
    QApplication& application = *window;
    TMessageBoxes messageBoxes;
    SetDialogSink(&messageBoxes);
    OpenLabWindow(command.Settings, command.Figure);
    const int status = application.exec();
    SetDialogSink(nullptr);
    return status;
}

int Answer(TAsk ask)
{
    const std::string text = ask == TAsk::Help ? (CoreText("Usage", kExportUsage) + CoreText("Usage", kLabUsage) +
                                                  CoreText("Usage", kExerciseUsage))
                                                     .toStdString()
                                               : "interpolace 1.0.0\n";
    return WriteOutput("-", text) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // A file-size limit must fail the write with its reason, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const TArguments arguments = ReadArguments(argc, argv);
    // Before any application is made: each gets the texts as it starts; and
    // before the help and any message, which speak the reader's language.
    UseLanguage(arguments.Language.value_or(DesktopLanguage(ReadLocaleEnvironment())));
    if (arguments.Problem) {
        ComplainUsage(*arguments.Problem);
        return 2;
    }
    if (arguments.Ask != TAsk::Run) return Answer(arguments.Ask);
    // An exercise sheet is a command of its own, with its file as an operand.
    if (arguments.Exercises) return RunExercises(arguments);
    if (!arguments.Operands.empty()) {
        ComplainUsage({QT_TRANSLATE_NOOP("CommandLine", "neznámá volba „%1“"), {arguments.Operands.front()}});
        return 2;
    }
    // Windows open only when asked for: with no options, or the lab's alone.
    if (arguments.Options.empty()) return RunWindows(argv);
    if (arguments.Lab) return RunLab(arguments, argv);
    return RunExport(arguments, argv);
}
