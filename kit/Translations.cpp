/*
 * Holds the program's language and its Qt translators for the whole process, and translates core
 * texts and engine messages through them. UseLanguage loads either the English program texts or
 * Qt's Czech texts, replacing what was loaded before; InstallTranslators gives them to the
 * application, either from the startup hook when one is constructed or at once when one exists.
 * CoreText and MessageText read gProgramTexts directly, so they translate before any application
 * is made.
 */
#include "kit/Translations.h"

#include "kit/TextPattern.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <string>

namespace {

TLanguage gLanguage = TLanguage::Czech;
// Kept for the whole process: an application does not own what it installs,
// and a command line translates its messages before it makes one.
std::unique_ptr<QTranslator> gProgramTexts;
// Qt's own Czech texts; empty for English, where Qt's built-in texts are already English.
std::unique_ptr<QTranslator> gQtTexts;

void InstallTranslators()
{
    for (QTranslator* translator : {gProgramTexts.get(), gQtTexts.get()}) {
        if (translator) QCoreApplication::installTranslator(translator);
    }
}

} // namespace

// Runs in the constructor of every application, before any widget exists.
Q_COREAPP_STARTUP_FUNCTION(InstallTranslators)

void UseLanguage(TLanguage language)
{
    gLanguage = language;
    // Destroying a QTranslator removes it from an application it was installed in, so a second
    // call does not leave the old language active.
    gProgramTexts.reset();
    gQtTexts.reset();
    if (language == TLanguage::English) {
        gProgramTexts = std::make_unique<QTranslator>();
        if (!gProgramTexts->load(QStringLiteral(":/i18n/interpolace_en.qm"))) {
            std::fprintf(stderr, "interpolace: the English texts are missing from the program; it speaks Czech\n");
            gProgramTexts.reset();
        }
    } else {
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        gQtTexts = std::make_unique<QTranslator>();
        if (!gQtTexts->load(QStringLiteral("qtbase_cs"), folder)) {
            // Said only to a Czech reader, so in Czech.
            std::fprintf(stderr, "interpolace: české texty Qt (qtbase_cs.qm v %s) nejsou nainstalované; jeho dialogy budou anglicky\n",
                         folder.toLocal8Bit().constData());
            gQtTexts.reset();
        }
    }
    if (QCoreApplication::instance()) InstallTranslators();
}

TLanguage ProgramLanguage() { return gLanguage; }

QString CoreText(const char* context, std::string_view text)
{
    const std::string source(text);
    if (gProgramTexts) {
        // An empty result means the translator has no such text, so the Czech source is shown.
        const QString translated = gProgramTexts->translate(context, source.c_str());
        if (!translated.isEmpty()) return translated;
    }
    return QString::fromStdString(source);
}

QString MessageText(std::string_view text, std::span<const char* const> patterns)
{
    for (const char* pattern : patterns) {
        const auto arguments = PatternArguments(pattern, text);
        if (!arguments) continue;
        std::vector<std::string> translated;
        // Arguments are translated as plain messages and turned into UTF-8 strings for
        // FillPattern.
        for (const std::string& argument : *arguments) translated.push_back(MessageText(argument).toStdString());
        return QString::fromStdString(FillPattern(CoreText("Messages", pattern).toStdString(), translated));
    }
    return CoreText("Messages", text);
}

std::string TProgramTexts::Text(const char* context, std::string_view source) const
{
    return CoreText(context, source).toStdString();
}
