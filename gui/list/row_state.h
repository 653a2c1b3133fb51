// What the list says of one file: where its read stands, or its verdict. Each state is a word
// (what the State column shows and the screen reader says), an icon and a colour, and it falls
// in one of the groups the filter and the summary count by.
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

#include <cstdint>

namespace talvex {

enum class RowState : std::uint8_t {
    Waiting,
    Reading, // with a percentage, for a file large enough to report its read
    Done, // hashed; nothing to check it against
    Ok, // agrees with the checksum file
    Failed, // does not agree
    NotComputed, // read, but the listed type has no value for it (ED2K of an empty file)
    Missing, // listed, but not there
    Unreadable, // there, but it could not be opened or read; the row says why
    NotRegular, // a folder, FIFO, device or socket where a file was expected; skipped
    Same, // compared folders: the same bytes on both sides
    Differs,
    OnlyInFirst,
    OnlyInSecond,
    NotChecked, // "not verified": the checksum file's signature is bad, whatever the file holds
};
inline constexpr std::size_t RowStateCount = 14;

// What the filter shows a row under.
enum class RowGroup : std::uint8_t {
    Pending, // waiting, being read, or not checked
    Good, // done, OK, same
    Failed, // FAILED, differs, not readable, not a regular file, not computed
    Missing, // missing, only on one side
};

[[nodiscard]] RowGroup groupOf(RowState state);
// The state's word: "waiting", "OK", "FAILED", "only in first"...; a read shows its percentage
// ("reading 42%"), and a reason (the engine's English, given in the window's language) follows
// its word after a colon ("not readable: Permission denied").
[[nodiscard]] QString stateWord(RowState state);
[[nodiscard]] QString stateText(RowState state, int percent, const QString& reason);
// The picture beside the word: the main window's tick and cross for agreement and
// disagreement, a triangle for a file that could not be checked, a question mark for one that
// is not there; none for a file that is waiting, being read or just hashed.
[[nodiscard]] QIcon stateIcon(RowState state);
// The row's background: MatchColour for agreement, MismatchColour for disagreement, a light
// amber for a file that could not be checked (or whose list's signature is bad), a light grey
// for one that is not there; none (the view's own) otherwise.
[[nodiscard]] QColor stateColour(RowState state);

} // namespace talvex
