/*
 * Settles a list's signature as one ListSignature, for a list held in memory or behind a
 * descriptor. A clearsigned list goes to verifyClearsigned, which is given the place for the
 * signed text; for other lists, the signature files found beside the list are each verified
 * against its content and one result is chosen. Both routes turn a verdict into a state through
 * stateOf.
 */
#include "engine/lists/list_signature.h"

#include "platform/bounded_read.h"

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace talvex {

namespace {

constexpr std::string_view ClearsignedHeader = "-----BEGIN PGP SIGNED MESSAGE-----";
// A signature is a few hundred bytes; one of a megabyte is none.
constexpr std::size_t SignatureLimit = std::size_t{1} << 20;

// An outcome other than Good or NoPublicKey ends as Bad, so an unexpected value forbids
// verification. NotSigned never comes from here: it is the default of a ListSignature that no
// verdict has touched.
ListSignature::State stateOf(SignatureVerdict::Outcome outcome)
{
    switch (outcome) {
    case SignatureVerdict::Outcome::Good: return ListSignature::State::Good;
    case SignatureVerdict::Outcome::NoPublicKey: return ListSignature::State::NoPublicKey;
    case SignatureVerdict::Outcome::Bad: break;
    }
    return ListSignature::State::Bad;
}

// Every detached signature checked with `verify`; the first bad one decides, else the first
// good one, else the first one whose key is missing.
ListSignature checkDetached(const std::vector<std::string>& signatures,
    const std::function<SignatureVerdict(std::string_view)>& verify)
{
    std::vector<ListSignature> checked;
    for (const std::string& path : signatures) {
        ListSignature signature;
        signature.signatureFile = path;
        const BoundedRead read = readBoundedFile(path, SignatureLimit);
        if (read.read()) {
            signature.verdict = verify(read.bytes);
        } else {
            // A signature file that cannot be read counts as Bad rather than as absent, so it
            // outweighs a good one beside it.
            signature.verdict.outcome = SignatureVerdict::Outcome::Bad;
            signature.verdict.reason = "it cannot be read: " + read.reason();
        }
        signature.state = stateOf(signature.verdict.outcome);
        checked.push_back(std::move(signature));
    }
    // State goes before suffix order: NoPublicKey from .gpg and Good from .asc give Good, and a
    // Bad from .sig would override both.
    for (const ListSignature::State state :
        {ListSignature::State::Bad, ListSignature::State::Good}) {
        for (ListSignature& signature : checked) {
            if (signature.state == state) {
                return std::move(signature);
            }
        }
    }
    // What is left here is all NoPublicKey, so the first stands for the rest; an empty list of
    // signatures gives the default, NotSigned.
    return checked.empty() ? ListSignature{} : std::move(checked.front());
}

ListSignature fromClearsigned(SignatureVerdict verdict)
{
    ListSignature signature;
    signature.clearsigned = true;
    signature.state = stateOf(verdict.outcome);
    signature.verdict = std::move(verdict);
    return signature;
}

} // namespace

bool startsClearsigned(std::string_view content)
{
    if (!content.starts_with(ClearsignedHeader)) {
        return false;
    }
    const std::string_view rest = content.substr(ClearsignedHeader.size());
    // The header must fill its line: further text after the dashes, even a blank, means not
    // clearsigned, while content that ends right there still counts.
    return rest.empty() || rest.starts_with('\n') || rest.starts_with("\r\n");
}

std::vector<std::string> detachedSignaturesOf(const std::string& listPath)
{
    std::vector<std::string> found;
    if (listPath == "-") {
        return found;
    }
    for (const std::string_view suffix : DetachedSignatureSuffixes) {
        std::string path = listPath + std::string(suffix);
        struct stat info { };
        // stat follows links, so a link to a signature file counts and a dangling one is passed
        // over like a missing file.
        if (::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) {
            found.push_back(std::move(path));
        }
    }
    return found;
}

ListSignature checkListSignature(
    const std::string& listPath, std::string_view content, std::string& signedText)
{
    if (startsClearsigned(content)) {
        // signedText is handed over on this branch only; a list with detached signatures leaves it
        // untouched.
        return fromClearsigned(verifyClearsigned({-1, content}, {-1, &signedText}));
    }
    return checkDetached(detachedSignaturesOf(listPath), [content](std::string_view signature) {
        return verifyDetachedSignature({-1, content}, {-1, signature});
    });
}

ListSignature checkListSignature(
    const std::string& listPath, int listFd, bool clearsigned, int signedTextFd)
{
    if (clearsigned) {
        if (::lseek(listFd, 0, SEEK_SET) != 0) {
            return fromClearsigned(SignatureVerdict{SignatureVerdict::Outcome::Bad, {}, {}, {}, {},
                "the list cannot be read from its start"});
        }
        return fromClearsigned(verifyClearsigned({listFd, {}}, {signedTextFd, nullptr}));
    }
    return checkDetached(detachedSignaturesOf(listPath), [listFd](std::string_view signature) {
        // Rewound for each signature, since checking the one before may have moved the shared
        // offset. A descriptor that cannot seek, such as a pipe, makes the result Bad.
        if (::lseek(listFd, 0, SEEK_SET) != 0) {
            return SignatureVerdict{SignatureVerdict::Outcome::Bad, {}, {}, {}, {},
                "the list cannot be read from its start"};
        }
        return verifyDetachedSignature({listFd, {}}, {-1, signature});
    });
}

} // namespace talvex
