// The lab window in front of a class: the figure alone for a projector, a
// sidebar that fits any window from 800×600 up, and n played as a film.
#include "RecordingDialogs.h"

#include "labview/FigureView.h"
#include "labview/LabWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QtTest>

#include <memory>

class LabLectureTests : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TRecordingDialogs> dialogs;
    std::unique_ptr<TLabWindow> window;

    void Open(const TLabSettings& settings = {}, const TFigureOptions& options = {})
    {
        window = std::make_unique<TLabWindow>(settings, options);
        window->resize(1024, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // Why a control of the sidebar does not show whole, or an empty text.
    QString CutControl()
    {
        QWidget* viewport = window->Sidebar->viewport();
        for (QWidget* widget : window->Sidebar->widget()->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(window.get())) continue;
            const QString name = widget->metaObject()->className() + QStringLiteral(" ");
            const QRect at(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
            if (at.left() < 0 || at.right() >= viewport->width())
                return name + QStringLiteral("beyond the sidebar's width: %1..%2 of %3")
                                  .arg(at.left()).arg(at.right()).arg(viewport->width());
            int needed = 0;
            QString text;
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                text = label->text();
                if (label->wordWrap()) {
                    if (label->height() < label->heightForWidth(label->width()))
                        return name + text + QStringLiteral(": wrapped, lower than its lines");
                    needed = label->minimumSizeHint().width();
                } else {
                    needed = label->sizeHint().width();
                }
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                text = button->text();
                needed = button->sizeHint().width();
            } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
                text = box->currentText();
                needed = box->sizeHint().width();
            } else {
                continue;
            }
            if (widget->width() < needed)
                return name + text + QStringLiteral(": %1 wide, needs %2").arg(widget->width()).arg(needed);
        }
        return {};
    }

private slots:
    void init()
    {
        dialogs = std::make_unique<TRecordingDialogs>();
    }

    void cleanup()
    {
        QVERIFY(dialogs->Shown.empty());
        window.reset();
        dialogs.reset();
    }

    void presentationShowsTheFigureAlone_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<int>("leaveKey");
        QTest::newRow("F5, then Esc") << false << int(Qt::Key_Escape);
        QTest::newRow("F5, then F5") << false << int(Qt::Key_F5);
        QTest::newRow("menu, then Esc") << true << int(Qt::Key_Escape);
    }

    void presentationShowsTheFigureAlone()
    {
        QFETCH(bool, byMenu);
        QFETCH(int, leaveKey);
        Open();
        const QSize before = window->size();
        if (byMenu) window->PresentAction->trigger();
        else QTest::keyClick(window.get(), Qt::Key_F5);
        QTRY_VERIFY(window->windowState() & Qt::WindowFullScreen);
        QVERIFY(window->Presenting());
        QVERIFY(window->Sidebar->isHidden());
        QVERIFY(window->menuBar()->isHidden());
        QVERIFY(window->statusBar()->isHidden());
        QTRY_COMPARE(window->Figure()->size(), window->size());

        QTest::keyClick(window.get(), Qt::Key(leaveKey));
        QVERIFY(!window->Presenting());
        QVERIFY(!(window->windowState() & Qt::WindowFullScreen));
        QVERIFY(window->Sidebar->isVisible());
        QVERIFY(window->menuBar()->isVisible());
        QVERIFY(!window->PresentAction->isChecked());
        QTRY_COMPARE(window->size(), before);
    }

    void escapeOutsidePresentationChangesNothing()
    {
        Open();
        QTest::keyClick(window->FormulaEdit, Qt::Key_Escape);
        QVERIFY(!window->Presenting());
        QVERIFY(window->Sidebar->isVisible());
        QCOMPARE(window->FormulaEdit->text(), QStringLiteral("1/(1+25*x^2)"));
    }

    void theSidebarFitsEverySize_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("compare"); // a family, or -1 for none
        QTest::addColumn<QSize>("size");
        const QSize sizes[] = {{800, 600}, {1024, 768}, {1400, 900}, {1920, 1080}};
        for (const QSize size : sizes) {
            const QByteArray at = QByteArray::number(size.width()) + "x" + QByteArray::number(size.height());
            QTest::newRow("Runge, " + at) << "1/(1+25*x^2)" << 11 << -1 << size;
            QTest::newRow("compared with Lobatto, " + at) << "1/(1+25*x^2)" << 11 << int(TFamily::Lobatto) << size;
            QTest::newRow("long errors, " + at) << "x" << 100 << int(TFamily::Lobatto) << size;
        }
    }

    void theSidebarFitsEverySize()
    {
        QFETCH(QString, formula);
        QFETCH(int, count);
        QFETCH(int, compare);
        QFETCH(QSize, size);
        TLabSettings settings;
        settings.Formula = formula.toStdString();
        settings.Count = count;
        settings.Methods = {TMethod::Lagrange, TMethod::Spline, TMethod::NotAKnot, TMethod::Linear};
        if (compare >= 0) settings.CompareFamily = static_cast<TFamily>(compare);
        Open(settings);
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
        QApplication::processEvents();
        const QString cut = CutControl();
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        QVERIFY(window->Figure()->width() >= window->Sidebar->width());
    }
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    LabLectureTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "LabLectureTests.moc"
