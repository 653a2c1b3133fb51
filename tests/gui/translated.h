// The window's tests in another language: a translation from the resources, installed for the
// scope of one object.
#pragma once

#include "gui/desktop/translations.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace talvex {

// Speaks `language` while it lives.
class Translated final {
public:
    explicit Translated(const QString& language)
    {
        m_loaded = m_translator.load(QStringLiteral("talvex_") + language, TranslationFolder);
        QCoreApplication::installTranslator(&m_translator);
    }
    ~Translated() { QCoreApplication::removeTranslator(&m_translator); }
    Translated(const Translated&) = delete;
    Translated& operator=(const Translated&) = delete;

    [[nodiscard]] bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

} // namespace talvex
