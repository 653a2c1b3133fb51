// OpenSSL's libcrypto, opened the first time one of its digests is asked for rather than linked:
// linked, its tables of function pointers make up most of what a start of talvexsum relocates
// (a page written for every 4 KB of them) and its start-up code asks the processor its
// features, in every run, while only the largest inputs of MD4, MD5, SHA-384 and SHA-512 and
// the OpenSSL-only digests take it. The functions come from the library of the major version
// the headers describe; without it the digests come from libgcrypt or Crypto++.
#pragma once

#include <openssl/evp.h>
#include <openssl/provider.h>

namespace talvex {

// The functions the OpenSSL digests call, as libcrypto declares them.
struct OpenSslFunctions {
    decltype(&::EVP_MD_CTX_new) mdContextNew;
    decltype(&::EVP_MD_CTX_free) mdContextFree;
    decltype(&::EVP_MD_fetch) mdFetch;
    decltype(&::EVP_MD_get_size) mdSize;
    decltype(&::EVP_MD_get_block_size) mdBlockSize;
    decltype(&::EVP_DigestInit_ex) digestInit;
    decltype(&::EVP_DigestUpdate) digestUpdate;
    decltype(&::EVP_DigestFinal_ex) digestFinal;
    decltype(&::OSSL_LIB_CTX_new) libraryContextNew;
    decltype(&::OSSL_LIB_CTX_free) libraryContextFree;
    decltype(&::OSSL_PROVIDER_load) providerLoad;
};

// The library's functions, opened once for the process (whichever thread asks first); null
// when it cannot be opened here or lacks one of them.
[[nodiscard]] const OpenSslFunctions* openSsl();

} // namespace talvex
