// Saving what the list found: "Save Checksum File..." writes the files and their values in a
// form other tools verify (GNU as sha256sum writes it, BSD tags, SFV, ed2k links), each name
// relative to the folder the file is saved in; "Save Report..." writes the comparison of two
// folders. Both ask with a save dialog of their own, write atomically and say in a box what
// failed or what was left out.
#pragma once

#include "engine/catalogue.h"
#include "engine/lists/list_writer.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QWidget;

namespace talvex {

class ListModel;

// One form a list can be saved in, as the dialog offers it.
struct SaveChoice {
    QString filter; // the dialog's name filter
    QString format; // the settings' word: "GNU", "BSD", "SFV" or "ED2K"
    ListWriting writing;
    QString fileName; // the name suggested for it
};

// The forms `types` can be saved in: a GNU list per type that one holds, BSD tags of every
// type, SFV with CRC-32, links with the ED2K link. `folderName` names SFV and link lists.
[[nodiscard]] std::vector<SaveChoice> saveChoices(
    const std::vector<HashKind>& types, const QString& folderName);

// The list's text for the rows of `model` that have values, named from `listFolder`, and what
// was left out (rows without values, names the form cannot hold).
struct SavedText {
    std::string text;
    std::size_t entries = 0;
    QStringList leftOut; // "name: why"
};
[[nodiscard]] SavedText checksumFileText(
    const ListModel& model, const ListWriting& writing, const std::string& listFolder);

// "Save Checksum File...": the dialog (its filter preselected for `lastFormat`), then the
// file. Returns the format saved in, or an empty text when nothing was saved.
QString saveChecksumFileWithDialog(
    QWidget* parent, const ListModel& model, const QString& lastFormat);

// "Save Report..." of a comparison of `first` and `second`.
void saveComparisonWithDialog(
    QWidget* parent, const ListModel& model, const std::string& first, const std::string& second);

} // namespace talvex
