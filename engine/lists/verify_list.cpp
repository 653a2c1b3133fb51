// The verification of a checksum list as a stream (list_jobs.h).
#include "engine/lists/job_support.h"
#include "engine/lists/list_jobs.h"
#include "engine/lists/list_stream.h"
#include "engine/lists/sum_format.h"
#include "platform/system_text.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace talvex {

namespace {

using lists_detail::FileWork;
using lists_detail::JobOutput;
using lists_detail::WorkDone;

// unique_ptr calls its deleter only for a non-null pointer, so fclose gets an open file here.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using TemporaryFile = std::unique_ptr<std::FILE, FileCloser>;

// 65536 bytes for each read.
constexpr std::size_t CopyBlock = std::size_t{1} << 16;
constexpr std::size_t StopLook = 1024; // lines read between two looks for a stop

// Copies the rest of `from` onto `to`; false with the system's reason.
bool copyAll(int from, int to, const std::stop_token& stop, std::string& reason)
{
    std::string buffer(CopyBlock, '\0');
    while (!stop.stop_requested()) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        // An interrupted call has moved no data. Going back to the loop's condition also lets a
        // stop that came with the signal end the copy.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            reason = systemErrorText(errno);
            return false;
        }
        if (got == 0) {
            return true;
        }
        // A write may take fewer bytes than asked: if 40000 of 65536 are written, the next turn
        // writes the remaining 25536 from offset 40000.
        for (ssize_t written = 0; written < got;) {
            const ssize_t put =
                ::write(to, buffer.data() + written, static_cast<std::size_t>(got - written));
            if (put < 0 && errno == EINTR) {
                continue;
            }
            if (put < 0) {
                reason = systemErrorText(errno);
                return false;
            }
            written += put;
        }
    }
    // Reached only by a stop: the copy is incomplete, and `reason` stays as the caller passed it.
    return false;
}

// The list as the job reads it: its own descriptor, or a private copy that no one else can
// change between the check of its signature and the reading of its lines.
class ListSource final {
public:
    // Afterwards m_fd is the list's own file or, for standard input, a copy whose position stands
    // at its end. checkSignature() has to run before the lines are read, as it also puts the
    // position back to the start.
    bool open(const VerifyListJob& job, JobOutput& output, const std::stop_token& stop)
    {
        ListProblem problem;
        problem.path = job.list;
        std::string error;
        if (job.list == "-") {
            // Standard input is read once: into a copy, which can be read again.
            if (!makeCopy(STDIN_FILENO, stop, error)) {
                problem.reason = error;
                output.problem(problem);
                return false;
            }
        } else {
            m_file = OpenedFile::open(job.list, &error, false);
            if (!m_file) {
                problem.reason = error;
                output.problem(problem);
                return false;
            }
            // Borrowed: m_file keeps ownership, so it has to stay in place while m_fd is in use.
            m_fd = m_file->fd();
        }
        return true;
    }

    // Checks the signature; the descriptor to read the lines from is then fd().
    ListSignature checkSignature(const std::string& listPath, const std::stop_token& stop)
    {
        char start[64] = {};
        // pread leaves the file position alone. An empty list or a failed read gives `got` of 0 or
        // less and counts as not clearsigned; a read error that persists shows up when the lines
        // are read.
        const ssize_t got = ::pread(m_fd, start, sizeof start, 0);
        const bool clearsigned =
            got > 0 && startsClearsigned(std::string_view(start, static_cast<std::size_t>(got)));
        ListSignature signature;
        if (clearsigned) {
            TemporaryFile text(std::tmpfile());
            if (!text) {
                return unreadable("no temporary file for its signed text: " +
                    std::string(systemErrorText(errno)));
            }
            signature = checkListSignature(listPath, m_fd, true, ::fileno(text.get()));
            // Only after the check: for standard input m_fd belongs to the old m_copy, and this
            // assignment closes it. From here on the lines come from the signed text, not from the
            // file that wraps it.
            m_copy = std::move(text);
            m_fd = ::fileno(m_copy.get());
        } else if (!detachedSignaturesOf(listPath).empty()) {
            std::string error;
            // Standard input already has its private copy from open(). A list opened by path is
            // copied first, so that the bytes checked are the bytes read later, even if someone
            // rewrites the file in between.
            if (m_copy == nullptr) {
                // The copy starts at the current position, so anything but the start would leave
                // out the beginning of the list.
                if (::lseek(m_fd, 0, SEEK_SET) != 0) {
                    error = systemErrorText(errno);
                }
                if (!error.empty() || !makeCopy(m_fd, stop, error)) {
                    return unreadable("no copy of the list to check could be made: " + error);
                }
            }
            signature = checkListSignature(listPath, m_fd, false, -1);
        }
        ::lseek(m_fd, 0, SEEK_SET);
        // For a list with neither kind of signature this is still the default-constructed value.
        return signature;
    }

    [[nodiscard]] int fd() const { return m_fd; }

private:
    // m_copy and m_fd change only on success; after a failure the source still refers to what it
    // had before. `from` may be m_fd itself, as it is passed by value and read to its end before
    // m_fd is replaced.
    bool makeCopy(int from, const std::stop_token& stop, std::string& error)
    {
        TemporaryFile copy(std::tmpfile());
        if (!copy) {
            error = systemErrorText(errno);
            return false;
        }
        if (!copyAll(from, ::fileno(copy.get()), stop, error)) {
            return false;
        }
        m_copy = std::move(copy);
        m_fd = ::fileno(m_copy.get());
        return true;
    }

    // A check that could not be made is reported as Bad with its reason, so that it does not pass
    // for a list without a signature.
    static ListSignature unreadable(std::string reason)
    {
        ListSignature signature;
        signature.state = ListSignature::State::Bad;
        signature.verdict.reason = std::move(reason);
        return signature;
    }

    std::optional<OpenedFile> m_file;
    TemporaryFile m_copy;
    // Not owned: it belongs to m_file or to m_copy, whichever was set last.
    int m_fd = -1;
};

// A given base folder wins. Otherwise "lists/SHA256SUMS" gives "lists" and plain "SHA256SUMS"
// gives an empty folder, which resolved() reads as the working directory.
std::string folderOfList(const VerifyListJob& job)
{
    if (!job.baseFolder.empty() || job.list == "-") {
        return job.baseFolder;
    }
    return std::filesystem::path(job.list).parent_path().string();
}

// "lists" and "a.iso" give "lists/a.iso"; an absolute name ignores the base, and a base that ends
// in a slash gets no second one.
std::string resolved(const std::string& base, const std::string& name)
{
    if (base.empty() || name.starts_with('/')) {
        return name;
    }
    return base.ends_with('/') ? base + name : base + '/' + name;
}

TextLine keptLine(std::uint64_t number, std::string_view text, bool tooLong)
{
    const ListStreamLimits limits;
    TextLine line;
    line.number = number;
    line.text = std::string(text.substr(0, limits.keptText));
    // Set if the stream already shortened the line or if the limit above did, so the reader of the
    // row knows that text is lacking.
    line.cut = tooLong || text.size() > limits.keptText;
    return line;
}

// The reading and verifying of one list.
class Verification final {
public:
    // The job and the output are held by reference and must outlive this object.
    Verification(const VerifyListJob& job, JobOutput& output)
        : m_job(job), m_output(output), m_reader(job.types, job.list), m_base(folderOfList(job))
    {
    }

    void run(int fd, const ListSignature& signature)
    {
        // A bad signature does not end the run here: the files are still hashed, and judged()
        // marks their agreement differently.
        m_badList = !signature.allowsVerification();
        char start[2] = {};
        // Either byte order mark of UTF-16 ends the run before any line is read. pread keeps the
        // position at the start for the stream below, and a list shorter than 2 bytes skips the
        // test.
        if (::pread(fd, start, sizeof start, 0) == 2 &&
            ((start[0] == '\xff' && start[1] == '\xfe') ||
                (start[0] == '\xfe' && start[1] == '\xff'))) {
            problem(ListProblem::Kind::Utf16);
            return;
        }
        ListStream stream(fd);
        // The list is read and verified in stretches, so its values are not all held at once. The
        // last stretch is verified too, as m_ended is looked at only after verify().
        while (!m_ended && m_output.alive()) {
            SumList stretch = readStretch(stream);
            verify(stretch);
        }
        // Said only when nothing else explains the lack of values: not after a stop, and not after
        // a problem that was already reported.
        if (m_values == 0 && m_output.alive() && !m_told) {
            problem(ListProblem::Kind::NoChecksumLines);
        }
    }

private:
    // Returns once it holds VerifyStretch values or the list is over. What was gathered before a
    // read error or an ambiguous line is still returned, and so still verified.
    SumList readStretch(ListStream& stream)
    {
        SumList stretch;
        for (std::size_t looked = 0; stretch.values.size() < VerifyStretch && !m_ended; ++looked) {
            // A long run of lines that are no checksum lines still sees a stop promptly.
            if (looked % StopLook == 0 && !m_output.alive()) {
                m_ended = true;
                break;
            }
            const std::optional<ListStream::Line> line = stream.next();
            if (!line) {
                m_ended = true;
                if (!stream.error().empty()) {
                    problem(ListProblem::Kind::CannotRead, stream.error());
                }
                break;
            }
            // Binary data, or a line no checksum line could be, before any checksum line: this
            // is no list, and nothing of it becomes a row.
            if (m_values == 0 && (line->holdsNul || line->tooLong)) {
                problem(
                    line->holdsNul ? ListProblem::Kind::Binary : ListProblem::Kind::LineTooLong);
                break;
            }
            // A line too long can get here only after a first value was found; it then costs that
            // one line and not the whole list.
            ListLine read = line->tooLong ? m_reader.skip() : m_reader.next(line->text);
            switch (read.kind) {
            case ListLine::Kind::Ignored: break;
            case ListLine::Kind::NotUnderstood:
                // Reported at once and not added to the stretch, whose own count of malformed
                // lines stays at 0.
                m_output.notUnderstood(keptLine(read.number, line->text, line->tooLong));
                break;
            case ListLine::Kind::Ambiguous: {
                ListProblem ambiguous;
                ambiguous.kind = ListProblem::Kind::AmbiguousType;
                ambiguous.path = m_job.list;
                ambiguous.line = read.number;
                ambiguous.candidates = read.candidates;
                tell(std::move(ambiguous));
                m_ended = true;
                break;
            }
            case ListLine::Kind::Value:
                // Counts over all stretches, unlike stretch.values: the test for binary data above
                // must not apply again when a new stretch begins.
                ++m_values;
                stretch.add(std::move(read));
                break;
            }
        }
        return stretch;
    }

    void verify(const SumList& stretch)
    {
        std::vector<ListRow> rows;
        rows.reserve(stretch.values.size());
        for (const ListedValue& value : stretch.values) {
            ListRow row;
            row.name = value.fileName;
            row.path = resolved(m_base, value.fileName);
            row.lineNumber = value.lineNumber;
            row.listedType = value.kind;
            row.listedValue = value.value;
            rows.push_back(std::move(row));
        }
        // The rows are handed over before any hashing, in the order of stretch.values, so value v
        // of this stretch has row `first + v` from here on.
        const std::size_t first = m_output.rows(std::move(rows));
        std::vector<FileWork> work;
        work.reserve(stretch.files.size());
        for (const ListedFile& file : stretch.files) {
            HashSelection types = file.selection;
            for (const HashInfo& row : HashCatalogue::all()) {
                // The extra types are taken unkeyed, and those a file run cannot compute are left
                // out without a message.
                if (m_job.alsoCompute.has(row.kind) &&
                    HashCatalogue::computedFor(row.kind, InputMode::File, false)) {
                    types.set(row.kind);
                }
            }
            // A file's work points at the row of its first line. With `first` at 100 and a file
            // whose values are 0 and 2, that is row 100, while its results go to rows 100 and 102.
            work.push_back({resolved(m_base, file.name), types, first + file.values.front()});
            // The stretch's bytes, so that the progress has its total before its reads.
            struct stat info { };
            // Only regular files add to the total. A file that is missing or cannot be examined
            // adds nothing here, and its rows get their outcome from the hashing.
            if (::stat(work.back().path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
                m_output.planned(static_cast<std::uint64_t>(info.st_size));
            }
        }
        // `k` indexes `work` and stretch.files alike, as both were filled in the same order. The
        // callback holds references to locals of this call, so it must not run after verify()
        // returns.
        lists_detail::hashWork(work, m_output, [&](std::size_t k, const WorkDone& done) {
            const ListedFile& file = stretch.files[k];
            // The file was read once, for its first line.
            std::uint64_t read = done.size.value_or(0);
            // One hashing serves all the lines that name the file, but its bytes count once: a
            // file of 500 bytes on three lines reports 500, 0 and 0.
            for (const std::size_t v : file.values) {
                m_output.result(judged(stretch.values[v], first + v, work[k].types, done), read);
                read = 0;
            }
        });
    }

    // The order of the tests matters: a file that could not be processed has no result to look
    // into, and a type without a value must be told apart before anything is compared.
    RowResult judged(const ListedValue& listed, std::size_t index, const HashSelection& types,
        const WorkDone& done) const
    {
        RowResult result;
        result.index = index;
        result.size = done.size;
        if (done.problem) {
            result.outcome = *done.problem;
            result.reason = done.reason;
            return result;
        }
        result.values = lists_detail::valuesOf(*done.result, types);
        const std::string* value = done.result->valueOf(listed.kind);
        // No value is no mismatch: the file may well have the listed one.
        if (value == nullptr || value->empty()) {
            result.outcome = RowOutcome::NotComputed;
            result.reason = done.result->reasonOf(listed.kind);
        } else if (!valuesAgree(listed.kind, *value, listed.value)) {
            result.outcome = RowOutcome::Disagrees;
        } else {
            // The digest matches in both cases; the separate outcome says that the list giving it
            // failed its signature check.
            result.outcome = m_badList ? RowOutcome::AgreesWithBadList : RowOutcome::Agrees;
        }
        return result;
    }

    void problem(ListProblem::Kind kind, std::string reason = {})
    {
        ListProblem found;
        found.kind = kind;
        found.path = m_job.list;
        found.reason = std::move(reason);
        tell(std::move(found));
    }
    // Both the loop in run() and the one in readStretch() end through m_ended, and m_told keeps
    // run() from adding that the list has no checksum lines.
    void tell(ListProblem found)
    {
        m_told = true;
        m_ended = true;
        m_output.problem(std::move(found));
    }

    const VerifyListJob& m_job;
    JobOutput& m_output;
    SumListReader m_reader;
    const std::string m_base;
    bool m_badList = false;
    bool m_ended = false; // the list is read as far as it will be
    bool m_told = false; // a problem ended the reading
    std::size_t m_values = 0;
};

} // namespace

void verifyList(const VerifyListJob& job, const ListSink& sink, std::stop_token stop)
{
    // The token is moved away here, so the code below asks the output for it.
    JobOutput output(sink, std::move(stop));
    ListSource source;
    // A stop during the copying of standard input, or just after the opening, skips the signature
    // check and the reading.
    if (source.open(job, output, output.stopToken()) && output.alive()) {
        const ListSignature signature = source.checkSignature(job.list, output.stopToken());
        // Told before the first row, so that the sink knows the state of the list when results
        // arrive.
        output.signature(signature);
        Verification(job, output).run(source.fd(), signature);
    }
    // Both calls are made on every normal path, also when the list could not be opened or a stop
    // came.
    output.complete();
    output.finish();
}

} // namespace talvex
