// The translations as they are kept and as they are shipped: each .ts source is complete (no
// unfinished, empty or vanished entry, every text of the sources there, as lupdate finds them
// now), each translation keeps its source's placeholders, and each compiled .qm in the
// resources loads and gives what its .ts says.
#include "gui/desktop/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

namespace talvex {
namespace {

const QStringList Languages = {
    QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("ru")};

// Plural forms each language's translation must give, as Qt's plural rules count them.
int formsOf(const QString& language)
{
    return language == QLatin1String("ru") ? 3 : 2;
}

struct Message {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type; // the translation's type attribute: empty when finished
    QStringList translations; // one, or one per plural form
};

using Key = std::tuple<QString, QString, QString>;

// The messages of a .ts file, read with Qt's own XML reader.
std::vector<Message> readTs(const QString& path, QString* language = nullptr)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("TS") && language != nullptr) {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            Message message;
            message.context = context;
            message.numerus =
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            messages.push_back(message);
        } else if (name == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            messages.back().comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            if (!messages.back().numerus) {
                messages.back().translations.append(xml.readElementText());
            }
        } else if (name == QLatin1String("numerusform")) {
            messages.back().translations.append(xml.readElementText());
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QString tsPath(const QString& language)
{
    return QStringLiteral(TALVEX_TRANSLATIONS "/talvex_%1.ts").arg(language);
}

std::string where(const QString& language, const Message& message)
{
    return QStringLiteral("%1 %2: \"%3\"")
        .arg(language, message.context, message.source)
        .toStdString();
}

// %1 to %99 and %n (%Ln), each as often as it stands.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();) {
        found.append(it.next().captured(1));
    }
    found.sort();
    return found;
}

TEST(TranslationFiles, EveryEntryIsTranslatedAndFinished)
{
    for (const QString& language : Languages) {
        QString declared;
        const std::vector<Message> messages = readTs(tsPath(language), &declared);
        EXPECT_EQ(declared, language);
        EXPECT_GT(messages.size(), 250U) << language.toStdString();
        for (const Message& message : messages) {
            // "unfinished", "vanished" and "obsolete" are all the types there are.
            EXPECT_TRUE(message.type.isEmpty())
                << where(language, message) << " is " << message.type.toStdString();
            EXPECT_EQ(message.translations.size(), message.numerus ? formsOf(language) : 1)
                << where(language, message);
            for (const QString& translation : message.translations) {
                EXPECT_FALSE(translation.trimmed().isEmpty()) << where(language, message);
            }
        }
    }
}

TEST(TranslationFiles, PlaceholdersMatchTheSource)
{
    for (const QString& language : Languages) {
        for (const Message& message : readTs(tsPath(language))) {
            for (const QString& translation : message.translations) {
                EXPECT_EQ(placeholders(translation), placeholders(message.source))
                    << where(language, message) << " -> \"" << translation.toStdString() << "\"";
            }
        }
    }
}

// lupdate run over the window's and the settings' sources now finds exactly the texts each .ts
// holds: none added without a translation, none left over from a text that has gone.
TEST(TranslationFiles, HoldEveryTextOfTheSources)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString fresh = scratch.filePath(QStringLiteral("fresh.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(TALVEX_LUPDATE),
        {QStringLiteral("-silent"), QStringLiteral("-I"), QStringLiteral(TALVEX_SOURCE_DIR),
            QStringLiteral("-locations"), QStringLiteral("none"),
            QStringLiteral(TALVEX_SOURCE_DIR "/gui"), QStringLiteral(TALVEX_SOURCE_DIR "/settings"),
            QStringLiteral("-ts"), fresh});
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    std::map<Key, bool> sources;
    for (const Message& message : readTs(fresh)) {
        sources[{message.context, message.source, message.comment}] = message.numerus;
    }
    ASSERT_GT(sources.size(), 250U);
    for (const QString& language : Languages) {
        std::map<Key, bool> held;
        for (const Message& message : readTs(tsPath(language))) {
            held[{message.context, message.source, message.comment}] = message.numerus;
        }
        for (const auto& [key, numerus] : sources) {
            const auto found = held.find(key);
            ASSERT_NE(found, held.end())
                << language.toStdString() << " lacks " << std::get<0>(key).toStdString() << ": \""
                << std::get<1>(key).toStdString() << "\"";
            EXPECT_EQ(found->second, numerus) << std::get<1>(key).toStdString();
        }
        EXPECT_EQ(held.size(), sources.size()) << language.toStdString();
    }
}

// Each compiled translation loads from the resources and answers every source with the text
// its .ts gives; the plural forms by the language's own rule (Russian: 1, 2 to 4, 5 and up).
TEST(TranslationFiles, CompiledTranslationsLoadAndAgreeWithTheirSources)
{
    for (const QString& language : Languages) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral("talvex_") + language, TranslationFolder))
            << language.toStdString();
        EXPECT_EQ(translator.language(), language);
        for (const Message& message : readTs(tsPath(language))) {
            const QByteArray context = message.context.toUtf8();
            const QByteArray source = message.source.toUtf8();
            const QByteArray comment = message.comment.toUtf8();
            const char* disambiguation = comment.isEmpty() ? nullptr : comment.constData();
            if (!message.numerus) {
                EXPECT_EQ(translator.translate(context, source, disambiguation),
                    message.translations.value(0))
                    << where(language, message);
                continue;
            }
            const std::vector<std::pair<int, int>> countAndForm = language == QLatin1String("ru")
                ? std::vector<std::pair<int, int>>{{1, 0}, {21, 0}, {3, 1}, {5, 2}, {11, 2}}
                : language == QLatin1String("fr")
                ? std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 1}, {7, 1}}
                : std::vector<std::pair<int, int>>{{1, 0}, {0, 1}, {2, 1}, {7, 1}};
            for (const auto& [count, form] : countAndForm) {
                EXPECT_EQ(translator.translate(context, source, disambiguation, count),
                    message.translations.value(form))
                    << where(language, message) << " for " << count;
            }
        }
    }
}

// installTranslations chooses by the locale, a regional one included, and leaves English and
// the C locale with the sources' own texts.
TEST(TranslationFiles, TheLocaleChoosesTheTranslation)
{
    const auto shown = [](const QLocale& locale, const char* context = "MainForm",
                           const char* source = "Hash It!") {
        QCoreApplication* application = QCoreApplication::instance();
        const QList<QTranslator*> before = application->findChildren<QTranslator*>();
        installTranslations(*application, locale);
        QString text = QCoreApplication::translate(context, source);
        for (QTranslator* added : application->findChildren<QTranslator*>()) {
            if (!before.contains(added)) {
                QCoreApplication::removeTranslator(added);
                delete added;
            }
        }
        return text;
    };
    EXPECT_EQ(shown(QLocale(QStringLiteral("de_AT"))), QStringLiteral("Berechnen!"));
    EXPECT_EQ(shown(QLocale(QStringLiteral("ru_RU"))), QStringLiteral("Вычислить!"));
    EXPECT_EQ(shown(QLocale(QStringLiteral("en_US"))), QStringLiteral("Hash It!"));
    EXPECT_EQ(shown(QLocale::c()), QStringLiteral("Hash It!"));
    EXPECT_EQ(shown(QLocale(QStringLiteral("ja_JP"))), QStringLiteral("Hash It!"));

    // Qt's own, for the standard buttons of the message boxes and file dialogs, where the system
    // has them (Debian's qt6-translations-l10n).
    if (!QFile::exists(
            QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm"))) {
        GTEST_SKIP() << "no qtbase_de.qm: Qt's translations are not installed";
    }
    EXPECT_EQ(
        shown(QLocale(QStringLiteral("de_DE")), "QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    EXPECT_EQ(shown(QLocale::c(), "QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
}

} // namespace
} // namespace talvex
