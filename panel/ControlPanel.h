#pragma once

#include "panel/Construction.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TDraw2DWindow;
class TRadioGroup;
class TShape;
class TSpinEdit;
class TStringGrid;

// The control panel: formula, domain, world window, nodes, what to draw, the
// presets and the commands. Creating it creates and prepares the drawing
// window, which becomes the main window.
class TControl_Panel : public QWidget {
    Q_OBJECT
public:
    explicit TControl_Panel(QWidget* parent = nullptr);
    ~TControl_Panel() override;

    TSpinEdit* SpinEdit1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    TStringGrid* StringGrid1;
    QLineEdit* Edit1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* EditDX1;
    QLineEdit* EditDX2;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLineEdit* EditX1;
    QLineEdit* EditX2;
    QLineEdit* EditY1;
    QLineEdit* EditY2;
    QLabel* Label7;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QLabel* Label8;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;
    TShape* Shape1;
    TShape* Shape2;
    TShape* Shape3;
    TShape* Shape4;
    TRadioGroup* RadioGroup1;

    void ClearImage();      // "Vymaž graf"
    [[noreturn]] void Finish();
    void Interpolation();   // "Konstrukce"
    void SetDraw2D();       // creation: the drawing window and the start-up state
    void Button2Click();    // "Konec"
    void SpinEdit1Change(); // the node count sets the table's column count
    void RadioGroup1Click(); // the presets

    // The panel's controls as the construction reads them.
    TPanelInput ReadInput() const;
    TDraw2DWindow* DrawWindow() const { return drawWindow_; }

private:
    void BuildLayout();
    void FitBoldTexts();

    TDraw2DWindow* drawWindow_ = nullptr;
};

extern TControl_Panel* Control_Panel;
