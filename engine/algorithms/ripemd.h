// The RIPEMD family (H. Dobbertin, A. Bosselaers, B. Preneel, "RIPEMD-160: A Strengthened
// Version of RIPEMD", FSE 1996, with the 128-, 256- and 320-bit variants the authors gave with
// it): two lines of steps over each 64-byte block, on Crypto++'s iterated-hash base so that
// HashFilter and HMAC take them like any digest of the library.
//
// The steps of the two lines are independent of each other until the end of a block, so both
// lines are written out step by step, one step of each in turn, and the core runs them side by
// side; the library's own code runs the whole of one line before the other.
#pragma once

#include <cryptopp/iterhash.h>

namespace talvex {

class Ripemd128 final : public CryptoPP::IteratedHashWithStaticTransform<CryptoPP::word32,
                            CryptoPP::LittleEndian, 64, 16, Ripemd128> {
public:
    static constexpr const char* StaticAlgorithmName() { return "RIPEMD-128"; }
    static void InitState(HashWordType* state);
    static void Transform(HashWordType* state, const HashWordType* block);
};

class Ripemd160 final : public CryptoPP::IteratedHashWithStaticTransform<CryptoPP::word32,
                            CryptoPP::LittleEndian, 64, 20, Ripemd160> {
public:
    static constexpr const char* StaticAlgorithmName() { return "RIPEMD-160"; }
    static void InitState(HashWordType* state);
    static void Transform(HashWordType* state, const HashWordType* block);
};

class Ripemd256 final : public CryptoPP::IteratedHashWithStaticTransform<CryptoPP::word32,
                            CryptoPP::LittleEndian, 64, 32, Ripemd256> {
public:
    static constexpr const char* StaticAlgorithmName() { return "RIPEMD-256"; }
    static void InitState(HashWordType* state);
    static void Transform(HashWordType* state, const HashWordType* block);
};

class Ripemd320 final : public CryptoPP::IteratedHashWithStaticTransform<CryptoPP::word32,
                            CryptoPP::LittleEndian, 64, 40, Ripemd320> {
public:
    static constexpr const char* StaticAlgorithmName() { return "RIPEMD-320"; }
    static void InitState(HashWordType* state);
    static void Transform(HashWordType* state, const HashWordType* block);
};

} // namespace talvex
