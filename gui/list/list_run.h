// The list window's work off its thread: walking folders, hashing files with the engine's
// batch, and what each file came to, told per file through a mailbox. One ListRun serves one
// window; each start is a job of its own on a worker thread of its own, and stop() returns at
// once: the job ends within a block, and nothing of it reaches the window after stop().
#pragma once

#include "engine/catalogue.h"
#include "gui/list/list_mailbox.h"
#include "gui/list/row_state.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <variant>
#include <vector>

namespace talvex {

// A file a walk found, or a path given that could not be walked.
struct FoundEntry {
    std::string path; // absolute
    std::uint64_t size = 0;
    RowState state = RowState::Waiting; // NotRegular or Unreadable when skipped, with `reason`
    std::string reason;
};

namespace listreport {

// Files found under the folders given (and the files given), in the walk's order.
struct Found {
    std::vector<FoundEntry> entries;
};
// A file being read on its own, too large to be read beside others.
struct Reading {
    std::size_t index = 0; // into the job's files
    std::uint64_t done = 0;
    std::uint64_t total = 0;
};
// A file's values, by the job's type order; empty for a type the run computed none of.
struct Hashed {
    std::size_t index = 0;
    std::uint64_t size = 0;
    std::vector<std::string> values;
};
// A file that was not hashed: Missing, Unreadable or NotRegular, with the reason.
struct NotHashed {
    std::size_t index = 0;
    RowState state = RowState::Unreadable;
    std::string reason;
};
// The job is over; nothing more of it comes.
struct Finished { };

} // namespace listreport

using ListReportBody = std::variant<listreport::Found, listreport::Reading, listreport::Hashed,
    listreport::NotHashed, listreport::Finished>;

struct ListReport {
    std::uint64_t job = 0;
    ListReportBody body;
};

class ListRun final : public QObject {
public:
    explicit ListRun(QObject* parent = nullptr);
    ~ListRun() override;
    ListRun(const ListRun&) = delete;
    ListRun& operator=(const ListRun&) = delete;

    // Walks the folders (the files among `paths` are reported as they are), then Finished.
    std::uint64_t startWalk(std::vector<std::string> paths);
    // Hashes `files` with `types`, in order; per file Hashed or NotHashed, then Finished.
    std::uint64_t startHash(std::vector<std::string> files, std::vector<HashKind> types);

    // Returns at once; nothing of the job arrives after this.
    void stop();
    [[nodiscard]] bool running() const { return m_job != 0; }
    [[nodiscard]] std::uint64_t job() const { return m_job; }

    // Where the reports go: on the window's thread, in the order issued, for the job in
    // progress only.
    using Receiver = std::function<void(std::vector<ListReport>& reports)>;
    void setReceiver(Receiver receiver) { m_receiver = std::move(receiver); }

private:
    using Mailbox = ListMailbox<ListReport>;
    std::shared_ptr<Mailbox> begin();
    void deliver(std::vector<ListReport>& reports);

    Receiver m_receiver;
    std::shared_ptr<Mailbox> m_mailbox;
    std::stop_source m_stop;
    std::uint64_t m_job = 0; // 0: none in progress
    std::uint64_t m_lastJob = 0;
};

} // namespace talvex
