#pragma once

#include "lab/Session.h"
#include "lab/Solution.h"
#include "lab/SolutionWriters.h"

#include <QElapsedTimer>
#include <QWidget>

#include <optional>

class QDockWidget;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QTextBrowser;
class QTimer;

// The lab's "Řešení": the worked solution for the session's current nodes
// and methods, typeset as rich text in the methods' colours, with a box for
// the point x* and a copy as LaTeX. It follows the session: Refresh after
// every change, and it is brought up to date once the events queued before
// it are done, so that a drag never waits for its typesetting.
class TSolutionPanel : public QWidget {
    Q_OBJECT
public:
    explicit TSolutionPanel(const TLabSession& session, QWidget* parent = nullptr);

    void Refresh();
    // Brings the shown text up to date now (what the queued update does).
    void UpdateNow();

    // The solution's rich text; only the sentence over kSolutionMaxNodes.
    static QString Html(const TSolution& solution);

    // The solution as shown, if there is one, for copying.
    const std::optional<TSolution>& Shown() const { return shown_; }
    void CopyLatex();

    QTextBrowser* Text = nullptr;
    QLineEdit* AtEdit = nullptr;
    QLabel* AtMessage = nullptr;
    QPushButton* CopyButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::optional<TSolutionPoint> Point();

    const TLabSession& session_;
    QTimer* pending_ = nullptr;
    QElapsedTimer lastUpdate_;
    bool stale_ = false; // changed while hidden
    std::optional<TSolution> shown_;
    QString html_;
};

// The writers' texts in the program's language.
TSolutionTexts ShownSolutionTexts();

// The width the dock starts with; the window widens by it where it is shown.
constexpr int kSolutionDockWidth = 560;

// The panel in a dock on the right of a lab window, shown where the screen
// has room for it beside the figure; its toggle is the dock's view action.
QDockWidget* AddSolutionDock(QMainWindow& window, const TLabSession& session, TSolutionPanel*& panel);
