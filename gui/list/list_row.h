// One file of the list window: its path, the part of it shown as its name, its size, state and
// values. Rows are kept compact (the path's bytes, the escaped name shown, the values as their
// text) so that a list of 100,000 files stays small.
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

struct ListRow {
    RowId id = 0; // stable while the row lives; the model gives it
    std::string path; // bytes, which need not be UTF-8
    // Where the name starts in `path`: the part after the list's folder.
    std::uint32_t nameStart = 0;
    QString shown; // shownName of the name
    std::uint64_t size = 0;
    std::uint64_t otherSize = 0; // of a compared file: its size in the second folder
    bool sizeKnown = false;
    bool otherSizeKnown = false;
    RowState state = RowState::Waiting;
    std::uint8_t percent = 0; // of a file being read
    QString reason; // why it is not readable, not regular or not computed
    std::vector<std::string> values; // by type column; empty: none yet
    // By type column: the value the checksum file lists, or the second folder's value.
    std::vector<std::string> others;

    [[nodiscard]] std::string_view name() const
    {
        return std::string_view(path).substr(std::min<std::size_t>(nameStart, path.size()));
    }
};

} // namespace talvex
