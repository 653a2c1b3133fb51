// The program's pictures, compiled in from talvex.qrc: ":/icons/talvex.svg" (application and
// dialog icon), ":/icons/open.svg" (the open-file buttons), ":/icons/copy.svg" (the rows'
// copy button) and the marks of a row's verdict, ":/icons/matches.svg", ":/icons/differs.svg"
// and ":/icons/not-computed.svg". The resources live in a static library, whose registration the
// linker would drop unless something calls for it; these functions do, so the paths work in every
// program.
#pragma once

#include <QIcon>

namespace talvex {

void loadTalvexResources(); // idempotent
[[nodiscard]] QIcon applicationIcon();
[[nodiscard]] QIcon openFileIcon();
[[nodiscard]] QIcon copyValueIcon();
[[nodiscard]] QIcon matchesIcon();
[[nodiscard]] QIcon differsIcon();
[[nodiscard]] QIcon notComputedIcon();

} // namespace talvex
