// One file of the list window: its path, its name (relative to the list's folder, or as a
// checksum file names it), its size, state and values. Rows are kept compact (the name as the
// end of the path where it is one, values as their text, no second values unless there are
// some) so that a list of 100,000 files stays small.
#pragma once

#include "gui/list/row_state.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talvex {

using RowId = std::uint32_t;

struct FileRow {
    RowId id = 0; // stable while the row lives; the model gives it
    // Where the name starts in `path`, when it is the end of the path (it nearly always is).
    std::uint32_t nameStart = 0;
    std::string path; // what is opened: bytes, which need not be UTF-8
    std::string ownName; // the name when it is not the end of the path
    std::uint64_t size = 0;
    std::uint64_t otherSize = 0; // of a compared file: its size in the second folder
    bool sizeKnown = false;
    bool otherSizeKnown = false;
    RowState state = RowState::Waiting;
    std::uint8_t percent = 0; // of a file being read
    QString reason; // why it is not readable, not regular or not computed
    std::vector<std::string> values; // by type column; empty: none yet
    // By type column: the value the checksum file lists, or the second folder's value; an
    // empty vector while the row has none.
    std::vector<std::string> others;

    // What is shown and written to a checksum file: relative to the list's folder, or as the
    // checksum file names it.
    [[nodiscard]] std::string_view name() const
    {
        return ownName.empty() ? std::string_view(path).substr(nameStart) : ownName;
    }
    void setName(std::string name)
    {
        const std::size_t start = path.size() - std::min(path.size(), name.size());
        if (!name.empty() && path.ends_with(name) && (start == 0 || path[start - 1] == '/')) {
            nameStart = static_cast<std::uint32_t>(start);
            ownName.clear();
        } else {
            ownName = std::move(name);
        }
    }
    [[nodiscard]] const std::string& other(std::size_t column) const
    {
        static const std::string none;
        return column < others.size() ? others[column] : none;
    }
};

} // namespace talvex
