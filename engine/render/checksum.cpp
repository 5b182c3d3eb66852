/*
 * Computes CRC-32 four bytes at a time from tables built at compile time, and Adler-32 with its
 * modulo put off to the end of each run. Both accept their own earlier result, so data fed in
 * pieces gives the same value as in one call.
 */
#include "engine/render/checksum.h"

#include <algorithm>
#include <array>

namespace eng {

namespace {

// Slicing by four: table[k][b] is the CRC of byte b followed by k zero bytes.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 4>;

constexpr CrcTables make_crc_tables() {
    CrcTables t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][n] = c;
    }
    // Needs t[0] complete; each further table then adds one zero byte to the one before.
    for (std::uint32_t n = 0; n < 256; ++n)
        for (int k = 1; k < 4; ++k) t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
    return t;
}

constexpr CrcTables kCrc = make_crc_tables();

}  // namespace

std::uint32_t crc32(std::span<const std::uint8_t> data, std::uint32_t crc) {
    // Undoes the inversion applied on return, which lets a running result be passed back in.
    std::uint32_t c = ~crc;
    std::size_t i = 0;
    for (; i + 4 <= data.size(); i += 4) {
        // Assembled lowest byte first whatever the machine's byte order. The first byte has three
        // more after it, hence table 3.
        c ^= static_cast<std::uint32_t>(data[i]) | static_cast<std::uint32_t>(data[i + 1]) << 8 |
             static_cast<std::uint32_t>(data[i + 2]) << 16 | static_cast<std::uint32_t>(data[i + 3]) << 24;
        c = kCrc[3][c & 0xFF] ^ kCrc[2][(c >> 8) & 0xFF] ^ kCrc[1][(c >> 16) & 0xFF] ^ kCrc[0][c >> 24];
    }
    // Ten bytes take two rounds of four, then two steps here.
    for (; i < data.size(); ++i) c = kCrc[0][(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return ~c;
}

std::uint32_t adler32(std::span<const std::uint8_t> data, std::uint32_t adler) {
    constexpr std::uint32_t kMod = 65521;
    // 5552 is the longest run before the 32-bit sums could overflow.
    constexpr std::size_t kRun = 5552;
    std::uint32_t a = adler & 0xFFFF;
    std::uint32_t b = adler >> 16;
    for (std::size_t i = 0; i < data.size();) {
        const std::size_t end = std::min(data.size(), i + kRun);
        for (; i < end; ++i) {
            a += data[i];
            b += a;
        }
        // Brings both sums below kMod again, as the run length assumes.
        a %= kMod;
        b %= kMod;
    }
    return b << 16 | a;
}

}  // namespace eng
