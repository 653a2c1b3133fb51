#include "gui/list/list_run.h"

#include "engine/run/ordered_hashing.h"
#include "platform/file_walk.h"
#include "platform/system_text.h"

#include <cerrno>
#include <chrono>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unordered_map>

namespace talvex {

namespace {

using Clock = std::chrono::steady_clock;

// Files this large are read on their own and report how far their read has come.
constexpr std::uint64_t ReportedSize = std::uint64_t{1} << 20;

// What a file that is not regular is, for the row's reason.
std::string kindOf(mode_t mode)
{
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode)) {
        return "a character device";
    }
    if (S_ISBLK(mode)) {
        return "a block device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a file";
}

// The run's messages name the file; the row stands for it already.
std::string withoutPath(const std::string& message, const std::string& path)
{
    if (message.starts_with(path + ": ")) {
        return message.substr(path.size() + 2);
    }
    if (message.starts_with(path + ' ')) {
        return message.substr(path.size() + 1);
    }
    const std::string named = ' ' + path;
    if (const std::size_t at = message.find(named); at != std::string::npos) {
        return message.substr(0, at) + message.substr(at + named.size());
    }
    return message;
}

// How far the file read on its own has come, at most a few times a second.
class RowProgress final : public InputProgress {
public:
    RowProgress(const std::function<void(listreport::Reading)>& post,
        const std::unordered_map<std::string, std::size_t>& large)
        : m_post(post), m_large(large)
    {
    }

    void begin(const std::string& name) override
    {
        const auto found = m_large.find(name);
        m_index = found == m_large.end() ? std::nullopt : std::optional(found->second);
        m_last = {};
    }
    void update(std::uint64_t done, std::uint64_t total) override
    {
        const Clock::time_point now = Clock::now();
        if (m_index && now - m_last >= std::chrono::milliseconds(100)) {
            m_last = now;
            m_post({*m_index, done, total});
        }
    }
    void clear() override { m_index.reset(); }

private:
    const std::function<void(listreport::Reading)>& m_post;
    const std::unordered_map<std::string, std::size_t>& m_large;
    std::optional<std::size_t> m_index;
    Clock::time_point m_last;
};

// A file that cannot be hashed as a regular file, or none.
std::optional<listreport::NotHashed> precheck(std::size_t index, const std::string& path,
    std::uint64_t& size)
{
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            return listreport::NotHashed{index, RowState::Missing, {}};
        }
        return listreport::NotHashed{index, RowState::Unreadable, systemErrorText(error)};
    }
    if (!S_ISREG(info.st_mode)) {
        return listreport::NotHashed{index, RowState::NotRegular, kindOf(info.st_mode)};
    }
    size = static_cast<std::uint64_t>(info.st_size);
    return std::nullopt;
}

void hashFiles(const std::vector<std::string>& files, const std::vector<HashKind>& types,
    const std::function<void(ListReportBody)>& post, const std::stop_token& stop)
{
    HashSelection selection;
    for (const HashKind kind : types) {
        selection.set(kind);
    }
    std::unordered_map<std::string, std::size_t> large;
    std::vector<std::uint64_t> sizes(files.size());
    const std::function<void(listreport::Reading)> postReading =
        [&post](listreport::Reading reading) { post(reading); };
    RowProgress progress(postReading, large);
    hashInOrder(
        files.size(),
        [&](std::size_t index) -> std::optional<InputRun> {
            if (std::optional<listreport::NotHashed> skipped =
                    precheck(index, files[index], sizes[index])) {
                post(std::move(*skipped));
                return std::nullopt;
            }
            if (sizes[index] > ReportedSize) {
                large.emplace(files[index], index);
            }
            HashRequest request;
            request.inputMode = InputMode::File;
            request.input = files[index];
            request.selection = selection;
            return InputRun{std::move(request), std::nullopt};
        },
        [&](std::size_t index, std::optional<HashResult> result) {
            large.erase(files[index]);
            if (!result || result->status == HashResult::Status::Stopped) {
                return;
            }
            if (result->status != HashResult::Status::Completed) {
                // A file gone between its check and its opening is missing, not unreadable.
                const bool gone = result->status == HashResult::Status::Refused &&
                    result->message.ends_with(InvalidFileNameMessage);
                post(listreport::NotHashed{index, gone ? RowState::Missing : RowState::Unreadable,
                    gone ? std::string() : withoutPath(result->message, files[index])});
                return;
            }
            listreport::Hashed hashed{index, sizes[index], {}};
            hashed.values.reserve(types.size());
            for (const HashKind kind : types) {
                const std::string* value = result->valueOf(kind);
                hashed.values.push_back(value != nullptr ? *value : std::string());
            }
            post(std::move(hashed));
        },
        progress, stop);
}

void walkPaths(const std::vector<std::string>& paths, const std::function<void(ListReportBody)>& post)
{
    listreport::Found found;
    for (const std::string& path : paths) {
        struct stat info { };
        if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            const std::vector<std::string> files =
                regularFilesUnder(path, [&found](const std::string& where, const std::string& error) {
                    found.entries.push_back({where, 0, RowState::Unreadable, error});
                });
            for (const std::string& file : files) {
                found.entries.push_back({file, 0, RowState::Waiting, {}});
            }
        } else {
            found.entries.push_back({path, 0, RowState::Waiting, {}});
        }
    }
    post(std::move(found));
}

} // namespace

ListRun::ListRun(QObject* parent) : QObject(parent) { }

ListRun::~ListRun()
{
    stop();
}

std::shared_ptr<ListRun::Mailbox> ListRun::begin()
{
    stop();
    m_job = ++m_lastJob;
    m_stop = std::stop_source();
    m_mailbox = std::make_shared<Mailbox>(
        this, [this](std::vector<ListReport>& reports) { deliver(reports); });
    return m_mailbox;
}

void ListRun::deliver(std::vector<ListReport>& reports)
{
    for (const ListReport& report : reports) {
        if (report.job == m_job && std::holds_alternative<listreport::Finished>(report.body)) {
            m_job = 0;
        }
    }
    if (m_receiver) {
        m_receiver(reports);
    }
}

namespace {

// Runs `work` on a thread of its own that holds the mailbox; the thread is let go, so the
// window never waits for it.
void startWorker(std::shared_ptr<ListMailbox<ListReport>> mailbox, std::uint64_t job,
    std::stop_token stop,
    std::function<void(const std::function<void(ListReportBody)>&, const std::stop_token&)> work)
{
    const std::shared_ptr<ListMailbox<ListReport>> kept = mailbox;
    try {
        std::thread([mailbox = std::move(mailbox), job, stop = std::move(stop),
                        work = std::move(work)] {
        const ListWorkerCount counted;
        const std::function<void(ListReportBody)> post = [&mailbox, job](ListReportBody body) {
            mailbox->post(ListReport{job, std::move(body)});
        };
        try {
            work(post, stop);
        } catch (const std::exception&) {
            // What was found stands; the job ends as it would have.
        }
        post(listreport::Finished{});
        }).detach();
    } catch (const std::system_error&) {
        // No thread: the job ends at once, having done nothing.
        kept->post(ListReport{job, listreport::Finished{}});
    }
}

} // namespace

std::uint64_t ListRun::startWalk(std::vector<std::string> paths)
{
    std::shared_ptr<Mailbox> mailbox = begin();
    startWorker(mailbox, m_job, m_stop.get_token(),
        [paths = std::move(paths)](const std::function<void(ListReportBody)>& post,
            const std::stop_token&) { walkPaths(paths, post); });
    return m_job;
}

std::uint64_t ListRun::startHash(std::vector<std::string> files, std::vector<HashKind> types)
{
    std::shared_ptr<Mailbox> mailbox = begin();
    startWorker(mailbox, m_job, m_stop.get_token(),
        [files = std::move(files), types = std::move(types)](
            const std::function<void(ListReportBody)>& post, const std::stop_token& stop) {
            hashFiles(files, types, post, stop);
        });
    return m_job;
}

void ListRun::stop()
{
    if (m_mailbox) {
        m_stop.request_stop();
        m_mailbox->detach();
        m_mailbox.reset();
    }
    m_job = 0;
}

} // namespace talvex
