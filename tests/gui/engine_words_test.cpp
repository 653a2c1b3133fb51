// The engine's words at the window's boundary: in English exactly what the engine itself says
// (describeFailure, ListProblem::describe, the fixed box messages), in another language the
// translation, with the names and the system's reasons put in as they are.
#include "translated.h"

#include "engine/lists/list_events.h"
#include "engine/run/request.h"
#include "engine/run/run_events.h"
#include "gui/list/list_reports.h"
#include "gui/list/row_state.h"
#include "gui/list/shown_name.h"
#include "gui/widgets/engine_words.h"

#include <gtest/gtest.h>

#include <vector>

namespace talvex {
namespace {

std::vector<event::Failed> failures()
{
    std::vector<event::Failed> all;
    for (const FailureKind kind : {FailureKind::Open, FailureKind::Read, FailureKind::Changed,
             FailureKind::Compute, FailureKind::OutOfMemory, FailureKind::Unusable}) {
        all.push_back({FileRole::Input, kind, "/tmp/a %2 b", "Permission denied"});
        all.push_back({FileRole::Key, kind, "",
            "it holds a single hexadecimal digit, and a key "
            "byte takes two"});
    }
    return all;
}

std::vector<ListProblem> problems()
{
    std::vector<ListProblem> all;
    using Kind = ListProblem::Kind;
    for (const Kind kind : {Kind::CannotRead, Kind::Binary, Kind::Utf16, Kind::LineTooLong,
             Kind::AmbiguousType, Kind::NoChecksumLines}) {
        all.push_back({kind, "/tmp/SHA256SUMS", "Is a directory", 7,
            {HashKind::MD4, HashKind::MD5, HashKind::RIPEMD128}});
        all.push_back({kind, "-", "Input/output error", 1, {HashKind::SHA256, HashKind::SHA3_256}});
    }
    return all;
}

TEST(EngineWords, EnglishIsWhatTheEngineSays)
{
    for (const event::Failed& failure : failures()) {
        EXPECT_EQ(failureText(failure), QString::fromStdString(describeFailure(failure)));
    }
    for (const ListProblem& problem : problems()) {
        EXPECT_EQ(problemText(problem), shownName(problem.describe()));
    }
    for (const std::string_view message :
        {EnterTextMessage, InvalidFileNameMessage, SameFileMessage, InvalidHmacFileMessage}) {
        EXPECT_EQ(boxMessage(message), QString::fromUtf8(message.data(), message.size()));
    }
    EXPECT_EQ(engineReason(QStringLiteral("a FIFO")), QStringLiteral("a FIFO"));
}

TEST(EngineWords, GermanTranslatesTheWordsAndKeepsTheNames)
{
    const Translated german(QStringLiteral("de"));
    ASSERT_TRUE(german.loaded());
    EXPECT_EQ(boxMessage(InvalidFileNameMessage), QStringLiteral("Ungültiger Dateiname!"));
    EXPECT_EQ(engineReason(QStringLiteral("a FIFO")), QStringLiteral("eine FIFO"));
    // A name holding a placeholder's sign stays the name; a reason the table does not know,
    // the system's own, is kept.
    EXPECT_EQ(engineReason(QStringLiteral("cannot open /tmp/%1 x: Keine Berechtigung")),
        QStringLiteral("/tmp/%1 x kann nicht geöffnet werden: Keine Berechtigung"));
    EXPECT_EQ(engineReason(QStringLiteral("a reason of tomorrow")),
        QStringLiteral("a reason of tomorrow"));
    EXPECT_EQ(failureText({FileRole::Input, FailureKind::Open, "/tmp/a %2 b", "Permission denied"}),
        QStringLiteral("/tmp/a %2 b kann nicht geöffnet werden: Permission denied"));
    EXPECT_EQ(failureText({FileRole::Key, FailureKind::Unusable, "",
                  "it holds a single hexadecimal digit, and a key byte takes two"}),
        QStringLiteral("der Text kann nicht verwendet werden: sie enthält nur eine "
                       "Hexadezimalziffer, ein Schlüsselbyte braucht aber zwei"));
    ListProblem ambiguous{ListProblem::Kind::AmbiguousType, "/tmp/SUMS", "", 3,
        {HashKind::MD4, HashKind::MD5, HashKind::RIPEMD128}};
    EXPECT_EQ(problemText(ambiguous),
        QStringLiteral("/tmp/SUMS: 3: der Wert kann MD4, MD5 oder RIPEMD-128 sein: nennen Sie "
                       "seinen Typ"));
    // A row keeps the engine's reason (a saved comparison report writes it as it is); what
    // the row shows gives it in the window's language.
    EXPECT_EQ(stateText(RowState::NotRegular, 0, QStringLiteral("a FIFO")),
        stateWord(RowState::NotRegular) + QStringLiteral(": eine FIFO"));
    EXPECT_EQ(problemText({ListProblem::Kind::NoChecksumLines, "-", "", 0, {}}),
        QStringLiteral("Standardeingabe: keine korrekt formatierten Prüfsummenzeilen gefunden"));
}

} // namespace
} // namespace talvex
