/*
 * Checks the lists named as operands one after another and folds their outcomes into a single exit
 * status. Settings are settled first: the type list is parsed and the key file taken before any
 * list is opened, as the checker and the types handed to it are built from them. Each list is then
 * opened, has its signature looked at and goes to the shared checker, which calls back for each
 * line the reading has something to say about. The scan, tally and error that come back are tested
 * in a fixed order, and the first test that applies decides that list's status.
 */
#include "app/cli/check_mode.h"

#include "app/cli/console.h"
#include "app/cli/exit_status.h"
#include "app/cli/list_check.h"
#include "app/cli/progress_line.h"
#include "app/cli/request_building.h"
#include "app/cli/selection.h"
#include "app/cli/signature_text.h"
#include "app/cli/sum_file_text.h"
#include "app/cli/type_names.h"
#include "engine/lists/list_signature.h"
#include "engine/lists/sum_format.h"
#include "engine/lists/sum_list.h"
#include "engine/run/file_hasher.h"
#include "engine/run/ordered_hashing.h"
#include "engine/text/name_escape.h"

#include <algorithm>
#include <map>

namespace talvex::cli {

namespace {

// Enough of a list's start to tell whether it is clearsigned.
constexpr std::size_t ClearsignedStartBytes = 64;

std::string plural(std::size_t count, std::string_view one, std::string_view many)
{
    // Only a count of exactly 1 takes the singular: 1 gives "1 line is improperly formatted", 2
    // gives "2 lines are improperly formatted".
    return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
}

// The summary on standard error, unless --status.
void printSummary(
    const Options& options, Console& console, const ListScan& sums, const CheckTally& tally)
{
    if (options.status) {
        return;
    }
    // This count comes from the scan and is printed without --warn too, which governs only the
    // message for each single line.
    if (sums.malformed > 0) {
        console.error("WARNING: " +
            plural(
                sums.malformed, "line is improperly formatted", "lines are improperly formatted"));
    }
    if (tally.unreadable > 0) {
        console.error("WARNING: " +
            plural(tally.unreadable, "listed file could not be read",
                "listed files could not be read"));
    }
    if (tally.notComputed > 0) {
        console.error("WARNING: " +
            plural(tally.notComputed, "listed value could not be computed",
                "listed values could not be computed"));
    }
    if (tally.mismatches > 0) {
        console.error("WARNING: " +
            plural(tally.mismatches, "computed checksum did NOT match",
                "computed checksums did NOT match"));
    }
}

// What the reading of a list says on standard error: the types taken by convention (unless
// --status), each line not understood (with --warn) and a value whose type cannot be told.
// The lengths whose type was said to be assumed are said once per run, not once per list.
void tellWhatTheReadingFound(const Options& options, Console& console, const std::string& shown,
    const ListLine& line, std::vector<std::size_t>& toldLengths)
{
    const std::size_t digits = line.value.size();
    // The caller owns toldLengths and passes the same vector for every list, so if two lists both
    // hold 64-digit values taken by convention, only the first one is named. The search is linear,
    // over one entry per distinct length.
    if (line.assumed && !options.status &&
        std::find(toldLengths.begin(), toldLengths.end(), digits) == toldLengths.end()) {
        toldLengths.push_back(digits);
        const std::string usual = displayNameList({*line.assumed});
        console.error(shown + ": values of " + std::to_string(digits) + " digits taken for " +
            usual +
            (line.alternatives.empty()
                    ? std::string()
                    : ", or for another type of that length where " + usual + " does not match") +
            ", as neither -a nor the file's name gives their type");
    }
    // Neither --status nor --warn silences this message.
    if (line.kind == ListLine::Kind::Ambiguous) {
        console.error(shown + ": " + std::to_string(line.number) + ": a value of " +
            std::to_string(line.value.size()) + " digits can be " +
            displayNameList(line.candidates) + ": name its type with -a");
    } else if (line.kind == ListLine::Kind::NotUnderstood && options.warn) {
        console.error(
            shown + ": " + std::to_string(line.number) + ": improperly formatted checksum line");
    }
}

int checkSumFile(const std::string& name, const Options& options, const ListTypes& types,
    Console& console, ListChecker& checker, std::vector<std::size_t>& toldLengths)
{
    const std::string shown = name == "-" ? "standard input" : escapedNameField(name);
    // Its values would be taken for those of another type of their length, and every intact
    // file would fail.
    if (const std::optional<std::string_view> foreign = foreignTypeOfListName(name);
        foreign && !types.only) {
        // Types given with -a override the list's name, so this refusal applies only without them.
        console.error(shown + ": the list's name says its values are " + std::string(*foreign) +
            ", which talvexsum does not compute");
        return ExitBadInput;
    }
    std::string error;
    std::unique_ptr<SumFileText> text = SumFileText::open(name, error);
    if (!text) {
        console.error(shown + ": " + error);
        return ExitFailed;
    }
    // A signed list is read whole, for its signature; a clearsigned one is read from the text
    // its signature covers.
    ListSignature signature;
    // A list that is neither clearsigned nor accompanied by a detached signature skips this block,
    // keeping the text as opened and a default signature.
    if (startsClearsigned(text->startOfText(ClearsignedStartBytes)) ||
        !detachedSignaturesOf(name).empty()) {
        std::optional<std::string> content = text->wholeText();
        if (!content) {
            console.error(shown + ": " + text->error());
            return ExitFailed;
        }
        std::string signedText;
        signature = checkListSignature(name, *content, signedText);
        // The checker then parses the very bytes the signature was checked against. Reading the
        // file a second time could give other content if it changed in between.
        text = SumFileText::fromMemory(
            signature.clearsigned ? std::move(signedText) : std::move(*content));
    }
    // A bad signature does not stop the check here: the files are still hashed and counted, and
    // the signature decides the status only after the summary.
    if (const std::optional<std::string> said = signatureMessage(shown, signature);
        said && !options.status) {
        console.error(*said);
    }
    const ListVerdicts verdicts = checker.check(*text, types, name, [&](const ListLine& line) {
        tellWhatTheReadingFound(options, console, shown, line, toldLengths);
    });
    const ListScan& sums = verdicts.scan;
    // This comes before the tests below, so a list whose type cannot be told gives 2 rather than
    // 1, with no summary.
    if (sums.needsType) {
        return ExitBadInput;
    }
    // An error with nothing checked ends here without a summary. If checking had begun, the error
    // waits until the counts so far are printed.
    if (!verdicts.error.empty() && !verdicts.checked) {
        console.error(shown + ": " + verdicts.error);
        return ExitFailed;
    }
    if (sums.values == 0) {
        console.error(shown + ": no properly formatted checksum lines found");
        return ExitFailed;
    }
    const CheckTally& tally = verdicts.tally;
    printSummary(options, console, sums, tally);
    if (!verdicts.error.empty()) {
        console.error(shown + ": " + verdicts.error);
        return ExitFailed;
    }
    // Matching files do not outweigh the signature: even with no mismatch the list fails here.
    if (!signature.allowsVerification()) {
        if (!options.status) {
            console.error(badSignatureWarning());
        }
        return ExitFailed;
    }
    // A check that verified nothing has not passed, whatever it skipped.
    if ((options.ignoreMissing || tally.notComputed > 0) && tally.verified == 0 &&
        tally.unreadable == 0) {
        // With verified, mismatches and unreadable all 0, the final test below would otherwise
        // report success.
        console.error(shown + ": no file was verified");
        return ExitFailed;
    }
    // Values not computed do not fail a list by themselves: 5 verified and 1 not computed gives 0.
    // Malformed lines count only with --strict.
    const bool passed =
        tally.mismatches == 0 && tally.unreadable == 0 && !(options.strict && sums.malformed > 0);
    return passed ? ExitCompleted : ExitFailed;
}

} // namespace

int runCheckMode(const Options& given, Console& console, ProgressLine& progress)
{
    std::optional<HashSelection> typeList;
    if (given.typeList) {
        std::string problem;
        typeList = parseTypeList(*given.typeList, InputMode::File, given.hmac(), problem);
        if (!typeList) {
            console.error(problem);
            return ExitBadInput;
        }
    }
    Options options = given; // a key file's key taken in its place
    // The key is written into the copy, so this has to precede the types and the checker, which
    // are both built from options.
    if (!takeKeyFile(options, console)) {
        return ExitBadInput;
    }
    const ListTypes types{options.hmac(), typeList};
    int status = ExitCompleted;
    std::vector<std::size_t> toldLengths;
    ListChecker checker(options, console, progress);
    for (const std::string& name : options.operands) {
        // A failed list does not stop the later ones. Statuses 0, 1, 0 end as 1, and a single 2
        // outweighs any number of 1s.
        status =
            worseStatus(status, checkSumFile(name, options, types, console, checker, toldLengths));
    }
    return status;
}

} // namespace talvex::cli
