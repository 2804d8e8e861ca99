#include "kit/UndoLimit.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// Characters inserted or removed, each one command of the history: about
// 20 bytes each, so a few megabytes at most.
constexpr qsizetype kHistoryCharacters = 1 << 17;

// The characters an edit from before to after removed and inserted.
qsizetype ChangedCharacters(const QString& before, const QString& after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head]) ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
    return (before.size() - head - tail) + (after.size() - head - tail);
}

struct THistory {
    QString text;
    qsizetype characters = 0;
    bool dropping = false;
};

void DropHistory(QLineEdit& box)
{
    const int cursor = box.cursorPosition();
    const int start = box.selectionStart();
    const int length = box.selectionLength();
    const bool backwards = start >= 0 && cursor == start;
    box.setText(box.text()); // setText starts a new history
    if (start >= 0) {
        box.setSelection(backwards ? start + length : start, backwards ? -length : length);
    } else {
        box.setCursorPosition(cursor);
    }
}

} // namespace

void LimitUndoHistory(QLineEdit& box)
{
    auto history = std::make_shared<THistory>();
    history->text = box.text();
    QObject::connect(&box, &QLineEdit::textChanged, &box, [&box, history](const QString& text) {
        history->characters += ChangedCharacters(history->text, text);
        history->text = text;
        if (history->characters <= kHistoryCharacters || history->dropping) return;
        // Not from inside the edit that is still finishing.
        history->dropping = true;
        QTimer::singleShot(0, &box, [&box, history] {
            DropHistory(box);
            history->characters = 0;
            history->dropping = false;
        });
    });
}
