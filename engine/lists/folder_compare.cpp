// Comparing two folders (list_jobs.h) and the report of a comparison (folder_compare.h).
#include "engine/lists/folder_compare.h"

#include "engine/lists/job_support.h"
#include "engine/lists/list_jobs.h"
#include "engine/text/name_escape.h"
#include "platform/file_walk.h"

#include <algorithm>
#include <map>
#include <utility>

namespace talvex {

namespace {

using lists_detail::FileWork;
using lists_detail::JobOutput;
using lists_detail::WorkDone;

constexpr std::size_t RowsPerEvent = 512;

// Every entry under a folder by its path below it; false (and the problem told) when the folder
// itself cannot be walked.
bool entriesOf(
    const std::string& root, JobOutput& output, std::map<std::string, WalkEntry>& entries)
{
    const std::string prefix = root.ends_with('/') ? root : root + '/';
    bool walked = true;
    walkFolder(
        root,
        [&](const WalkEntry& entry) {
            if (entry.path == root) {
                ListProblem problem;
                problem.path = root;
                problem.reason = entry.reason;
                output.problem(std::move(problem));
                walked = false;
                return;
            }
            entries.emplace(entry.path.substr(prefix.size()), entry);
        },
        [&] { return !output.alive(); });
    return walked;
}

// What an entry that is no regular file is, for the reason of its row.
std::string notAFile(const WalkEntry& entry, const char* side)
{
    return std::string(side) + ": " + entry.reason;
}

struct Pair {
    std::size_t index = 0;
    WorkDone first; // kept until the second file's turn
    std::vector<TypeValue> firstValues;
};

RowResult judged(
    std::size_t index, const Pair& pair, const WorkDone& second, const HashSelection& types)
{
    RowResult result;
    result.index = index;
    result.size = pair.first.size;
    result.otherSize = second.size;
    result.values = pair.firstValues;
    for (const auto& [done, side] : {std::pair{&pair.first, "in the first folder"},
             std::pair{&second, "in the second folder"}}) {
        if (done->problem) {
            result.outcome = *done->problem;
            result.reason = std::string(side) + ": " + done->reason;
            return result;
        }
    }
    result.otherValues = lists_detail::valuesOf(*second.result, types);
    const bool same = result.size == result.otherSize &&
        result.values.size() == result.otherValues.size() &&
        std::equal(result.values.begin(), result.values.end(), result.otherValues.begin(),
            [](const TypeValue& a, const TypeValue& b) {
                return a.kind == b.kind && a.value == b.value;
            });
    result.outcome = same ? RowOutcome::Same : RowOutcome::Differs;
    return result;
}

const char* wordsOf(RowOutcome outcome)
{
    switch (outcome) {
    case RowOutcome::Same: return "same";
    case RowOutcome::Differs: return "differs";
    case RowOutcome::OnlyInFirst: return "only in the first";
    case RowOutcome::OnlyInSecond: return "only in the second";
    case RowOutcome::Unreadable: return "not readable";
    case RowOutcome::Missing: return "gone";
    default: return "not compared";
    }
}

} // namespace

void compareFolders(const CompareFoldersJob& job, const ListSink& sink, std::stop_token stop)
{
    JobOutput output(sink, std::move(stop));
    HashSelection types = job.types;
    if (types.empty()) {
        types.set(HashKind::SHA256);
    }
    std::map<std::string, WalkEntry> first;
    std::map<std::string, WalkEntry> second;
    if (!entriesOf(job.first, output, first) || !entriesOf(job.second, output, second)) {
        output.complete();
        output.finish();
        return;
    }

    // The names of both, in byte order, each a row; names whose verdict needs no read get it
    // at once.
    std::vector<ListRow> rows;
    std::vector<RowResult> known;
    std::vector<FileWork> work;
    std::vector<Pair> pairs;
    const auto announce = [&] {
        output.rows(std::exchange(rows, {}));
        for (RowResult& result : known) {
            output.result(std::move(result), 0);
        }
        known.clear();
    };
    auto a = first.begin();
    auto b = second.begin();
    while ((a != first.end() || b != second.end()) && output.alive()) {
        const bool takeFirst = b == second.end() || (a != first.end() && a->first <= b->first);
        const bool takeSecond = a == first.end() || (b != second.end() && b->first <= a->first);
        const WalkEntry* one = takeFirst ? &a->second : nullptr;
        const WalkEntry* two = takeSecond ? &b->second : nullptr;
        ListRow row;
        row.name = takeFirst ? a->first : b->first;
        row.path = one != nullptr ? one->path : std::string();
        row.otherPath = two != nullptr ? two->path : std::string();
        const std::size_t index = output.rowCount() + rows.size();
        rows.push_back(std::move(row));

        RowResult result;
        result.index = index;
        const bool firstIsFile = one != nullptr && one->kind == WalkEntry::Kind::File;
        const bool secondIsFile = two != nullptr && two->kind == WalkEntry::Kind::File;
        if (firstIsFile) {
            result.size = one->size;
        }
        if (secondIsFile) {
            result.otherSize = two->size;
        }
        if (two == nullptr || one == nullptr) {
            result.outcome = two == nullptr ? RowOutcome::OnlyInFirst : RowOutcome::OnlyInSecond;
            const WalkEntry* only = two == nullptr ? one : two;
            result.reason = only->kind == WalkEntry::Kind::File ? std::string() : only->reason;
            known.push_back(std::move(result));
        } else if (!firstIsFile || !secondIsFile) {
            result.outcome = (!firstIsFile ? one : two)->kind == WalkEntry::Kind::Unreadable
                ? RowOutcome::Unreadable
                : RowOutcome::NotAFile;
            result.reason = !firstIsFile ? notAFile(*one, "in the first folder")
                                         : notAFile(*two, "in the second folder");
            known.push_back(std::move(result));
        } else if (one->size != two->size) {
            // Files of different sizes differ: neither is read.
            result.outcome = RowOutcome::Differs;
            known.push_back(std::move(result));
        } else {
            work.push_back({one->path, types, index});
            work.push_back({two->path, types, index});
            pairs.push_back({index, {}, {}});
            output.planned(one->size + two->size);
        }
        if (rows.size() >= RowsPerEvent) {
            announce();
        }
        if (takeFirst) {
            ++a;
        }
        if (takeSecond) {
            ++b;
        }
    }
    announce();
    output.complete();

    lists_detail::hashWork(work, output, [&](std::size_t k, const WorkDone& done) {
        Pair& pair = pairs[k / 2];
        if (k % 2 == 0) {
            pair.first = done;
            pair.first.result = nullptr;
            if (done.result != nullptr) {
                pair.firstValues = lists_detail::valuesOf(*done.result, types);
            }
            return;
        }
        output.result(judged(pair.index, pair, done, types),
            pair.first.size.value_or(0) + done.size.value_or(0));
    });
    output.finish();
}

std::string comparisonSummary(const std::vector<ComparedName>& names)
{
    // The outcomes in the order the summary names them; the rest count as not compared.
    struct Count {
        RowOutcome outcome{};
        std::size_t count = 0;
    };
    Count counts[] = {{RowOutcome::Same}, {RowOutcome::Differs}, {RowOutcome::OnlyInFirst},
        {RowOutcome::OnlyInSecond}, {RowOutcome::Unreadable}, {RowOutcome::NotAFile}};
    for (const ComparedName& name : names) {
        bool counted = false;
        for (Count& count : counts) {
            if (count.outcome == name.outcome) {
                ++count.count;
                counted = true;
            }
        }
        if (!counted) {
            ++counts[5].count;
        }
    }
    std::string text;
    for (const Count& count : counts) {
        if (count.count == 0 && count.outcome != RowOutcome::Same) {
            continue;
        }
        if (!text.empty()) {
            text += ", ";
        }
        text += std::to_string(count.count) + ' ' + wordsOf(count.outcome);
    }
    return text;
}

std::string comparisonReport(
    const std::string& first, const std::string& second, const std::vector<ComparedName>& names)
{
    std::string text = "Folders compared\nFirst: ";
    text += escapedNameField(first);
    text += "\nSecond: ";
    text += escapedNameField(second);
    text += "\n\n";
    for (const ComparedName& name : names) {
        text += wordsOf(name.outcome);
        text += ": ";
        text += escapedNameField(name.name);
        if (!name.reason.empty()) {
            text += ": " + escapedTextField(name.reason);
        }
        text += '\n';
    }
    text += '\n';
    text += comparisonSummary(names);
    text += '\n';
    return text;
}

} // namespace talvex
