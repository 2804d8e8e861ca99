#pragma once

#include "lab/Session.h"
#include "lab/Solution.h"
#include "lab/SolutionWriters.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QDockWidget;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QTextBrowser;
class QTimer;

// The lab's "Řešení": the worked solution for the session's current nodes
// and methods, written as rich text in the methods' colours, with a box for
// the point x*, the order of the Newton form and a copy as LaTeX. It follows
// the session: Refresh after every change; the text is brought up to date
// once the changes pause for kPauseMs, greyed until then, so that a drag
// never waits for its typesetting.
class TSolutionPanel : public QWidget {
    Q_OBJECT
public:
    explicit TSolutionPanel(const TLabSession& session, QWidget* parent = nullptr);

    static constexpr int kPauseMs = 300;

    void Refresh();
    // Brings the shown text up to date now (what the queued update does).
    void UpdateNow();

    // The solution's rich text; only the sentence over kSolutionMaxNodes.
    static QString Html(const TSolution& solution);

    // The Newton form node by node, steps 0 .. step, where given.
    void SetSteps(std::optional<int> step);
    // The order the Newton form takes the nodes in, as the box says.
    TNewtonOrder Order() const;

    // The solution as shown, if there is one, for copying.
    const std::optional<TSolution>& Shown() const { return shown_; }
    void CopyLatex();

    QTextBrowser* Text = nullptr;
    QLineEdit* AtEdit = nullptr;
    QLabel* AtMessage = nullptr;
    QPushButton* CopyButton = nullptr;
    QCheckBox* GivenOrderBox = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::optional<TSolutionPoint> Point();
    TSolutionOptions Options() const;

    const TLabSession& session_;
    QTimer* pending_ = nullptr;
    bool stale_ = false; // changed while hidden
    std::optional<TSolution> shown_;
    QString html_;
    std::optional<int> steps_;
};

// The width the dock starts with; the window widens by it where it is shown.
constexpr int kSolutionDockWidth = 560;

// The panel in a dock on the right of a lab window, shown where the screen
// has room for it beside the figure; its toggle is the dock's view action.
QDockWidget* AddSolutionDock(QMainWindow& window, const TLabSession& session, TSolutionPanel*& panel);
