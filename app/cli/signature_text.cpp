/*
 * Turns the outcome of a signature check into one line of message text, without a line end. The
 * state picks the wording and the verdict fills in the details. Nothing is printed here: the
 * caller gets a string, or no value when there is nothing to say.
 */
#include "app/cli/signature_text.h"

#include "engine/text/name_escape.h"

namespace talvex::cli {

// A clearsigned list carries its own signature, so `where` is empty and a bad one reads "LIST: BAD
// signature: reason".
std::optional<std::string> signatureMessage(
    const std::string& shown, const ListSignature& signature)
{
    // A user id or a reason comes from the keyring or from gpg: a line end in it is escaped.
    const std::string where =
        signature.clearsigned ? std::string() : " in " + escapedNameField(signature.signatureFile);
    const SignatureVerdict& verdict = signature.verdict;
    switch (signature.state) {
    case ListSignature::State::NotSigned: return std::nullopt;
    case ListSignature::State::Good: {
        std::string text = shown + ": good signature" + where;
        if (!verdict.signer.empty()) {
            text += " from \"" + escapedTextField(verdict.signer) + "\"";
        }
        text += ", key fingerprint " + escapedTextField(verdict.fingerprint);
        if (!verdict.note.empty()) {
            text += " (" + escapedTextField(verdict.note) + ")";
        }
        return text;
    }
    case ListSignature::State::Bad:
        return shown + ": BAD signature" + where + ": " + escapedTextField(verdict.reason);
    case ListSignature::State::NoPublicKey:
        return shown + ": signature" + where + " not checked: no public key " +
            escapedTextField(verdict.keyId) + " in the keyring";
    }
    // Reached only when the state matches no case above.
    return std::nullopt;
}

std::string badSignatureWarning()
{
    return "WARNING: the list's signature is BAD, so its lines prove nothing";
}

} // namespace talvex::cli
