// Shared by the settings tests: files in a temporary folder, recorded message boxes, a
// plain-text picture of a settings document, and the fixture of the store's tests.
#pragma once

#include "settings/ini_file_reader.h"

#include <QDomDocument>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace talvex::test {

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The message boxes a store would have shown, and of which kind each was.
struct Messages {
    QStringList shown;
    std::vector<StoreMessageKind> kinds;
    StoreMessage callback()
    {
        return [this](StoreMessageKind kind, const QString& text) {
            shown.append(text);
            kinds.push_back(kind);
        };
    }
};

// One line per element of the document, indented by depth:
//   section name=[md2]
//     item key=[checked] value=[True]
//   comment [text]
// Read with the XML reader straight from the file, so the store's own code is not involved.
inline void describe(const QDomElement& element, int depth, QStringList& lines)
{
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        QString line =
            QString(static_cast<qsizetype>(depth) * 2, QLatin1Char(' ')) + child.tagName();
        if (child.tagName() == QLatin1String("comment")) {
            line += QStringLiteral(" [%1]").arg(child.text());
        }
        for (const char* attribute : {"name", "key", "value"}) {
            if (child.hasAttribute(QLatin1String(attribute))) {
                line +=
                    QStringLiteral(" %1=[%2]")
                        .arg(QLatin1String(attribute), child.attribute(QLatin1String(attribute)));
            }
        }
        lines.append(line);
        describe(child, depth + 1, lines);
    }
}

inline QStringList describeFile(const QString& path)
{
    QDomDocument document;
    const QByteArray bytes = readBytes(path);
    QString problem;
    if (!document.setContent(bytes, &problem)) {
        ADD_FAILURE() << "not XML: " << path.toStdString() << ": " << problem.toStdString();
        return {};
    }
    QStringList lines{document.documentElement().tagName()};
    describe(document.documentElement(), 1, lines);
    return lines;
}

inline bool runningAsRoot()
{
    return ::geteuid() == 0;
}

// Makes every write that would take a file past `limit` bytes fail with EFBIG, so that a save
// breaks off part way through its data; root is bound by this limit as well. The signal the
// kernel sends for such a write is ignored while the guard lives.
class FileSizeLimit final {
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        m_previousHandler = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit reduced = m_previous;
        reduced.rlim_cur = limit;
        m_active = ::setrlimit(RLIMIT_FSIZE, &reduced) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        ::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    [[nodiscard]] bool active() const { return m_active; }

private:
    rlimit m_previous{};
    sighandler_t m_previousHandler = SIG_DFL;
    bool m_active = false;
};

inline const QByteArray EmptyDocumentText =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sections></sections>";

// A temporary folder for the settings files of one test and the boxes a store would show.
class StoreTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }

    // A store on a file holding `bytes`.
    QString fileWith(const QByteArray& bytes, const QString& name = QStringLiteral("config.xml"))
    {
        QString file = path(name);
        writeBytes(file, bytes);
        return file;
    }

    QTemporaryDir m_folder;
    Messages m_messages;
};

// The same fixture, named after the part of the store a test is about.
class IniImportTest : public StoreTest { };
class XmlWriterTest : public StoreTest { };

} // namespace talvex::test
