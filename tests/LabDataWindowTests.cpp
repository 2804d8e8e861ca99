// The lab window with an exercise's data: nodes typed and pasted into the
// node table, data without f, end slopes typed for the clamped spline, and
// the n film saved as pictures.
#include "RecordingDialogs.h"

#include "kit/AnimatedPng.h"
#include "lab/Solution.h"
#include "labview/SolutionPanel.h"
#include "labview/EndSlopeEdits.h"
#include "labview/FigureView.h"
#include "labview/LabWindow.h"
#include "labview/NodeTable.h"
#include "labview/Readout.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

#include <cmath>
#include <memory>

class LabDataWindowTests : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TRecordingDialogs> dialogs;
    std::unique_ptr<TLabWindow> window;

    void Open(const TLabSettings& settings = {}, const TFigureOptions& options = {})
    {
        window = std::make_unique<TLabWindow>(settings, options);
        window->resize(1300, 850);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Keys go to the focused widget of the active window only.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    QTableWidget* Table() { return window->NodeTable->Table; }
    QString Cell(int row, int column) { return Table()->item(row, column)->text(); }
    TFigureView* Figure() { return window->Figure(); }

    // Types into a cell as a user does: F2 opens it, the keys, Return.
    void Type(int row, int column, const QString& text)
    {
        Table()->setFocus();
        Table()->setCurrentCell(row, column);
        QTest::keyClick(Table(), Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY2(editor && Table()->isAncestorOf(editor), "F2 opens the cell for typing");
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The cell takes what was typed when the event loop comes round.
        QTest::qWait(0);
    }

    QPoint Pixel(double x, double y)
    {
        const TPlotFrame main = Figure()->MainFrame();
        return QPoint(static_cast<int>(std::lround(main.ToPixelX(x))), static_cast<int>(std::lround(main.ToPixelY(y))));
    }

    static TLabSettings Exercise(const std::string& formula = "")
    {
        TLabSettings settings;
        settings.Formula = formula;
        settings.Family = TFamily::Custom;
        settings.CustomNodes = {{0.5, 1.2, "0.5", "1.2"}, {1.5, 2.7, "1.5", "2.7"}, {2, 1.9, "2", "1.9"}, {3.5, 0.4, "3.5", "0.4"}};
        return settings;
    }

private slots:
    void init() { dialogs = std::make_unique<TRecordingDialogs>(); }

    void cleanup()
    {
        QVERIFY2(dialogs->Shown.empty(), "the lab shows no modal box for what a user can fix by typing");
        window.reset();
        dialogs.reset();
    }

    // A cell typed: the node takes the number, with a decimal comma or a
    // point, and keeps the text for the exact solution; the rows stay in x
    // order; what is no number is refused beside the table and changes nothing.
    void typingACellMovesItsNode_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("row"); // where the node is afterwards; -1 refused
        QTest::addColumn<QString>("exact");
        QTest::newRow("x with a decimal comma") << 0 << "0,25" << 0.25 << 0 << "1/4";
        QTest::newRow("x with a point, past the next node") << 0 << "1.75" << 1.75 << 1 << "7/4";
        QTest::newRow("y with an exponent") << 1 << "-1.5e-1" << -0.15 << 0 << "-3/20";
        QTest::newRow("x that is no number") << 0 << "1,2,3" << 0.5 << -1 << "";
        QTest::newRow("an empty y without f") << 1 << "" << 1.2 << -1 << "";
    }

    void typingACellMovesItsNode()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(double, value);
        QFETCH(int, row);
        QFETCH(QString, exact);
        Open(Exercise());
        QCOMPARE(Table()->rowCount(), 4);
        QCOMPARE(Cell(0, 0), QStringLiteral("0.5"));
        Type(0, column, typed);
        const std::vector<TNode>& nodes = window->Session().CustomNodeList();
        QCOMPARE(nodes.size(), std::size_t(4));
        if (row < 0) {
            QVERIFY(window->NodeTable->Message->isVisible());
            QCOMPARE(column == 0 ? nodes[0].X : nodes[0].Y, value);
            return;
        }
        QVERIFY(window->NodeTable->Message->isHidden());
        const TNode& node = nodes[static_cast<std::size_t>(row)];
        QCOMPARE(column == 0 ? node.X : node.Y, value);
        QCOMPARE(QString::fromStdString(column == 0 ? node.XText : node.YText), typed);
        QCOMPARE(Cell(row, column), typed);
        QCOMPARE(Table()->currentRow(), row);
        const TMethod linear[] = {TMethod::Linear};
        const TSolution solution = SolveWorked(*window->Session().Nodes(), linear);
        QVERIFY(solution.Exact);
        QCOMPARE(QString::fromStdString((column == 0 ? solution.X : solution.Y)[static_cast<std::size_t>(row)].Value.get_str()), exact);
    }

    // With f an empty y lies on f; a generated family's node typed over
    // makes the nodes one's own, as a drag does.
    void anEmptyYTakesFAndTypingTakesTheNodes()
    {
        TLabSettings settings;
        settings.Count = 5;
        Open(settings);
        QCOMPARE(Table()->rowCount(), 5);
        Type(2, 1, QStringLiteral("0,5"));
        QCOMPARE(window->Session().Family(), TFamily::Custom);
        QCOMPARE(window->FamilyBox->currentData().toInt(), static_cast<int>(TFamily::Custom));
        QCOMPARE(window->Session().CustomNodeList()[2].Y, 0.5);
        Type(2, 1, QString());
        QCOMPARE(window->Session().CustomNodeList()[2].Y, 1.0); // the Runge function at 0
        QCOMPARE(Cell(2, 1), QStringLiteral("1"));
    }

    // Rows added and removed are nodes added and removed; a drag on the
    // figure shows in its row.
    void rowsFollowTheNodes()
    {
        Open(Exercise("1/(1+25*x^2)"));
        window->NodeTable->AddButton->click();
        QCOMPARE(window->Session().CustomNodeList().size(), std::size_t(5));
        QCOMPARE(window->Session().CustomNodeList().back().X, 5.0); // as far again as the last two lie apart
        QCOMPARE(Table()->rowCount(), 5);
        QCOMPARE(Table()->currentRow(), 4);
        QVERIFY2(qobject_cast<QLineEdit*>(QApplication::focusWidget()) && Table()->isAncestorOf(QApplication::focusWidget()),
                 "the new row's x is open for typing");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

        Table()->clearSelection();
        Table()->item(1, 0)->setSelected(true);
        Table()->item(3, 1)->setSelected(true);
        window->NodeTable->RemoveButton->click();
        std::vector<double> x;
        for (const TNode& node : window->Session().CustomNodeList()) x.push_back(node.X);
        QCOMPARE(x, (std::vector<double>{0.5, 2, 5}));
        QCOMPARE(Table()->rowCount(), 3);

        // Drag the middle node to the right: its row says where it went.
        Figure()->ResetView();
        const QPoint from = Pixel(2, window->Session().CustomNodeList()[1].Y);
        const QPoint to = Pixel(3, window->Session().CustomNodeList()[1].Y);
        QTest::mousePress(Figure(), Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = from + (to - from) * step / 4;
            QMouseEvent move(QEvent::MouseMove, at, Figure()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(Figure(), &move);
            const TNode& moved = window->Session().CustomNodeList()[1];
            QCOMPARE(Cell(1, 0).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), std::stod(QString::number(moved.X, 'g', 8).toStdString()));
        }
        QTest::mouseRelease(Figure(), Qt::LeftButton, Qt::NoModifier, to);
        QVERIFY(std::fabs(window->Session().CustomNodeList()[1].X - 3) < 0.05);
    }

    // A block from a spreadsheet, tabs or semicolons, decimal commas or
    // points, in place of the nodes; a block that is no table of nodes
    // says which line and changes nothing.
    void aPastedBlockReplacesTheNodes_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QStringList>("x"); // as typed; empty: refused
        QTest::newRow("tabs, a header, decimal commas") << "x\ty\n0,5\t1,2\n1,5\t2,7\n2\t1,9\n"
                                                        << QStringList{"0,5", "1,5", "2"};
        QTest::newRow("semicolons, CR LF, unsorted") << "3;0\r\n1.25;4\r\n-1;2\r\n" << QStringList{"-1", "1.25", "3"};
        QTest::newRow("a line that is no node") << "0;1\n1;a\n" << QStringList{};
    }

    void aPastedBlockReplacesTheNodes()
    {
        QFETCH(QString, block);
        QFETCH(QStringList, x);
        TLabSettings generated;
        generated.Count = 7;
        Open(generated);
        QApplication::clipboard()->setText(block);
        Table()->setFocus();
        Table()->setCurrentCell(0, 0);
        QTest::keyClick(Table(), Qt::Key_V, Qt::ControlModifier);
        if (x.isEmpty()) {
            QVERIFY(window->NodeTable->Message->isVisible());
            QVERIFY(window->NodeTable->Message->text().contains(QLatin1Char('2')));
            QCOMPARE(window->Session().Family(), TFamily::Equidistant);
            QCOMPARE(Table()->rowCount(), 7);
            return;
        }
        QCOMPARE(window->Session().Family(), TFamily::Custom);
        QStringList typed;
        for (const TNode& node : window->Session().CustomNodeList()) typed << QString::fromStdString(node.XText);
        QCOMPARE(typed, x);
        QCOMPARE(Table()->rowCount(), x.size());
        for (int row = 0; row < x.size(); ++row) QCOMPARE(Cell(row, 0), x[row]);
    }

    // Without f the lab interpolates the data and measures nothing: no
    // readouts, no error plot, no convergence, a line that says why, and the
    // saves that need f say so too. Typing f measures again.
    void theDataAloneMeasureNothingAndSayWhy()
    {
        TFigureOptions options;
        options.ShowConvergence = true;
        Open(Exercise("1/(1+25*x^2)"), options);
        QVERIFY(Figure()->Layout().Place(TPlotKind::Errors));
        window->FormulaEdit->clear();
        QVERIFY(window->Session().DataOnly());
        QVERIFY(window->FormulaMessage->isHidden());
        QVERIFY(window->DataOnlyLabel->isVisible());
        for (TMethod method : {TMethod::Lagrange, TMethod::Spline}) QCOMPARE(window->MaxErrorLabels[method]->text(), QStringLiteral("–"));
        for (QWidget* control : std::initializer_list<QWidget*>{window->ShowFunctionBox, window->CompareBox, window->ShowErrorsBox,
                                                                window->ShowConvergenceBox})
            QVERIFY(!control->isEnabled());
        QVERIFY(!Figure()->Layout().Place(TPlotKind::Errors));
        QVERIFY(!Figure()->Layout().Place(TPlotKind::Convergence));
        QVERIFY(!window->SaveConvergenceTable(QDir::temp().filePath(QStringLiteral("never.csv"))));
        QVERIFY(window->statusBar()->currentMessage().startsWith(QStringLiteral("Jen data, bez funkce f")));

        window->FormulaEdit->setText(QStringLiteral("x"));
        QVERIFY(!window->Session().DataOnly());
        QVERIFY(window->DataOnlyLabel->isHidden());
        QVERIFY(window->ShowFunctionBox->isEnabled() && window->CompareBox->isEnabled());
        QVERIFY(window->MaxErrorLabels[TMethod::Lagrange]->text() != QStringLiteral("–"));
        QVERIFY(Figure()->Layout().Place(TPlotKind::Errors));

        // Generated nodes need f: a blank formula says so and keeps the picture.
        window->FamilyBox->setCurrentIndex(window->FamilyBox->findData(static_cast<int>(TFamily::Chebyshev)));
        window->FormulaEdit->clear();
        QVERIFY(window->FormulaMessage->isVisible());
        QCOMPARE(window->FormulaMessage->text(), QStringLiteral("Bez vzorce f nemají uzly rodiny hodnoty y; data bez vzorce zadejte jako vlastní uzly"));
        QVERIFY(window->Session().Nodes());
    }

    // The clamped spline's end slopes typed in its row: taken at once,
    // comma or point; an empty box is f′ (which its placeholder shows), and
    // without f a slope is asked for.
    void endSlopesAreTyped()
    {
        TLabSettings settings = Exercise();
        settings.Methods = {TMethod::Clamped};
        Open(settings);
        TEndSlopeEdits* slopes = window->SlopeEdits;
        QVERIFY(slopes->isVisible());
        QVERIFY(window->Session().Curves().empty());
        QCOMPARE(window->MaxErrorLabels[TMethod::Clamped]->text(), QStringLiteral("Úplný splajn: bez funkce f zadejte derivace v obou krajních uzlech"));
        QCOMPARE(slopes->FirstEdit->placeholderText(), QStringLiteral("zadejte"));
        QTest::keyClicks(slopes->FirstEdit, QStringLiteral("0,5"));
        QVERIFY(window->Session().Curves().empty());
        QTest::keyClicks(slopes->LastEdit, QStringLiteral("-1"));
        QCOMPARE(window->Session().Curves().size(), std::size_t(1));
        QCOMPARE(window->Session().Slopes().First->Value, 0.5);
        QCOMPARE(window->Session().Slopes().First->Text, std::string("0,5"));
        const TInterpolant& spline = window->Session().Curves()[0].Interpolant;
        QVERIFY(std::fabs((spline.At(0.5 + 1e-7) - spline.At(0.5)) / 1e-7 - 0.5) < 1e-5);
        // The worked solution takes them exactly.
        window->Solution->UpdateNow();
        QVERIFY(window->Solution->Shown());
        const TSplineSolution& worked = window->Solution->Shown()->Splines.at(0);
        QCOMPARE(QString::fromStdString(worked.Slopes.at(0).Value.get_str()), QStringLiteral("1/2"));
        QVERIFY(worked.Slopes.at(0).Exact && worked.Moments.at(0).Exact);

        QTest::keyClicks(slopes->LastEdit, QStringLiteral("x"));
        QVERIFY(slopes->Message->isVisible());
        window->FormulaEdit->setText(QStringLiteral("x^2"));
        slopes->LastEdit->clear();
        QCOMPARE(window->Session().Curves().size(), std::size_t(1)); // the last end takes f′ = 7
        QCOMPARE(slopes->LastEdit->placeholderText(), QStringLiteral("f′ = 7"));
        QVERIFY(slopes->Message->isHidden());
        window->MethodBoxes[TMethod::Clamped]->click();
        QVERIFY(slopes->isHidden());
    }

    // Each frame of the saved film is the figure saved at that n while the
    // film plays: pixel for pixel, the range of its errors held for the whole
    // run. Numbered pictures in a folder, or one animated PNG of the same frames.
    void theFilmsFramesAreTheFiguresAtEachN()
    {
        TLabSettings settings;
        settings.Count = 6;
        settings.CompareFamily = TFamily::Chebyshev;
        TFigureOptions options;
        options.ShowOmega = true;
        Open(settings, options);
        const QSize size(640, 480);
        QTemporaryDir dir;
        QVERIFY(window->SaveFilm(dir.filePath(QStringLiteral("film")), size));
        QVERIFY(window->SaveFilm(dir.filePath(QStringLiteral("film.png")), size));
        window->PlayButton->click();
        QVERIFY(window->Playing());
        std::vector<QByteArray> exports;
        for (int n = 2; n <= 6; ++n) {
            QCOMPARE(window->Session().Count(), n);
            const QString single = dir.filePath(QStringLiteral("single-%1.png").arg(n));
            QVERIFY(window->SaveFigure(single, size));
            QFile file(single);
            QVERIFY(file.open(QIODevice::ReadOnly));
            exports.push_back(file.readAll());
            if (n < 6) window->FilmStep();
        }
        window->StopFilm(true);
        QCOMPARE(QDir(dir.filePath(QStringLiteral("film"))).entryList(QDir::Files),
                 (QStringList{"n-002.png", "n-003.png", "n-004.png", "n-005.png", "n-006.png"}));
        QFile animated(dir.filePath(QStringLiteral("film.png")));
        QVERIFY(animated.open(QIODevice::ReadOnly));
        const std::vector<QByteArray> frames = FramesOf(animated.readAll());
        QCOMPARE(frames.size(), std::size_t(5));
        for (int n = 2; n <= 6; ++n) {
            const QImage single = QImage::fromData(exports[static_cast<std::size_t>(n - 2)], "PNG");
            const QImage numbered(dir.filePath(QStringLiteral("film/n-%1.png").arg(n, 3, 10, QLatin1Char('0'))));
            const QImage frame = QImage::fromData(frames[static_cast<std::size_t>(n - 2)], "PNG");
            QCOMPARE(numbered.size(), size);
            QVERIFY2(numbered == single, qPrintable(QStringLiteral("n = %1: the numbered frame").arg(n)));
            QVERIFY2(frame.convertToFormat(single.format()) == single, qPrintable(QStringLiteral("n = %1: the animated frame").arg(n)));
        }
        // A later, shorter film into the same folder names what it left.
        window->CountBox->setValue(4);
        QVERIFY(window->SaveFilm(dir.filePath(QStringLiteral("film")), size));
        QVERIFY(window->statusBar()->currentMessage().contains(QStringLiteral("n-005.png")));
    }

private:
    // An animated PNG's frames, each rebuilt as a PNG file of its own: the
    // header, the frame's image data (IDAT, or fdAT without its sequence
    // number) as IDAT, and the end.
    static std::vector<QByteArray> FramesOf(const QByteArray& apng)
    {
        const auto big = [&](qsizetype at) {
            return static_cast<quint32>(static_cast<unsigned char>(apng[at])) << 24 | static_cast<unsigned char>(apng[at + 1]) << 16 |
                   static_cast<unsigned char>(apng[at + 2]) << 8 | static_cast<unsigned char>(apng[at + 3]);
        };
        const auto chunk = [](const QByteArray& type, const QByteArray& data) {
            QByteArray out;
            const auto append = [&out](quint32 value) {
                for (int k = 3; k >= 0; --k) out.append(static_cast<char>((value >> (8 * k)) & 0xff));
            };
            append(static_cast<quint32>(data.size()));
            const QByteArray typed = type + data;
            out += typed;
            append(static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), static_cast<uInt>(typed.size()))));
            return out;
        };
        QByteArray header;
        std::vector<QByteArray> data;
        int frames = 0;
        for (qsizetype at = 8; at + 12 <= apng.size();) {
            const quint32 length = big(at);
            const QByteArray type = apng.mid(at + 4, 4), body = apng.mid(at + 8, length);
            if (type == "IHDR") header = chunk(type, body);
            if (type == "acTL") frames = static_cast<int>(big(at + 8));
            if (type == "fcTL") data.emplace_back();
            if (type == "IDAT" && !data.empty()) data.back() += chunk("IDAT", body);
            if (type == "fdAT") data.back() += chunk("IDAT", body.mid(4));
            at += 12 + length;
        }
        std::vector<QByteArray> pngs;
        if (static_cast<int>(data.size()) != frames) return pngs;
        for (const QByteArray& frame : data) pngs.push_back(apng.left(8) + header + frame + chunk("IEND", {}));
        return pngs;
    }
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    LabDataWindowTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "LabDataWindowTests.moc"
