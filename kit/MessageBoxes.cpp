/*
 * Shows each dialog-sink request as a modal QMessageBox over the active window, blocking until it
 * is closed; messages and faults are titled with the application name, errors with a translated
 * Error.
 */
#include "kit/MessageBoxes.h"

#include "kit/Translations.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void Show(QMessageBox::Icon icon, const QString& title, const std::string& text)
{
    QMessageBox box(icon, title, MessageText(text), QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace

void TMessageBoxes::ShowMessage(const std::string& text)
{
    Show(QMessageBox::NoIcon, QApplication::applicationName(), text);
}

void TMessageBoxes::ErrorDialog(const std::string& text)
{
    Show(QMessageBox::Critical, QCoreApplication::translate("TMessageBoxes", "Error"), text);
}

void TMessageBoxes::ReportFault(const std::string& text)
{
    Show(QMessageBox::Critical, QApplication::applicationName(), text);
}

bool TMessageBoxes::AskYesNo(const std::string& text)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    // No is the default button, so Enter answers no; the question text goes in as given, not
    // through MessageText.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
