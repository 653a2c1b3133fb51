#include "engine/digests.h"
#include "engine/haval.h"

#include <cryptopp/adler32.h>
#include <cryptopp/crc.h>
#include <cryptopp/filters.h>
#include <cryptopp/hex.h>
#include <cryptopp/hmac.h>
#include <cryptopp/md2.h>
#include <cryptopp/md4.h>
#include <cryptopp/md5.h>
#include <cryptopp/panama.h>
#include <cryptopp/ripemd.h>
#include <cryptopp/sha.h>
#include <cryptopp/tiger.h>
#include <cryptopp/whrlpool.h>

#include <algorithm>

namespace talvex {

namespace {

// Calls make.template operator()<DigestClass>() for the class behind a library type.
template <class Make>
auto withDigestClass(HashKind kind, Make&& make)
    -> decltype(make.template operator()<CryptoPP::SHA1>())
{
    switch (kind) {
    case HashKind::MD2: return make.template operator()<CryptoPP::Weak1::MD2>();
    case HashKind::MD4: return make.template operator()<CryptoPP::Weak1::MD4>();
    case HashKind::MD5: return make.template operator()<CryptoPP::Weak1::MD5>();
    case HashKind::SHA1: return make.template operator()<CryptoPP::SHA1>();
    case HashKind::SHA256: return make.template operator()<CryptoPP::SHA256>();
    case HashKind::SHA384: return make.template operator()<CryptoPP::SHA384>();
    case HashKind::SHA512: return make.template operator()<CryptoPP::SHA512>();
    case HashKind::RIPEMD128: return make.template operator()<CryptoPP::RIPEMD128>();
    case HashKind::RIPEMD160: return make.template operator()<CryptoPP::RIPEMD160>();
    case HashKind::RIPEMD256: return make.template operator()<CryptoPP::RIPEMD256>();
    case HashKind::RIPEMD320: return make.template operator()<CryptoPP::RIPEMD320>();
    case HashKind::Whirlpool: return make.template operator()<CryptoPP::Whirlpool>();
    case HashKind::HAVAL: return make.template operator()<Haval>();
    case HashKind::Panama:
        return make.template operator()<CryptoPP::Weak::PanamaHash<CryptoPP::LittleEndian>>();
    case HashKind::Tiger: return make.template operator()<CryptoPP::Tiger>();
    case HashKind::Adler32: return make.template operator()<CryptoPP::Adler32>();
    case HashKind::CRC32: return make.template operator()<CryptoPP::CRC32>();
    default: return nullptr;
    }
}

} // namespace

std::unique_ptr<CryptoPP::HashTransformation> makeDigest(HashKind kind)
{
    return withDigestClass(kind, []<class T>() -> std::unique_ptr<CryptoPP::HashTransformation> {
        return std::make_unique<T>();
    });
}

std::unique_ptr<CryptoPP::HashTransformation> makeKeyedDigest(HashKind kind, std::string_view key)
{
    if (!HashCatalogue::isKeyed(kind)) {
        return nullptr;
    }
    const auto* keyBytes = reinterpret_cast<const CryptoPP::byte*>(key.data());
    return withDigestClass(kind, [&]<class T>() -> std::unique_ptr<CryptoPP::HashTransformation> {
        if constexpr (std::is_same_v<T, CryptoPP::Weak1::MD2> ||
            std::is_same_v<T, CryptoPP::Adler32> || std::is_same_v<T, CryptoPP::CRC32>) {
            return nullptr;
        } else {
            return std::make_unique<CryptoPP::HMAC<T>>(keyBytes, key.size());
        }
    });
}

std::string reverseByteOrderText(std::string_view hex)
{
    std::string swapped(hex);
    for (std::size_t i = 0; i + 1 < swapped.size(); i += 2) {
        std::swap(swapped[i], swapped[i + 1]);
    }
    std::reverse(swapped.begin(), swapped.end());
    return swapped;
}

std::string takeDigestText(HashKind kind, CryptoPP::BufferedTransformation& filter)
{
    std::string text;
    CryptoPP::HexEncoder encoder(new CryptoPP::StringSink(text), false, 0);
    filter.TransferTo(encoder);
    encoder.MessageEnd();
    return kind == HashKind::CRC32 ? reverseByteOrderText(text) : text;
}

std::string digestTextOf(HashKind kind, std::string_view data)
{
    auto digest = makeDigest(kind);
    if (!digest) {
        return {};
    }
    CryptoPP::HashFilter filter(*digest, nullptr, false);
    filter.Put(reinterpret_cast<const CryptoPP::byte*>(data.data()), data.size());
    filter.MessageEnd();
    return takeDigestText(kind, filter);
}

} // namespace talvex
