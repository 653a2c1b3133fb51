// What a row says about its value in words as well as in colour. A compared row matches or
// differs; a row whose type cannot have the typed value (another length or other digits) is
// not this type and stays uncoloured; a value that could not be computed says why. Each has a
// mark beside the value (none for "not this type"), whose tooltip, the value's tooltip and the
// value box's description say it in words.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace talvex {

class HashRowPanel;

enum class RowVerdict : std::uint8_t { Matches, Differs, NotThisType, NotComputed };

// "matches the comparison", "differs", "not this type"; for a value not computed, the words
// its row gives ("not computed: an empty file has no ED2K hash").
[[nodiscard]] QString verdictWords(RowVerdict verdict, const QString& notComputedWords = {});

// The colour (MatchColour, MismatchColour, or the plain control colour the cleared row has),
// the mark and the words.
void showVerdict(HashRowPanel* row, RowVerdict verdict, const QString& notComputedWords = {});

// The row's values (or its verdict) are of an earlier request: greyed, without colour or mark,
// and described by `earlierWords` ("value of the previous input, a.iso") before the verdict;
// with `earlier` false, as `verdict` says again.
void showAsEarlier(HashRowPanel* row, bool earlier, const std::optional<RowVerdict>& verdict,
    const QString& notComputedWords, const QString& earlierWords);

} // namespace talvex
