// The one face of everything a pass feeds for the rows: a row source takes a file's blocks and
// then gives the row text of each type it serves. Which source serves which type is decided in
// one place, the source table (source_table.h).
#pragma once

#include "engine/catalogue.h"
#include "engine/sources/block_consumer.h"

#include <string>
#include <utility>

namespace talvex {

// The text a row gets. A value that could not be computed (the ED2K hash of an empty file) still
// gives its text, an empty one, but is never compared; `reason`
// then says why, for a tooltip or a message.
struct RowValue {
    std::string text;
    bool computed = true;
    std::string reason; // empty when computed
    // A second value in use for the same type and input, which a check of a listed value
    // accepts as well: the ED2K values of a whole number of blocks with an empty block's digest
    // last, as RHash computes them. Empty when the type has one value only; never shown.
    std::string otherForm{};

    [[nodiscard]] static RowValue of(std::string text) { return {std::move(text), true, {}}; }
    [[nodiscard]] static RowValue notComputed(std::string reason)
    {
        return {{}, false, std::move(reason)};
    }
};

class RowSource : public BlockConsumer {
public:
    // False when the source already knows its values without reading a byte.
    [[nodiscard]] virtual bool needsBytes() const { return true; }
    // The row text of `kind`, one of the kinds this source serves; valid after finish().
    [[nodiscard]] virtual RowValue value(HashKind kind) const = 0;
    // Once its values are taken: ready for another input of the same run, as a fresh source
    // would be. False when it cannot be (a source that names its file); it is then made anew.
    [[nodiscard]] virtual bool restart() { return false; }
};

} // namespace talvex
