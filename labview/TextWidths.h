#pragma once

#include <QFont>
#include <QString>

// Text widths remembered per font: a figure that follows the mouse measures
// the same legend and note texts every frame, and shaping them is a good
// part of a frame's time.
double TextWidth(const QFont& font, const QString& text);

// The text cut with an ellipsis to width, shaped only when it may not fit.
QString Elided(const QFont& font, const QString& text, double width);
