#include "platform/openpgp.h"

#include <gpgme.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <vector>

namespace talvex {

namespace {

// GPGME asks for its version to be checked once before any context is made. That check also
// sets SIGPIPE to be ignored for the whole process, which would change how talvexsum ends
// when its reader goes away; the process's own disposition is put back, and each check holds
// SIGPIPE off on its own thread instead (SigpipeHeld).
void initialiseOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction previous { };
        const bool saved = ::sigaction(SIGPIPE, nullptr, &previous) == 0;
        (void)gpgme_check_version(nullptr);
        if (saved) {
            ::sigaction(SIGPIPE, &previous, nullptr);
        }
    });
}

// While a check writes to gpg, a gpg that ends early must not end this process with SIGPIPE:
// the signal is blocked on this thread, and one raised meanwhile is taken before it is
// unblocked, so the write's EPIPE is all that is left of it.
class SigpipeHeld final {
public:
    SigpipeHeld()
    {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        m_blocked = ::pthread_sigmask(SIG_BLOCK, &pipe, &m_previous) == 0;
    }
    ~SigpipeHeld()
    {
        if (!m_blocked) {
            return;
        }
        if (sigismember(&m_previous, SIGPIPE) == 0) {
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            const timespec none{0, 0};
            while (::sigtimedwait(&pipe, nullptr, &none) == SIGPIPE) { }
        }
        ::pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    SigpipeHeld(const SigpipeHeld&) = delete;
    SigpipeHeld& operator=(const SigpipeHeld&) = delete;

private:
    sigset_t m_previous{};
    bool m_blocked = false;
};

std::string errorText(gpgme_error_t error)
{
    char buffer[256] = {};
    gpgme_strerror_r(error, buffer, sizeof buffer);
    return buffer;
}

struct ContextFree {
    void operator()(gpgme_ctx_t context) const { gpgme_release(context); }
};
struct DataFree {
    void operator()(gpgme_data_t data) const { gpgme_data_release(data); }
};
struct KeyFree {
    void operator()(gpgme_key_t key) const { gpgme_key_unref(key); }
};
using Context = std::unique_ptr<gpgme_context, ContextFree>;
using Data = std::unique_ptr<gpgme_data, DataFree>;
using Key = std::unique_ptr<_gpgme_key, KeyFree>;

SignatureVerdict bad(std::string reason)
{
    SignatureVerdict verdict;
    verdict.outcome = SignatureVerdict::Outcome::Bad;
    verdict.reason = std::move(reason);
    return verdict;
}

// A context for OpenPGP that never goes to the network for a key.
gpgme_error_t newContext(Context& context)
{
    initialiseOnce();
    gpgme_ctx_t made = nullptr;
    const gpgme_error_t error = gpgme_new(&made);
    if (error != 0) {
        return error;
    }
    context.reset(made);
    if (const gpgme_error_t protocol = gpgme_set_protocol(made, GPGME_PROTOCOL_OpenPGP)) {
        return protocol;
    }
    gpgme_set_offline(made, 1);
    return 0;
}

gpgme_error_t dataFrom(const OpenPgpData& source, Data& data)
{
    gpgme_data_t made = nullptr;
    const gpgme_error_t error = source.fd >= 0
        ? gpgme_data_new_from_fd(&made, source.fd)
        : gpgme_data_new_from_mem(&made, source.bytes.data(), source.bytes.size(), 0);
    data.reset(made);
    return error;
}

// What one signature of the result says.
SignatureVerdict verdictOf(gpgme_ctx_t context, gpgme_signature_t signature)
{
    SignatureVerdict verdict;
    const std::string named = signature->fpr != nullptr ? signature->fpr : "";
    switch (gpg_err_code(signature->status)) {
    case GPG_ERR_NO_ERROR: break;
    case GPG_ERR_KEY_EXPIRED: verdict.note = "the key has expired since"; break;
    case GPG_ERR_SIG_EXPIRED: verdict.note = "the signature has expired"; break;
    case GPG_ERR_NO_PUBKEY:
        verdict.outcome = SignatureVerdict::Outcome::NoPublicKey;
        verdict.keyId = named;
        return verdict;
    case GPG_ERR_BAD_SIGNATURE: return bad("the signature does not match the signed data");
    case GPG_ERR_CERT_REVOKED: return bad("the key " + named + " has been revoked");
    default: return bad(errorText(signature->status));
    }
    if ((signature->summary & GPGME_SIGSUM_RED) != 0) {
        return bad("gpg holds the signature for bad");
    }
    verdict.outcome = SignatureVerdict::Outcome::Good;
    gpgme_key_t found = nullptr;
    if (!named.empty() && gpgme_get_key(context, named.c_str(), &found, 0) == 0) {
        const Key key(found);
        if (key->fpr != nullptr) {
            verdict.fingerprint = key->fpr;
        }
        if (key->uids != nullptr && key->uids->uid != nullptr) {
            verdict.signer = key->uids->uid;
        }
    }
    if (verdict.fingerprint.empty()) {
        verdict.fingerprint = named;
    }
    return verdict;
}

// One verdict for all the signatures there are: any bad one makes it bad, else a good one
// makes it good, else the keys are missing.
SignatureVerdict combined(gpgme_ctx_t context)
{
    const gpgme_verify_result_t result = gpgme_op_verify_result(context);
    if (result == nullptr || result->signatures == nullptr) {
        return bad("it holds no signature");
    }
    std::vector<SignatureVerdict> verdicts;
    for (gpgme_signature_t signature = result->signatures; signature != nullptr;
         signature = signature->next) {
        verdicts.push_back(verdictOf(context, signature));
    }
    for (const SignatureVerdict::Outcome outcome :
        {SignatureVerdict::Outcome::Bad, SignatureVerdict::Outcome::Good}) {
        for (SignatureVerdict& verdict : verdicts) {
            if (verdict.outcome == outcome) {
                return std::move(verdict);
            }
        }
    }
    return std::move(verdicts.front());
}

SignatureVerdict verify(
    const OpenPgpData& first, const OpenPgpData* detachedData, const OpenPgpOutput* signedText)
{
    const SigpipeHeld held;
    Context context;
    if (const gpgme_error_t error = newContext(context)) {
        return bad("OpenPGP is not available: " + errorText(error));
    }
    Data signature;
    Data data;
    Data plain;
    if (const gpgme_error_t error = dataFrom(first, signature)) {
        return bad(errorText(error));
    }
    if (detachedData != nullptr) {
        if (const gpgme_error_t error = dataFrom(*detachedData, data)) {
            return bad(errorText(error));
        }
    } else {
        gpgme_data_t made = nullptr;
        const gpgme_error_t error = signedText->fd >= 0
            ? gpgme_data_new_from_fd(&made, signedText->fd)
            : gpgme_data_new(&made);
        plain.reset(made);
        if (error != 0) {
            return bad(errorText(error));
        }
    }
    const gpgme_error_t error =
        gpgme_op_verify(context.get(), signature.get(), data.get(), plain.get());
    if (gpg_err_code(error) == GPG_ERR_NO_DATA) {
        return bad("it holds no OpenPGP signature");
    }
    if (error != 0) {
        return bad(errorText(error));
    }
    if (signedText != nullptr && signedText->text != nullptr) {
        std::size_t length = 0;
        char* bytes = gpgme_data_release_and_get_mem(plain.release(), &length);
        if (bytes != nullptr) {
            signedText->text->assign(bytes, length);
            gpgme_free(bytes);
        }
    }
    return combined(context.get());
}

} // namespace

void initialiseOpenPgp()
{
    initialiseOnce();
}

SignatureVerdict verifyDetachedSignature(OpenPgpData data, OpenPgpData signature)
{
    return verify(signature, &data, nullptr);
}

SignatureVerdict verifyClearsigned(OpenPgpData message, OpenPgpOutput signedText)
{
    return verify(message, nullptr, &signedText);
}

} // namespace talvex
