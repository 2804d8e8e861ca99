#pragma once

#include "draw/Draw2D.h"

#include <QWidget>

#include <functional>

class QFrame;

// The image control on screen: paints the surface's bitmap and reports mouse presses.
class TImageView : public QWidget {
    Q_OBJECT
public:
    TImageView(const TImage& image, QWidget* parent);
    std::function<void(int x, int y)> OnMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const TImage& image_;
};

// The drawing window: hosts the drawing surface in its designed layout. It is
// the application's main window: closing it ends the program.
class TDraw2DWindow : public QWidget, public TFormHost, public TImageHost {
    Q_OBJECT
public:
    TDraw2DWindow();
    ~TDraw2DWindow() override;

    TDraw2D Surface;
    QFrame* Panel1 = nullptr;
    TImageView* Image1 = nullptr;

    void CaptionChanged(const std::string& caption) override;
    void VisibleChanged(bool visible) override;
    void RepaintNow() override;
    void RepaintLater() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool repaintRequested_ = false;
};
