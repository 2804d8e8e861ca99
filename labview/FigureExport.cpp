#include "labview/FigureExport.h"

#include <QCoreApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

std::optional<TFigureFormat> FigureFormatOf(const QString& fileName)
{
    const QString lower = fileName.toLower();
    if (lower.endsWith(QStringLiteral(".png"))) return TFigureFormat::Png;
    if (lower.endsWith(QStringLiteral(".svg"))) return TFigureFormat::Svg;
    if (lower.endsWith(QStringLiteral(".pdf"))) return TFigureFormat::Pdf;
    return std::nullopt;
}

bool WriteFigure(QIODevice& device, TFigureFormat format, QSize size, const TLabSession& session,
                 const TPlotView& view, const TFigureOptions& options)
{
    switch (format) {
    case TFigureFormat::Png: {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PaintFigure(painter, QSizeF(size), session, view, options);
        }
        return image.save(&device, "PNG");
    }
    case TFigureFormat::Svg: {
        QSvgGenerator generator;
        generator.setOutputDevice(&device);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setResolution(96); // a pixel of the figure is a CSS pixel
        generator.setTitle(QCoreApplication::translate("TLabWindow", "Interpolace – laboratoř"));
        if (session.Function()) generator.setDescription(QString::fromStdString("f(x) = " + session.Function()->Text()));
        QPainter painter;
        if (!painter.begin(&generator)) return false;
        PaintFigure(painter, QSizeF(size), session, view, options);
        return painter.end();
    }
    case TFigureFormat::Pdf: {
        // One point of the page for one pixel of the figure.
        QPdfWriter writer(&device);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(QCoreApplication::translate("TLabWindow", "Interpolace – laboratoř"));
        writer.setCreator(QStringLiteral("Interpolace"));
        QPainter painter;
        if (!painter.begin(&writer)) return false;
        PaintFigure(painter, QSizeF(size), session, view, options);
        return painter.end();
    }
    }
    return false;
}
