#pragma once

class QLineEdit;

// A line box keeps every character a paste replaced or inserted in its undo
// history, for as long as it lives: a megabyte for each long paste. Once the
// history holds more than a few such pastes, it is dropped (the text, cursor
// and selection stay), so that memory stays bounded; ordinary typing never
// comes near the limit and undoes as before.
void LimitUndoHistory(QLineEdit& box);
