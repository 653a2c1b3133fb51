// What the window says about a run in words: the summary line ("SHA-256 matches the value",
// "3 of 4 types match the comparison file", "Aborted; 2 of 4 types were computed", why a
// request was refused), each compared row's verdict, and that the values shown are an earlier
// input's once the boxes name another. The run's events reach it through the run display.
#pragma once

#include "engine/catalogue.h"
#include "engine/run/run_events.h"
#include "gui/rows/row_verdict.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace talvex {

struct MainForm;

// What a run was asked for, as the boxes and modes stood when it started.
struct RunSubject {
    InputMode mode = InputMode::File;
    QString input;
    bool hmac = false;
    KeySource keySource = KeySource::Text;
    QString key;
    bool compared = false;
    CompareMode compareMode = CompareMode::HashValue;
    QString comparison;
    // The types the run computes.
    HashSelection kinds;
    int count = 0;
};

// The form's boxes and modes as they stand now.
[[nodiscard]] RunSubject subjectOfForm(const MainForm& ui);

class RunSummary {
public:
    explicit RunSummary(const MainForm& ui);

    // Before a request: nothing is said any more, and the rows' words go with their values.
    void clear();
    // The request was refused; `reason` says why.
    void refused(const QString& reason);
    // The worker has started on the boxes and modes as they stand now; `compared` says whether
    // the request included a comparison.
    void started(bool compared);
    // A row's value agrees with the comparison or not. With a typed value, a row whose type
    // cannot have such a value at all is "not this type" instead.
    void compared(HashKind kind, bool agrees);
    // A value that could not be computed; `words` say so and why ("not computed: ...").
    void notComputed(HashKind kind, const QString& words);
    // The run is over. `note` says how, when it did not end as asked (aborted, failed, nothing
    // selected); empty for a run that delivered what it was asked for.
    void ended(const QString& note);
    // What the boxes and modes name now, against what the values shown are of: the same, the
    // same input with another comparison, or another input.
    enum class Earlier : std::uint8_t { No, Comparison, Input };
    void setEarlier(Earlier earlier);
    [[nodiscard]] bool isEarlier() const { return m_earlier != Earlier::No; }
    [[nodiscard]] const std::optional<RunSubject>& subject() const { return m_subject; }
    [[nodiscard]] std::optional<RowVerdict> verdict(HashKind kind) const
    {
        return m_verdicts[static_cast<std::size_t>(kind)];
    }

private:
    void show(const QString& text) const;
    // How a run that delivered everything it was asked for came out.
    [[nodiscard]] QString outcome() const;
    [[nodiscard]] QString comparisonOutcome() const;
    [[nodiscard]] int computedCount() const;
    // The input as the summary names it: the file's path as the box showed it, or "the text".
    [[nodiscard]] QString inputName() const;
    // What a row says in place of its verdict while the values are an earlier input's.
    [[nodiscard]] QString earlierWords() const;

    const MainForm& m_ui;
    std::optional<RunSubject> m_subject;
    std::array<std::optional<RowVerdict>, HashKindCount> m_verdicts{};
    std::array<QString, HashKindCount> m_reasons{};
    QString m_ended; // what the line said when the run ended
    bool m_over = false;
    Earlier m_earlier = Earlier::No;
};

} // namespace talvex
