#include "engine/algorithms/system_digests.h"

#include "engine/algorithms/openssl_library.h"

#include <gcrypt.h>

#include <algorithm>
#include <array>
#include <limits>
#include <mutex>

namespace talvex {

namespace {

// A failure inside a library the run cannot see past: the pass reports the run as failed
// instead of showing a value that is not the file's.
[[noreturn]] void libraryFailed(const std::string& library, const std::string& what)
{
    throw CryptoPP::Exception(CryptoPP::Exception::OTHER_ERROR, library + ": " + what);
}

const char* openSslName(SystemAlgorithm algorithm)
{
    switch (algorithm) {
    case SystemAlgorithm::MD4: return "MD4";
    case SystemAlgorithm::MD5: return "MD5";
    case SystemAlgorithm::SHA384: return "SHA384";
    case SystemAlgorithm::SHA512: return "SHA512";
    case SystemAlgorithm::RIPEMD160: return "RIPEMD160";
    case SystemAlgorithm::Whirlpool: return "WHIRLPOOL";
    case SystemAlgorithm::SHA512_256: return "SHA512-256";
    case SystemAlgorithm::SHA3_224: return "SHA3-224";
    case SystemAlgorithm::SHA3_256: return "SHA3-256";
    case SystemAlgorithm::SHA3_384: return "SHA3-384";
    case SystemAlgorithm::SHA3_512: return "SHA3-512";
    case SystemAlgorithm::BLAKE2b512: return "BLAKE2B-512";
    case SystemAlgorithm::BLAKE2s256: return "BLAKE2S-256";
    case SystemAlgorithm::Streebog256:
    case SystemAlgorithm::Streebog512: return ""; // not in OpenSSL's providers
    }
    return "";
}

int gcryptAlgorithm(SystemAlgorithm algorithm)
{
    switch (algorithm) {
    case SystemAlgorithm::MD4: return GCRY_MD_MD4;
    case SystemAlgorithm::MD5: return GCRY_MD_MD5;
    case SystemAlgorithm::SHA384: return GCRY_MD_SHA384;
    case SystemAlgorithm::SHA512: return GCRY_MD_SHA512;
    case SystemAlgorithm::RIPEMD160: return GCRY_MD_RMD160;
    case SystemAlgorithm::Whirlpool: return GCRY_MD_WHIRLPOOL;
    case SystemAlgorithm::SHA512_256: return GCRY_MD_SHA512_256;
    case SystemAlgorithm::SHA3_224: return GCRY_MD_SHA3_224;
    case SystemAlgorithm::SHA3_256: return GCRY_MD_SHA3_256;
    case SystemAlgorithm::SHA3_384: return GCRY_MD_SHA3_384;
    case SystemAlgorithm::SHA3_512: return GCRY_MD_SHA3_512;
    case SystemAlgorithm::BLAKE2b512: return GCRY_MD_BLAKE2B_512;
    case SystemAlgorithm::BLAKE2s256: return GCRY_MD_BLAKE2S_256;
    case SystemAlgorithm::Streebog256: return GCRY_MD_STRIBOG256;
    case SystemAlgorithm::Streebog512: return GCRY_MD_STRIBOG512;
    }
    return GCRY_MD_NONE;
}

constexpr std::size_t AlgorithmCount = SystemAlgorithms.size();

// MD4 lives in OpenSSL's legacy provider. It is loaded into a library context of our own, once,
// so the process's default context (which other code in the process may use) is left alone.
OSSL_LIB_CTX* legacyContext(const OpenSslFunctions& library)
{
    static OSSL_LIB_CTX* const context = [&library] {
        OSSL_LIB_CTX* made = library.libraryContextNew();
        if (made != nullptr && library.providerLoad(made, "legacy") == nullptr) {
            library.libraryContextFree(made);
            made = nullptr;
        }
        return made;
    }();
    return context;
}

// The fetched methods, each once per process and only when a digest of it is asked for: the
// first fetch sets OpenSSL up (its configuration, its providers), and MD4's loads the legacy
// module, each a good part of a millisecond that a run without them need not pay. Null when
// the configured providers do not offer the algorithm. They are never freed: the process keeps
// using them until it ends.
const EVP_MD* openSslMethod(SystemAlgorithm algorithm)
{
    static std::array<std::once_flag, AlgorithmCount> fetchedOnce;
    static std::array<EVP_MD*, AlgorithmCount> methods{};
    const auto index = static_cast<std::size_t>(algorithm);
    std::call_once(fetchedOnce[index], [algorithm, index] {
        const char* name = openSslName(algorithm);
        // OpenSSL's Whirlpool (legacy provider) is slower than libgcrypt's, which serves the
        // type, so it is not fetched; nor is what OpenSSL does not have (Streebog).
        const OpenSslFunctions* library = openSsl();
        if (algorithm == SystemAlgorithm::Whirlpool || *name == '\0' || library == nullptr) {
            return;
        }
        OSSL_LIB_CTX* context =
            algorithm == SystemAlgorithm::MD4 ? legacyContext(*library) : nullptr;
        if (algorithm == SystemAlgorithm::MD4 && context == nullptr) {
            return;
        }
        methods[index] = library->mdFetch(context, name, nullptr);
    });
    return methods[index];
}

} // namespace

bool gcryptReady()
{
    static const bool ready = [] {
        // Another part of the process may have started the library already; then its set-up
        // is not ours to change. This query is the one call allowed before the version check.
        const bool startedElsewhere = gcry_control(GCRYCTL_ANY_INITIALIZATION_P) != 0;
        if (gcry_check_version(GCRYPT_VERSION) == nullptr) {
            return false;
        }
        if (!startedElsewhere) {
            // Only digests of file contents are computed here; nothing needs locked memory.
            gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
            gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
        }
        return true;
    }();
    return ready;
}

// --- OpenSSL ---

bool OpenSslDigest::available(SystemAlgorithm algorithm)
{
    return openSslMethod(algorithm) != nullptr;
}

OpenSslDigest::OpenSslDigest(SystemAlgorithm algorithm) : m_algorithm(algorithm)
{
    const EVP_MD* method = openSslMethod(algorithm);
    m_context = method != nullptr ? openSsl()->mdContextNew() : nullptr;
    if (m_context == nullptr) {
        libraryFailed("OpenSSL", std::string(factsOf(algorithm).name) + " is not available");
    }
    m_digestSize = static_cast<unsigned int>(openSsl()->mdSize(method));
    m_blockSize = static_cast<unsigned int>(openSsl()->mdBlockSize(method));
    start();
}

OpenSslDigest::~OpenSslDigest()
{
    // A context was made only where the library is open.
    if (m_context != nullptr) {
        openSsl()->mdContextFree(m_context);
    }
}

void OpenSslDigest::Restart()
{
    start();
}

void OpenSslDigest::start()
{
    if (openSsl()->digestInit(m_context, openSslMethod(m_algorithm), nullptr) != 1) {
        libraryFailed("OpenSSL", "cannot start " + AlgorithmName());
    }
}

void OpenSslDigest::Update(const CryptoPP::byte* input, std::size_t length)
{
    if (length > 0 && openSsl()->digestUpdate(m_context, input, length) != 1) {
        libraryFailed("OpenSSL", "cannot compute " + AlgorithmName());
    }
}

void OpenSslDigest::TruncatedFinal(CryptoPP::byte* digest, std::size_t digestSize)
{
    ThrowIfInvalidTruncatedSize(digestSize);
    std::array<unsigned char, EVP_MAX_MD_SIZE> full{};
    unsigned int written = 0;
    if (openSsl()->digestFinal(m_context, full.data(), &written) != 1 || written != m_digestSize) {
        libraryFailed("OpenSSL", "cannot finish " + AlgorithmName());
    }
    std::copy_n(full.begin(), digestSize, digest);
    Restart();
}

std::string OpenSslDigest::AlgorithmName() const
{
    return openSslName(m_algorithm);
}

// --- libgcrypt ---

bool GcryptDigest::available(SystemAlgorithm algorithm)
{
    return gcryptReady() && gcry_md_test_algo(gcryptAlgorithm(algorithm)) == 0;
}

GcryptDigest::GcryptDigest(SystemAlgorithm algorithm)
    : m_algorithm(algorithm), m_blockSize(factsOf(algorithm).blockSize)
{
    if (!available(algorithm) ||
        gcry_md_open(&m_handle, gcryptAlgorithm(algorithm), 0) != GPG_ERR_NO_ERROR) {
        libraryFailed("libgcrypt", AlgorithmName() + " is not available");
    }
    m_digestSize = gcry_md_get_algo_dlen(gcryptAlgorithm(algorithm));
}

GcryptDigest::~GcryptDigest()
{
    gcry_md_close(m_handle);
}

void GcryptDigest::Restart()
{
    gcry_md_reset(m_handle);
}

void GcryptDigest::Update(const CryptoPP::byte* input, std::size_t length)
{
    gcry_md_write(m_handle, input, length);
}

void GcryptDigest::TruncatedFinal(CryptoPP::byte* digest, std::size_t digestSize)
{
    ThrowIfInvalidTruncatedSize(digestSize);
    // gcry_md_read finishes the digest itself.
    const unsigned char* full = gcry_md_read(m_handle, gcryptAlgorithm(m_algorithm));
    if (full == nullptr) {
        libraryFailed("libgcrypt", "cannot finish " + AlgorithmName());
    }
    std::copy_n(full, digestSize, digest);
    Restart();
}

std::string GcryptDigest::AlgorithmName() const
{
    return gcry_md_algo_name(gcryptAlgorithm(m_algorithm));
}

} // namespace talvex
