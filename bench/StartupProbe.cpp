// Start-up to the first painted window, for the start-up comparison: "app"
// starts the program as its main does, to the drawing window's first paint;
// "lab" starts the lab as interpolace --lab does, to its figure's first
// paint; "minimal" is the least Qt widget program that shows a 500 x 500
// image. Each prints the milliseconds from the launch time given as the
// second argument (nanoseconds since the epoch) to that first paint, and quits.
#include "draw/Draw2DWindow.h"
#include "kit/MessageBoxes.h"
#include "kit/Translations.h"
#include "labview/FigureView.h"
#include "labview/LabWindow.h"
#include "panel/ControlPanel.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long long gLaunched = 0;

class TQuitAfterPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                      std::chrono::system_clock::now().time_since_epoch())
                                      .count();
            std::printf("%.2f\n", (now - gLaunched) / 1e6);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            return false;
        }
        return false;
    }

private:
    bool done_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    const bool minimal = argc > 1 && std::strcmp(argv[1], "minimal") == 0;
    gLaunched = argc > 2 ? std::atoll(argv[2]) : 0;
    if (!minimal) UseLanguage(DesktopLanguage(ReadLocaleEnvironment()));
    QApplication application(argc, argv);
    TQuitAfterPaint quitter;
    if (minimal) {
        QImage image(500, 500, QImage::Format_BGR888);
        image.fill(Qt::white);
        QLabel label;
        label.setPixmap(QPixmap::fromImage(image));
        label.installEventFilter(&quitter);
        label.show();
        return application.exec();
    }
    TMessageBoxes boxes;
    SetDialogSink(&boxes);
    if (argc > 1 && std::strcmp(argv[1], "lab") == 0) {
        TLabWindow window;
        window.Figure()->installEventFilter(&quitter);
        window.show();
        return application.exec();
    }
    application.setQuitOnLastWindowClosed(false);
    Control_Panel = new TControl_Panel;
    Control_Panel->DrawWindow()->Image1->installEventFilter(&quitter);
    Control_Panel->show();
    application.exec();
    delete Control_Panel;
    return 0;
}
