#pragma once

#include "kit/Language.h"

#include <span>
#include <string>
#include <string_view>

// The reader's texts for code without Qt: the figure's layout, the worked
// solution's writers and the browser edition take their words through this,
// so that the desktop (Qt's translator) and the browser (a table made from the
// same translation file) show the same ones.
class TTexts {
public:
    virtual ~TTexts() = default;

    // A text of the code, kept there in Czech and marked with
    // QT_TRANSLATE_NOOP(context, …), in the reader's language; a text the
    // translation does not know stays as it is.
    virtual std::string Text(const char* context, std::string_view source) const = 0;

    virtual TLanguage Language() const = 0;
};

// The texts as the code has them: Czech.
class TCzechTexts final : public TTexts {
public:
    std::string Text(const char*, std::string_view source) const override { return std::string(source); }
    TLanguage Language() const override { return TLanguage::Czech; }
};

// A message of the engine or the lab in the reader's language. A message
// filled in from one of patterns ("… (x = %1)") is translated as that
// pattern, with each argument translated in turn.
std::string MessageIn(const TTexts& texts, std::string_view message, std::span<const char* const> patterns = {});

// The decimal mark of numbers shown to a reader in this language: a comma in
// Czech, a point in English. Files meant for programs (CSV, JSON) and what is
// typed keep the point.
char DecimalMark(TLanguage language);

// A number text written with "." (as the lab's formatters give it) with the
// reader's decimal mark; exponents and signs stay.
std::string WithDecimalMark(std::string text, TLanguage language);
