#include "platform/desktop/placement_store.h"

#include "platform/bounded_read.h"
#include "platform/xdg_dirs.h"

#include <QFile>
#include <QSettings>

#include <cstdio>
#include <utility>

namespace talvex {

namespace {

const QString GeometryName = QStringLiteral("geometry");
const QString SizeName = QStringLiteral("size");

// A placement file holds a few lines.
constexpr std::size_t PlacementFileLimit = std::size_t{1024} * 1024;

// The file for `key`, and the group inside it that holds the key's values.
std::pair<QString, QString> placementFile(const QString& key)
{
    const QString pinned = qEnvironmentVariable("TALVEX_PLACEMENT_FILE");
    if (!pinned.isEmpty()) {
        return {pinned, QString(key).replace(QLatin1Char('\\'), QLatin1Char('/')) + u'/'};
    }
    // QSettings would find this file itself, but it reads XDG_CONFIG_HOME once per process;
    // the folder is taken from the one place the program reads the base directories.
    const qsizetype split = key.indexOf(QLatin1Char('\\'));
    const QString folder = QFile::decodeName(xdg::configHome().native().c_str());
    const QString name = split < 0 ? key : key.left(split) + u'/' + key.mid(split + 1);
    return {folder + u'/' + name + QStringLiteral(".conf"), QString()};
}

} // namespace

PlacementStore::PlacementStore(const QString& key)
{
    const auto [file, group] = placementFile(key);
    m_fileName = file;
    m_group = group;
    if (fileIsSafe()) {
        m_settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
    }
}

bool PlacementStore::fileIsSafe()
{
    // QSettings opens the file with a blocking read of all of it, at construction and again
    // when it syncs: a FIFO there would stop the window for good and a link to /dev/zero would
    // fill memory. Such a file is left alone and the placement is not kept from then on.
    const BoundedRead check =
        readBoundedFile(QFile::encodeName(m_fileName).toStdString(), PlacementFileLimit);
    if (check.read() || check.status == BoundedRead::Status::Missing) {
        return true;
    }
    std::fprintf(stderr, "Cannot read %s: %s; the window placement is not kept.\n",
        QFile::encodeName(m_fileName).constData(), check.reason().c_str());
    m_settings.reset();
    return false;
}

PlacementStore::~PlacementStore()
{
    flush();
}

QString PlacementStore::fileName() const
{
    return m_fileName;
}

bool PlacementStore::usable() const
{
    return m_settings != nullptr;
}

QByteArray PlacementStore::geometry() const
{
    if (m_recorded) {
        return m_recorded->first;
    }
    return usable() ? m_settings->value(m_group + GeometryName).toByteArray() : QByteArray();
}

QSize PlacementStore::size() const
{
    if (m_recorded) {
        return m_recorded->second;
    }
    return usable() ? m_settings->value(m_group + SizeName).toSize() : QSize();
}

void PlacementStore::record(const QByteArray& geometry, const QSize& size)
{
    // Kept here until the flush: QSettings holding unwritten changes would write them when it
    // is dropped, even over a FIFO put in place of the file meanwhile.
    if (usable()) {
        m_recorded.emplace(geometry, size);
    }
}

void PlacementStore::flush()
{
    if (!m_recorded || !usable() || !fileIsSafe()) {
        return;
    }
    m_settings->setValue(m_group + GeometryName, m_recorded->first);
    m_settings->setValue(m_group + SizeName, m_recorded->second);
    m_settings->sync();
    m_recorded.reset();
}

} // namespace talvex
