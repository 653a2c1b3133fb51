#include "gui/widgets/talvex_resources.h"

#include <QString>

// Q_INIT_RESOURCE declares a function of the global namespace, so it is called from here.
static void registerTalvexResources()
{
    Q_INIT_RESOURCE(talvex);
}

namespace talvex {

namespace {
// Registered before main in every program that links this file (the type configuration dialog
// does), so that code reading ":/icons/..." directly finds the pictures too.
const bool registeredAtStart = (registerTalvexResources(), true);
} // namespace

void loadTalvexResources()
{
    // Registering again is harmless (the resource system keeps one copy); this call is for
    // code that runs before static initialisation has reached this file.
    static const bool registered = (registerTalvexResources(), true);
    (void)registered;
    (void)registeredAtStart;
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

QIcon matchesIcon()
{
    loadTalvexResources();
    return QIcon(QStringLiteral(":/icons/matches.svg"));
}

QIcon differsIcon()
{
    loadTalvexResources();
    return QIcon(QStringLiteral(":/icons/differs.svg"));
}

QIcon notComputedIcon()
{
    loadTalvexResources();
    return QIcon(QStringLiteral(":/icons/not-computed.svg"));
}

} // namespace talvex
