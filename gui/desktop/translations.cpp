#include "gui/desktop/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace talvex {

namespace {

// QTranslator::load walks the locale's UI languages and their fallbacks (de_AT, then de), so
// a regional locale finds its language's translation. The application owns what it installs.
void install(QCoreApplication& application, const QLocale& locale, const QString& name,
    const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(locale, name, QStringLiteral("_"), folder)) {
        translator->setParent(&application);
        QCoreApplication::installTranslator(translator.release());
    }
}

} // namespace

void installTranslations(QCoreApplication& application, const QLocale& locale)
{
    install(application, locale, QStringLiteral("qtbase"),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Installed last, so asked first.
    install(application, locale, QStringLiteral("talvex"), TranslationFolder);
}

} // namespace talvex
