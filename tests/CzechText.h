#pragma once

// Finding Czech in what the program shows in English.

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <string>

// The first Czech letter or word of text with the text around it, or "" when
// it has none. The formula language's names (abs, sqrt, tg, fa …) are not
// Czech words here; words without diacritics are the lab's common ones and
// the engine's messages written without them.
inline QString CzechIn(const QString& text)
{
    static const QRegularExpression czech(
        QStringLiteral("[áčďéěíňóřšťúůýž]|\\b(uzly|uzlu|uzel|chyba|chyby|podle|funkce|nic|zobrazit|soubor|rozsah|graf|"
                       "tabulka|polynom|splajn|nebo|jako|pro|je|tvar|hodnota|metoda|zastavit|legenda|prezentace|"
                       "chybny|chybne|vyraz|cislo)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch match = czech.match(text);
    if (!match.hasMatch()) return {};
    return match.captured() + QStringLiteral(" in …") + text.mid(std::max<qsizetype>(0, match.capturedStart() - 40), 100) +
           QStringLiteral("…");
}

inline std::string CzechIn(const std::string& text) { return CzechIn(QString::fromStdString(text)).toStdString(); }
