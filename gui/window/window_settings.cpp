#include "gui/window/window_settings.h"

#include "gui/rows/hash_row_panel.h"
#include "gui/widgets/qt_text.h"
#include "gui/window/main_form.h"
#include "platform/registry_file.h"
#include "platform/xdg_dirs.h"

#include <QCheckBox>
#include <QComboBox>

#include <filesystem>
#include <optional>
#include <string>

namespace talvex {

namespace {

// A word for a POSIX shell, in single quotes; only shown, for the user to copy.
QString shellWord(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// Which file keeps the program from finding its folder, and the command that writes it for a
// per-user installation. `key` is the key found, if any; `error` why it could not be read.
QString notInstalledHint(const std::optional<RegistryKey>& key, const std::string& error)
{
    const std::filesystem::path userFile = RegistryKey::userFilePath();
    const QString folder = QString::fromStdString((xdg::configHome() / "talvex").string());
    const QString registryFolder = QString::fromStdString(userFile.parent_path().string());
    QString folders = shellWord(folder);
    if (registryFolder != folder) {
        folders += QLatin1Char(' ') + shellWord(registryFolder);
    }
    QString what;
    if (key) {
        what = QStringLiteral("The registry file %1 names no Install_Dir.")
                   .arg(QString::fromStdString(key->sourcePath().string()));
    } else if (!error.empty()) {
        what = fromNarrow(error) + QLatin1Char('.');
    } else {
        what = QStringLiteral("The registry file %1 is missing.")
                   .arg(QString::fromStdString(userFile.string()));
    }
    return what +
        QStringLiteral(" This command writes it for your user:\nmkdir -p %1 && echo %2 > %3")
            .arg(folders, shellWord(QStringLiteral("Install_Dir=") + folder),
                shellWord(QString::fromStdString(userFile.string())));
}

} // namespace

Installation readInstallation()
{
    Installation found;
    std::optional<std::string> installDir;
    std::string error;
    const std::optional<RegistryKey> key = RegistryKey::open(&error);
    if (key) {
        found.rememberPosition = key->value(RememberWindowValue).value_or("False") == "True";
        installDir = key->value(InstallDirValue);
    }
    // A key without an installation folder is treated like a missing key.
    found.installed = installDir && !installDir->empty();
    if (!found.installed) {
        found.notInstalledHint = notInstalledHint(key, error);
    }
    found.configPath = found.installed
        ? QString::fromStdString(*installDir) + QStringLiteral("/config.xml")
        : QStringLiteral("config.xml");
    return found;
}

bool storeRememberPosition(bool remember, QString* error)
{
    std::string reason;
    std::optional<RegistryKey> key = RegistryKey::open(&reason);
    if (!key) {
        // No key at all: the choice lasts for this run. A key whose file cannot be read is a
        // failed write, not a missing key: the choice would be lost without a word.
        if (reason.empty()) {
            return true;
        }
        *error = fromNarrow(reason);
        return false;
    }
    if (!key->setValue(RememberWindowValue, remember ? "True" : "False", &reason)) {
        *error = fromNarrow(reason);
        return false;
    }
    return true;
}

SettingsValues settingsOfForm(
    const MainForm& form, CompareMode compareMode, const RowVisibility& visibility)
{
    SettingsValues values;
    values.compareMode = compareMode;
    values.priorityIndex = form.PriorityList->currentIndex();
    for (std::size_t i = 0; i < HashKindCount; ++i) {
        values.checked[i] = form.rows[i]->checkBox()->isChecked();
    }
    values.visible = visibility;
    return values;
}

std::array<bool, HashKindCount> firstRunSelection()
{
    std::array<bool, HashKindCount> selected{};
    for (const HashKind kind : {HashKind::MD5, HashKind::SHA1, HashKind::SHA256, HashKind::CRC32}) {
        selected[static_cast<std::size_t>(kind)] = true;
    }
    return selected;
}

void applySettingsToForm(const SettingsValues& values, MainForm& form, RowVisibility& visibility)
{
    for (std::size_t i = 0; i < HashKindCount; ++i) {
        if (!values.visible[i]) {
            visibility[i] = false;
        } else if (values.checked[i]) {
            form.rows[i]->checkBox()->setChecked(true);
        }
    }
    form.PriorityList->setCurrentIndex(values.priorityIndex);
}

} // namespace talvex
