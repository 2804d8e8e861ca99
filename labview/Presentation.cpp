/*
 * Lists the keys that drive a presentation and shows them as an overlay on the figure.
 * PresentationKeys translates a fixed table of key names and actions on each call, so the current
 * language applies. TKeysOverlay builds an HTML table from that list once, in its constructor, and
 * stays hidden until Toggle shows it. While it is shown, an event filter installed on the figure
 * it was given as parent re-sizes its font and re-centres it whenever that figure is resized.
 */
#include "labview/Presentation.h"

#include <QCoreApplication>
#include <QEvent>

std::vector<TPresentationKey> PresentationKeys()
{
    // QT_TRANSLATE_NOOP only marks these strings for the translation tools. They are translated
    // below under the same "Presentation" context, which must match for the lookup to find them.
    static constexpr std::pair<const char*, const char*> kKeys[] = {
        {QT_TRANSLATE_NOOP("Presentation", "→ nebo ↑"), QT_TRANSLATE_NOOP("Presentation", "o uzel víc")},
        {QT_TRANSLATE_NOOP("Presentation", "← nebo ↓"), QT_TRANSLATE_NOOP("Presentation", "o uzel méně")},
        {QT_TRANSLATE_NOOP("Presentation", "R"), QT_TRANSLATE_NOOP("Presentation", "další rozložení uzlů")},
        {QT_TRANSLATE_NOOP("Presentation", "P"), QT_TRANSLATE_NOOP("Presentation", "další rozložení k porovnání (nebo žádné)")},
        {QT_TRANSLATE_NOOP("Presentation", "L"), QT_TRANSLATE_NOOP("Presentation", "legenda jinam")},
        {QT_TRANSLATE_NOOP("Presentation", "N, Shift + N"), QT_TRANSLATE_NOOP("Presentation", "Newtonův tvar: přidat uzel, ubrat uzel")},
        {QT_TRANSLATE_NOOP("Presentation", "F6"), QT_TRANSLATE_NOOP("Presentation", "přehrát n, zastavit")},
        {QT_TRANSLATE_NOOP("Presentation", "Page Down, Page Up"), QT_TRANSLATE_NOOP("Presentation", "další strana obrázku")},
        {QT_TRANSLATE_NOOP("Presentation", "Ctrl + plus, Ctrl + minus"), QT_TRANSLATE_NOOP("Presentation", "větší, menší písmo a čáry")},
        {QT_TRANSLATE_NOOP("Presentation", "F1 nebo ?"), QT_TRANSLATE_NOOP("Presentation", "tato nápověda")},
        {QT_TRANSLATE_NOOP("Presentation", "F5 nebo Esc"), QT_TRANSLATE_NOOP("Presentation", "konec prezentace")},
    };
    std::vector<TPresentationKey> keys;
    for (const auto& [key, does] : kKeys)
        keys.push_back({QCoreApplication::translate("Presentation", key), QCoreApplication::translate("Presentation", does)});
    return keys;
}

TKeysOverlay::TKeysOverlay(QWidget* figure) : QLabel(figure)
{
    QString rows;
    // Both cells are HTML-escaped because the label renders rich text. Otherwise a translated text
    // containing < or & would be read as markup.
    for (const TPresentationKey& key : PresentationKeys())
        rows += QStringLiteral("<tr><td style='padding-right:18px'><b>%1</b></td><td>%2</td></tr>").arg(key.Keys.toHtmlEscaped(), key.Does.toHtmlEscaped());
    setText(QStringLiteral("<table>%1</table>").arg(rows));
    setTextFormat(Qt::RichText);
    setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 235); border: 1px solid #8c8c8c; padding: 10px; color: #303030;"));
    // Mouse events pass through to the figure beneath, so the overlay never blocks clicking or
    // dragging nodes while it is shown.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    figure->installEventFilter(this);
    hide();
}

void TKeysOverlay::Toggle()
{
    setVisible(!isVisible());
    // Place runs only on showing. While the overlay is hidden the filter ignores resizes, so
    // placing it here catches up with any size change made in the meantime.
    if (isVisible()) {
        Place();
        raise();
    }
}

bool TKeysOverlay::eventFilter(QObject* watched, QEvent* event)
{
    // Returns false so the figure still receives its resize; the filter only observes it.
    if (watched == parent() && event->type() == QEvent::Resize && isVisible()) Place();
    return false;
}

void TKeysOverlay::Place()
{
    // Readable from the back of the room: a twentieth of the figure's height.
    const auto* figure = parentWidget();
    QFont font = this->font();
    // A 640-pixel-high figure gives 640 / 32 = 20 px. Any figure under 480 px high stays at the 14
    // px floor.
    font.setPixelSize(std::max(14, figure->height() / 32));
    setFont(font);
    adjustSize();
    // adjustSize first fits the label to its text at the new font, so width() and height() here
    // are the new size. The max with 0 pins the overlay to the top or left edge when it is larger
    // than the figure.
    move(std::max(0, (figure->width() - width()) / 2), std::max(0, (figure->height() - height()) / 2));
}
