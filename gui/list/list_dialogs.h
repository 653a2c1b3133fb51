// The questions the list window and the main window's File menu ask: which files or folder to
// hash, which checksum file to verify, which two folders to compare. Paths come back as bytes
// (QFile::encodeName), the way the list keeps them.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace talvex {

// The open dialog's filter for checksum files.
[[nodiscard]] QString checksumFileFilter();

[[nodiscard]] std::vector<std::string> chooseFilesToHash(QWidget* parent);
[[nodiscard]] std::vector<std::string> chooseFolderToHash(QWidget* parent);
[[nodiscard]] std::optional<std::string> chooseChecksumFile(QWidget* parent);
[[nodiscard]] std::optional<std::pair<std::string, std::string>> chooseTwoFolders(QWidget* parent);

} // namespace talvex
