#include "engine/algorithms/openssl_library.h"

#include <openssl/opensslv.h>

#include <dlfcn.h>

namespace talvex {

namespace {

template <class Function> bool resolve(void* library, const char* name, Function& function)
{
    // POSIX gives dlsym's result as an object pointer; a function's address is what it holds.
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

} // namespace

const OpenSslFunctions* openSsl()
{
    // The library stays open until the process ends: its digests may be in use until then.
    static const OpenSslFunctions* const functions = []() -> const OpenSslFunctions* {
        static OpenSslFunctions found{};
        // The library of the headers' major version, whose functions the declarations describe.
        static_assert(OPENSSL_VERSION_MAJOR == 3, "libcrypto's name below is OpenSSL 3's");
        void* library = ::dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return nullptr;
        }
        const bool all = resolve(library, "EVP_MD_CTX_new", found.mdContextNew) &&
            resolve(library, "EVP_MD_CTX_free", found.mdContextFree) &&
            resolve(library, "EVP_MD_fetch", found.mdFetch) &&
            resolve(library, "EVP_MD_get_size", found.mdSize) &&
            resolve(library, "EVP_MD_get_block_size", found.mdBlockSize) &&
            resolve(library, "EVP_DigestInit_ex", found.digestInit) &&
            resolve(library, "EVP_DigestUpdate", found.digestUpdate) &&
            resolve(library, "EVP_DigestFinal_ex", found.digestFinal) &&
            resolve(library, "OSSL_LIB_CTX_new", found.libraryContextNew) &&
            resolve(library, "OSSL_LIB_CTX_free", found.libraryContextFree) &&
            resolve(library, "OSSL_PROVIDER_load", found.providerLoad);
        return all ? &found : nullptr;
    }();
    return functions;
}

} // namespace talvex
