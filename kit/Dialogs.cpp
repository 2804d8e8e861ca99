/*
 * Forwards each message to the one global sink set by SetDialogSink, and does nothing while no
 * sink is set.
 */
#include "kit/Dialogs.h"

#include <exception>

namespace {
TDialogSink* gSink = nullptr;
}

void SetDialogSink(TDialogSink* sink) { gSink = sink; }
TDialogSink* DialogSink() { return gSink; }

void ShowMessage(const std::string& text)
{
    if (gSink) gSink->ShowMessage(text);
}

void MessageDlgError(const std::string& text)
{
    if (gSink) gSink->ErrorDialog(text);
}

bool AskYesNo(const std::string& text) { return gSink && gSink->AskYesNo(text); }

void ReportEscapedException()
{
    std::string text = "Unknown error";
    try {
        // Rethrows the exception being handled, so this must run inside a catch block; a
        // non-standard exception keeps the text Unknown error.
        throw;
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
    }
    if (gSink) gSink->ReportFault(text);
}
