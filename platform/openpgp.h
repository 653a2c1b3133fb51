// OpenPGP signatures checked against the user's keyring (GNUPGHOME, else ~/.gnupg) through
// GPGME, the library desktop programs use to ask gpg. Only verification: no key is fetched,
// imported or trusted here, and no secret key is touched.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace talvex {

struct SignatureVerdict {
    enum class Outcome : std::uint8_t {
        Good, // the data is what the key signed
        Bad, // the signature does not fit the data, the key is revoked, or it is no signature
        NoPublicKey, // the keyring lacks the key that made it
    };
    Outcome outcome = Outcome::Bad;
    std::string signer; // Good: the key's first user id ("Name <mail>")
    std::string fingerprint; // Good: the fingerprint of the key, in capitals
    std::string keyId; // NoPublicKey: the key to look for, as the signature names it
    std::string note; // Good: what else there is to know (the key or signature has expired)
    std::string reason; // Bad: why, in gpg's words where it gave any
};

// Sets GPGME up. It is done at the first check in any case; GPGME asks for it before the
// program starts threads of its own, so a program with threads (the window) calls it first
// thing in main.
void initialiseOpenPgp();

// The bytes of a check: a descriptor read from its current position, or bytes in memory.
struct OpenPgpData {
    int fd = -1;
    std::string_view bytes;
};

// Checks a detached signature (binary or armoured, as SHA256SUMS.gpg or .asc hold it).
[[nodiscard]] SignatureVerdict verifyDetachedSignature(OpenPgpData data, OpenPgpData signature);

// Where a clearsigned message's text goes: a descriptor, or a string.
struct OpenPgpOutput {
    int fd = -1;
    std::string* text = nullptr;
};

// Checks a clearsigned message ("-----BEGIN PGP SIGNED MESSAGE-----") and writes the text the
// signature covers, its dash escapes undone, to `signedText`: that text, and nothing around
// it, is what was signed.
[[nodiscard]] SignatureVerdict verifyClearsigned(OpenPgpData message, OpenPgpOutput signedText);

} // namespace talvex
