// One file of the list window: its path, its name (relative to the list's folder, or as a
// checksum file names it), its size, state and values. Rows are kept compact (bytes, the
// escaped name shown, the values as their text) so that a list of 100,000 files stays small.
#pragma once

#include "gui/list/row_state.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace talvex {

using RowId = std::uint32_t;

struct FileRow {
    RowId id = 0; // stable while the row lives; the model gives it
    std::string path; // what is opened: bytes, which need not be UTF-8
    std::string name; // what is shown and written to a checksum file
    QString shown; // shownName(name)
    std::string otherPath; // of a compared file: its path in the second folder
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
};

} // namespace talvex
