// From the options to the requests the runs carry out: which types, which inputs, which key and
// which comparison. Both modes build their requests here, so that a file is hashed the same way
// whether it is named on the command line or listed in a sum file.
#pragma once

#include "app/cli/options.h"
#include "engine/run/file_hasher.h"

#include <optional>
#include <string>
#include <vector>

namespace talvex::cli {

class Console;

// The types of a hashing run: -a, else those an --expect value's length allows, else all the
// mode computes. No value (and a message given) when -a names a type the run cannot compute.
// An expected value of a length no type has gives an empty selection and a message: the run
// then reports that nothing matched, which is the answer the user asked for.
[[nodiscard]] std::optional<HashSelection> hashSelection(
    const Options& options, InputMode mode, Console& console);

// The FILE arguments with every folder replaced by the files under it (-r). A folder entry
// that cannot be read is reported and sets `failed`; the walk goes on.
[[nodiscard]] std::vector<std::string> expandedInputs(
    const Options& options, Console& console, bool& failed);

// The request for one FILE (or the --message) of a hashing run, with the options' key and
// comparison.
[[nodiscard]] HashRequest hashRequestFor(const Options& options, InputMode mode,
    const HashSelection& selection, const std::string& input);

// The request for one file a sum file lists, with the types its lines name.
[[nodiscard]] HashRequest checkRequestFor(
    const Options& options, const std::string& file, const HashSelection& selection);

// Why a file named on the command line or in a sum file cannot be hashed, in the system's
// words ("No such file or directory", "Is a directory"), told before any read; none when it
// looks readable. Regular files, pipes, FIFOs and "-" (standard input) are hashed; a device
// or a socket is refused with its kind, as reading one would never end or mean nothing.
struct InputProblem {
    std::string message; // "NAME: reason", the name escaped
    bool missing = false; // it does not exist (for --ignore-missing)
};
[[nodiscard]] std::optional<InputProblem> inputProblem(const std::string& path);

// A FILE opened for its run with one open and one fstat, its kind told from the descriptor.
// When the open fails, or the descriptor is of a kind that is not hashed, `problem` is what
// inputProblem says of the path, so the message is the same whichever way it is found. Neither
// is set for "-" that is readable, nor when the path looks readable but did not open (the run
// then opens it itself and names what went wrong).
struct InputOpening {
    std::optional<OpenedFile> file;
    std::optional<InputProblem> problem;
};
[[nodiscard]] InputOpening openInput(const std::string& path);

// The same for the --compare file and the --hmac-key-file of the options; the first problem.
[[nodiscard]] std::optional<InputProblem> optionFileProblem(const Options& options);

// Reads the --hmac-key-file once, as a run reads a key file, and puts the key it gives in
// its place (as --hmac-key), so that every run of the command takes the same key: a FIFO, a
// pipe or standard input gives its bytes once. A key file that cannot be read, or that gives
// no key, is said and refused (false) before any input is read; what its decoding skipped is
// said once it is taken.
[[nodiscard]] bool takeKeyFile(Options& options, Console& console);

} // namespace talvex::cli
