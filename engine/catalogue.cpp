// The rules that hold the catalogue's rows together, checked when the engine is built: a new
// row that breaks one fails to compile, with the rule it breaks.
#include "engine/catalogue.h"

namespace talvex::catalogue_detail {
namespace {

template <OrderColumn Column> constexpr bool keysDistinct()
{
    for (const HashInfo& a : rows) {
        for (const HashInfo& b : rows) {
            if (a.kind != b.kind && a.places.*Column != 0 && a.places.*Column == b.places.*Column) {
                return false;
            }
        }
    }
    return true;
}

// Every type stands in the window's rows and in a report; the library digests, the keyed types
// and the own pass's types have places in their orders, and no other type has.
constexpr bool placesFollowTheGroups()
{
    for (const HashInfo& row : rows) {
        const Places& p = row.places;
        const bool library = HashCatalogue::isLibraryDigest(row.kind);
        const bool ownPass = HashCatalogue::isOwnPassType(row.kind);
        if (p.stack == 0 || p.report == 0 || (p.plain != 0) != library ||
            (p.keyed != 0) != row.keyed || (p.ownValue != 0) != ownPass ||
            (p.ownCompare != 0) != ownPass || (p.ownStep != 0) != ownPass) {
            return false;
        }
    }
    return true;
}

// A conventional type has a hexadecimal value that can be compared, and it is the only one of
// its length.
constexpr bool oneConventionalTypePerLength()
{
    for (const HashInfo& a : rows) {
        if (!a.conventional) {
            continue;
        }
        if (a.format.digits == 0 || !a.comparable) {
            return false;
        }
        for (const HashInfo& b : rows) {
            if (b.kind != a.kind && b.conventional && b.format.digits == a.format.digits) {
                return false;
            }
        }
    }
    return true;
}

// A group is led by a kind that leads its own group.
constexpr bool groupsHaveTheirLeaders()
{
    for (const HashInfo& row : rows) {
        const HashInfo& leader = HashCatalogue::info(row.sourceGroup);
        if (leader.sourceGroup != leader.kind) {
            return false;
        }
    }
    return true;
}

// No spelling stands for two types.
constexpr bool spellingsNameOneTypeEach()
{
    const auto namesOf = [](const HashInfo& row) {
        std::array<std::string_view, MaxAliases + 2> names{row.displayName, row.tagName};
        for (std::size_t i = 0; i < MaxAliases; ++i) {
            names[i + 2] = row.aliases[i];
        }
        return names;
    };
    for (const HashInfo& a : rows) {
        for (const HashInfo& b : rows) {
            if (a.kind >= b.kind) {
                continue;
            }
            for (const std::string_view x : namesOf(a)) {
                for (const std::string_view y : namesOf(b)) {
                    if (!x.empty() && !y.empty() && HashCatalogue::sameName(x, y)) {
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

static_assert(keysDistinct<&Places::stack>() && keysDistinct<&Places::plain>() &&
        keysDistinct<&Places::keyed>() && keysDistinct<&Places::ownValue>() &&
        keysDistinct<&Places::ownCompare>() && keysDistinct<&Places::ownStep>() &&
        keysDistinct<&Places::report>(),
    "two types share a place in one order");
static_assert(placesFollowTheGroups(), "a type's places do not fit its producer or keyed form");
static_assert(oneConventionalTypePerLength(),
    "a conventional type must be comparable hex, and the only one of its length");
static_assert(
    groupsHaveTheirLeaders(), "a source group must be led by a kind that leads its own group");
static_assert(spellingsNameOneTypeEach(), "a spelling names two types");

} // namespace
} // namespace talvex::catalogue_detail
