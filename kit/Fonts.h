#pragma once

#include <QFont>

// The fonts of the panel's designed layout. The family is resolved once, to
// an installed one: asking for a missing family costs a slow fallback search.
QFont FormFont();  // 10 pixels, regular
QFont BoldFont();  // 13 pixels, bold
