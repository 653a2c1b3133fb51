#include "gui/talvex_resources.h"

#include <QString>

// Q_INIT_RESOURCE declares a function of the global namespace, so it is called from here.
static void registerTalvexResources()
{
    Q_INIT_RESOURCE(talvex);
}

namespace talvex {

void loadTalvexResources()
{
    static const bool registered = (registerTalvexResources(), true);
    (void)registered;
}

QIcon applicationIcon()
{
    loadTalvexResources();
    return QIcon(QStringLiteral(":/icons/talvex.svg"));
}

QIcon openFileIcon()
{
    loadTalvexResources();
    return QIcon(QStringLiteral(":/icons/open.svg"));
}

QIcon copyValueIcon()
{
    loadTalvexResources();
    return QIcon(QStringLiteral(":/icons/copy.svg"));
}

} // namespace talvex
