// The window's words in the user's language. The English texts in the sources are what English
// and the C locale show; for another language its translation, compiled from translations/*.ts
// into the program's resources, and Qt's own for the standard buttons of its dialogs.
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace talvex {

// Where the compiled translations lie: talvex_de.qm and the others.
inline const QString TranslationFolder = QStringLiteral(":/i18n");

// Installs the translations for `locale` (the system's by default) into the application; a
// language without a translation keeps the English texts. Called once, before any window is made.
void installTranslations(QCoreApplication& application, const QLocale& locale = QLocale::system());

} // namespace talvex
