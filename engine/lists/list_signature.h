// Whether a checksum list is signed, and by whom. The lists that come with downloads are signed
// in one of two ways: a detached signature beside the list (SHA256SUMS with SHA256SUMS.gpg,
// .sign, .sig or .asc), or the list clearsigned in place ("-----BEGIN PGP SIGNED
// MESSAGE-----", as Fedora's CHECKSUM files are). A clearsigned list is read from the text its
// signature covers, never from what stands around it, and a list whose signature is bad is
// never verified, whatever its lines say.
#pragma once

#include "platform/openpgp.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talvex {

// The names a detached signature takes beside a list, in the order they are looked for.
inline constexpr std::array<std::string_view, 4> DetachedSignatureSuffixes{
    ".gpg", ".sign", ".sig", ".asc"};

struct ListSignature {
    enum class State : std::uint8_t {
        NotSigned, // no signature beside it, and not clearsigned
        Good, // `verdict.signer` and `verdict.fingerprint` say whose
        Bad, // the list is not what was signed: `verdict.reason`
        NoPublicKey, // `verdict.keyId` is the key to look for
    };
    State state = State::NotSigned;
    bool clearsigned = false;
    std::string signatureFile; // the detached signature that decided the state
    SignatureVerdict verdict;

    // Whether the list's lines may be shown as verified: a bad signature forbids it.
    [[nodiscard]] bool allowsVerification() const { return state != State::Bad; }
};

// Whether the text starts as a clearsigned message does.
[[nodiscard]] bool startsClearsigned(std::string_view content);

// The detached signatures that stand beside the list, in DetachedSignatureSuffixes order; none
// for standard input ("-").
[[nodiscard]] std::vector<std::string> detachedSignaturesOf(const std::string& listPath);

// The signature of a list whose whole content has been read into `content`. For a clearsigned
// list, `signedText` gets the text the signature covers: that is what is to be read as the
// list. Every detached signature beside the list is checked: any bad one makes the list's
// signature bad, else a good one makes it good.
[[nodiscard]] ListSignature checkListSignature(
    const std::string& listPath, std::string_view content, std::string& signedText);

// The same for a list read from the descriptor `listFd` (from its start), with the signed text
// of a clearsigned list written to `signedTextFd`; `clearsigned` says which it is, as
// startsClearsigned told from the list's first bytes.
[[nodiscard]] ListSignature checkListSignature(
    const std::string& listPath, int listFd, bool clearsigned, int signedTextFd);

} // namespace talvex
