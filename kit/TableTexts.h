#pragma once

#include "kit/Texts.h"

#include <cstddef>

// One translated text: its context, its Czech source and its English.
struct TTextEntry {
    const char* Context;
    const char* Source;
    const char* Translation;
};

// The English of translations/interpolace_en.ts, sorted by context and source
// (byte order); made at build time.
extern const TTextEntry kEnglishTexts[];
extern const std::size_t kEnglishTextCount;

// The reader's texts from that table, for code without Qt: Czech as the code
// has it, or English as the desktop's translator gives it.
class TTableTexts final : public TTexts {
public:
    explicit TTableTexts(TLanguage language) : language_(language) {}
    std::string Text(const char* context, std::string_view source) const override;
    TLanguage Language() const override { return language_; }

private:
    TLanguage language_;
};
