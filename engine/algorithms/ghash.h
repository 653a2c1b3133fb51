// GHash-32-3 and GHash-32-5: two multiplicative string hashes of the djb2 kind (Bernstein's
// h := h * 33 + c, here started at 0), one with multiplier 2^3 + 1 = 9 and one with
// 2^5 + 1 = 33, each modulo 2^32. One object keeps both, so one read of a file serves both rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace talvex {

// The forms the stream can take; both give the same values after every update.
enum class GHashForm : std::uint8_t {
    Portable, // eight bytes a step, on any processor
    Avx2, // thirty-two lanes of each hash in AVX2 registers
};

bool ghashFormRuns(GHashForm form);
GHashForm fastestGHashForm();

class GHashStream {
public:
    GHashStream() = default;
    // form must be one this processor runs.
    explicit GHashStream(GHashForm form) : m_form(form) { }
    GHashStream(const GHashStream&) = default;
    GHashStream& operator=(const GHashStream&) = default;
    GHashStream(GHashStream&&) = default;
    GHashStream& operator=(GHashStream&&) = default;
    virtual ~GHashStream();

    void init();
    void update(const std::uint8_t* data, std::size_t size);
    // Nothing to finish: the accumulators are the values. Kept so the stream looks like the others.
    void final() { }

    // Sets out to the eight upper-case digits of h3 (variant 3) or h5 (variant 5), most
    // significant byte first; any other variant leaves out as it was. The accumulators are not
    // changed, so both variants can be written in either order.
    void writeText(std::string& out, int variant) const;
    // The same text as a value; empty for an unknown variant.
    std::string text(int variant) const;

    std::uint32_t value3() const { return m_h3; }
    std::uint32_t value5() const { return m_h5; }

private:
    std::uint32_t m_h3 = 0; // h3 * 9 + byte per byte, modulo 2^32
    std::uint32_t m_h5 = 0; // h5 * 33 + byte per byte, modulo 2^32
    GHashForm m_form = fastestGHashForm();
};

} // namespace talvex
