/*
 * Writes the lab figure to a device as PNG, SVG or PDF. The figure is laid out once with room for
 * one page, or for kPdfPages when the output is PDF. Each page is then built and painted through
 * TQtFigurePainter. The returned TFigureWritten names the plots that did not make it out, with
 * their translated titles, and Done carries the outcome of the final write.
 */
#include "labview/FigureExport.h"

#include "kit/Translations.h"
#include "labview/QtFigure.h"

#include <QCoreApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>

namespace {

// The pages a PDF may have: one for each page of the window's figure.
constexpr int kPdfPages = 4;

// QT_TRANSLATE_NOOP only marks the strings for translation. They are translated at the return, in
// the FigureExport context, and an unmatched kind translates an empty text.
std::string PlotTitleText(TPlotKind kind)
{
    const char* text = "";
    switch (kind) {
    case TPlotKind::Main: text = QT_TRANSLATE_NOOP("FigureExport", "graf"); break;
    case TPlotKind::Errors: text = QT_TRANSLATE_NOOP("FigureExport", "chyby"); break;
    case TPlotKind::NodeCurves: text = QT_TRANSLATE_NOOP("FigureExport", "uzlový polynom a Lebesgueova funkce"); break;
    case TPlotKind::Convergence: text = QT_TRANSLATE_NOOP("FigureExport", "konvergence podle n"); break;
    case TPlotKind::LebesgueByCount: text = QT_TRANSLATE_NOOP("FigureExport", "Λ podle n"); break;
    case TPlotKind::Orders: text = QT_TRANSLATE_NOOP("FigureExport", "řády konvergence"); break;
    }
    return QCoreApplication::translate("FigureExport", text).toStdString();
}

// Left starts with what the layout omitted. For a one-page format, plots placed on later pages are
// added after it. For example, Orders omitted and Errors on page 1 give Left = {Orders, Errors}.
TFigureWritten Written(const TFigureLayout& layout, bool onePage)
{
    TFigureWritten written;
    written.Done = true;
    written.Left = layout.Omitted;
    if (onePage) {
        for (const TPlotPlace& place : layout.Places) {
            if (place.Page > 0) written.Left.push_back(place.Kind);
        }
    }
    // The titles are joined with ", " and none is put before the first.
    for (TPlotKind kind : written.Left) written.LeftNames += (written.LeftNames.empty() ? "" : ", ") + PlotTitleText(kind);
    return written;
}

} // namespace

std::optional<TFigureFormat> FigureFormatOf(const QString& fileName)
{
    const QString lower = fileName.toLower();
    if (lower.endsWith(QStringLiteral(".png"))) return TFigureFormat::Png;
    if (lower.endsWith(QStringLiteral(".svg"))) return TFigureFormat::Svg;
    if (lower.endsWith(QStringLiteral(".pdf"))) return TFigureFormat::Pdf;
    return std::nullopt;
}

TFigureWritten WriteFigure(QIODevice& device, TFigureFormat format, QSize size, const TLabSession& session,
                           const TPlotView& view, const TFigureOptions& options, double pixelRatio)
{
    // Only PDF can hold more than one page.
    const bool onePage = format != TFigureFormat::Pdf;
    const TFigureInput input = FigureInput(session, view, options, QSizeF(size), onePage ? 1 : kPdfPages);
    const TFigureLayout layout = LayoutFigure(input);
    TFigureWritten written = Written(layout, onePage);
    // The title is translated in the TLabWindow context and goes into the metadata of all three
    // formats.
    const QString title = QCoreApplication::translate("TLabWindow", "Interpolace – laboratoř");
    switch (format) {
    case TFigureFormat::Png: {
        // The pixel size is the figure size times the ratio, rounded: 800×600 at ratio 2 becomes
        // 1600×1200. setDevicePixelRatio keeps the painting in figure units.
        const QSize pixels(static_cast<int>(std::lround(size.width() * pixelRatio)), static_cast<int>(std::lround(size.height() * pixelRatio)));
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(pixelRatio);
        // A new QImage's pixels are not initialised, so the background has to be filled.
        image.fill(Qt::white);
        {
            // The painter lives in its own scope, so it has ended before the image is saved.
            QPainter painter(&image);
            TQtFigurePainter qt(painter);
            PaintFigure(BuildFigure(input, layout, 0), qt);
        }
        // Print resolution where the figure is for print.
        if (pixelRatio != 1) {
            // That is 72 dots per inch times the ratio, per metre: ratio 2 gives 144 dpi, or 5669
            // dots per metre.
            image.setDotsPerMeterX(static_cast<int>(std::lround(pixelRatio * 72 / 0.0254)));
            image.setDotsPerMeterY(static_cast<int>(std::lround(pixelRatio * 72 / 0.0254)));
        }
        image.setText(QStringLiteral("Title"), title);
        written.Done = image.save(&device, "PNG");
        return written;
    }
    case TFigureFormat::Svg: {
        QSvgGenerator generator;
        generator.setOutputDevice(&device);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setResolution(96); // a pixel of the figure is a CSS pixel
        generator.setTitle(title);
        // A description is written only when the session has a function.
        if (session.Function()) generator.setDescription(QString::fromStdString("f(x) = " + session.Function()->Text()));
        QPainter painter;
        // If painting cannot begin, a default-built result is returned instead of the one made
        // from the layout.
        if (!painter.begin(&generator)) return {};
        {
            TQtFigurePainter qt(painter);
            PaintFigure(BuildFigure(input, layout, 0), qt);
        }
        written.Done = painter.end();
        return written;
    }
    case TFigureFormat::Pdf: {
        // One point of the page for one pixel of the figure; a page for each of its pages.
        QPdfWriter writer(&device);
        // At 72 dpi a point of the page is a pixel of the figure. ExactMatch keeps the page at the
        // figure's size rather than a nearby standard size.
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Interpolace"));
        QPainter painter;
        if (!painter.begin(&writer)) return {};
        // The page count comes from the layout. A new page is started before each page after the
        // first.
        for (int page = 0; page < layout.Pages; ++page) {
            if (page > 0) writer.newPage();
            TQtFigurePainter qt(painter);
            PaintFigure(BuildFigure(input, layout, page), qt);
        }
        written.Done = painter.end();
        return written;
    }
    }
    // This is reached only by a format value outside the three handled cases.
    return {};
}
