/*
 * Caches text widths per thread under the font's key and the text, and elides text only when the
 * cached width does not fit.
 */
#include "labview/TextWidths.h"

#include <QFontMetricsF>
#include <QHash>

namespace {

// Bounded: the numbers in the texts change while a node is dragged.
constexpr qsizetype kMostWidths = 4096;

struct TWidthKey {
    QString Font;
    QString Text;
    bool operator==(const TWidthKey&) const = default;
};

size_t qHash(const TWidthKey& key, size_t seed) { return qHashMulti(seed, key.Font, key.Text); }

} // namespace

double TextWidth(const QFont& font, const QString& text)
{
    thread_local QHash<TWidthKey, double> widths;
    TWidthKey key{font.key(), text};
    if (const auto found = widths.constFind(key); found != widths.cend()) return *found;
    // When full, the whole table is emptied at once, so widths from past drag positions cannot
    // pile up.
    if (widths.size() >= kMostWidths) widths.clear();
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    widths.insert(std::move(key), width);
    return width;
}

QString Elided(const QFont& font, const QString& text, double width)
{
    // The cached width decides, so a text that fits is never shaped again.
    if (TextWidth(font, text) <= width) return text;
    return QFontMetricsF(font).elidedText(text, Qt::ElideRight, width);
}
