#pragma once

// lupdate finds the texts of the plain core by this marker's name; the core
// has no Qt to define it, and Qt's own definition is this one.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
