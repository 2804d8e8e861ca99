/*
 * Turns the control panel's input into lab settings and opens lab windows from them. Ctrl+L on the
 * panel and on its drawing window reads the panel afresh on each press and opens a new window.
 */
#include "app/LabEntry.h"

#include "draw/Draw2DWindow.h"
#include "kit/Dialogs.h"
#include "kit/NumberText.h"
#include "labview/LabWindow.h"
#include "panel/ControlPanel.h"

#include <QShortcut>

TLabSettings LabSettingsFromPanel(const TPanelInput& input)
{
    TLabSettings settings;
    settings.Formula = input.Formula;
    // The domain is taken only when both edges read as numbers; otherwise the settings' own domain
    // stays.
    const auto a = CompleteNumber(input.EditDX1), b = CompleteNumber(input.EditDX2);
    if (a && b) settings.Domain = {*a, *b};

    std::vector<TNode> nodes;
    // One cell that is not a number empties the whole list, so the table counts as no custom nodes
    // and NodeCount decides instead.
    for (int column = 1; column <= input.NodeCount && input.Cell; ++column) {
        const auto x = CompleteNumber(input.Cell(column, 0)), y = CompleteNumber(input.Cell(column, 1));
        if (!x || !y) {
            nodes.clear();
            break;
        }
        nodes.push_back({*x, *y, input.Cell(column, 0), input.Cell(column, 1)});
    }
    if (CustomNodes(nodes)) {
        settings.Family = TFamily::Custom;
        settings.CustomNodes = nodes;
        // With "zadanou funkci" unchecked the table is the data alone.
        if (!input.DrawFunction) settings.Formula.clear();
    } else {
        // A count outside the lab's range is pulled to its nearer end.
        settings.Count = std::clamp(input.NodeCount, kLabMinNodes, kLabMaxNodes);
    }
    return settings;
}

TLabWindow* OpenLabWindow(const TLabSettings& settings, const TFigureOptions& options)
{
    auto* window = new TLabWindow(settings, options);
    // The window deletes itself on closing, so the returned pointer is good only while it is open.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void InstallLabShortcut(TControl_Panel& panel)
{
    for (QWidget* window : {static_cast<QWidget*>(&panel), static_cast<QWidget*>(panel.DrawWindow())}) {
        auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+L")), window);
        QObject::connect(shortcut, &QShortcut::activated, window,
                         [&panel] { RunGuarded([&panel] { OpenLabWindow(LabSettingsFromPanel(panel.ReadInput())); }); });
    }
}
