// The desktop entry's Exec line, expanded for a link: when a command comes back, the program is
// never the link nor holds it, and exactly one argument holds the link: the link itself where
// the line has a field code as a word of its own (or none at all, and the link goes at the
// end), or the word's other text around it where the code is part of a word (`--open=%u`).
// The input's first line is the Exec value, the rest the link's name.
#include "fuzz_check.h"
#include "platform/desktop/desktop_handlers.h"
#include "scratch_file.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Whether the link must come out as an argument of its own: the line has no field code (the
// link is added at the end), or, in a line of plain words between spaces (no quoting, no
// control characters), its first word with a "%" is one of the link's codes on its own.
bool linkStandsAlone(const QString& exec)
{
    if (!exec.contains(u'%')) {
        return true;
    }
    for (const QChar c : exec) {
        if (c == u'"' || c == u'\\' || c == u'\'' || c.unicode() < 0x20 || c.unicode() == 0x7F) {
            return false;
        }
    }
    for (const QString& word : exec.split(u' ', Qt::SkipEmptyParts)) {
        if (word.contains(u'%')) {
            return word == QStringLiteral("%u") || word == QStringLiteral("%U") ||
                word == QStringLiteral("%f") || word == QStringLiteral("%F");
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto lineEnd = input.find('\n');
    const std::string exec = input.substr(0, lineEnd);
    std::string name = lineEnd == std::string::npos ? "x;touch pwned;#" : input.substr(lineEnd + 1);
    if (name.empty()) {
        name.push_back('x');
    }
    const QString link = QStringLiteral("ed2k://|file|") + QString::fromUtf8(name) +
        QStringLiteral("|9728000|31d6cfe0d16ae931b73c59d7e0c089c0|/");

    const auto entry = fuzz::writeScratch(
        "handler.desktop", "[Desktop Entry]\nType=Application\nName=Handler\nExec=" + exec + "\n");
    const auto command = talvex::xdg::handlerCommand(QString::fromStdString(entry.string()), link);
    if (!command) {
        return 0;
    }
    FUZZ_CHECK(!command->isEmpty());
    FUZZ_CHECK(command->front() != link);
    FUZZ_CHECK(!command->front().isEmpty());
    FUZZ_CHECK(!command->front().contains(link));
    if (linkStandsAlone(QString::fromStdString(exec))) {
        FUZZ_CHECK(command->contains(link));
    }
    int holding = 0;
    int whole = 0;
    for (const QString& argument : *command) {
        holding += argument.contains(link) ? 1 : 0;
        whole += argument == link ? 1 : 0;
    }
    FUZZ_CHECK(holding == 1);
    FUZZ_CHECK(whole <= 1);
    return 0;
}
