#pragma once

#include "labview/Figure.h"

#include <QSize>
#include <QString>

class QIODevice;

enum class TFigureFormat { Png, Svg, Pdf };

// The format a file name asks for by its extension, if it is one of the three.
std::optional<TFigureFormat> FigureFormatOf(const QString& fileName);

// Writes the figure to a device: PNG as pixels, SVG and PDF as vectors, all
// painted by PaintFigure. Returns false when the device would not take it.
bool WriteFigure(QIODevice& device, TFigureFormat format, QSize size, const TLabSession& session,
                 const TPlotView& view, const TFigureOptions& options);
