#pragma once

#include "kit/Dialogs.h"

#include <string>
#include <vector>

// Records message boxes instead of showing them, so that tests see them and never block.
class TRecordingDialogs : public TDialogSink {
public:
    struct TEntry {
        std::string kind; // "message", "error", "fault" or "question"
        std::string text;
        bool operator==(const TEntry&) const = default;
    };

    TRecordingDialogs() { SetDialogSink(this); }
    ~TRecordingDialogs() override { SetDialogSink(nullptr); }

    void ShowMessage(const std::string& text) override { Shown.push_back({"message", text}); }
    void ErrorDialog(const std::string& text) override { Shown.push_back({"error", text}); }
    void ReportFault(const std::string& text) override { Shown.push_back({"fault", text}); }
    bool AskYesNo(const std::string& text) override
    {
        Shown.push_back({"question", text});
        return Answer;
    }

    bool Answer = false; // to every question

    std::vector<TEntry> Shown;
};
