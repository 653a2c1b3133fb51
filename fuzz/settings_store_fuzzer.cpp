// The settings store: whatever config.xml holds, a file the store loads saves as text that
// parses as XML, and loading that again and saving it gives the same document (load -> save ->
// load is the identity; an empty element may come back as <e/> for <e></e>, nothing more).
#include "fuzz_check.h"
#include "scratch_file.h"
#include "settings/ini_file_reader.h"

#include <QDomDocument>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto path = fuzz::writeScratch("config.xml", input);
    const QString name = QString::fromStdString(path.string());
    const talvex::StoreMessage ignore = [](talvex::StoreMessageKind, const QString&) {};

    std::string saved;
    {
        talvex::IniFileReader store(name, ignore);
        if (!store.Initialized() || store.Save() != talvex::SaveOutcome::Written) {
            return 0;
        }
        saved = fuzz::readScratch(path);
    }
    QDomDocument parsed;
    FUZZ_CHECK(static_cast<bool>(parsed.setContent(QByteArray::fromStdString(saved))));

    talvex::IniFileReader again(name, ignore);
    FUZZ_CHECK(again.Initialized());
    FUZZ_CHECK(again.Save() == talvex::SaveOutcome::Written);
    const std::string second = fuzz::readScratch(path);
    QDomDocument reparsed;
    FUZZ_CHECK(static_cast<bool>(reparsed.setContent(QByteArray::fromStdString(second))));
    FUZZ_CHECK(second == saved || reparsed.toString(1) == parsed.toString(1));
    return 0;
}
