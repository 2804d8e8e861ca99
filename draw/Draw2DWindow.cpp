#include "draw/Draw2DWindow.h"

#include "kit/Dialogs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>

TImageView::TImageView(const TImage& image, QWidget* parent) : QWidget(parent), image_(image)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void TImageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), image_.Picture.Image(), event->rect());
}

void TImageView::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (OnMouseDown) OnMouseDown(at.x(), at.y());
}

TDraw2DWindow::TDraw2DWindow()
{
    setWindowTitle(QString::fromStdString(Surface.Caption()));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    move(204, 231);
    resize(501, 500); // the designed outer size, 509 by 527, less the frame

    Panel1 = new QFrame(this);
    Panel1->setGeometry(0, 0, 500, 500);
    Image1 = new TImageView(Surface.Image1, Panel1);
    Image1->setGeometry(0, 0, 500, 500);
    Image1->OnMouseDown = [this](int x, int y) { RunGuarded([&] { Surface.SetPoint(x, y); }); };

    Surface.SetHost(this);
    Surface.Image1.Host = this;
}

TDraw2DWindow::~TDraw2DWindow()
{
    Surface.SetHost(nullptr);
    Surface.Image1.Host = nullptr;
}

void TDraw2DWindow::CaptionChanged(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void TDraw2DWindow::VisibleChanged(bool visible) { setVisible(visible); }

void TDraw2DWindow::RepaintNow()
{
    Image1->resize(Surface.Image1.Width, Surface.Image1.Height);
    Image1->repaint();
}

// A repaint at once consumes Qt's pending update, but a requested repaint must
// still come after the current handler, so that what the handler draws after
// its last immediate repaint is shown too.
void TDraw2DWindow::RepaintLater()
{
    if (repaintRequested_) return;
    repaintRequested_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            repaintRequested_ = false;
            Image1->update();
        },
        Qt::QueuedConnection);
}

void TDraw2DWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    QCoreApplication::quit();
}
