#pragma once

#include "kit/TranslatableText.h"

// The texts of the browser page, in Czech as the code keeps them: the
// desktop lab window's own where the page has the same control, and the
// page's own under "WebPage". The page looks them up by key, in the reader's
// language, so that both editions speak from one translation file.
struct TPageText {
    const char* Key;
    const char* Context;
    const char* Source;
};

extern const TPageText kPageTexts[];
extern const int kPageTextCount;
