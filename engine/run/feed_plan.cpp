/*
 * Decides which row sources one side of a run needs and maps each selected kind to its source.
 * build() walks the catalogue and makes sources as needed; consumers() then lists those the pass
 * must feed.
 */
#include "engine/run/feed_plan.h"

#include "engine/sources/source_table.h"

namespace talvex {

SideFeed SideFeed::build(const RunParameters& parameters, Side side,
    const std::optional<OpenedFile>& file, std::string_view key)
{
    SourceContext context;
    context.mode = parameters.inputMode;
    context.keyed = parameters.hmac;
    context.key = key;
    context.path = side == ComparisonSide ? parameters.compareAnsi : parameters.inputAnsi;
    // A stream's size is not known beforehand, so knownSize stays unset for it, as it does without
    // a file.
    if (file && !file->isStream()) {
        context.knownSize = file->size();
    }

    SideFeed feed;
    std::array<RowSource*, HashKindCount> byGroup{};
    for (const HashInfo& row : HashCatalogue::all()) {
        if (!parameters.selection.has(row.kind) ||
            !HashCatalogue::computedFor(row.kind, parameters.inputMode, parameters.hmac) ||
            (side == ComparisonSide && !row.comparable)) {
            continue;
        }
        const auto group = static_cast<std::size_t>(HashCatalogue::sourceGroupOf(row.kind));
        // A reference to the group's slot: the first kind of a group fills it, and later kinds
        // reuse that source.
        RowSource*& shared = byGroup[group];
        if (shared == nullptr) {
            std::unique_ptr<RowSource> made = makeSource(row.kind, context);
            if (!made) {
                continue;
            }
            shared = made.get();
            feed.m_owned.push_back(std::move(made));
        }
        feed.m_byKind[static_cast<std::size_t>(row.kind)] = shared;
    }
    return feed;
}

std::vector<BlockConsumer*> SideFeed::consumers() const
{
    // These pointers are borrowed from m_owned, so the SideFeed must outlive the pass.
    std::vector<BlockConsumer*> all;
    for (const auto& source : m_owned) {
        if (source->needsBytes()) {
            all.push_back(source.get());
        }
    }
    return all;
}

} // namespace talvex
