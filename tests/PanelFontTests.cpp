// The panel's texts whole whatever sans-serif family the machine has: run
// once with the fonts as installed, once with Liberation Sans hidden.
#include "kit/Translations.h"
#include "kit/Widgets.h"
#include "panel/ControlPanel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QtTest>

#include <memory>

// QtTest calls `init` before and `cleanup` after every private slot, so each check measures a
// newly built, shown panel.
class PanelFontTests : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TControl_Panel> panel;

    // These are the seventeen controls whose width and shared pixel size are checked. The panel's
    // other children matter only as neighbours.
    std::vector<QWidget*> BoldTexts() const
    {
        TControl_Panel& p = *panel;
        return {p.Button1, p.Button2, p.Button3, p.Label1, p.Label2, p.Label3, p.Label4, p.Label5, p.Label6,
                p.Label7, p.RadioButton1, p.RadioButton2, p.Label8, p.CheckBox1, p.CheckBox2, p.CheckBox3, p.CheckBox4};
    }

    static QString TextOf(const QWidget* control)
    {
        if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
        // Every control in `BoldTexts` that is not a `QLabel` is expected to be a button.
        return qobject_cast<const QAbstractButton*>(control)->text();
    }

private slots:
    void init()
    {
        panel = std::make_unique<TControl_Panel>();
        // Showing the panel gives the controls their laid-out geometry before anything is
        // measured.
        panel->show();
    }

    void cleanup() { panel.reset(); }

    void theFamilyIsTheOneExpected()
    {
        // `QFontInfo` reports the family actually resolved on this machine. `EXPECT_LIBERATION`
        // tells the test which of the two runs this is.
        const QString family = QFontInfo(panel->Label1->font()).family();
        qInfo("bold texts in %s, %d pixels", qPrintable(family), panel->Label1->font().pixelSize());
        if (qEnvironmentVariable("EXPECT_LIBERATION") == "1") {
            QCOMPARE(family, QStringLiteral("Liberation Sans"));
            // The metrics the layout was designed for: the designed size.
            QCOMPARE(panel->Label1->font().pixelSize(), 13);
        } else {
            QVERIFY(family != QStringLiteral("Liberation Sans"));
        }
    }

    void everyTextIsWholeAndClearOfItsNeighbours()
    {
        const auto children = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* control : BoldTexts()) {
            const QRect own = control->geometry();
            const QString name = TextOf(control);
            // What the text takes: a label's closing blanks paint nothing.
            int need = control->sizeHint().width();
            // The advance of the label's closing blanks is subtracted from the size hint, so
            // trailing spaces alone never count as a cut.
            if (qobject_cast<QLabel*>(control) && name.endsWith(QLatin1Char(' ')))
                need -= control->fontMetrics().horizontalAdvance(name.mid(name.trimmed().size()));
            QVERIFY2(need <= own.width(), qPrintable(name + " is cut"));
            for (const QWidget* other : children) {
                const QRect rect = other->geometry();
                // Only widgets that start to the right of this control and overlap it vertically
                // are neighbours it must end before.
                if (other == control || rect.left() <= own.left()) continue;
                if (rect.top() > own.bottom() || rect.bottom() < own.top()) continue;
                QVERIFY2(own.left() + need <= rect.left(), qPrintable(name + " runs under the control to its right"));
            }
            // Besides clearing its neighbours, the text must also end within the panel's width.
            QVERIFY2(own.left() + need <= panel->width(), qPrintable(name + " runs off the panel"));
        }
    }

    // The examples keep the form font: the group's fixed width is all they have.
    void theExamplesAreWholeInTheirGroup()
    {
        for (int index = 0; index < 3; ++index) {
            auto* item = qobject_cast<QRadioButton*>(panel->RadioGroup1->Item(index));
            QStyleOptionButton option;
            option.initFrom(item);
            option.text = item->text();
            // This rectangle is where the style places the text beside the radio indicator. Adding
            // the tight bounding rect's right edge gives the last inked column in button
            // coordinates.
            const QRect contents = item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
            // The ink, not the advance; one column of it may go, as the
            // designed "Rungeova fce" loses one to DejaVu Sans.
            const int end = contents.left() + item->fontMetrics().tightBoundingRect(item->text()).right();
            QVERIFY2(end <= item->width(), qPrintable(item->text() + " is cut"));
            // `geometry().right()` is inclusive, so the button's last column must fall strictly
            // inside the group.
            QVERIFY2(item->geometry().right() < panel->RadioGroup1->width(), qPrintable(item->text() + " runs off its group"));
        }
    }

    // The translator is in place before the panel is made.
    void theTextsAreInTheDesktopsLanguage()
    {
        // The expected texts follow the language `main` chose before any panel existed.
        const bool english = ProgramLanguage() == TLanguage::English;
        QCOMPARE(panel->Button3->text(), english ? QStringLiteral("Plot") : QStringLiteral("Konstrukce"));
        QCOMPARE(panel->CheckBox3->text(), english ? QStringLiteral("Lagrange polynomial") : QStringLiteral("interpolační polynom"));
        QCOMPARE(panel->RadioGroup1->Item(2)->text(), english ? QStringLiteral("Runge") : QStringLiteral("Rungeova fce"));
    }

    void allBoldTextsShareOneSize()
    {
        const int size = panel->Label1->font().pixelSize();
        // Shrinking is allowed down to 8 pixels, never above the designed 13.
        QVERIFY(size >= 8 && size <= 13);
        for (QWidget* control : BoldTexts()) QCOMPARE(control->font().pixelSize(), size);
    }
};

int main(int argc, char** argv)
{
    // The language comes from the locale environment and is set before `QApplication` and every
    // panel, so each panel built by `init` gets its translated texts.
    UseLanguage(DesktopLanguage(ReadLocaleEnvironment()));
    QApplication application(argc, argv);
    PanelFontTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "PanelFontTests.moc"
