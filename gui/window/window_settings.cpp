/*
 * Finds where the settings file lies, reads and writes it for one window, and moves its values
 * into and out of the form. The registry key is read first; its installation folder decides the
 * path that a ConfigFile is then built on, and a registry that could not be read is carried along
 * so that a later save can mention it. Loading leaves behind the known state of the file, which
 * the next save compares with. The functions at the end copy between SettingsValues and the form,
 * with every per-type array indexed in the same order.
 */
#include "gui/window/window_settings.h"

#include "gui/rows/hash_row_panel.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/qt_text.h"
#include "gui/window/main_form.h"
#include "platform/registry_file.h"
#include "platform/xdg_dirs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>

#include <filesystem>
#include <optional>
#include <string>

namespace talvex {

namespace {

QString errorCaption()
{
    return QCoreApplication::translate("WindowSettings", "Error!");
}
QString saveCaption()
{
    return QCoreApplication::translate("WindowSettings", "Save Config");
}
QString notInstalledText()
{
    return QCoreApplication::translate(
        "WindowSettings", "Error, application not installed properly!");
}

// Resolves a bare name against the current folder at the moment of the call; the file need not
// exist.
QString fullPath(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

// A word for a POSIX shell, in single quotes; only shown, for the user to copy.
QString shellWord(const QString& text)
{
    QString quoted = text;
    // A single quote cannot be escaped inside single quotes, so each one closes the word, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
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
    // The settings folder and the registry file's folder may be the same; mkdir then gets one
    // argument instead of the same one twice.
    if (registryFolder != folder) {
        folders += QLatin1Char(' ') + shellWord(registryFolder);
    }
    QString what;
    if (key) {
        what = QCoreApplication::translate(
            "WindowSettings", "The registry file %1 names no Install_Dir.")
                   .arg(QString::fromStdString(key->sourcePath().string()));
    } else if (!error.empty()) {
        what = fromNarrow(error) + QLatin1Char('.');
    } else {
        what = QCoreApplication::translate("WindowSettings", "The registry file %1 is missing.")
                   .arg(QString::fromStdString(userFile.string()));
    }
    // The three-argument arg() fills all places in one pass, so a folder whose name contains %2 is
    // not substituted again. It applies to the command text alone, not to the sentence in front of
    // it.
    return what +
        QCoreApplication::translate(
            "WindowSettings", " This command writes it for your user:\nmkdir -p %1 && echo %2 > %3")
            .arg(folders, shellWord(QStringLiteral("Install_Dir=") + folder),
                shellWord(QString::fromStdString(userFile.string())));
}

} // namespace

Installation readInstallation()
{
    Installation found;
    std::optional<std::string> installDir;
    std::string error;
    // Without a key, the error text tells the two cases apart: empty means the key does not exist,
    // anything else says why its file could not be read.
    const std::optional<RegistryKey> key = RegistryKey::open(&error);
    found.registryProblem = fromNarrow(error);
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

QString notInstalledText(const Installation& installation)
{
    if (installation.registryProblem.isEmpty()) {
        return notInstalledText() + QStringLiteral("\n\n") + installation.notInstalledHint;
    }
    return QCoreApplication::translate(
        "WindowSettings", "%1\n%2\nThe settings are read from and saved to %3.")
        .arg(notInstalledText(), installation.registryProblem, fullPath(installation.configPath));
}

// The returned function keeps the bare parent pointer, so it must not be called after that widget
// is destroyed.
StoreMessage storeMessagesOver(QWidget* parent)
{
    // Window-modal but not blocking: a run's events keep arriving while the box is open.
    return [parent](StoreMessageKind kind, const QString& text) {
        switch (kind) {
        case StoreMessageKind::Failure:
            MessageBox::open(parent, QMessageBox::Critical, errorCaption(), text);
            return;
        case StoreMessageKind::Warning:
            MessageBox::open(parent, QMessageBox::Warning, saveCaption(), text);
            return;
        case StoreMessageKind::Note:
            MessageBox::open(parent, QMessageBox::Information, saveCaption(), text);
            return;
        }
    };
}

ConfigFile::ConfigFile(const Installation& installation)
    : m_path(installation.configPath), m_registryProblem(installation.registryProblem)
{
}

SettingsValues ConfigFile::load(QWidget* parent)
{
    return readSettings(m_path, storeMessagesOver(parent), &m_known);
}

std::optional<SettingsValues> ConfigFile::save(QWidget* parent, const SettingsValues& values)
{
    const StoreMessage messages = storeMessagesOver(parent);
    QString error;
    // A copy, because the same call takes the expected state as input and m_known as the place for
    // the new one.
    const SettingsFileState expected = m_known;
    SettingsWrite written = saveSettings(m_path, values, messages, &error, &expected, &m_known);
    if (written == SettingsWrite::ChangedElsewhere) {
        // Unlike the other boxes here this one waits, since the next step depends on the answer.
        const QMessageBox::StandardButton answer =
            MessageBox::exec(parent, QMessageBox::Warning, saveCaption(),
                QCoreApplication::translate("WindowSettings",
                    "%1 has changed since this window last read or saved it, perhaps "
                    "by another Talvex window.\n\nOverwrite it with this window's "
                    "settings, or reload the settings it holds into this window?")
                    .arg(fullPath(m_path)),
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                {{QMessageBox::Yes, QCoreApplication::translate("WindowSettings", "Overwrite")},
                    {QMessageBox::No, QCoreApplication::translate("WindowSettings", "Reload")}},
                QMessageBox::Cancel);
        if (answer == QMessageBox::No) {
            // The one path that returns values: the caller has to put them into the window. An
            // empty result means there is nothing to apply, whether the save succeeded, failed or
            // was cancelled.
            return readSettings(m_path, messages, &m_known);
        }
        if (answer != QMessageBox::Yes) {
            return std::nullopt;
        }
        // The user has agreed to overwrite, so no expected state is passed this time; m_known
        // still receives the new one.
        written = saveSettings(m_path, values, messages, &error, nullptr, &m_known);
    }
    // A key that is merely missing leaves m_registryProblem empty, so this note does not appear
    // for it.
    if (written == SettingsWrite::Written && !m_registryProblem.isEmpty()) {
        // Not where an installed program keeps its settings: where they went is said.
        MessageBox::open(parent, QMessageBox::Information, saveCaption(),
            QCoreApplication::translate("WindowSettings",
                "The settings were saved to %1, in the current folder, as the "
                "registry could not be read:\n%2")
                .arg(fullPath(m_path), m_registryProblem));
    }
    if (!error.isEmpty()) {
        MessageBox::open(parent, QMessageBox::Critical, errorCaption(), error);
    }
    return std::nullopt;
}

// Opens the key afresh on each call. `error` must not be null, as both failure paths write through
// it.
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
    // The spelling matters: readInstallation compares with "True" exactly, case included.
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
        // The check state is stored for hidden rows too; visibility is saved beside it and the two
        // are combined when the settings are applied.
        values.checked[i] = form.rows[i]->checkBox()->isChecked();
    }
    values.visible = visibility;
    return values;
}

std::array<bool, HashKindCount> firstRunSelection()
{
    return FirstRunSelection;
}

// Meant for a form whose rows are still unselected, as a row that is already checked stays checked
// even when the file says otherwise. `visibility` is just data here; the rows move when the window
// lays them out again.
void applySettingsToForm(const SettingsValues& values, MainForm& form, RowVisibility& visibility)
{
    for (std::size_t i = 0; i < HashKindCount; ++i) {
        visibility[i] = values.visible[i];
        if (values.visible[i] && values.checked[i]) {
            form.rows[i]->checkBox()->setChecked(true);
        }
    }
    form.PriorityList->setCurrentIndex(values.priorityIndex);
}

void reloadSettingsIntoForm(const SettingsValues& values, MainForm& form, RowVisibility& visibility)
{
    for (std::size_t i = 0; i < HashKindCount; ++i) {
        visibility[i] = values.visible[i];
        QCheckBox* check = form.rows[i]->checkBox();
        // All three must hold: a row stored as visible and checked but disabled by the current
        // modes ends up cleared, and so does a checked row that the file hides.
        check->setChecked(values.visible[i] && values.checked[i] && check->isEnabled());
    }
    form.PriorityList->setCurrentIndex(values.priorityIndex);
}

} // namespace talvex
