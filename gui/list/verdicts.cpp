#include "gui/list/verdicts.h"

#include "engine/lists/sum_format.h"

namespace talvex {

RowState listVerdict(const std::vector<HashKind>& columns, const std::vector<std::string>& listed,
    const std::vector<std::string>& computed)
{
    bool anyChecked = false;
    bool notComputed = false;
    for (std::size_t i = 0; i < columns.size() && i < listed.size(); ++i) {
        if (listed[i].empty()) {
            continue;
        }
        if (i >= computed.size() || computed[i].empty()) {
            notComputed = true;
            continue;
        }
        if (!valuesAgree(columns[i], computed[i], listed[i])) {
            return RowState::Failed;
        }
        anyChecked = true;
    }
    // A file with some values and none of another listed type is not verified by halves.
    return notComputed || !anyChecked ? RowState::NotComputed : RowState::Ok;
}

} // namespace talvex
