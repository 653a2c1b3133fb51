// Single-threaded throughput of each of the 28 types over a buffer in memory, in catalogue
// order, against the fastest implementation of the same algorithm that the libraries on this
// machine offer (Crypto++, OpenSSL's libcrypto, libgcrypt, zlib). Usage: throughput [MiB
// [TYPE...]] (default 64, every type). Naming types measures only those and prints every
// candidate's figure below each, which is how a type's binding is chosen.
//
// "Ours" is exactly the path a run takes: a fresh row source from the one source table, fed
// in the pass's block size, its row text made at the end (the ED2K rows from one ED2K source,
// the link rows building their text). Each library candidate is called directly through its
// own interface with the same block size, so whatever our wrapping costs shows in the ratio.
// Ours and the candidates are timed in turn in every repetition (in alternating order), so
// other load on the machine slows them alike; each figure is the median of its repetitions. The
// ratio column is our time over the best candidate's (goal: at most 1.1); types no library offers
// show "-". The ns/B column is what the catalogue's cost column is made from.
#include "engine/catalogue.h"
#include "engine/pass/block_pass.h"
#include "engine/sources/source_table.h"

#include <cryptopp/adler32.h>
#include <cryptopp/crc.h>
#include <cryptopp/md2.h>
#include <cryptopp/md4.h>
#include <cryptopp/md5.h>
#include <cryptopp/panama.h>
#include <cryptopp/ripemd.h>
#include <cryptopp/sha.h>
#include <cryptopp/tiger.h>
#include <cryptopp/whrlpool.h>

#include <gcrypt.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

using talvex::HashKind;
using Bytes = std::span<const std::uint8_t>;
using Clock = std::chrono::steady_clock;

constexpr int Repetitions = 5;
// MD2 runs at about 110 ns per byte; three of its runs say as much as five of the others.
constexpr int SlowRepetitions = 3;

// The size the file pass hands to every consumer, so per-call overhead weighs as it does there.
const std::size_t UpdateSize = talvex::PassOptions{}.blockSize;

// One full computation of a type's row text, as the run would make it.
std::size_t rowText(HashKind kind, Bytes data)
{
    talvex::SourceContext context;
    context.path = "throughput.bin";
    context.knownSize = data.size();
    const std::unique_ptr<talvex::RowSource> source = talvex::makeSource(kind, context);
    for (std::size_t done = 0; done < data.size(); done += UpdateSize) {
        source->consume(data.data() + done, std::min(UpdateSize, data.size() - done));
    }
    source->finish();
    return source->value(kind).text.size();
}

// A library's implementation of a type's algorithm; `run` hashes the data and returns something
// derived from the result, so the work cannot be dropped as unused.
struct Candidate {
    std::string name;
    std::function<std::size_t(Bytes)> run;
};

template <class Digest> Candidate cryptopp(const char* name)
{
    return {std::string("Crypto++ ") + name, [](Bytes data) {
                Digest digest;
                for (std::size_t done = 0; done < data.size(); done += UpdateSize) {
                    digest.Update(data.data() + done, std::min(UpdateSize, data.size() - done));
                }
                std::array<CryptoPP::byte, 128> out{};
                digest.Final(out.data());
                return std::size_t{out[0]};
            }};
}

// MD4 and Whirlpool live in OpenSSL's legacy provider, loaded into a context of our own.
OSSL_LIB_CTX* legacyContext()
{
    static OSSL_LIB_CTX* const context = [] {
        OSSL_LIB_CTX* made = OSSL_LIB_CTX_new();
        if (made != nullptr) {
            OSSL_PROVIDER_load(made, "legacy");
        }
        return made;
    }();
    return context;
}

void addOpenSsl(std::vector<Candidate>& out, const char* name, bool legacy = false)
{
    EVP_MD* method = EVP_MD_fetch(legacy ? legacyContext() : nullptr, name, nullptr);
    if (method == nullptr) {
        return; // not offered by this system's providers
    }
    out.push_back({std::string("OpenSSL ") + name, [method](Bytes data) {
                       EVP_MD_CTX* context = EVP_MD_CTX_new();
                       EVP_DigestInit_ex(context, method, nullptr);
                       for (std::size_t done = 0; done < data.size(); done += UpdateSize) {
                           EVP_DigestUpdate(context, data.data() + done,
                               std::min(UpdateSize, data.size() - done));
                       }
                       std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
                       unsigned int size = 0;
                       EVP_DigestFinal_ex(context, digest.data(), &size);
                       EVP_MD_CTX_free(context);
                       return std::size_t{digest[0]};
                   }});
}

void addGcrypt(std::vector<Candidate>& out, int algorithm, const char* name)
{
    if (gcry_md_test_algo(algorithm) != 0) {
        return;
    }
    out.push_back({std::string("libgcrypt ") + name, [algorithm](Bytes data) {
                       gcry_md_hd_t handle = nullptr;
                       gcry_md_open(&handle, algorithm, 0);
                       for (std::size_t done = 0; done < data.size(); done += UpdateSize) {
                           gcry_md_write(handle, data.data() + done,
                               std::min(UpdateSize, data.size() - done));
                       }
                       const std::size_t first = gcry_md_read(handle, algorithm)[0];
                       gcry_md_close(handle);
                       return first;
                   }});
}

Candidate zlibCrc32()
{
    return {"zlib crc32_z", [](Bytes data) {
                uLong crc = crc32_z(0, nullptr, 0);
                for (std::size_t done = 0; done < data.size(); done += UpdateSize) {
                    crc =
                        crc32_z(crc, data.data() + done, std::min(UpdateSize, data.size() - done));
                }
                return static_cast<std::size_t>(crc);
            }};
}

Candidate zlibAdler32()
{
    return {"zlib adler32_z", [](Bytes data) {
                uLong adler = adler32_z(0, nullptr, 0);
                for (std::size_t done = 0; done < data.size(); done += UpdateSize) {
                    adler = adler32_z(
                        adler, data.data() + done, std::min(UpdateSize, data.size() - done));
                }
                return static_cast<std::size_t>(adler);
            }};
}

std::vector<Candidate> md4Candidates()
{
    std::vector<Candidate> out{cryptopp<CryptoPP::Weak1::MD4>("MD4")};
    addOpenSsl(out, "MD4", true);
    addGcrypt(out, GCRY_MD_MD4, "MD4");
    return out;
}

std::vector<Candidate> crc32Candidates()
{
    std::vector<Candidate> out{cryptopp<CryptoPP::CRC32>("CRC32"), zlibCrc32()};
    addGcrypt(out, GCRY_MD_CRC32, "CRC32");
    return out;
}

// Every library implementation of the algorithm behind `kind`. The ED2K rows are MD4 over the
// file's chunks and over the chunk digests, so MD4 is what they are measured against; FCS-32
// is CRC-32. The own checksums, HAVAL and SizeHash have no library implementation here.
std::vector<Candidate> candidatesFor(HashKind kind)
{
    std::vector<Candidate> out;
    switch (kind) {
    case HashKind::MD2: out.push_back(cryptopp<CryptoPP::Weak1::MD2>("MD2")); break;
    case HashKind::MD4:
    case HashKind::Ed2kHash:
    case HashKind::Ed2kLink:
    case HashKind::Ed2kHtmlLink: return md4Candidates();
    case HashKind::MD5:
        out.push_back(cryptopp<CryptoPP::Weak1::MD5>("MD5"));
        addOpenSsl(out, "MD5");
        addGcrypt(out, GCRY_MD_MD5, "MD5");
        break;
    case HashKind::SHA1:
        out.push_back(cryptopp<CryptoPP::SHA1>("SHA1"));
        addOpenSsl(out, "SHA1");
        addGcrypt(out, GCRY_MD_SHA1, "SHA1");
        break;
    case HashKind::SHA256:
        out.push_back(cryptopp<CryptoPP::SHA256>("SHA256"));
        addOpenSsl(out, "SHA256");
        addGcrypt(out, GCRY_MD_SHA256, "SHA256");
        break;
    case HashKind::SHA384:
        out.push_back(cryptopp<CryptoPP::SHA384>("SHA384"));
        addOpenSsl(out, "SHA384");
        addGcrypt(out, GCRY_MD_SHA384, "SHA384");
        break;
    case HashKind::SHA512:
        out.push_back(cryptopp<CryptoPP::SHA512>("SHA512"));
        addOpenSsl(out, "SHA512");
        addGcrypt(out, GCRY_MD_SHA512, "SHA512");
        break;
    case HashKind::RIPEMD128: out.push_back(cryptopp<CryptoPP::RIPEMD128>("RIPEMD128")); break;
    case HashKind::RIPEMD160:
        out.push_back(cryptopp<CryptoPP::RIPEMD160>("RIPEMD160"));
        addOpenSsl(out, "RIPEMD160");
        addGcrypt(out, GCRY_MD_RMD160, "RMD160");
        break;
    case HashKind::RIPEMD256: out.push_back(cryptopp<CryptoPP::RIPEMD256>("RIPEMD256")); break;
    case HashKind::RIPEMD320: out.push_back(cryptopp<CryptoPP::RIPEMD320>("RIPEMD320")); break;
    case HashKind::Whirlpool:
        out.push_back(cryptopp<CryptoPP::Whirlpool>("Whirlpool"));
        addOpenSsl(out, "WHIRLPOOL", true);
        addGcrypt(out, GCRY_MD_WHIRLPOOL, "WHIRLPOOL");
        break;
    case HashKind::Panama:
        out.push_back(cryptopp<CryptoPP::Weak::PanamaHash<CryptoPP::LittleEndian>>("Panama"));
        break;
    case HashKind::Tiger:
        out.push_back(cryptopp<CryptoPP::Tiger>("Tiger"));
        addGcrypt(out, GCRY_MD_TIGER1, "TIGER1");
        break;
    case HashKind::GOST:
        // The same S-boxes (the standard's test parameters) and the same work per byte.
        addGcrypt(out, GCRY_MD_GOSTR3411_94, "GOSTR3411_94");
        break;
    case HashKind::Adler32:
        out.push_back(cryptopp<CryptoPP::Adler32>("Adler32"));
        out.push_back(zlibAdler32());
        break;
    case HashKind::FCS32:
    case HashKind::CRC32: return crc32Candidates();
    default: break;
    }
    return out;
}

double secondsOf(const std::function<std::size_t(Bytes)>& run, Bytes data, std::size_t& sink)
{
    const auto start = Clock::now();
    sink += run(data);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    // Line by line even into a file or pipe, so a long run shows how far it got.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const long mib = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 64;
    if (mib <= 0 || mib >= 4096) {
        std::fprintf(stderr, "usage: %s [MiB [TYPE...]]  (1 to 4095, default 64)\n", argv[0]);
        return 2;
    }
    std::array<bool, talvex::HashKindCount> named{};
    for (int i = 2; i < argc; ++i) {
        const std::optional<HashKind> kind = talvex::HashCatalogue::kindFromName(argv[i]);
        if (!kind) {
            std::fprintf(stderr, "%s: no such type: %s\n", argv[0], argv[i]);
            return 2;
        }
        named[static_cast<std::size_t>(*kind)] = true;
    }
    const bool everyType = argc <= 2;
    if (gcry_check_version(GCRYPT_VERSION) == nullptr) {
        std::fprintf(stderr, "libgcrypt is older than the one this was built against\n");
        return 1;
    }
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(mib) << 20);
    // xorshift64: incompressible-looking bytes without the cost of a real random source.
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    for (std::uint8_t& byte : buffer) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        byte = static_cast<std::uint8_t>(state >> 56);
    }
    const Bytes data(buffer);
    const double megabytes = static_cast<double>(data.size()) / 1e6;

    std::printf("buffer %ld MiB, updates of %zu bytes, median of %d, one thread; MB = 10^6 bytes\n",
        mib, UpdateSize, Repetitions);
    std::printf("%-15s %10s %8s   %-24s %8s %7s\n", "type", "ours MB/s", "ns/B", "best library",
        "ns/B", "ratio");
    std::size_t sink = 0;
    int overGoal = 0;
    for (const talvex::HashInfo& row : talvex::HashCatalogue::all()) {
        if (!everyType && !named[static_cast<std::size_t>(row.kind)]) {
            continue;
        }
        const std::vector<Candidate> candidates = candidatesFor(row.kind);
        const int repetitions = row.kind == HashKind::MD2 ? SlowRepetitions : Repetitions;
        std::vector<double> ours;
        std::vector<std::vector<double>> theirs(candidates.size());
        // Every other repetition runs ours last, so neither side always starts on a cache or
        // a clock that the one before it left behind.
        const auto runOurs = [&] {
            ours.push_back(secondsOf([&](Bytes d) { return rowText(row.kind, d); }, data, sink));
        };
        for (int i = 0; i < repetitions; ++i) {
            if (i % 2 == 0) {
                runOurs();
            }
            for (std::size_t c = 0; c < candidates.size(); ++c) {
                theirs[c].push_back(secondsOf(candidates[c].run, data, sink));
            }
            if (i % 2 != 0) {
                runOurs();
            }
        }
        const double ourSeconds = median(ours);
        const double nsPerByte = ourSeconds * 1e9 / static_cast<double>(data.size());
        const auto name = std::string(row.displayName);
        if (candidates.empty()) {
            std::printf("%-15s %10.1f %8.2f   %-24s %8s %7s\n", name.c_str(),
                megabytes / ourSeconds, nsPerByte, "-", "-", "-");
            continue;
        }
        std::size_t best = 0;
        std::vector<double> medians;
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            medians.push_back(median(theirs[c]));
            if (medians[c] < medians[best]) {
                best = c;
            }
        }
        const double ratio = ourSeconds / medians[best];
        overGoal += ratio > 1.1 ? 1 : 0;
        std::printf("%-15s %10.1f %8.2f   %-24s %8.2f %7.2f%s\n", name.c_str(),
            megabytes / ourSeconds, nsPerByte, candidates[best].name.c_str(),
            medians[best] * 1e9 / static_cast<double>(data.size()), ratio,
            ratio > 1.1 ? "  over 1.1" : "");
        for (std::size_t c = 0; !everyType && c < candidates.size(); ++c) {
            std::printf("%-15s %10s %8s   %-24s %8.2f %7.2f\n", "", "", "",
                candidates[c].name.c_str(), medians[c] * 1e9 / static_cast<double>(data.size()),
                ourSeconds / medians[c]);
        }
    }
    std::printf("%d type(s) over 1.1x the best library implementation\n", overGoal);
    // Printed so the results count as used.
    std::printf("(checksum %zu)\n", sink);
    return 0;
}
