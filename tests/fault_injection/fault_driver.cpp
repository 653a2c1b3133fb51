// Runs one of the window's file writes on its own, so the fault sweep can run it under the
// fault shim without a window: the same functions "Save Config", "Save Data" and the registry
// write call.
//
//   fault_driver save-config CONFIG     selects MD5 and hides CRC-32, then writes the settings
//   fault_driver save-data REPORT       writes a report of one file's MD5 value
//   fault_driver registry-write         sets Install_Dir in the key ($TALVEX_REGISTRY)
//   fault_driver remember-position      stores "remember the window's position" as the
//                                       window's menu does
//
// Prints "box: TEXT" on standard error for each message the user would see, "saved" on
// standard output when the write reports success; exits 0 on success, 1 on a reported failure.
#include "engine/catalogue.h"
#include "engine/text/report.h"
#include "gui/dialogs/report_file.h"
#include "gui/window/window_settings.h"
#include "platform/registry_file.h"
#include "settings/settings_schema.h"

#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

void showBox(talvex::StoreMessageKind /*kind*/, const QString& text)
{
    std::fprintf(stderr, "box: %s\n", text.toUtf8().constData());
}

int reported(bool saved, const std::string& error)
{
    if (saved) {
        std::puts("saved");
        return 0;
    }
    if (!error.empty()) {
        std::fprintf(stderr, "box: %s\n", error.c_str());
    }
    return 1;
}

int saveConfig(const QString& path)
{
    talvex::SettingsValues values = talvex::readSettings(path, showBox);
    values.checked[static_cast<std::size_t>(talvex::HashKind::MD5)] = true;
    values.visible[static_cast<std::size_t>(talvex::HashKind::CRC32)] = false;
    QString error;
    const bool saved = talvex::writeSettings(path, values, showBox, &error);
    return reported(saved, error.toStdString());
}

int saveData(const QString& path)
{
    talvex::ReportState state;
    state.inputText = "/data/abc.txt";
    state.inputMode = talvex::InputMode::File;
    auto& row = state.rows[static_cast<std::size_t>(talvex::HashKind::MD5)];
    row.checked = true;
    row.entries = {"900150983cd24fb0d6963f7d28e17f72"};
    QString error;
    const bool saved = talvex::writeReportFile(path, state, &error);
    return reported(saved, error.toStdString());
}

int registryWrite()
{
    auto key = talvex::RegistryKey::open();
    if (!key) {
        std::fprintf(stderr, "box: the key cannot be read\n");
        return 1;
    }
    std::string error;
    const bool saved = key->setValue(talvex::InstallDirValue, "/opt/talvex-new", &error);
    return reported(saved, error);
}

int rememberPosition()
{
    QString error;
    const bool saved = talvex::storeRememberPosition(true, &error);
    return reported(saved, error.toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "save-config") == 0) {
        return saveConfig(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 3 && std::strcmp(argv[1], "save-data") == 0) {
        return saveData(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 2 && std::strcmp(argv[1], "registry-write") == 0) {
        return registryWrite();
    }
    if (argc == 2 && std::strcmp(argv[1], "remember-position") == 0) {
        return rememberPosition();
    }
    std::fprintf(stderr,
        "usage: fault_driver save-config FILE | save-data FILE | registry-write | "
        "remember-position\n");
    return 2;
}
