// From the options to the requests the runs carry out: which types, which inputs, which key and
// which comparison. Both modes build their requests here, so that a file is hashed the same way
// whether it is named on the command line or listed in a sum file.
#pragma once

#include "app/cli/file_hasher.h"
#include "app/cli/options.h"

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

// The request for one FILE (or the --text) of a hashing run, with the options' key and
// comparison.
[[nodiscard]] HashRequest hashRequestFor(const Options& options, InputMode mode,
    const HashSelection& selection, const std::string& input);

// The request for one file a sum file lists, with the types its lines name.
[[nodiscard]] HashRequest checkRequestFor(
    const Options& options, const std::string& file, const HashSelection& selection);

// Reads an HMAC key file to say what its decoding skips; nothing when it cannot be read (the
// request then names the problem) or when it is no regular file (a stream can be read once
// only, and that read belongs to the run).
void warnAboutKeyFile(const Options& options, Console& console);

} // namespace talvex::cli
