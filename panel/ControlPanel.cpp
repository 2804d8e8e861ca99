/*
 * Builds the interpolation control panel at fixed designed positions, shrinks bold texts that
 * would run under their neighbours, and creates the drawing window with its start-up world window
 * and node table. The buttons, spin box and preset group each call a handler through RunGuarded.
 * "Konstrukce" takes a snapshot of the controls as a TPanelInput through ReadInput and runs a
 * fresh TConstruction on the Draw2D surface. ClearImage and the construction share
 * GraphX1..GraphY2 and MouseCount, which neither class declares. SetDraw2D fills StringGrid1, so
 * it must run after BuildLayout.
 */
#include "panel/ControlPanel.h"

#include "draw/Draw2DWindow.h"
#include "kit/Dialogs.h"
#include "kit/Fonts.h"
#include "kit/UndoLimit.h"
#include "kit/Widgets.h"
#include "panel/Presets.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdlib>
#include <memory>

// This file only starts the global panel pointer at null and never assigns it.
TControl_Panel* Control_Panel = nullptr;

namespace {

// Place stores each control's designed width under this property name, and FitBoldTexts reads it
// back so that no control ends narrower than designed.
constexpr const char* kDesignedWidth = "designedWidth";

// Both conversions go through UTF-8, so the Czech letters in preset and cell texts survive the
// round trip.
QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
std::string S(const QString& text) { return text.toUtf8().toStdString(); }

// Places a control at its designed position and size, widened where this
// platform's font needs more room for the text.
template <class Control>
Control* Place(Control* control, int left, int top, int width, int height, const QFont& font)
{
    control->setFont(font);
    control->setProperty(kDesignedWidth, width);
    // The width is the larger of the designed width and the text's hint: a label designed at 79
    // whose text needs 85 gets 85, and one needing 60 keeps 79.
    control->setGeometry(left, top, std::max(width, control->sizeHint().width()), height);
    return control;
}

// The smallest bold text FitBoldTexts will go down to.
constexpr int kSmallestBoldPixels = 8;

// The width a control's text needs; the blanks that end a label take none.
int TextNeed(const QWidget* control)
{
    int need = control->sizeHint().width();
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const QString text = label->text();
        // Counts back over trailing blanks, as in "<x1;x2> ", so the blank may run under the next
        // control.
        qsizetype end = text.size();
        while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) --end;
        // text.mid(end) is just the run of trailing blanks, and its advance is removed from the
        // hint.
        need -= label->fontMetrics().horizontalAdvance(text.mid(end));
    }
    return need;
}

// The width a control has before the next control to its right that shares
// a row of pixels with it, or before the panel's edge.
int Room(const QWidget* control)
{
    const QRect own = control->geometry();
    int room = control->parentWidget()->width() - own.left();
    // Only direct children whose left edge lies strictly to the right and whose rows overlap this
    // control's rows count, and the -1 leaves a one-pixel gap. For example, a check box at left
    // 224 with a radio button at 400 on the same rows gets room 175. With no such neighbour, the
    // room runs to the panel's edge.
    for (const QWidget* other : control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect rect = other->geometry();
        if (other == control || rect.left() <= own.left()) continue;
        if (rect.top() > own.bottom() || rect.bottom() < own.top()) continue;
        room = std::min(room, rect.left() - own.left() - 1);
    }
    return room;
}

} // namespace

TControl_Panel::TControl_Panel(QWidget* parent) : QWidget(parent)
{
    BuildLayout();
    SetDraw2D();
}

TControl_Panel::~TControl_Panel()
{
    // Draw2D is cleared only while it still points into this window, so it is not left pointing at
    // a deleted surface.
    if (Draw2D == &drawWindow_->Surface) Draw2D = nullptr;
    delete drawWindow_;
}

void TControl_Panel::BuildLayout()
{
    setWindowTitle(QStringLiteral("Interpolace"));
    move(106, 7);
    setFixedSize(773, 184); // the designed outer size, 781 by 211, less the frame
    const QFont form = FormFont();
    const QFont bold = BoldFont();
    setFont(form);

    SpinEdit1 = Place(new TSpinEdit(2, 10, 3, this), 368, 88, 41, 22, form);
    Button1 = Place(new QPushButton(tr("Vymaž graf"), this), 608, 116, 97, 25, bold);
    Button2 = Place(new QPushButton(tr("Konec"), this), 608, 144, 97, 25, bold);
    Button3 = Place(new QPushButton(tr("Konstrukce"), this), 608, 88, 97, 25, bold);
    StringGrid1 = new TStringGrid(10, 2, this);
    StringGrid1->setFont(form);
    StringGrid1->setGeometry(8, 0, 697, 57);
    Edit1 = new QLineEdit(this);
    Edit1->setFont(form);
    Edit1->setGeometry(64, 64, 641, 21);
    // The start-up formula is the Lagrange polynomial through the start-up table nodes (-3, 2),
    // (1, 1) and (2, 3) that SetDraw2D writes. Each term is 1 at its own node, scaled by that
    // node's y.
    Edit1->setText(QStringLiteral(
        "2*(x-1)*(x-2)/(-3-1)/(-3-2)+(x+3)*(x-2)/(1+3)/(1-2)+3*(x+3)*(x-1)/(2+3)/(2-1)"));
    Label1 = Place(new QLabel(tr("počet bodů"), this), 416, 88, 79, 16, bold);
    Label2 = Place(new QLabel(QStringLiteral("f(x)="), this), 8, 64, 30, 16, bold);
    Label3 = Place(new QLabel(QStringLiteral("D(f) ="), this), 8, 86, 38, 16, bold);
    // The boxes get fixed sizes without Place, so FitBoldTexts leaves them alone, but Room still
    // counts them as neighbours.
    auto edit = [this, &form](const char* text, int left, int top) {
        auto* box = new QLineEdit(QString::fromUtf8(text), this);
        box->setFont(form);
        box->setGeometry(left, top, 57, 21);
        return box;
    };
    EditDX1 = edit("-5", 64, 86);
    EditDX2 = edit("5", 128, 86);
    Label4 = Place(new QLabel(tr("Měřítko pro graf:"), this), 40, 110, 114, 16, bold);
    Label5 = Place(new QLabel(QStringLiteral("<x1;x2> "), this), 8, 130, 55, 16, bold);
    Label6 = Place(new QLabel(QStringLiteral("<y1;y2> "), this), 8, 154, 57, 16, bold);
    EditX1 = edit("-5", 64, 130);
    EditX2 = edit("5", 128, 130);
    EditY1 = edit("-5", 64, 154);
    EditY2 = edit("5", 128, 154);
    Label7 = Place(new QLabel(tr("body zadány"), this), 400, 110, 90, 16, bold);
    RadioButton1 = Place(new QRadioButton(tr("tabulkou"), this), 400, 128, 97, 17, bold);
    RadioButton2 = Place(new QRadioButton(tr("myší"), this), 400, 144, 81, 17, bold);
    RadioButton1->setChecked(true);
    Label8 = Place(new QLabel(tr("Sestroj"), this), 224, 86, 50, 16, bold);
    CheckBox1 = Place(new QCheckBox(tr("zadané body"), this), 224, 112, 121, 17, bold);
    CheckBox2 = Place(new QCheckBox(tr("zadanou funkci"), this), 224, 128, 121, 17, bold);
    CheckBox3 = Place(new QCheckBox(tr("interpolační polynom"), this), 224, 144, 169, 17, bold);
    CheckBox4 = Place(new QCheckBox(tr("kubický splajn"), this), 224, 160, 121, 17, bold);
    // At start-up only the nodes and the function are drawn, matching the TPanelInput defaults.
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(true);
    auto shape = [this](QColor fill, int top) {
        auto* swatch = new TShape(fill, this);
        swatch->setGeometry(192, top, 25, 13);
        return swatch;
    };
    Shape1 = shape(QColor(0, 128, 0), 114);
    Shape2 = shape(QColor(255, 0, 0), 130);
    Shape3 = shape(QColor(0, 0, 255), 146);
    Shape4 = shape(QColor(255, 0, 255), 162);
    RadioGroup1 = new TRadioGroup(tr("zadání"),
                                  {tr("původní"), tr("odmocnina"),
                                   tr("Rungeova fce")},
                                  this);
    RadioGroup1->setFont(form);
    RadioGroup1->setGeometry(504, 88, 97, 81);
    RadioGroup1->SetItemIndex(0);

    // Runs only once every control exists, because Room measures each bold control against all of
    // its siblings.
    FitBoldTexts();
    for (QLineEdit* box : {Edit1, EditDX1, EditDX2, EditX1, EditX2, EditY1, EditY2}) LimitUndoHistory(*box);

    for (QPushButton* button : {Button1, Button2, Button3}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    QWidget* order[] = {SpinEdit1, Button1, Button2, Button3, StringGrid1, Edit1, EditDX1, EditDX2,
                        EditX1, EditX2, EditY1, EditY2, RadioButton1, RadioButton2, CheckBox1, CheckBox2,
                        CheckBox3, CheckBox4, RadioGroup1->Item(0), RadioGroup1->Item(1), RadioGroup1->Item(2)};
    // Links the tab chain pairwise in the array's order, and the radio group's three items take
    // part one by one.
    for (std::size_t k = 1; k < std::size(order); ++k) setTabOrder(order[k - 1], order[k]);

    // Every event handler runs under the application's one top-level catch.

    connect(SpinEdit1, &TSpinEdit::Changed, this, [this] { RunGuarded([this] { SpinEdit1Change(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { RunGuarded([this] { ClearImage(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { RunGuarded([this] { Interpolation(); }); });
    connect(RadioGroup1, &TRadioGroup::Click, this, [this] { RunGuarded([this] { RadioGroup1Click(); }); });
}

// The layout was designed for the metrics of one font; a wider family (where
// Liberation Sans is missing) would run the texts under their neighbours. The
// bold size then comes down until every bold text fits the room its control
// has before the next control to its right. Where the texts fit at the
// designed size, nothing changes.
void TControl_Panel::FitBoldTexts()
{
    // Only the controls placed in the bold font. The line edits, grid, spin box and radio group
    // keep the form font.
    QWidget* const bold[] = {Button1, Button2, Button3, Label1, Label2, Label3, Label4, Label5, Label6, Label7,
                             RadioButton1, RadioButton2, Label8, CheckBox1, CheckBox2, CheckBox3, CheckBox4};
    auto fits = [&] {
        for (const QWidget* control : bold) {
            if (TextNeed(control) > Room(control)) return false;
        }
        return true;
    };
    QFont font = BoldFont();
    // Shrinks the font one pixel at a time until every text fits or 8 pixels is reached, and at 8
    // the texts may still overrun. With a point-sized font, pixelSize() is -1 and the loop never
    // runs.
    while (!fits() && font.pixelSize() > kSmallestBoldPixels) {
        font.setPixelSize(font.pixelSize() - 1);
        for (QWidget* control : bold) control->setFont(font);
    }
    for (QWidget* control : bold) {
        const QRect rect = control->geometry();
        const int designed = control->property(kDesignedWidth).toInt();
        // Each control then gets the larger of its designed width and its hint capped by its room.
        // Designed 79, hint 90 and room 84 give 84, while a hint of 70 gives 79.
        const int width = std::max(designed, std::min(control->sizeHint().width(), Room(control)));
        control->setGeometry(rect.left(), rect.top(), width, rect.height());
    }
}

void TControl_Panel::SetDraw2D()
{
    drawWindow_ = new TDraw2DWindow;
    // Every drawing call in this file and in each construction goes through this global surface
    // pointer.
    Draw2D = &drawWindow_->Surface;
    Draw2D->InitImage(500, 500);
    Draw2D->FillImage(255, 255, 255);
    Draw2D->SetCaption("Interpolace");
    Draw2D->SetVisible(true);
    GraphX1 = -5.0;
    GraphX2 = 5.0;
    // The y window starts at ±6 while the boxes show ±5. ClearImage keeps using ±6 until a
    // construction reads the boxes.
    GraphY1 = -6.0;
    GraphY2 = 6.0;
    Draw2D->SetScale(GraphX1, GraphX2, GraphY1, GraphY2);
    Draw2D->DrawXAxis(GraphX1, GraphX2, 0, 200, 0, 0);
    Draw2D->DrawYAxis(GraphY1, GraphY2, 0, 200, 0, 0);
    MouseCount = 0;
    // One header column plus three node columns, matching the spin box's start value of 3 and the
    // formula in Edit1.
    StringGrid1->SetColCount(4);
    StringGrid1->SetCell(0, 0, QStringLiteral("x(i)"));
    StringGrid1->SetCell(1, 0, QStringLiteral("-3"));
    StringGrid1->SetCell(2, 0, QStringLiteral("1"));
    StringGrid1->SetCell(3, 0, QStringLiteral("2"));
    StringGrid1->SetCell(0, 1, QStringLiteral("y(i)"));
    StringGrid1->SetCell(1, 1, QStringLiteral("2"));
    StringGrid1->SetCell(2, 1, QStringLiteral("1"));
    StringGrid1->SetCell(3, 1, QStringLiteral("3"));
}

// Uses the world window and mapping as they stand; the window boxes take
// effect only at the next construction.
void TControl_Panel::ClearImage()
{
    Draw2D->FillImage(255, 255, 255);
    Draw2D->DrawXAxis(GraphX1, GraphX2, 0, 200, 0, 0);
    Draw2D->DrawYAxis(GraphY1, GraphY2, 0, 200, 0, 0);
    MouseCount = 0;
}

// Leaves the event loop, so destructors run normally, whereas Finish calls std::exit directly.
void TControl_Panel::Button2Click() { QCoreApplication::quit(); }

void TControl_Panel::Finish()
{
    Draw2D->SetVisible(false);
    // std::exit does not unwind the stack, so local objects further up are not destroyed.
    std::exit(0);
}

// A typed count beyond what the construction can take (kMaxNodes nodes) would
// only build a grid too large to use; the column count stops there.
void TControl_Panel::SpinEdit1Change()
{
    // A value of 3 gives 4 columns. The sum is formed in 64 bits so that a maximal value cannot
    // overflow before the cap at kMaxNodes + 1.
    StringGrid1->SetColCount(static_cast<int>(std::min<std::int64_t>(std::int64_t{SpinEdit1->Value()} + 1, kMaxNodes + 1)));
}

TPanelInput TControl_Panel::ReadInput() const
{
    TPanelInput input;
    input.EditX1 = S(EditX1->text());
    input.EditX2 = S(EditX2->text());
    input.EditY1 = S(EditY1->text());
    input.EditY2 = S(EditY2->text());
    input.MouseNodes = RadioButton2->isChecked();
    input.NodeCount = SpinEdit1->Value();
    const TStringGrid* grid = StringGrid1;
    // The lambda holds the grid pointer and reads each cell when it is called, so the input
    // reflects the grid at that moment and is valid only while the panel lives.
    input.Cell = [grid](int column, int row) { return S(grid->Cell(column, row)); };
    input.DrawNodes = CheckBox1->isChecked();
    input.DrawFunction = CheckBox2->isChecked();
    input.DrawLagrange = CheckBox3->isChecked();
    input.DrawSpline = CheckBox4->isChecked();
    input.EditDX1 = S(EditDX1->text());
    input.EditDX2 = S(EditDX2->text());
    input.Formula = S(Edit1->text());
    return input;
}

void TControl_Panel::Interpolation()
{
    // A new construction per click, so its working storage starts at zero, no OnCurve is set, and
    // everything it computed is discarded when the handler returns.
    auto construction = std::make_unique<TConstruction>(*Draw2D);
    construction->Run(ReadInput());
}

void TControl_Panel::RadioGroup1Click()
{
    const int index = RadioGroup1->ItemIndex();
    // An index of -1 or any index beyond the presets changes nothing.
    if (index < 0 || index >= kPresetCount) return;
    const TPresetTexts preset = PresetTexts(index);
    // The column count is set before the cells are written, so that columns 0..NodeCount exist.
    // Index 0 of XCells and YCells is the header cell, followed by one entry for each node.
    StringGrid1->SetColCount(preset.NodeCount + 1);
    SpinEdit1->SetValue(preset.NodeCount);
    for (int row = 0; row < 2; ++row) {
        const auto& texts = row == 0 ? preset.XCells : preset.YCells;
        for (int column = 0; column <= preset.NodeCount; ++column) StringGrid1->SetCell(column, row, Q(texts[column]));
    }
    Edit1->setText(Q(preset.Formula));
    EditDX1->setText(Q(preset.DomainX1));
    EditDX2->setText(Q(preset.DomainX2));
    EditX1->setText(Q(preset.WindowX1));
    EditX2->setText(Q(preset.WindowX2));
    EditY1->setText(Q(preset.WindowY1));
    EditY2->setText(Q(preset.WindowY2));
}
