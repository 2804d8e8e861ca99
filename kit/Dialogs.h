#pragma once

#include <string>

// Where the system's message boxes go. The application shows them as modal
// boxes; tests and the command-line export record or print them instead.
class TDialogSink {
public:
    virtual ~TDialogSink() = default;
    virtual void ShowMessage(const std::string& text) = 0;    // a plain message box
    virtual void ErrorDialog(const std::string& text) = 0;    // an error box with one OK button
    virtual void ReportFault(const std::string& text) = 0;    // the general error report
    // A question answered yes or no. A sink that cannot ask answers no, so
    // that nothing is replaced or lost without a yes.
    virtual bool AskYesNo(const std::string& /*text*/) { return false; }
};

// The sink in use; nullptr drops every message.
void SetDialogSink(TDialogSink* sink);
TDialogSink* DialogSink();

void ShowMessage(const std::string& text);
void MessageDlgError(const std::string& text);
// True only for a yes; no when there is no sink.
bool AskYesNo(const std::string& text);

// Reports the exception being handled in the general error box.
void ReportEscapedException();

// Runs an event handler under the one top-level catch: a fault (or any other
// escaping exception) is reported in the general error box, what was drawn so
// far stays, and the caller goes on with the next event.
template <class Handler>
void RunGuarded(Handler&& handler)
{
    try {
        handler();
    } catch (...) {
        ReportEscapedException();
    }
}
