#pragma once

#include <QLabel>
#include <QString>

#include <vector>

// The keys that drive the lab without its sidebar, in front of a class.
struct TPresentationKey {
    QString Keys;  // as the overlay names them
    QString Does;
};
std::vector<TPresentationKey> PresentationKeys();

// The overlay over the figure that lists those keys (F1 or ?), on a pale
// ground, in the figure's upper left; it follows its parent's size.
class TKeysOverlay : public QLabel {
    Q_OBJECT
public:
    explicit TKeysOverlay(QWidget* figure);
    void Toggle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
};
