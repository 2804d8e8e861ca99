#pragma once

#include "kit/Dialogs.h"

#include <QWidget>

// The dialog sink of the running application: modal message boxes.
class TMessageBoxes : public TDialogSink {
public:
    void ShowMessage(const std::string& text) override;
    void ErrorDialog(const std::string& text) override;
    void ReportFault(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
};
