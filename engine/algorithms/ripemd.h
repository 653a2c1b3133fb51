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

// Bits is the length of the value: 128, 160, 256 or 320. The wide variants (256 and 320) keep
// the two lines apart, so their state is twice the narrow ones' four or five words.
template <unsigned Bits>
class Ripemd final : public CryptoPP::IteratedHashWithStaticTransform<CryptoPP::word32,
                         CryptoPP::LittleEndian, 64, Bits / 8, Ripemd<Bits>> {
public:
    static_assert(Bits == 128 || Bits == 160 || Bits == 256 || Bits == 320);
    using HashWordType = CryptoPP::word32;

    static constexpr bool Wide = Bits >= 256;
    static constexpr unsigned LineWords = Bits / (Wide ? 64 : 32);

    static constexpr const char* StaticAlgorithmName()
    {
        return Bits == 128 ? "RIPEMD-128"
            : Bits == 160  ? "RIPEMD-160"
            : Bits == 256  ? "RIPEMD-256"
                           : "RIPEMD-320";
    }
    static void InitState(HashWordType* state);
    static void Transform(HashWordType* state, const HashWordType* block);
};

using Ripemd128 = Ripemd<128>;
using Ripemd160 = Ripemd<160>;
using Ripemd256 = Ripemd<256>;
using Ripemd320 = Ripemd<320>;

extern template class Ripemd<128>;
extern template class Ripemd<160>;
extern template class Ripemd<256>;
extern template class Ripemd<320>;

} // namespace talvex
