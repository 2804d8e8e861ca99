/*
 * Main window of the interpolation lab: a sidebar of controls, the figure pane, a solution dock,
 * menus and presentation keys, all working on one TLabSession the window owns. Each control's
 * handler, wired in Connect, writes into the session or into the figure's view or options and then
 * calls Refresh. Refresh reads the session back into every message, readout and control, with
 * refreshing_ raised so that the changes it makes are not taken for user edits. The n film is a
 * timer stepping the session's count under a fixed error range. Figures, films and tables are
 * saved through SaveWithDialog, which asks for a name and hands it to one of the Save methods.
 */
#include "labview/LabWindow.h"

#include "kit/Dialogs.h"
#include "kit/NumberText.h"
#include "kit/OutputFile.h"
#include "kit/Translations.h"
#include "kit/UndoLimit.h"
#include "lab/Span.h"
#include "lab/Tables.h"
#include "lab/Text.h"
#include "labview/FigureExport.h"
#include "figure/LowerPlots.h"
#include "labview/EndSlopeEdits.h"
#include "labview/FigurePane.h"
#include "labview/Film.h"
#include "labview/FigureView.h"
#include "labview/NodeTable.h"
#include "labview/Presentation.h"
#include "labview/QtFigure.h"
#include "labview/Readout.h"
#include "labview/SolutionPanel.h"
#include "labview/StepsControls.h"
#include "labview/TheoryControls.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The length is passed with the data, so the view needs no terminating zero.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Refresh disables whichever of these equals the nodes' own family, so the list never offers a
// comparison with itself.
constexpr TFamily kCompareChoices[] = {TFamily::Equidistant, TFamily::Chebyshev, TFamily::Lobatto, TFamily::Random};

// A number typed into a box, blanks around it allowed.
std::optional<double> TypedNumber(const QString& text) { return CompleteNumber(text.trimmed().toStdString()); }

QString Number(double value) { return QString::fromStdString(ShortText(value, 6)); }

// Red, wrapped and selectable, and hidden until ShowMessage gives it text, so an empty message
// leaves no blank row in the form.
QLabel* MessageLabel()
{
    auto* label = new QLabel;
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #c00000;"));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->hide();
    return label;
}

// Empty text hides the label again, which is how Refresh clears a message once the session has
// none.
void ShowMessage(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

// A 22 × 8 strip of the method's colour, used as the icon of its checkbox so that the box matches
// the curve in the figure.
QIcon Swatch(QColor colour)
{
    QPixmap pixmap(22, 8);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// The sizes a saved figure is offered at: the screen's, a slide's, a page
// of notes printed at 300 dpi (laid out as an A4 page in points), or typed.
TLabWindow::TFigureSize AskSizeDialog(QWidget* parent, QSize shown)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("TLabWindow", "Velikost obrázku"));
    auto* column = new QVBoxLayout(&dialog);
    auto* screen = new QRadioButton(QCoreApplication::translate("TLabWindow", "jako na obrazovce (%1 × %2)").arg(shown.width()).arg(shown.height()));
    auto* slide = new QRadioButton(QCoreApplication::translate("TLabWindow", "snímek prezentace (1920 × 1080)"));
    auto* page = new QRadioButton(QCoreApplication::translate("TLabWindow", "stránka A4 na šířku pro tisk (300 dpi; PDF 842 × 595 bodů)"));
    auto* typed = new QRadioButton(QCoreApplication::translate("TLabWindow", "vlastní:"));
    screen->setChecked(true);
    auto* width = new QSpinBox;
    auto* height = new QSpinBox;
    // Both sides are limited to 320 through 8000 pixels.
    for (QSpinBox* box : {width, height}) box->setRange(320, 8000);
    width->setValue(shown.width());
    height->setValue(shown.height());
    width->setAccessibleName(QCoreApplication::translate("TLabWindow", "šířka v pixelech"));
    height->setAccessibleName(QCoreApplication::translate("TLabWindow", "výška v pixelech"));
    auto* typedRow = new QHBoxLayout;
    typedRow->addWidget(typed);
    typedRow->addWidget(width);
    typedRow->addWidget(new QLabel(QStringLiteral("×")));
    typedRow->addWidget(height);
    typedRow->addStretch(1);
    for (QWidget* choice : {static_cast<QWidget*>(screen), static_cast<QWidget*>(slide), static_cast<QWidget*>(page)})
        column->addWidget(choice);
    column->addLayout(typedRow);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    column->addWidget(buttons);
    // A cancelled dialog returns a default TFigureSize, whose empty Size tells the menu handlers
    // to drop the save.
    if (dialog.exec() != QDialog::Accepted) return {};
    if (slide->isChecked()) return {{1920, 1080}, 1};
    // The layout keeps the A4 page in points, and the ratio turns points into 300 dpi pixels for a
    // PNG: 842 × 300/72 ≈ 3508 and 595 × 300/72 ≈ 2479.
    if (page->isChecked()) return {kPdfPage, 300.0 / 72};
    if (typed->isChecked()) return {{width->value(), height->value()}, 1};
    // The screen choice, checked from the start, also serves as the fallback: the figure's current
    // size at one image pixel to each.
    return {shown, 1};
}

// Only the four bounds are compared, as exact doubles, so a view merely close to the default
// counts as different.
bool SameView(const TPlotView& a, const TPlotView& b)
{
    return a.X1 == b.X1 && a.X2 == b.X2 && a.Y1 == b.Y1 && a.Y2 == b.Y2;
}

// Asks for the width the controls wanted at the start, whatever readouts
// appear later: long ones wrap rather than widen the sidebar or be cut.
class TSidebarArea : public QScrollArea {
public:
    // Set once in the constructor from the controls' first size hint plus a vertical scroll bar,
    // so readouts that grow later do not change it.
    int PreferredWidth = 0;
    QSize sizeHint() const override
    {
        // Never narrower than the minimum width; the height is left to the scroll area.
        return {std::max(PreferredWidth, minimumWidth()), QScrollArea::sizeHint().height()};
    }
};

} // namespace

TLabWindow::TLabWindow(const TLabSettings& settings, const TFigureOptions& options, QWidget* parent)
    : QMainWindow(parent), session_(std::make_unique<TLabSession>(settings))
{
    setWindowTitle(tr("Interpolace – laboratoř"));
    // Made before BuildControls, which reads the figure's options to set the checkboxes;
    // SetOptions therefore comes first as well.
    figure_ = new TFigureView(*session_);
    figure_->SetOptions(options);

    auto* scroll = new TSidebarArea;
    QWidget* controls = BuildControls();
    // Measured while the controls are still unparented, before any readout has text.
    scroll->PreferredWidth = controls->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width();
    scroll->setWidget(controls);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    // Narrow enough for 800 pixels beside the figure; texts wrap instead of being cut.
    scroll->setMinimumWidth(controls->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
    Sidebar = scroll;

    auto* central = new QWidget;
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(scroll);
    // The pane takes the figure into its own layout, under the tab bar for the pages.
    FigurePane = new TFigurePane(figure_);
    layout->addWidget(FigurePane, 1);
    setCentralWidget(central);
    KeysOverlay = new TKeysOverlay(figure_);

    // The dialog's own question would miss a name typed without its
    // extension, which is added only after it: SaveWithDialog asks instead, for every name.
    AskSaveFileName = [this](const QString& title, const QString& filter, QString* selected) {
        return QFileDialog::getSaveFileName(this, title, QString(), filter, selected, QFileDialog::DontConfirmOverwrite);
    };
    AskFigureSize = [this](QSize shown) { return AskSizeDialog(this, shown); };
    CursorReadout = new QLabel;
    statusBar()->addPermanentWidget(CursorReadout);
    // Sets Solution and returns the dock; both must exist before BuildMenu, which takes the dock's
    // toggle action, and before Connect, which wires the order box.
    solutionDock_ = AddSolutionDock(*this, *session_, Solution);
    // One Newton order for the steps drawn and the steps written.
    Solution->GivenOrderBox->setChecked(options.NewtonOrder == TNewtonOrder::Given);
    // The order matters: BuildMenu needs the dock, Connect needs every widget built so far, and
    // Refresh and ShowViewRange then fill the controls from the session and the view.
    BuildMenu();
    BuildPresentationKeys();
    Connect();
    Refresh();
    ShowViewRange();

    // Large enough for a projector, but never larger than the screen.
    QSize wanted(1400, 900);
    // The dock's width is added only when it starts visible, so a hidden dock leaves the figure
    // its full 1400 pixels.
    if (!solutionDock_->isHidden()) wanted.rwidth() += kSolutionDockWidth;
    // Shrunk to 95 % of the screen's available area: an area of 1366 × 728 turns 1400 × 900 into
    // 1298 × 692.
    if (const QScreen* screen = QApplication::primaryScreen()) wanted = wanted.boundedTo(screen->availableSize() * 0.95);
    resize(wanted);
    // Placed after the resize, as PlaceSolutionDock decides from the window's width whether the
    // dock fits beside the figure.
    if (!solutionDock_->isHidden()) PlaceSolutionDock();
}

// The controls work on the session, so they go while it is still there: a
// cell of the node table still open commits as the window closes. The dock
// hides as the window's base deletes it, when this window's own part is gone.
TLabWindow::~TLabWindow()
{
    // Cut before the controls go, so that the dock's visibility changes during teardown reach
    // neither this window's slots nor SolutionAction.
    solutionDock_->disconnect(this);
    solutionDock_->disconnect(SolutionAction);
    // The controls are deleted here, while session_ still exists, since the unique_ptr member
    // outlives the destructor's body.
    delete centralWidget();
}

QWidget* TLabWindow::BuildControls()
{
    auto* controls = new QWidget;
    auto* column = new QVBoxLayout(controls);

    auto* function = new QGroupBox(tr("Funkce"));
    auto* functionLayout = new QFormLayout(function);
    FormulaEdit = new QLineEdit(Q(session_->FormulaText()));
    FormulaEdit->setPlaceholderText(tr("např. 1/(1+25*x^2); prázdné: jen data"));
    FormulaMessage = MessageLabel();
    functionLayout->addRow(QStringLiteral("f(x) ="), FormulaEdit);
    functionLayout->addRow(FormulaMessage);
    auto* domainRow = new QHBoxLayout;
    DomainAEdit = new QLineEdit(Number(session_->Domain().A));
    DomainBEdit = new QLineEdit(Number(session_->Domain().B));
    domainRow->addWidget(DomainAEdit);
    domainRow->addWidget(new QLabel(tr("až")));
    domainRow->addWidget(DomainBEdit);
    functionLayout->addRow(tr("D(f):"), domainRow);
    DomainMessage = MessageLabel();
    functionLayout->addRow(DomainMessage);
    UndefinedLabel = new QLabel;
    UndefinedLabel->setWordWrap(true);
    functionLayout->addRow(UndefinedLabel);
    column->addWidget(function);

    auto* nodes = new QGroupBox(tr("Uzly"));
    auto* nodesLayout = new QFormLayout(nodes);
    FamilyBox = new QComboBox;
    for (TFamily family : kAllFamilies) FamilyBox->addItem(CoreText("Names", FamilyCzechName(family)), static_cast<int>(family));
    FamilyBox->setCurrentIndex(FamilyBox->findData(static_cast<int>(session_->Family())));
    nodesLayout->addRow(tr("rozložení:"), FamilyBox);
    auto* countRow = new QHBoxLayout;
    CountSlider = new QSlider(Qt::Horizontal);
    // The slider and the box share one range; Connect later makes each follow the other.
    CountSlider->setRange(kLabMinNodes, kLabMaxNodes);
    CountBox = new QSpinBox;
    CountBox->setRange(kLabMinNodes, kLabMaxNodes);
    // Values are set before Connect runs, so no handler fires while the controls are built.
    CountSlider->setValue(session_->Count());
    CountBox->setValue(session_->Count());
    countRow->addWidget(CountSlider, 1);
    countRow->addWidget(CountBox);
    nodesLayout->addRow(tr("počet n:"), countRow);
    NewRandomButton = new QPushButton(tr("Nové náhodné uzly"));
    nodesLayout->addRow(NewRandomButton);
    CompareBox = new QComboBox;
    // The data value -1 stands for no comparison; the CompareBox handler turns any negative value
    // into nullopt.
    CompareBox->addItem(tr("nic"), -1);
    for (TFamily family : kCompareChoices) CompareBox->addItem(CoreText("Names", FamilyCzechName(family)), static_cast<int>(family));
    // With no comparison in the session the box stays on its first entry.
    if (session_->CompareFamily()) CompareBox->setCurrentIndex(CompareBox->findData(static_cast<int>(*session_->CompareFamily())));
    nodesLayout->addRow(tr("porovnat s:"), CompareBox);
    auto* filmRow = new QHBoxLayout;
    PlayButton = new QPushButton(style()->standardIcon(QStyle::SP_MediaPlay), tr("Přehrát n"));
    PlayButton->setCheckable(true);
    PlayButton->setToolTip(tr("n poběží od 2 do zvoleného počtu uzlů (F6); každá změna vstupů film zastaví"));
    PaceBox = new QComboBox;
    // The interval between frames in milliseconds.
    static constexpr std::pair<const char*, int> kPaces[] = {{QT_TRANSLATE_NOOP("TLabWindow", "pomalu"), 1000},
                                                             {QT_TRANSLATE_NOOP("TLabWindow", "středně"), 500},
                                                             {QT_TRANSLATE_NOOP("TLabWindow", "rychle"), 250},
                                                             {QT_TRANSLATE_NOOP("TLabWindow", "velmi rychle"), 100}};
    // The names are only marked for translation in the table; tr translates them here, and each
    // entry carries its interval in milliseconds as item data.
    for (const auto& [name, interval] : kPaces) PaceBox->addItem(tr(name), interval);
    // The second entry, 500 ms.
    PaceBox->setCurrentIndex(1);
    filmRow->addWidget(PlayButton, 1);
    filmRow->addWidget(PaceBox);
    nodesLayout->addRow(filmRow);
    BackAndForthBox = new QCheckBox(tr("tam i zpět, dokola"));
    nodesLayout->addRow(BackAndForthBox);
    // Owned by the window; whether it runs is exactly what Playing reports.
    FilmTimer = new QTimer(this);
    // Kept as a member so that Refresh can switch its text when the lesson turns data-only or
    // back.
    auto* hint = nodesHint_ = new QLabel(NodesHint(false));
    NodeTable = new TNodeTable(*session_);
    NodeTable->setToolTip(tr("Desetinná čárka i tečka; prázdné y leží na grafu f. Ctrl+V vloží místo uzlů blok "
                             "ze sešitu: sloupce x a y oddělené tabulátorem nebo středníkem."));
    hint->setWordWrap(true);
    QFont small = hint->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    hint->setFont(small);
    nodesLayout->addRow(hint);
    nodesLayout->addRow(NodeTable);
    NodesMessage = MessageLabel();
    nodesLayout->addRow(NodesMessage);
    column->addWidget(nodes);

    auto* methods = new QGroupBox(tr("Interpolace"));
    auto* methodsLayout = new QGridLayout(methods);
    int row = 0;
    for (TMethod method : kAllMethods) {
        auto* box = new QCheckBox(CoreText("Names", MethodCzechName(method)));
        box->setIcon(Swatch(ToQColor(MethodColour(method))));
        box->setChecked(std::find(session_->Methods().begin(), session_->Methods().end(), method) !=
                        session_->Methods().end());
        auto* readout = new TReadout(Qt::AlignRight);
        // The widest a number shows: marked as noise and as extrapolation.
        readout->SetReserve(QStringLiteral("~%1*").arg(QString::fromStdString(ReaderText(8.88e-300, 3, ProgramLanguage()))));
        // These maps are the only link from a method to its widgets; MethodsEdited reads the boxes
        // and Refresh writes the readouts.
        MethodBoxes[method] = box;
        MaxErrorLabels[method] = readout;
        methodsLayout->addWidget(box, row, 0);
        methodsLayout->addWidget(readout, row, 1);
        ++row;
        // The end slopes sit in their own row right under the clamped spline; Refresh shows them
        // only while that method is chosen.
        if (method == TMethod::Clamped) {
            SlopeEdits = new TEndSlopeEdits(*session_);
            SlopeEdits->setVisible(box->isChecked());
            methodsLayout->addWidget(SlopeEdits, row++, 0, 1, 2);
        }
    }
    readoutHint_ = new QLabel(tr("vpravo největší chyba max |f − s| na D(f)"));
    readoutHint_->setWordWrap(true);
    methodsLayout->addWidget(readoutHint_, row++, 0, 1, 2);
    DataOnlyLabel = new QLabel(MessageText(LabMsg::DataOnly));
    DataOnlyLabel->setWordWrap(true);
    DataOnlyLabel->hide();
    methodsLayout->addWidget(DataOnlyLabel, row++, 0, 1, 2);
    // The readout column takes any spare width.
    methodsLayout->setColumnStretch(1, 1);
    ExtrapolationLabel = new TReadout;
    ExtrapolationLabel->hide();
    methodsLayout->addWidget(ExtrapolationLabel, row, 0, 1, 2);
    column->addWidget(methods);

    auto* show = new QGroupBox(tr("Zobrazit"));
    auto* showLayout = new QVBoxLayout(show);
    // The figure's options as the constructor set them, so the boxes start with what the figure
    // shows.
    const TFigureOptions& options = figure_->Options();
    ShowFunctionBox = new QCheckBox(tr("graf f"));
    ShowFunctionBox->setChecked(options.ShowFunction);
    ShowNodesBox = new QCheckBox(tr("uzly"));
    ShowNodesBox->setChecked(options.ShowNodes);
    ShowErrorsBox = new QCheckBox(tr("chyby |f − s|"));
    ShowErrorsBox->setChecked(options.ShowErrors);
    LogErrorsBox = new QCheckBox(tr("chyby v logaritmickém měřítku"));
    LogErrorsBox->setChecked(options.LogErrors);
    ShowConvergenceBox = new QCheckBox(tr("konvergence podle n"));
    ShowConvergenceBox->setChecked(options.ShowConvergence);
    ShowOrdersBox = new QCheckBox(tr("řády konvergence podle h"));
    ShowOrdersBox->setToolTip(tr("max. chyba splajnů a lomené čáry podle h = (b − a)/(n − 1) v logaritmickém měřítku, "
                                 "s referenčními sklony h² a h⁴ a změřeným řádem"));
    ShowOrdersBox->setChecked(options.ShowOrders);
    for (QCheckBox* box : {ShowFunctionBox, ShowNodesBox, ShowErrorsBox, LogErrorsBox, ShowConvergenceBox, ShowOrdersBox})
        showLayout->addWidget(box);
    column->addWidget(show);
    StepsControls = new TStepsControls(options);
    column->addWidget(StepsControls);
    TheoryControls = new TTheoryControls(options);
    column->addWidget(TheoryControls);

    auto* range = new QGroupBox(tr("Rozsah y"));
    auto* rangeLayout = new QFormLayout(range);
    AutoYBox = new QCheckBox(tr("podle f"));
    // The view starts as the figure's default, so the y range starts out following f.
    AutoYBox->setChecked(true);
    rangeLayout->addRow(AutoYBox);
    auto* yRow = new QHBoxLayout;
    Y1Edit = new QLineEdit;
    Y2Edit = new QLineEdit;
    yRow->addWidget(Y1Edit);
    yRow->addWidget(new QLabel(tr("až")));
    yRow->addWidget(Y2Edit);
    rangeLayout->addRow(QStringLiteral("y:"), yRow);
    auto* rangeHint = new QLabel(tr("Kolečko myši zvětšuje, tažením se posouvá, dvojklik obnoví pohled."));
    rangeHint->setWordWrap(true);
    rangeHint->setFont(small);
    rangeLayout->addRow(rangeHint);
    column->addWidget(range);

    column->addStretch(1);
    // Applied to each line edit of the sidebar.
    for (QLineEdit* box : {FormulaEdit, DomainAEdit, DomainBEdit, Y1Edit, Y2Edit}) LimitUndoHistory(*box);
    return controls;
}

void TLabWindow::BuildMenu()
{
    QMenu* file = menuBar()->addMenu(tr("&Soubor"));
    SaveFigureAction = file->addAction(tr("Uložit &obrázek…"), QKeySequence::Save, this, [this] {
        // The size is asked before the file name, and its dialog starts from the figure's current
        // size.
        const TFigureSize size = AskFigureSize(figure_->size());
        if (size.Size.isEmpty()) return;
        // Kept in a member because SaveWithDialog hands the save method a path alone;
        // SaveFigureAtChosenSize and SaveFilmAtChosenSize read it back.
        figureSaveSize_ = size;
        SaveWithDialog(tr("Uložit obrázek"),
                       tr("Obrázek PNG (*.png);;Vektorový obrázek SVG (*.svg);;Dokument PDF (*.pdf)"),
                       &TLabWindow::SaveFigureAtChosenSize);
    });
    SaveTableAction = file->addAction(tr("Uložit &tabulku konvergence…"), this, [this] {
        // Checked before the file dialog, so no name is asked for when there is nothing to write;
        // SaveConvergenceTable checks again for callers that skip this menu.
        if (const QString why = NothingToSave(false); !why.isEmpty()) return statusBar()->showMessage(why, 6000);
        SaveWithDialog(tr("Uložit tabulku konvergence"), tr("Tabulka CSV (*.csv)"),
                       &TLabWindow::SaveConvergenceTable);
    });
    SaveErrorsAction = file->addAction(tr("Uložit &chyby ve vzorcích…"), this, [this] {
        if (const QString why = NothingToSave(true); !why.isEmpty()) return statusBar()->showMessage(why, 6000);
        SaveWithDialog(tr("Uložit chyby ve vzorcích"), tr("Tabulka CSV (*.csv)"),
                       &TLabWindow::SaveErrorSamples);
    });
    SaveFilmAction = file->addAction(tr("Uložit &film n…"), this, [this] {
        // Refused before any dialog, since a custom node list has no n to run through.
        if (session_->Family() == TFamily::Custom)
            return statusBar()->showMessage(tr("Film běží přes n rodiny uzlů; vlastní uzly žádné n nemají"), 6000);
        const TFigureSize size = AskFigureSize(figure_->size());
        if (size.Size.isEmpty()) return;
        figureSaveSize_ = size;
        // The second filter has no extension, so SaveWithDialog leaves the name as typed and
        // SaveFilm writes numbered frames into a folder of that name.
        SaveWithDialog(tr("Uložit film n"),
                       tr("Animovaný obrázek PNG (*.png);;Očíslované obrázky PNG do složky (*)"),
                       &TLabWindow::SaveFilmAtChosenSize);
    });
    file->addSeparator();
    file->addAction(tr("&Kopírovat obrázek"), QKeySequence(QStringLiteral("Ctrl+Shift+C")), this,
                    &TLabWindow::CopyFigure);
    file->addSeparator();
    // Ctrl+W whatever the desktop's own binding for closing is.
    file->addAction(tr("&Zavřít"), QKeySequence(QStringLiteral("Ctrl+W")), this, &QWidget::close);
    QMenu* view = menuBar()->addMenu(tr("&Zobrazení"));
    // The dock's own toggle would show it first and let the window grow for
    // it; this one decides where it goes before it shows.
    QAction* toggle = solutionDock_->toggleViewAction();
    // The dock's own toggle loses F9, so that key reaches only the action below, which places the
    // dock before showing it.
    toggle->setShortcut(QKeySequence());
    SolutionAction = view->addAction(toggle->text(), QKeySequence(Qt::Key_F9), this, [this](bool on) {
        if (!on) return solutionDock_->hide();
        PlaceSolutionDock();
        solutionDock_->show();
        // Only a docked dock is given its width; a floating one was already sized by
        // PlaceSolutionDock.
        if (!solutionDock_->isFloating()) resizeDocks({solutionDock_}, {kSolutionDockWidth}, Qt::Horizontal);
        KeepOnScreen();
    });
    SolutionAction->setCheckable(true);
    SolutionAction->setChecked(solutionDock_->isVisible());
    // While presenting, SetPresenting hides the dock itself; the check mark keeps the user's
    // choice, which is restored when the presentation ends.
    connect(solutionDock_, &QDockWidget::visibilityChanged, SolutionAction, [this](bool visible) {
        if (!presenting_) SolutionAction->setChecked(visible);
    });
    // Ctrl+0 is the figure's own size, as in other programs' zoom.
    view->addAction(tr("&Obnovit pohled"), QKeySequence(QStringLiteral("Ctrl+R")), this, [this] {
        // Ticked before the reset, so that the y edits are disabled and the view follows f again.
        AutoYBox->setChecked(true);
        figure_->ResetView();
        ShowViewRange();
    });
    view->addSeparator();
    PresentAction = view->addAction(tr("&Prezentace"), QKeySequence(Qt::Key_F5), this, [this](bool on) { SetPresenting(on); });
    PresentAction->setCheckable(true);
    // The film from the keyboard too, for the presentation has no sidebar.
    view->addAction(tr("Přehrát &n"), QKeySequence(Qt::Key_F6), this, [this] {
        // Through the button, so F6 obeys the same rules as a click: no film for custom nodes or
        // at the smallest count.
        if (PlayButton->isEnabled()) PlayButton->toggle();
    });
    // Added to the window rather than to a menu so that Escape still works with the menu bar
    // hidden; disabled outside a presentation, where Escape is left to the widgets.
    leavePresentation_ = new QAction(this);
    leavePresentation_->setShortcut(Qt::Key_Escape);
    leavePresentation_->setEnabled(false);
    connect(leavePresentation_, &QAction::triggered, this, [this] { SetPresenting(false); });
    addAction(leavePresentation_);
    view->addSeparator();
    QAction* larger = view->addAction(tr("&Větší písmo a čáry obrázku"), this, [this] { StepFigureScale(+1); });
    larger->setShortcuts({QKeySequence::ZoomIn, QKeySequence(QStringLiteral("Ctrl+="))});
    view->addAction(tr("&Menší písmo a čáry obrázku"), QKeySequence::ZoomOut, this, [this] { StepFigureScale(-1); });
    view->addAction(tr("&Původní velikost obrázku"), QKeySequence(QStringLiteral("Ctrl+0")), this, [this] { StepFigureScale(0); });
    BuildLegendMenu(view->addMenu(tr("&Legenda")));
}

void TLabWindow::BuildPresentationKeys()
{
    // Keys of the figure alone: in the sidebar the same keys move its controls.
    auto key = [this](QList<QKeySequence> keys, auto handler) {
        // Disabled until SetPresenting enables them; until then arrows and letters reach the
        // sidebar's controls instead.
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, [handler] { RunGuarded(handler); });
        addAction(action);
        presentationKeys_.push_back(action);
    };
    key({Qt::Key_Right, Qt::Key_Up}, [this] { StepCount(+1); });
    key({Qt::Key_Left, Qt::Key_Down}, [this] { StepCount(-1); });
    key({Qt::Key_R}, [this] { StepFamily(); });
    key({Qt::Key_P}, [this] { StepCompare(); });
    key({Qt::Key_L}, [this] { StepLegend(); });
    key({Qt::Key_N}, [this] { StepsControls->Step(+1); });
    key({Qt::SHIFT | Qt::Key_N}, [this] { StepsControls->Step(-1); });
    key({Qt::Key_PageDown}, [this] { FigurePane->StepPage(+1); });
    key({Qt::Key_PageUp}, [this] { FigurePane->StepPage(-1); });
    key({Qt::Key_F1, Qt::Key_Question}, [this] { KeysOverlay->Toggle(); });
}

void TLabWindow::StepCount(int direction)
{
    if (session_->Family() == TFamily::Custom) {
        statusBar()->showMessage(tr("Vlastní uzly se přidávají klikem do grafu"), 4000);
        return;
    }
    // Setting the box runs the count handler in Connect; at either end the value stays the same,
    // so no signal fires and nothing changes.
    CountBox->setValue(std::clamp(session_->Count() + direction, kLabMinNodes, kLabMaxNodes));
}

void TLabWindow::StepFamily()
{
    // The generated families in turn; own nodes are made with the mouse.
    const int index = FamilyBox->currentIndex();
    // At most one full round of the other entries, wrapping: with 5 entries and the fourth chosen
    // the next is the fifth, then the first.
    for (int step = 1; step < FamilyBox->count(); ++step) {
        const int next = (index + step) % FamilyBox->count();
        // Custom is skipped, as its nodes come from the mouse; choosing an entry fires
        // FamilyChosen through the edit wrapper.
        if (static_cast<TFamily>(FamilyBox->itemData(next).toInt()) == TFamily::Custom) continue;
        FamilyBox->setCurrentIndex(next);
        return;
    }
}

void TLabWindow::StepCompare()
{
    if (!CompareBox->isEnabled()) return; // data without f: nothing lies on f to compare
    for (int step = 1; step < CompareBox->count(); ++step) {
        const int next = (CompareBox->currentIndex() + step) % CompareBox->count();
        // Entries that Refresh disabled are skipped; the no-comparison entry stays enabled, so a
        // round passes through it.
        if (!CompareBox->model()->index(next, 0).flags().testFlag(Qt::ItemIsEnabled)) continue;
        CompareBox->setCurrentIndex(next);
        return;
    }
}

void TLabWindow::StepLegend()
{
    constexpr TLegendPlacement kOrder[] = {TLegendPlacement::Automatic, TLegendPlacement::OutsideRight,
                                           TLegendPlacement::OutsideBelow, TLegendPlacement::TopLeft,
                                           TLegendPlacement::TopRight, TLegendPlacement::BottomLeft,
                                           TLegendPlacement::BottomRight, TLegendPlacement::Hidden};
    const auto at = std::find(std::begin(kOrder), std::end(kOrder), figure_->Options().Legend);
    // An unknown placement, or the last one, wraps to the first. Triggering the menu action
    // updates the check marks and the figure's options together.
    const TLegendPlacement next = at == std::end(kOrder) || at + 1 == std::end(kOrder) ? kOrder[0] : *(at + 1);
    LegendActions[next]->trigger();
}

void TLabWindow::PlaceSolutionDock()
{
    const QScreen* screen = this->screen() ? this->screen() : QApplication::primaryScreen();
    // Without any screen the width is taken as 1920.
    const int room = screen ? screen->availableGeometry().width() : 1920;
    // The figure keeps at least 60 % of the window beside the dock, and the
    // window stays on the screen; on a screen of 1600 pixels or more the
    // figure gives up room rather than the solution float.
    const int window = std::min(width(), room);
    // What would be left for the figure beside the sidebar, the dock and another 16 pixels.
    const int figure = window - Sidebar->width() - kSolutionDockWidth - 16;
    // On a screen under 1600 pixels the figure must keep 60 %: a 1300-wide window on a 1366-pixel
    // screen needs 780 pixels, so 700 makes the dock float.
    const bool beside = room >= 1600 ? figure >= figure_->minimumWidth() : figure >= 0.6 * window;
    if (beside) {
        solutionDock_->setFloating(false);
        return;
    }
    solutionDock_->setFloating(true);
    const QRect frame = geometry();
    // A floating dock gets at most half the window's width, its full height, and is aligned with
    // the window's right edge and top.
    solutionDock_->resize(std::min(kSolutionDockWidth, frame.width() / 2), frame.height());
    solutionDock_->move(frame.right() - solutionDock_->width(), frame.top());
}

void TLabWindow::KeepOnScreen()
{
    const QScreen* screen = this->screen() ? this->screen() : QApplication::primaryScreen();
    // A full-screen or maximized window is left alone, since its size belongs to the window
    // system.
    if (!screen || (windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))) return;
    // The frame includes the decorations: a frame of 1500 around a 1484-wide window on a
    // 1366-pixel screen resizes the window to 1350, and never below its minimum width.
    const int room = screen->availableGeometry().width();
    // Never wider than the screen: the figure gives up the room.
    if (frameGeometry().width() > room) resize(std::max(minimumWidth(), room - (frameGeometry().width() - width())), height());
}

void TLabWindow::SetPresenting(bool on)
{
    // Nothing happens when the state is already the one asked for, so F5, the check mark and
    // Escape can all reach this safely.
    if (on == presenting_) return;
    // Set before the dock is hidden below, so the visibilityChanged handler leaves SolutionAction
    // checked.
    presenting_ = on;
    PresentAction->setChecked(on);
    leavePresentation_->setEnabled(on);
    Sidebar->setVisible(!on);
    menuBar()->setVisible(!on);
    statusBar()->setVisible(!on);
    for (QAction* key : presentationKeys_) key->setEnabled(on);
    // The figure alone: the solution comes back when the presentation ends.
    if (on) {
        // Remembered so that leaving shows the dock again only if it was showing before.
        dockBeforePresenting_ = solutionDock_->isVisible();
        solutionDock_->hide();
    } else {
        // The keys overlay belongs to the presentation and closes with it.
        if (KeysOverlay->isVisible()) KeysOverlay->Toggle();
        if (dockBeforePresenting_) {
            PlaceSolutionDock();
            solutionDock_->show();
            // Deferred to the event loop, so it runs after the window state restored below has
            // taken effect.
            QTimer::singleShot(0, this, [this] { KeepOnScreen(); });
        }
    }
    centralWidget()->layout()->setContentsMargins(on ? QMargins() : QMargins(4, 4, 4, 4));
    if (on) {
        // The hidden menu bar's shortcuts go on working through the window.
        for (QAction* entry : menuBar()->actions()) {
            // The menu actions are copied onto the window, so their shortcuts still fire while the
            // menu bar is hidden.
            if (entry->menu()) addActions(entry->menu()->actions());
        }
        // Saved so that leaving restores a maximized or normal window as it was.
        statesBeforePresenting_ = windowState();
        setWindowState(windowState() | Qt::WindowFullScreen);
    } else {
        setWindowState(statesBeforePresenting_);
    }
}

void TLabWindow::BuildLegendMenu(QMenu* menu)
{
    static constexpr std::pair<TLegendPlacement, const char*> kPlacements[] = {
        {TLegendPlacement::Automatic, QT_TRANSLATE_NOOP("TLabWindow", "&Automaticky")},
        {TLegendPlacement::OutsideRight, QT_TRANSLATE_NOOP("TLabWindow", "Vpravo &vedle grafu")},
        {TLegendPlacement::OutsideBelow, QT_TRANSLATE_NOOP("TLabWindow", "Pod &grafem")},
        {TLegendPlacement::TopLeft, QT_TRANSLATE_NOOP("TLabWindow", "V grafu vlevo &nahoře")},
        {TLegendPlacement::TopRight, QT_TRANSLATE_NOOP("TLabWindow", "V grafu vpravo n&ahoře")},
        {TLegendPlacement::BottomLeft, QT_TRANSLATE_NOOP("TLabWindow", "V grafu vlevo &dole")},
        {TLegendPlacement::BottomRight, QT_TRANSLATE_NOOP("TLabWindow", "V grafu vpravo d&ole")},
        {TLegendPlacement::Hidden, QT_TRANSLATE_NOOP("TLabWindow", "&Skrýt")},
    };
    // The group makes the placements exclusive, so exactly one is checked.
    auto* group = new QActionGroup(menu);
    for (const auto& [placement, text] : kPlacements) {
        QAction* action = menu->addAction(tr(text));
        action->setCheckable(true);
        action->setChecked(figure_->Options().Legend == placement);
        group->addAction(action);
        LegendActions[placement] = action;
        // Each action captures its own placement and changes only the legend in a copy of the
        // figure's options.
        connect(action, &QAction::triggered, this, [this, placement] {
            TFigureOptions options = figure_->Options();
            options.Legend = placement;
            figure_->SetOptions(options);
        });
    }
}

// One step up (+1) or down (-1) the figure's scales, or back to 1 (0).
void TLabWindow::StepFigureScale(int direction)
{
    TFigureOptions options = figure_->Options();
    double scale = 1;
    if (direction > 0) {
        // Upward: the first step above the current scale, or the largest step if none is. The
        // tolerance keeps a scale that is already a step from counting as above itself.
        scale = std::end(kFigureScales)[-1];
        for (double step : kFigureScales) {
            if (step > options.Scale + 1e-9) {
                scale = step;
                break;
            }
        }
    } else if (direction < 0) {
        // Downward: the loop keeps the last step below the current scale, which is the largest one
        // below; from the smallest step it stays there.
        scale = kFigureScales[0];
        for (double step : kFigureScales) {
            if (step < options.Scale - 1e-9) scale = step;
        }
    }
    options.Scale = scale;
    figure_->SetOptions(options);
    // Shown as a rounded percentage: 1.25 reads 125 %.
    statusBar()->showMessage(tr("Velikost písma a čar obrázku: %1 %").arg(std::lround(scale * 100)), 3000);
}

void TLabWindow::Connect()
{
    // Every handler runs under the application's one top-level catch.
    auto guarded = [](auto handler) { return [handler] { RunGuarded(handler); }; };
    // An edit of the lesson ends the film first, and applies to the count chosen before it.
    auto edit = [this, guarded](auto handler) {
        return guarded([this, handler] {
            // Changes that Refresh makes to controls do not stop the film; a user's edit stops it
            // and puts the film's count back before the edit applies.
            if (!refreshing_) StopFilm(true);
            handler();
        });
    };
    connect(FormulaEdit, &QLineEdit::textChanged, this, edit([this] { FormulaEdited(); }));
    connect(DomainAEdit, &QLineEdit::textChanged, this, edit([this] { DomainEdited(); }));
    connect(DomainBEdit, &QLineEdit::textChanged, this, edit([this] { DomainEdited(); }));
    connect(FamilyBox, &QComboBox::currentIndexChanged, this, edit([this] { FamilyChosen(); }));
    // The two follow each other; setValue with an unchanged value emits nothing, so the pair does
    // not loop.
    connect(CountSlider, &QSlider::valueChanged, CountBox, &QSpinBox::setValue);
    connect(CountBox, &QSpinBox::valueChanged, CountSlider, &QSlider::setValue);
    connect(CountBox, &QSpinBox::valueChanged, this, guarded([this] {
                if (refreshing_) return;
                // Read before StopFilm, whose Refresh puts the session's count back into the box.
                const int typed = CountBox->value();
                // Without restoring, so the film's count does not overwrite the count just typed.
                StopFilm(false); // the count typed wins
                session_->SetCount(typed);
                Refresh();
            }));
    connect(NewRandomButton, &QPushButton::clicked, this, edit([this] {
                // A new seed gives a new draw of the random nodes.
                session_->SetSeed(session_->Seed() + 1);
                Refresh();
            }));
    connect(CompareBox, &QComboBox::currentIndexChanged, this, edit([this] {
                const int data = CompareBox->currentData().toInt();
                // The no-comparison entry carries -1.
                session_->SetCompareFamily(data < 0 ? std::nullopt : std::optional(static_cast<TFamily>(data)));
                Refresh();
            }));
    for (const auto& [method, box] : MethodBoxes)
        connect(box, &QCheckBox::toggled, this, edit([this] { MethodsEdited(); }));
    connect(PlayButton, &QPushButton::toggled, this, [this, guarded](bool on) {
        // StartFilm and StopFilm uncheck the button themselves under refreshing_; the guard stops
        // that from calling StopFilm again.
        if (refreshing_) return;
        if (on) guarded([this] { StartFilm(); })();
        else guarded([this] { StopFilm(true); })();
    });
    // A change of pace takes effect at once, even during a run.
    connect(PaceBox, &QComboBox::currentIndexChanged, this, [this] { FilmTimer->setInterval(PaceBox->currentData().toInt()); });
    // Set from the current choice, since the handler above runs only on a change.
    FilmTimer->setInterval(PaceBox->currentData().toInt());
    connect(FilmTimer, &QTimer::timeout, this, guarded([this] { FilmStep(); }));
    for (QCheckBox* box : {ShowFunctionBox, ShowNodesBox, ShowErrorsBox, LogErrorsBox, ShowConvergenceBox, ShowOrdersBox})
        connect(box, &QCheckBox::toggled, this, guarded([this] { OptionsEdited(); }));
    connect(TheoryControls, &TTheoryControls::Changed, this, guarded([this] { OptionsEdited(); }));
    connect(StepsControls, &TStepsControls::Changed, this, guarded([this] { OptionsEdited(); }));
    connect(Solution->GivenOrderBox, &QCheckBox::toggled, this, guarded([this] { OptionsEdited(); }));
    connect(AutoYBox, &QCheckBox::toggled, this, [this](bool on) { RunGuarded([&] { AutoYToggled(on); }); });
    // Applied when editing ends, not on each keystroke, so a half-typed range is never tried.
    connect(Y1Edit, &QLineEdit::editingFinished, this, guarded([this] { YRangeEdited(); }));
    connect(Y2Edit, &QLineEdit::editingFinished, this, guarded([this] { YRangeEdited(); }));

    // Mouse edits go through the edit wrapper too, so dragging or adding a node stops a running
    // film.
    connect(figure_, &TFigureView::NodesEdited, this, edit([this] { Refresh(); }));
    connect(NodeTable, &TNodeTable::NodesEdited, this, edit([this] { Refresh(); }));
    connect(NodeTable, &TNodeTable::CustomFamilyTaken, this, edit([this] { Refresh(); }));
    connect(SlopeEdits, &TEndSlopeEdits::Edited, this, edit([this] {
                session_->SetSlopes(SlopeEdits->Slopes());
                Refresh();
            }));
    connect(figure_, &TFigureView::CustomFamilyTaken, this, edit([this] { Refresh(); }));
    connect(figure_, &TFigureView::ViewChanged, this, guarded([this] {
                // Ticked only if the mouse left the view exactly at the default; any pan or zoom
                // unticks it.
                const bool automatic = SameView(figure_->View(), DefaultView(*session_));
                // Raised so that AutoYToggled changes only the edits' enabled state and does not
                // reset the y range the mouse has just set.
                refreshing_ = true;
                AutoYBox->setChecked(automatic);
                refreshing_ = false;
                ShowViewRange();
            }));
    connect(figure_, &TFigureView::CursorAt, this, [this](double x, double y) {
        CursorReadout->setText(QStringLiteral("x = %1    y = %2").arg(QString::fromStdString(ShortText(x, 5)),
                                                                     QString::fromStdString(ShortText(y, 5))));
    });
    connect(figure_, &TFigureView::CursorLeft, this, [this] { CursorReadout->clear(); });
}

bool TLabWindow::Playing() const { return FilmTimer->isActive(); }

void TLabWindow::StartFilm()
{
    // Refused when already running, for custom nodes, or at the smallest count; the button is
    // unchecked under refreshing_ so that its toggled handler stays quiet.
    if (Playing() || session_->Family() == TFamily::Custom || session_->Count() <= kLabMinNodes) {
        refreshing_ = true;
        PlayButton->setChecked(false);
        refreshing_ = false;
        return;
    }
    // The top of the run, and the count that StopFilm(true) puts back.
    filmCount_ = session_->Count();
    filmStep_ = 1;
    // One range of the errors for the whole run, so that the axis holds
    // still while the curves change.
    TFigureOptions options = figure_->Options();
    // Computed over the whole run up to the top count, so the error axis holds still while the
    // curves change.
    options.ErrorRange = FilmErrorRange(*session_, filmCount_);
    figure_->SetOptions(options);
    // The first frame shows the smallest count; the timer then steps up from there.
    session_->SetCount(kLabMinNodes);
    FilmTimer->start();
    PlayButton->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    PlayButton->setText(tr("Zastavit"));
    Refresh();
}

void TLabWindow::FilmStep()
{
    if (!Playing()) return;
    const int top = filmCount_;
    // With top 10 running forward from 10, next is 11, past the top: back and forth turns it to 9,
    // otherwise the film stops.
    int next = session_->Count() + filmStep_;
    if (next > top) {
        if (!BackAndForthBox->isChecked()) {
            StopFilm(true);
            return;
        }
        filmStep_ = -1;
        // The ends are not shown twice: after top comes top − 1.
        next = top - 1;
    } else if (next < kLabMinNodes) {
        filmStep_ = 1;
        // Running backward from the smallest count, next falls below it and becomes the smallest +
        // 1.
        next = kLabMinNodes + 1;
    }
    session_->SetCount(next);
    Refresh();
}

void TLabWindow::StopFilm(bool restore)
{
    // Nothing happens without a running film, so every edit can call this freely.
    if (!Playing()) return;
    FilmTimer->stop();
    refreshing_ = true;
    PlayButton->setChecked(false);
    refreshing_ = false;
    PlayButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    PlayButton->setText(tr("Přehrát n"));
    TFigureOptions options = figure_->Options();
    // Without a fixed range the figure fits its error axis to each count again.
    options.ErrorRange.reset();
    figure_->SetOptions(options);
    // Restoring puts the count back to the top of the run; without it the count stays as the
    // caller set it.
    if (restore) session_->SetCount(filmCount_);
    Refresh();
}

void TLabWindow::FormulaEdited()
{
    // Kept to compare with after the edit: only a new pointer means f was sampled anew.
    const TSampledFunction* before = session_->Sampled();
    session_->SetFormula(FormulaEdit->text().toStdString());
    FollowNewFunction(before);
    Refresh();
}

void TLabWindow::DomainEdited()
{
    const auto a = TypedNumber(DomainAEdit->text()), b = TypedNumber(DomainBEdit->text());
    // Text that is not a number leaves the session untouched and shows a message beside the boxes.
    if (!a || !b) {
        ShowMessage(DomainMessage, tr("Zadejte začátek i konec definičního oboru jako čísla"));
        return;
    }
    const TSampledFunction* before = session_->Sampled();
    session_->SetDomain({*a, *b});
    FollowNewFunction(before);
    Refresh();
}

// A new f or domain taken (f sampled anew): the view follows it, its y
// range unless that was set by hand.
void TLabWindow::FollowNewFunction(const TSampledFunction* before)
{
    // The same pointer means nothing new was sampled, for example after a formula that failed, so
    // the view stays as it was.
    if (session_->Sampled() == before) return;
    const TPlotView fresh = DefaultView(*session_);
    TPlotView view = figure_->View();
    view.X1 = fresh.X1;
    view.X2 = fresh.X2;
    // With automatic y the y range follows the new f too; a range set by hand stays, while x
    // always follows the new domain.
    if (AutoYBox->isChecked()) {
        view.Y1 = fresh.Y1;
        view.Y2 = fresh.Y2;
    }
    figure_->SetView(view);
    ShowViewRange();
}

void TLabWindow::FamilyChosen()
{
    // Refresh sets the box to the session's family while refreshing_ is raised; that change is
    // ignored here.
    if (refreshing_) return;
    session_->SetFamily(static_cast<TFamily>(FamilyBox->currentData().toInt()));
    Refresh();
}

void TLabWindow::MethodsEdited()
{
    std::vector<TMethod> methods;
    // Gathered in the order of kAllMethods, whatever order the boxes were clicked in.
    for (TMethod method : kAllMethods) {
        if (MethodBoxes[method]->isChecked()) methods.push_back(method);
    }
    session_->SetMethods(methods);
    Refresh();
}

void TLabWindow::OptionsEdited()
{
    TFigureOptions options = figure_->Options();
    options.ShowFunction = ShowFunctionBox->isChecked();
    options.ShowNodes = ShowNodesBox->isChecked();
    options.ShowErrors = ShowErrorsBox->isChecked();
    options.LogErrors = LogErrorsBox->isChecked();
    options.ShowConvergence = ShowConvergenceBox->isChecked();
    options.ShowOrders = ShowOrdersBox->isChecked();
    // Each panel writes its own fields into the copy.
    TheoryControls->Apply(options);
    StepsControls->Apply(options);
    // The Newton order comes from the solution panel, so the steps drawn and the steps written
    // share it.
    options.NewtonOrder = Solution->Order();
    Solution->SetSteps(StepsControls->Shown());
    // The log scale is offered only while errors are shown.
    LogErrorsBox->setEnabled(options.ShowErrors);
    figure_->SetOptions(options);
}

void TLabWindow::AutoYToggled(bool automatic)
{
    Y1Edit->setEnabled(!automatic);
    Y2Edit->setEnabled(!automatic);
    // Switching off, or a change made by Refresh, only enables or disables the edits; switching on
    // replaces y with the default range and keeps x.
    if (refreshing_ || !automatic) return;
    TPlotView view = figure_->View();
    const TPlotView fresh = DefaultView(*session_);
    view.Y1 = fresh.Y1;
    view.Y2 = fresh.Y2;
    figure_->SetView(view);
    ShowViewRange();
}

void TLabWindow::YRangeEdited()
{
    const auto y1 = TypedNumber(Y1Edit->text()), y2 = TypedNumber(Y2Edit->text());
    // Rejects a missing number, a first value not below the second, and a width that overflows:
    // from −1e308 to 1e308 the difference is infinite.
    if (!y1 || !y2 || !(*y1 < *y2) || !std::isfinite(*y2 - *y1)) {
        ShowViewRange(); // back to what is shown
        statusBar()->showMessage(tr("Rozsah y: zadejte dvě čísla, první menší"), 4000);
        return;
    }
    TPlotView view = figure_->View();
    // An unchanged range, for example when focus merely leaves the box, keeps automatic y ticked.
    if (view.Y1 == *y1 && view.Y2 == *y2) return;
    view.Y1 = *y1;
    view.Y2 = *y2;
    refreshing_ = true;
    AutoYBox->setChecked(false);
    refreshing_ = false;
    Y1Edit->setEnabled(true);
    Y2Edit->setEnabled(true);
    figure_->SetView(view);
}

void TLabWindow::ShowViewRange()
{
    Y1Edit->setText(Number(figure_->View().Y1));
    Y2Edit->setText(Number(figure_->View().Y2));
    Y1Edit->setEnabled(!AutoYBox->isChecked());
    Y2Edit->setEnabled(!AutoYBox->isChecked());
}

void TLabWindow::Refresh()
{
    // Raised for the control updates below, so handlers reached through their signals take no
    // action on them.
    refreshing_ = true;
    const TLabSession& session = *session_;

    const auto formula = session.MessageFor(TLabField::Formula);
    ShowMessage(FormulaMessage, formula ? QString::fromStdString(ShownMessage(TProgramTexts(), *formula, session.FormulaText())) : QString());
    const auto domain = session.MessageFor(TLabField::Domain);
    ShowMessage(DomainMessage, domain ? MessageText(domain->Text, LabMsg::Patterns) : QString());
    // A message about the nodes comes first; one about the count is shown only when there is none
    // about the nodes.
    const auto nodes = session.MessageFor(TLabField::Nodes) ? session.MessageFor(TLabField::Nodes)
                                                            : session.MessageFor(TLabField::Count);
    QString nodesText = nodes ? MessageText(nodes->Text, LabMsg::Patterns) : QString();
    if (const TNodeSet* shown = session.Nodes(); shown && session.Sampled()) {
        // Added after any session message: 3 of 12 nodes outside D(f) reads as the count and the
        // total.
        if (const int outside = NodesOutside(*shown, session.Sampled()->Domain); outside > 0) {
            if (!nodesText.isEmpty()) nodesText += QLatin1Char('\n');
            nodesText += tr("%1 (%2 z %3); chyba se měří jen na D(f).").arg(MessageText(LabMsg::NodesOutside)).arg(outside).arg(shown->Size());
        }
    }
    // A comparison's message is shown only while a comparison is chosen.
    if (const auto& compare = session.CompareMessage(); compare && session.CompareFamily()) {
        if (!nodesText.isEmpty()) nodesText += QLatin1Char('\n');
        nodesText += tr("Porovnání (%1) chybí: %2").arg(CoreText("Names", FamilyCzechName(*session.CompareFamily())), MessageText(compare->Text, LabMsg::Patterns));
    }
    ShowMessage(NodesMessage, nodesText);

    const TSampledFunction* sampled = session.Sampled();
    // For example 12 of 1000 samples without a value; with none the label hides.
    UndefinedLabel->setText(sampled && sampled->Undefined > 0
                                ? tr("f nemá hodnotu v %1 z %2 vzorků; ty se do chyby nepočítají.")
                                      .arg(sampled->Undefined)
                                      .arg(sampled->T.size())
                                : QString());
    UndefinedLabel->setVisible(!UndefinedLabel->text().isEmpty());

    // Each readout set once: a label set twice is laid out twice, and this
    // runs at every step of a drag.
    std::map<TMethod, std::pair<QString, QString>> readouts;
    // A method not chosen shows a dash and no tooltip.
    for (const auto& [method, label] : MaxErrorLabels) readouts[method] = {QStringLiteral("–"), QString()};
    // An error that rounding alone could show is marked "~", one beyond the
    // range of numbers says so; the tooltip tells why, as the sidebar has no
    // room for more.
    QString noiseTip;
    // Returns empty when the curves hold no curve of that method, or one whose error has no
    // samples, so data without f shows no number.
    const auto readout = [&noiseTip](const std::vector<TMethodCurve>& curves, TMethod method) -> QString {
        for (const TMethodCurve& curve : curves) {
            // Data without f: measured against nothing, so no number at all.
            if (curve.Interpolant.Method() != method || curve.Error.T.empty()) continue;
            const QString text = QString::fromStdString(ReaderText(curve.Error.MaxError, 3, ProgramLanguage()));
            // Noise gets a "~" prefix and overflow a word; in both cases the tooltip explains, and
            // the last one set before return belongs to this method.
            switch (ReadError(curve.Error.MaxError, curve.Error.RoundingFloor)) {
            case TErrorReading::Noise:
                noiseTip = tr("≈ šum zaokrouhlení: chyba je nanejvýš desetinásobkem odhadu %1 toho, co v ní mohou "
                              "způsobit zaokrouhlovací chyby; o interpolaci nic neříká.")
                               .arg(QString::fromStdString(ShortText(curve.Error.RoundingFloor, 2)));
                return QStringLiteral("~") + text;
            case TErrorReading::Overflow:
                noiseTip = tr("Přetečení: hodnoty interpolantu nebo odhad jejich zaokrouhlení jsou mimo rozsah čísel.");
                return tr("přetečení");
            default: return text;
            }
        }
        return {};
    };
    // Where the nodes do not span D(f), the error over D(f) is mostly
    // extrapolation's: marked so, with the error between the outer nodes beside it.
    const auto extrapolates = [&session](const TNodeSet* nodes) {
        return nodes && session.Sampled() && Extrapolates(*nodes, session.Sampled()->Domain);
    };
    const QString mark = QStringLiteral("*");
    QStringList within;
    for (TMethod method : session.Methods()) {
        // Cleared for each method so that one method's tooltip does not carry over to the next.
        noiseTip.clear();
        QString text = readout(session.Curves(), method);
        if (text.isEmpty()) continue;
        // Nodes that do not span D(f): the readout gets the mark, and the error measured between
        // the outer nodes goes into the list shown beneath the methods.
        if (extrapolates(session.Nodes())) {
            text += mark;
            for (const TMethodCurve& curve : session.Curves()) {
                if (curve.Interpolant.Method() != method) continue;
                // Dereferences the session's sampled f and nodes; extrapolates has just checked
                // that both exist.
                const double error = MaxErrorWithin(*session.Sampled(), curve.Error, NodeSpan(*session.Nodes()));
                within << QStringLiteral("%1 %2").arg(CoreText("Names", MethodCzechName(method)),
                                                      QString::fromStdString(ReaderText(error, 3, ProgramLanguage())));
            }
        }
        QString compare = readout(session.CompareCurves(), method);
        if (!compare.isEmpty() && extrapolates(session.CompareNodes())) compare += mark;
        // The comparison family's reading goes on a second line of the same readout.
        if (!compare.isEmpty()) text += QStringLiteral("\n(%1: %2)").arg(CoreText("Names", FamilyCzechName(*session.CompareFamily())), compare);
        readouts[method] = {text, noiseTip};
    }
    // A message about the methods takes the clamped spline's readout, the row right above its
    // slope edits.
    if (const auto methods = session.MessageFor(TLabField::Methods))
        readouts[TMethod::Clamped].first = MessageText(methods->Text, LabMsg::Patterns);
    for (const auto& [method, label] : MaxErrorLabels) {
        label->setText(readouts[method].first);
        label->setToolTip(readouts[method].second);
    }
    // Data without f: nothing to measure the interpolants against, and the
    // controls of what needs f say why. (Set only when they change: this
    // runs at every step of a drag.)
    const bool dataOnly = session.DataOnly();
    // The label's hidden state equals dataOnly only when the data-only state has just changed, so
    // these controls are set once per change and not at every drag step.
    if (DataOnlyLabel->isHidden() == dataOnly) {
        readoutHint_->setVisible(!dataOnly);
        DataOnlyLabel->setVisible(dataOnly);
        nodesHint_->setText(NodesHint(dataOnly));
        for (QWidget* control : std::initializer_list<QWidget*>{ShowFunctionBox, CompareBox, ShowErrorsBox, ShowConvergenceBox,
                                                                TheoryControls->BoundBox}) {
            control->setEnabled(!dataOnly);
            control->setToolTip(dataOnly ? DataOnlyLabel->text() : QString());
        }
        LogErrorsBox->setEnabled(!dataOnly && ShowErrorsBox->isChecked());
    }
    // The slope edits show only while the clamped spline is chosen, and are refreshed only then.
    const bool clamped = std::find(session.Methods().begin(), session.Methods().end(), TMethod::Clamped) != session.Methods().end();
    SlopeEdits->setVisible(clamped);
    if (clamped) SlopeEdits->Refresh();
    NodeTable->Refresh();
    QString extrapolation;
    if (extrapolates(session.Nodes()) || extrapolates(session.CompareNodes())) {
        extrapolation = mark + QStringLiteral(" ") + MessageText(LabMsg::Extrapolation);
        if (!within.isEmpty()) {
            const TDomain span = NodeSpan(*session.Nodes());
            extrapolation += tr("; mezi krajními uzly ⟨%1; %2⟩: %3")
                                 .arg(QString::fromStdString(ReaderText(span.A, 6, ProgramLanguage())),
                                      QString::fromStdString(ReaderText(span.B, 6, ProgramLanguage())), within.join(QStringLiteral(", ")));
        }
    }
    ExtrapolationLabel->setText(extrapolation);
    ExtrapolationLabel->setVisible(!extrapolation.isEmpty());

    // Set under refreshing_, so FamilyChosen ignores it.
    FamilyBox->setCurrentIndex(FamilyBox->findData(static_cast<int>(session.Family())));
    // The nodes' own family is no comparison.
    if (auto* choices = qobject_cast<QStandardItemModel*>(CompareBox->model())) {
        // Done through the standard item model; a box with another model is left as it is.
        for (int row = 0; row < choices->rowCount(); ++row)
            choices->item(row)->setEnabled(CompareBox->itemData(row).toInt() != static_cast<int>(session.Family()));
    }
    const bool generated = session.Family() != TFamily::Custom;
    CountSlider->setEnabled(generated);
    CountBox->setEnabled(generated);
    // Custom nodes show how many there are; the box is disabled then, so the number is only read.
    const int count = generated ? session.Count() : static_cast<int>(session.CustomNodeList().size());
    // Clamped so that the box can hold the number; for a generated family the count is already
    // within range.
    CountBox->setValue(std::clamp(count, kLabMinNodes, kLabMaxNodes));
    NewRandomButton->setVisible(session.Family() == TFamily::Random);
    // Left enabled during a run so the button can stop it; otherwise a run needs more than the
    // smallest count.
    PlayButton->setEnabled(generated && (Playing() || session.Count() > kLabMinNodes));
    // Lowered before the calls below, which refresh the steps panel, the figure and the solution.
    refreshing_ = false;
    // The steps follow the nodes; a change of their reach updates the options.
    StepsControls->SetNodeCount(session.Nodes() ? session.Nodes()->Size() : 0);
    figure_->update();
    Solution->Refresh();
}

namespace {

bool SaveBytes(QStatusBar* bar, const QString& path, std::string_view bytes)
{
    // The path goes through the local file-name encoding; an empty problem text means the file was
    // written.
    const std::string problem = ReplaceFile(QFile::encodeName(path).toStdString(), bytes);
    bar->showMessage(problem.empty() ? QCoreApplication::translate("TLabWindow", "Uloženo: %1").arg(path)
                                     : QCoreApplication::translate("TLabWindow", "Nelze uložit %1: %2").arg(path, CoreText("Files", problem)),
                     6000);
    // Either way the status bar has told the user.
    return problem.empty();
}

} // namespace

bool TLabWindow::SaveFigure(const QString& path, QSize size, double pixelRatio)
{
    // The format is taken from the extension alone; any other extension is refused before anything
    // is painted.
    const auto format = FigureFormatOf(path);
    if (!format) {
        statusBar()->showMessage(tr("Obrázek: přípona .png, .svg nebo .pdf"), 6000);
        return false;
    }
    // An empty size means the figure's own size.
    if (size.isEmpty()) size = figure_->size();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Settled options wait for the bound, so the file shows the finished figure and not one still
    // being computed.
    const TFigureWritten written =
        WriteFigure(buffer, *format, size, *session_, figure_->View(), figure_->SettledOptions(), pixelRatio);
    if (!written.Done) {
        statusBar()->showMessage(tr("Nelze uložit %1: obrázek se nepodařilo vytvořit").arg(path), 6000);
        return false;
    }
    if (!SaveBytes(statusBar(), path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) return false;
    // The plain saved message is replaced by a longer one naming the plots that did not fit at
    // this size.
    if (!written.Left.empty())
        statusBar()->showMessage(tr("Uloženo: %1; bez grafů, pro které v obrázku %2 × %3 není místo: %4")
                                     .arg(path)
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(QString::fromStdString(written.LeftNames)),
                                 10000);
    return true;
}

bool TLabWindow::SaveFigureAtChosenSize(const QString& path)
{
    return SaveFigure(path, figureSaveSize_.Size, figureSaveSize_.Ratio);
}

bool TLabWindow::SaveFilmAtChosenSize(const QString& path)
{
    return SaveFilm(path, figureSaveSize_.Size, figureSaveSize_.Ratio);
}

// The film as it plays here: from 2 up to the count chosen (also while it
// plays), in the view shown, with the figure's layers and scale.
bool TLabWindow::SaveFilm(const QString& path, QSize size, double pixelRatio)
{
    TLabSettings settings = session_->Settings();
    // During a run the session's count is the frame shown; the film runs to the top of the run
    // instead.
    if (Playing()) settings.Count = filmCount_;
    if (size.isEmpty()) size = figure_->size();
    TFigureOptions options = figure_->Options();
    // No theory is passed: FilmFrames computes it for each n, and the basis of a node under the
    // mouse stays out of the film.
    options.Theory = nullptr;
    options.BasisIndex = -1;
    const TFilm film = FilmFrames(settings, figure_->View(), options, size, pixelRatio);
    if (!film.Problem.empty()) {
        statusBar()->showMessage(tr("Film se neuložil: %1").arg(Q(film.Problem)), 6000);
        return false;
    }
    const std::string name = QFile::encodeName(path).toStdString();
    // A .png name gets one animated file at the current pace; any other name is a folder of
    // numbered frames.
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        const TAnimatedPng animation = FilmAnimation(film, PaceBox->currentData().toInt());
        if (animation.Bytes.isEmpty()) {
            statusBar()->showMessage(tr("Nelze uložit %1: %2").arg(path, Q(animation.Problem)), 6000);
            return false;
        }
        return SaveBytes(statusBar(), path, std::string_view(animation.Bytes.constData(), static_cast<std::size_t>(animation.Bytes.size())));
    }
    // The folder name is encoded as SaveBytes encodes a file name.
    if (const std::string problem = WriteFilmFrames(film, name); !problem.empty()) {
        statusBar()->showMessage(tr("Nelze uložit film do %1: %2").arg(path, QString::fromLocal8Bit(problem)), 6000);
        return false;
    }
    QString saved = tr("Uloženo: %1 obrázků, n = 2 až %2, do %3").arg(film.Frames.size()).arg(film.Frames.back().Count).arg(path);
    // Older frames beyond this film's last n are only reported, not removed.
    if (const auto stale = StaleFilmFrames(film, name); !stale.empty())
        saved += tr("; ve složce zůstaly obrázky dřívějšího filmu %1 až %2").arg(Q(stale.front()), Q(stale.back()));
    statusBar()->showMessage(saved, 10000);
    return true;
}

// The same file as interpolace --lab --table with the window's formula,
// domain and methods.
bool TLabWindow::SaveConvergenceTable(const QString& path)
{
    if (const QString why = NothingToSave(false); !why.isEmpty()) {
        statusBar()->showMessage(why, 6000);
        return false;
    }
    // NothingToSave has just made sure both f and its sample exist, which this dereferences.
    const auto rows = ConvergenceTable(*session_->Function(), *session_->Sampled(), kConvergenceFamilies,
                                       session_->Methods(), kConvergenceMaxCount, session_->Seed());
    return SaveBytes(statusBar(), path, ConvergenceCsv(rows));
}

// The same file as interpolace --lab --errors for the nodes shown.
bool TLabWindow::SaveErrorSamples(const QString& path)
{
    if (const QString why = NothingToSave(true); !why.isEmpty()) {
        statusBar()->showMessage(why, 6000);
        return false;
    }
    // The error samples of the curves shown, for the current nodes.
    return SaveBytes(statusBar(), path, ErrorSamplesCsv(session_->Curves()));
}

QString TLabWindow::NodesHint(bool dataOnly)
{
    // Without f a click has no graph to put the node on.
    if (dataOnly)
        return tr("Vlastní uzly bez funkce f: klik přidá uzel u kurzoru, tažením se uzel posune, "
                  "pravé tlačítko ho odebere.");
    return tr("Vlastní uzly: klik přidá uzel na graf f, tažením se uzel posune, "
              "pravé tlačítko ho odebere; se Shiftem leží uzel u kurzoru. "
              "Tažením uzlu jiného rozložení vzniknou vlastní uzly.");
}

QString TLabWindow::NothingToSave(bool needsNodes) const
{
    // The tables hold the last good results, which a failed input leaves in
    // place; only a start without any good f or nodes has none.
    const TLabSession& session = *session_;
    // Data without f is answered first, as it has nothing to measure against.
    if (session.DataOnly()) return MessageText(LabMsg::DataOnly);
    const auto because = [&session](TLabField field) {
        const auto message = session.MessageFor(field);
        return message ? QStringLiteral(": %1").arg(Q(message->Text)) : QString();
    };
    // The formula's message explains a missing f best; the domain's is used only when the formula
    // has none.
    if (!session.Function() || !session.Sampled()) {
        const QString why = because(TLabField::Formula);
        return tr("Není platná funkce f, není co uložit%1").arg(why.isEmpty() ? because(TLabField::Domain) : why);
    }
    // The reason is sought in the nodes' message, then the formula's, then the count's, and the
    // first one found is given.
    if (needsNodes && !session.Nodes()) {
        QString why = because(TLabField::Nodes);
        if (why.isEmpty()) why = because(TLabField::Formula);
        if (why.isEmpty()) why = because(TLabField::Count);
        return tr("Nejsou uzly, není co měřit%1").arg(why);
    }
    return {};
}

void TLabWindow::CopyFigure()
{
    // Rendered at the figure's size with settled options, like a saved figure.
    QApplication::clipboard()->setImage(figure_->Render(figure_->size()));
    statusBar()->showMessage(tr("Obrázek je ve schránce"), 4000);
}

void TLabWindow::SaveWithDialog(const QString& title, const QString& filter, bool (TLabWindow::*save)(const QString&))
{
    QString selected;
    QString path = AskSaveFileName(title, filter, &selected);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    // A name typed without an extension takes the chosen filter's.
    if (QFileInfo(path).suffix().isEmpty()) {
        // For a filter like "Tabulka CSV (*.csv)" and the name "tab", the text from the dot up to
        // ")" is ".csv", so the name becomes "tab.csv".
        const qsizetype star = selected.indexOf(QStringLiteral("*."));
        // A filter without "*.", like the film's folder entry, leaves the name as typed.
        if (star >= 0) path += selected.mid(star + 1, selected.indexOf(QLatin1Char(')'), star) - star - 1);
    }
    // A dangling link counts as existing too, so it is not replaced without asking; an existing
    // folder is written into and not asked about.
    const QFileInfo target(path);
    // A folder (of a film's frames) is written into, not replaced.
    if ((target.exists() || target.isSymLink()) && !target.isDir() &&
        !AskYesNo(tr("Soubor %1 už existuje. Chcete ho nahradit?").arg(QDir::toNativeSeparators(path)).toStdString()))
        return;
    (this->*save)(path);
}
