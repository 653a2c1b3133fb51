// The main window's words for each hash type: the object name of its row, the row's caption,
// the copy button's tooltip and the items of the value box's context menu. The catalogue says
// what a type is; this table says how the window shows it, and only the window reads it.
#pragma once

#include "engine/catalogue.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace talvex {

// The views point at string literals, so they stay valid for the whole run and the table can be
// built and checked at compile time. The rows below are filled in by position: a field moved or
// inserted here shifts the values of every row, and as the fields after kind share one type, two
// swapped texts still compile.
struct RowTexts {
    // Repeats the entry's index so that rowsInKindOrder() can check it; rowTextsOf() looks up by
    // position and does not read it.
    HashKind kind;
    // Not derivable from the caption by one rule: SHA-1 has SHA1Panel, but RIPEMD-128 has
    // RIPE128Panel and Tiger has TIGERPanel.
    std::string_view rowName; // objectName of the row control
    // Can say more than the enumerator, as BLAKE2b is shown as BLAKE2b-512. The copy texts below
    // repeat the caption in full, so a changed caption has to be carried into each of them.
    std::string_view rowText; // caption of the row; the check box shows it followed by ":"
    std::string_view copyTooltip; // "Copy " + row text + " to clipboard."
    // "Copy Original " plus the caption, except for Ed2kHtmlLink, where the caption ED2K HTML
    // gains the word Link.
    std::string_view originalMenuText;
    // Otherwise "Copy Comparison " plus the caption. Ed2kLink and Ed2kHtmlLink are the empty ones,
    // and an assertion below ties that to isComparable().
    std::string_view comparisonMenuText; // empty: the row never has a comparison value
};

namespace row_texts_detail {

using K = HashKind;

// clang-format off
inline constexpr std::array<RowTexts, HashKindCount> rows{{
    {K::MD2, "MD2Panel", "MD2", "Copy MD2 to clipboard.", "Copy Original MD2", "Copy Comparison MD2"},
    {K::MD4, "MD4Panel", "MD4", "Copy MD4 to clipboard.", "Copy Original MD4", "Copy Comparison MD4"},
    {K::MD5, "MD5Panel", "MD5", "Copy MD5 to clipboard.", "Copy Original MD5", "Copy Comparison MD5"},
    {K::SHA1, "SHA1Panel", "SHA-1", "Copy SHA-1 to clipboard.", "Copy Original SHA-1", "Copy Comparison SHA-1"},
    {K::SHA256, "SHA256Panel", "SHA-256", "Copy SHA-256 to clipboard.", "Copy Original SHA-256", "Copy Comparison SHA-256"},
    {K::SHA384, "SHA384Panel", "SHA-384", "Copy SHA-384 to clipboard.", "Copy Original SHA-384", "Copy Comparison SHA-384"},
    {K::SHA512, "SHA512Panel", "SHA-512", "Copy SHA-512 to clipboard.", "Copy Original SHA-512", "Copy Comparison SHA-512"},
    {K::GHash32_3, "G3Panel", "GHash-32-3", "Copy GHash-32-3 to clipboard.", "Copy Original GHash-32-3", "Copy Comparison GHash-32-3"},
    {K::GHash32_5, "G5Panel", "GHash-32-5", "Copy GHash-32-5 to clipboard.", "Copy Original GHash-32-5", "Copy Comparison GHash-32-5"},
    {K::FCS16, "FCS16Panel", "FCS-16", "Copy FCS-16 to clipboard.", "Copy Original FCS-16", "Copy Comparison FCS-16"},
    {K::FCS32, "FCS32Panel", "FCS-32", "Copy FCS-32 to clipboard.", "Copy Original FCS-32", "Copy Comparison FCS-32"},
    {K::RIPEMD128, "RIPE128Panel", "RIPEMD-128", "Copy RIPEMD-128 to clipboard.", "Copy Original RIPEMD-128", "Copy Comparison RIPEMD-128"},
    {K::RIPEMD160, "RIPE160Panel", "RIPEMD-160", "Copy RIPEMD-160 to clipboard.", "Copy Original RIPEMD-160", "Copy Comparison RIPEMD-160"},
    {K::RIPEMD256, "RIPE256Panel", "RIPEMD-256", "Copy RIPEMD-256 to clipboard.", "Copy Original RIPEMD-256", "Copy Comparison RIPEMD-256"},
    {K::RIPEMD320, "RIPE320Panel", "RIPEMD-320", "Copy RIPEMD-320 to clipboard.", "Copy Original RIPEMD-320", "Copy Comparison RIPEMD-320"},
    {K::Whirlpool, "WHIRLPanel", "Whirlpool", "Copy Whirlpool to clipboard.", "Copy Original Whirlpool", "Copy Comparison Whirlpool"},
    {K::HAVAL, "HAVALPanel", "HAVAL", "Copy HAVAL to clipboard.", "Copy Original HAVAL", "Copy Comparison HAVAL"},
    {K::Panama, "PANPanel", "Panama", "Copy Panama to clipboard.", "Copy Original Panama", "Copy Comparison Panama"},
    {K::Tiger, "TIGERPanel", "Tiger", "Copy Tiger to clipboard.", "Copy Original Tiger", "Copy Comparison Tiger"},
    {K::GOST, "GOSTPanel", "GOST", "Copy GOST to clipboard.", "Copy Original GOST", "Copy Comparison GOST"},
    {K::SizeHash32, "SIZEPanel", "SizeHash-32", "Copy SizeHash-32 to clipboard.", "Copy Original SizeHash-32", "Copy Comparison SizeHash-32"},
    {K::Adler32, "ADLERPanel", "Adler32", "Copy Adler32 to clipboard.", "Copy Original Adler32", "Copy Comparison Adler32"},
    {K::Ed2kHash, "EDHPanel", "ED2K Hash", "Copy ED2K Hash to clipboard.", "Copy Original ED2K Hash", "Copy Comparison ED2K Hash"},
    {K::Ed2kLink, "EDLPanel", "ED2K Link", "Copy ED2K Link to clipboard.", "Copy Original ED2K Link", ""},
    {K::Ed2kHtmlLink, "EDUPanel", "ED2K HTML", "Copy ED2K HTML to clipboard.", "Copy Original ED2K HTML Link", ""},
    {K::CRC16, "CRC16Panel", "CRC-16", "Copy CRC-16 to clipboard.", "Copy Original CRC-16", "Copy Comparison CRC-16"},
    {K::CRC16CCITT, "CRC16CPanel", "CRC-16-CCITT", "Copy CRC-16-CCITT to clipboard.", "Copy Original CRC-16-CCITT", "Copy Comparison CRC-16-CCITT"},
    {K::CRC32, "CRC32Panel", "CRC-32", "Copy CRC-32 to clipboard.", "Copy Original CRC-32", "Copy Comparison CRC-32"},
    {K::SHA224, "SHA224Panel", "SHA-224", "Copy SHA-224 to clipboard.", "Copy Original SHA-224", "Copy Comparison SHA-224"},
    {K::SHA512_256, "SHA512_256Panel", "SHA-512/256", "Copy SHA-512/256 to clipboard.", "Copy Original SHA-512/256", "Copy Comparison SHA-512/256"},
    {K::SHA3_224, "SHA3_224Panel", "SHA3-224", "Copy SHA3-224 to clipboard.", "Copy Original SHA3-224", "Copy Comparison SHA3-224"},
    {K::SHA3_256, "SHA3_256Panel", "SHA3-256", "Copy SHA3-256 to clipboard.", "Copy Original SHA3-256", "Copy Comparison SHA3-256"},
    {K::SHA3_384, "SHA3_384Panel", "SHA3-384", "Copy SHA3-384 to clipboard.", "Copy Original SHA3-384", "Copy Comparison SHA3-384"},
    {K::SHA3_512, "SHA3_512Panel", "SHA3-512", "Copy SHA3-512 to clipboard.", "Copy Original SHA3-512", "Copy Comparison SHA3-512"},
    {K::BLAKE2b, "BLAKE2bPanel", "BLAKE2b-512", "Copy BLAKE2b-512 to clipboard.", "Copy Original BLAKE2b-512", "Copy Comparison BLAKE2b-512"},
    {K::BLAKE2s, "BLAKE2sPanel", "BLAKE2s-256", "Copy BLAKE2s-256 to clipboard.", "Copy Original BLAKE2s-256", "Copy Comparison BLAKE2s-256"},
    {K::BLAKE3, "BLAKE3Panel", "BLAKE3", "Copy BLAKE3 to clipboard.", "Copy Original BLAKE3", "Copy Comparison BLAKE3"},
    {K::XXH64, "XXH64Panel", "XXH64", "Copy XXH64 to clipboard.", "Copy Original XXH64", "Copy Comparison XXH64"},
    {K::XXH3_64, "XXH3_64Panel", "XXH3-64", "Copy XXH3-64 to clipboard.", "Copy Original XXH3-64", "Copy Comparison XXH3-64"},
    {K::XXH3_128, "XXH3_128Panel", "XXH3-128", "Copy XXH3-128 to clipboard.", "Copy Original XXH3-128", "Copy Comparison XXH3-128"},
    {K::CRC32C, "CRC32CPanel", "CRC-32C", "Copy CRC-32C to clipboard.", "Copy Original CRC-32C", "Copy Comparison CRC-32C"},
    {K::Streebog256, "STREEBOG256Panel", "Streebog-256", "Copy Streebog-256 to clipboard.", "Copy Original Streebog-256", "Copy Comparison Streebog-256"},
    {K::Streebog512, "STREEBOG512Panel", "Streebog-512", "Copy Streebog-512 to clipboard.", "Copy Original Streebog-512", "Copy Comparison Streebog-512"},
}};
// clang-format on

constexpr bool rowsInKindOrder()
{
    // Compares each kind's number with its index. With the SHA1 and SHA256 entries swapped, the
    // loop would stop at i = 3, where it would find kind 4.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<std::size_t>(rows[i].kind) != i) {
            return false;
        }
    }
    return true;
}

// A row offers the comparison item exactly when its type gets a comparison value.
constexpr bool comparisonItemsFollowTheCatalogue()
{
    for (const RowTexts& row : rows) {
        // The two sides have opposite sense, so equality is the error: Ed2kLink has an empty text
        // (true) and passes only while isComparable() is false, and MD2 has a text (false) and
        // passes only while it is true. A comparable type without an item fails as true == true.
        if (row.comparisonMenuText.empty() == HashCatalogue::isComparable(row.kind)) {
            return false;
        }
    }
    return true;
}

// The array type already fixes the size, so a forgotten entry does not shrink the table but leaves
// a value-initialised one at the end. Its kind is 0 rather than its index, which makes
// rowsInKindOrder() fail.
static_assert(rows.size() == HashKindCount);
// rowTextsOf() and whatever pairs this table with another one by index rest on this order; a
// mismatch stops the build instead of showing one type's words on another's row.
static_assert(rowsInKindOrder(), "row i of the window's texts must describe HashKind i");
static_assert(comparisonItemsFollowTheCatalogue(),
    "a row has a comparison menu item exactly when its type is comparable");

} // namespace row_texts_detail

// The window's texts of one type.
[[nodiscard]] constexpr const RowTexts& rowTextsOf(HashKind kind)
{
    // There is no range check: kind must be a real type, below HashKindCount. The reference is
    // into a table with static storage, so callers may keep it and its views.
    return row_texts_detail::rows[static_cast<std::size_t>(kind)];
}

// Every type's texts, in HashKind order.
[[nodiscard]] constexpr const std::array<RowTexts, HashKindCount>& allRowTexts()
{
    // This is the table rowTextsOf() reads, so entry i also belongs to slot i of other arrays kept
    // by HashKind, such as RowPanels.
    return row_texts_detail::rows;
}

} // namespace talvex
