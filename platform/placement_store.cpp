/*
 * Keeps a window's geometry and size in an INI file through QSettings. The constructor chooses the
 * layout: with TALVEX_PLACEMENT_FILE set, the keys share that file and each has its own group;
 * otherwise each key has its own file under the configuration folder. Reads and writes build their
 * names from the same m_group, and record() leaves the writing to disk to flush(), the destructor
 * or QSettings itself.
 */
#include "platform/placement_store.h"

#include "platform/xdg_dirs.h"

#include <QFile>
#include <QSettings>

namespace talvex {

namespace {

const QString GeometryName = QStringLiteral("geometry");
const QString SizeName = QStringLiteral("size");

} // namespace

PlacementStore::PlacementStore(const QString& key)
{
    const QString file = qEnvironmentVariable("TALVEX_PLACEMENT_FILE");
    if (!file.isEmpty()) {
        m_settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
        // "/" separates groups in QSettings, so the key "App\List" stores its size as
        // "App/List/size".
        m_group = QString(key).replace(QLatin1Char('\\'), QLatin1Char('/')) + QStringLiteral("/");
        return;
    }
    // QSettings would find this file itself, but it reads XDG_CONFIG_HOME once per process;
    // the folder is taken from the one place the program reads the base directories.
    const qsizetype split = key.indexOf(QLatin1Char('\\'));
    const QString folder = QFile::decodeName(xdg::configHome().native().c_str());
    // Only the first backslash becomes a folder: "App\List" gives "App/List.conf".
    const QString name = split < 0 ? key : key.left(split) + u'/' + key.mid(split + 1);
    m_settings = std::make_unique<QSettings>(
        folder + u'/' + name + QStringLiteral(".conf"), QSettings::IniFormat);
}

PlacementStore::~PlacementStore()
{
    m_settings->sync();
}

QString PlacementStore::fileName() const
{
    return m_settings->fileName();
}

QByteArray PlacementStore::geometry() const
{
    // A value never recorded comes back as an empty array here, and as an invalid QSize from
    // size().
    return m_settings->value(m_group + GeometryName).toByteArray();
}

QSize PlacementStore::size() const
{
    return m_settings->value(m_group + SizeName).toSize();
}

void PlacementStore::record(const QByteArray& geometry, const QSize& size)
{
    m_settings->setValue(m_group + GeometryName, geometry);
    m_settings->setValue(m_group + SizeName, size);
}

void PlacementStore::flush()
{
    m_settings->sync();
}

} // namespace talvex
