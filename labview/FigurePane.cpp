/*
 * Stacks a tab bar over the figure view and keeps the tabs in step with the view's layout. Each
 * time the view reports a new layout, Relabel makes one tab per page, named after the plots placed
 * on it, and picking a tab sets the view's page. The bar shows only when there are two or more
 * pages.
 */
#include "labview/FigurePane.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Values outside the switch get an empty name.
QString PlotName(TPlotKind kind)
{
    switch (kind) {
    case TPlotKind::Main: return QCoreApplication::translate("TFigurePane", "graf");
    case TPlotKind::Errors: return QCoreApplication::translate("TFigurePane", "chyby");
    case TPlotKind::NodeCurves: return QCoreApplication::translate("TFigurePane", "ω a λ");
    case TPlotKind::Convergence: return QCoreApplication::translate("TFigurePane", "konvergence");
    case TPlotKind::LebesgueByCount: return QCoreApplication::translate("TFigurePane", "Λ podle n");
    case TPlotKind::Orders: return QCoreApplication::translate("TFigurePane", "řády");
    }
    return {};
}

} // namespace

TFigurePane::TFigurePane(TFigureView* figure, QWidget* parent) : QWidget(parent), figure_(figure), tabs_(new QTabBar)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    tabs_->setFocusPolicy(Qt::TabFocus);
    tabs_->hide();
    column->addWidget(tabs_);
    column->addWidget(figure_, 1);
    connect(figure_, &TFigureView::LaidOut, this, [this] { Relabel(); });
    connect(tabs_, &QTabBar::currentChanged, this, [this](int page) {
        if (page >= 0) figure_->SetPage(page);
    });
}

void TFigurePane::Relabel()
{
    const TFigureLayout& layout = figure_->Layout();
    // Signals are blocked while tabs are removed and added, so the view sees no passing page
    // changes; the page is set once at the end.
    const QSignalBlocker quiet(tabs_);
    while (tabs_->count() > layout.Pages) tabs_->removeTab(tabs_->count() - 1);
    for (int page = 0; page < layout.Pages; ++page) {
        QStringList names;
        for (const TPlotPlace& place : layout.Places) {
            if (place.Page == page) names << PlotName(place.Kind);
        }
        const QString text = names.join(QStringLiteral(", "));
        if (page < tabs_->count()) tabs_->setTabText(page, text);
        else tabs_->addTab(text);
    }
    // A page that no longer exists falls back to the last one: page 2 with a layout of two pages
    // becomes page 1.
    const int page = std::min(figure_->Page(), layout.Pages - 1);
    tabs_->setCurrentIndex(page);
    figure_->SetPage(page);
    tabs_->setVisible(layout.Pages > 1);
}

void TFigurePane::StepPage(int direction)
{
    const int pages = figure_->Layout().Pages;
    if (pages < 2) return;
    // The second modulo keeps the index from going negative: page 0 stepping back among 3 pages
    // gives ((−1) % 3 + 3) % 3 = 2; the tab change then sets the view's page.
    tabs_->setCurrentIndex(((figure_->Page() + direction) % pages + pages) % pages);
}
