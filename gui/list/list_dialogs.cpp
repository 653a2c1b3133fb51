/*
 * Runs Qt's modal file dialogs and turns each chosen path into bytes on the way out. A cancelled
 * dialog gives an empty result, an empty vector or nullopt, which callers take as nothing to do.
 */
#include "gui/list/list_dialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>

namespace talvex {

namespace {

std::string bytesOf(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

QString checksumFileFilter()
{
    // Two filters split by ";;", the checksum names first and so preselected. "*SUMS" takes in
    // names such as SHA256SUMS, and All Files lets the user reach a list with any other name.
    return QCoreApplication::translate("ListDialogs",
        "Checksum files (*SUMS *CHECKSUM *CHECKSUMS *.md5 *.sha1 *.sha224 "
        "*.sha256 *.sha384 *.sha512 *.md5sum *.sha1sum *.sha256sum *.sha512sum "
        "*.sfv *.ed2k *.txt);;All Files (*)");
}

std::vector<std::string> chooseFilesToHash(QWidget* parent)
{
    std::vector<std::string> paths;
    for (const QString& path : QFileDialog::getOpenFileNames(
             parent, QCoreApplication::translate("ListDialogs", "Hash Files"))) {
        paths.push_back(bytesOf(path));
    }
    return paths;
}

std::vector<std::string> chooseFolderToHash(QWidget* parent)
{
    const QString folder = QFileDialog::getExistingDirectory(
        parent, QCoreApplication::translate("ListDialogs", "Hash Folder"));
    if (folder.isEmpty()) {
        return {};
    }
    // One folder comes back as a list of one, the same shape as chosen files.
    return {bytesOf(folder)};
}

std::optional<std::string> chooseChecksumFile(QWidget* parent)
{
    const QString chosen = QFileDialog::getOpenFileName(parent,
        QCoreApplication::translate("ListDialogs", "Verify Checksum File"), QString(),
        checksumFileFilter());
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return bytesOf(chosen);
}

std::optional<std::pair<std::string, std::string>> chooseTwoFolders(QWidget* parent)
{
    const QString first = QFileDialog::getExistingDirectory(
        parent, QCoreApplication::translate("ListDialogs", "Compare Folders: First Folder"));
    if (first.isEmpty()) {
        return std::nullopt;
    }
    // The second dialog opens at the first folder, as the two often lie near each other.
    // Cancelling either dialog drops the whole choice, so a lone folder is never returned.
    const QString second = QFileDialog::getExistingDirectory(parent,
        QCoreApplication::translate("ListDialogs", "Compare Folders: Second Folder"), first);
    if (second.isEmpty()) {
        return std::nullopt;
    }
    return std::pair{bytesOf(first), bytesOf(second)};
}

} // namespace talvex
