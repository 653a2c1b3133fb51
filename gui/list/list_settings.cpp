/*
 * Moves a list window's choices between the settings file and the program. Reading gives the
 * selection to start from; saving turns the list of types into one flag per HashKind and writes it
 * with the save format. Problems reach the user as message boxes over the window given.
 */
#include "gui/list/list_settings.h"

#include "gui/widgets/message_box.h"
#include "settings/settings_schema.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace talvex {

ListStart listStartFromSettings(const QString& configPath)
{
    ListStart start;
    start.configPath = configPath;
    start.mainSelection = FirstRunSelection;
    // Without a settings file FirstRunSelection stays as it is.
    if (QFileInfo::exists(configPath)) {
        const SettingsValues values = readSettings(configPath, StoreMessage());
        for (std::size_t i = 0; i < HashKindCount; ++i) {
            // A type must be both checked and visible: one checked but hidden does not count.
            start.mainSelection[i] = values.checked[i] && values.visible[i];
        }
    }
    return start;
}

StoreMessage listStoreMessages(QWidget* parent)
{
    return [parent](StoreMessageKind kind, const QString& text) {
        const bool failure = kind == StoreMessageKind::Failure;
        MessageBox::exec(parent, failure ? QMessageBox::Critical : QMessageBox::Information,
            failure ? QCoreApplication::translate("ListSettings", "Error!")
                    : QCoreApplication::translate("ListSettings", "Save Config"),
            text);
    };
}

void saveListConfig(QWidget* parent, const QString& configPath, const std::vector<HashKind>& types,
    const QString& saveFormat)
{
    ListSettingsValues values;
    std::array<bool, HashKindCount> chosen{};
    for (const HashKind kind : types) {
        chosen[static_cast<std::size_t>(kind)] = true;
    }
    values.types = chosen;
    values.saveFormat = saveFormat;
    QString error;
    // A box opens here only for a failure that comes with a text.
    if (!writeListSettings(configPath, values, listStoreMessages(parent), &error) &&
        !error.isEmpty()) {
        MessageBox::exec(parent, QMessageBox::Critical,
            QCoreApplication::translate("ListSettings", "Error!"), error);
    }
}

} // namespace talvex
