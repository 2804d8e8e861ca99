#pragma once

#include "labview/Figure.h"

#include <QSize>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QIODevice;

enum class TFigureFormat { Png, Svg, Pdf };

// The format a file name asks for by its extension, if it is one of the three.
std::optional<TFigureFormat> FigureFormatOf(const QString& fileName);

// A page of lecture notes, A4 landscape, in points: the PDF's page where no
// size is asked for.
inline constexpr QSize kPdfPage(842, 595);

// What a written figure holds.
struct TFigureWritten {
    bool Done = false;
    // The plots asked for that the figure has no room for at its size
    // (PNG and SVG are one page; a PDF has a page for each page of the figure).
    std::vector<TPlotKind> Left;
    std::string LeftNames; // their titles, in the program's language
};

// Writes the figure to a device: PNG as pixels, SVG and PDF as vectors, all
// painted from the figure's model. size is the figure's size in its own
// pixels (points on a PDF page); a PNG has pixelRatio image pixels to each,
// so that a figure for print keeps the proportions of its text.
TFigureWritten WriteFigure(QIODevice& device, TFigureFormat format, QSize size, const TLabSession& session,
                           const TPlotView& view, const TFigureOptions& options, double pixelRatio = 1);
