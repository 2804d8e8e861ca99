#include "kit/Fonts.h"

#include <QFontDatabase>

namespace {

// Liberation Sans has the metrics of the dialog fonts the layout was designed
// with; DejaVu Sans stands in where it is missing.
const QString& Family()
{
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"))
                                      ? QStringLiteral("Liberation Sans")
                                      : QStringLiteral("DejaVu Sans");
    return family;
}

QFont Font(int pixels, bool bold)
{
    QFont font(Family());
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

QFont FormFont() { return Font(10, false); }
QFont BoldFont() { return Font(13, true); }
