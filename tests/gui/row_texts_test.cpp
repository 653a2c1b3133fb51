// The window's texts of each type: the spellings that differ from the catalogue's names, and
// the rules the copy tooltip and the context-menu items follow.
#include "gui/rows/row_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace talvex {
namespace {

// Checks the window's texts against the catalogue and against each other: fixed spellings for two
// ED2K types here, then rules that loop over the whole table. The HTML link has a short row text,
// which its tooltip repeats, while its menu item keeps the word Link.
TEST(RowTexts, Ed2kTypesAreSpelledDifferentlyOnRowsAndInSettings)
{
    const RowTexts& hash = rowTextsOf(HashKind::Ed2kHash);
    EXPECT_EQ(HashCatalogue::info(HashKind::Ed2kHash).displayName, "Ed2k Hash");
    EXPECT_EQ(hash.rowText, "ED2K Hash");
    EXPECT_EQ(hash.originalMenuText, "Copy Original ED2K Hash");

    const RowTexts& html = rowTextsOf(HashKind::Ed2kHtmlLink);
    EXPECT_EQ(HashCatalogue::info(HashKind::Ed2kHtmlLink).displayName, "Ed2k HTML Link");
    EXPECT_EQ(html.rowText, "ED2K HTML");
    EXPECT_EQ(html.copyTooltip, "Copy ED2K HTML to clipboard.");
    EXPECT_EQ(html.originalMenuText, "Copy Original ED2K HTML Link");
}

TEST(RowTexts, CopyTooltipFollowsTheRowTextForEveryType)
{
    for (const RowTexts& row : allRowTexts()) {
        EXPECT_EQ(row.copyTooltip, "Copy " + std::string(row.rowText) + " to clipboard.")
            << row.rowName;
        // "Copy Original " is 14 characters long with its final space. What follows is left open,
        // since it can differ from the row text.
        EXPECT_EQ(row.originalMenuText.substr(0, 14), "Copy Original ") << row.rowName;
    }
}

TEST(RowTexts, OnlyTheLinksLackAComparisonItem)
{
    for (std::size_t i = 0; i < allRowTexts().size(); ++i) {
        const RowTexts& row = allRowTexts()[i];
        // The table must stand in catalogue order, entry i describing kindAt(i).
        EXPECT_EQ(row.kind, HashCatalogue::kindAt(i));
        const bool isLink = row.kind == HashKind::Ed2kLink || row.kind == HashKind::Ed2kHtmlLink;
        // Comparing the two booleans checks both directions: links have no comparison text, and
        // other types must have one.
        EXPECT_EQ(row.comparisonMenuText.empty(), isLink) << row.rowName;
    }
}

} // namespace
} // namespace talvex
