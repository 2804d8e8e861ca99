#pragma once

#include "kit/Language.h"
#include "kit/Texts.h"

#include <QString>

#include <span>
#include <string_view>

// Makes language the program's language for the rest of the process: every
// Qt application made from now on (or made already) gets its texts, and Qt's
// own texts (the file dialogs, the buttons of message boxes) in Czech when the
// language is Czech. Says on standard error what it cannot load.
void UseLanguage(TLanguage language);

// The language UseLanguage set; Czech before it is called.
TLanguage ProgramLanguage();

// A text of the plain core, kept there in Czech and marked with
// QT_TRANSLATE_NOOP(context, …), in the program's language. A text the
// translation does not know (a fault's English text, a number) stays as it is.
QString CoreText(const char* context, std::string_view text);

// A message of the formula engine or of the lab in the program's language.
// A message filled in from one of patterns ("… (x = %1)") is translated as
// that pattern, with each argument translated in turn.
QString MessageText(std::string_view text, std::span<const char* const> patterns = {});

// The program's language as the plain code reads it: Qt's translator, loaded by UseLanguage.
class TProgramTexts final : public TTexts {
public:
    std::string Text(const char* context, std::string_view source) const override;
    TLanguage Language() const override { return ProgramLanguage(); }
};
