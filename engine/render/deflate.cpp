#include "engine/render/deflate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>

#include "engine/core/portability.h"
#include "engine/render/checksum.h"

namespace eng {

namespace {

constexpr std::size_t kWindow = 32768;
constexpr std::size_t kMinMatch = 4;
constexpr std::size_t kMaxMatch = 258;
constexpr std::size_t kMaxInsert = 16;
constexpr int kHashBits = 15;

constexpr std::uint32_t reverse_bits(std::uint32_t code, int length) {
    std::uint32_t r = 0;
    for (int i = 0; i < length; ++i) r |= ((code >> i) & 1u) << (length - 1 - i);
    return r;
}

// Deflate sends Huffman codes from their top bit; our writer fills bytes from the low bit.
struct Code {
    std::uint32_t bits;
    int length;
};

constexpr Code fixed_literal(int symbol) {
    if (symbol < 144) return {reverse_bits(0x30 + symbol, 8), 8};
    if (symbol < 256) return {reverse_bits(0x190 + symbol - 144, 9), 9};
    if (symbol < 280) return {reverse_bits(symbol - 256, 7), 7};
    return {reverse_bits(0xC0 + symbol - 280, 8), 8};
}

constexpr std::array<Code, 288> make_literals() {
    std::array<Code, 288> t{};
    for (int s = 0; s < 288; ++s) t[s] = fixed_literal(s);
    return t;
}

// Length code with its extra bits already appended, for every match length.
constexpr std::array<Code, kMaxMatch + 1> make_lengths() {
    std::array<Code, kMaxMatch + 1> t{};
    for (int len = 3; len <= static_cast<int>(kMaxMatch); ++len) {
        const int x = len - 3;
        int symbol = 257 + x, extra = 0, value = 0;
        if (len == 258) {
            symbol = 285;
        } else if (x >= 8) {
            const int top = std::bit_width(static_cast<unsigned>(x)) - 1;
            extra = top - 2;
            symbol = 257 + 4 * (top - 1) + ((x >> extra) & 3);
            value = x & ((1 << extra) - 1);
        }
        const Code c = fixed_literal(symbol);
        t[len] = {c.bits | static_cast<std::uint32_t>(value) << c.length, c.length + extra};
    }
    return t;
}

constexpr std::array<Code, 288> kLiterals = make_literals();
constexpr std::array<Code, kMaxMatch + 1> kLengths = make_lengths();

// Distance codes are plain 5-bit numbers in a fixed block.
Code distance_code(std::size_t distance) {
    const auto x = static_cast<std::uint32_t>(distance - 1);
    if (x < 4) return {reverse_bits(x, 5), 5};
    const int top = std::bit_width(x) - 1;
    const int extra = top - 1;
    const std::uint32_t symbol = 2 * top + ((x >> extra) & 1);
    return {reverse_bits(symbol, 5) | (x & ((1u << extra) - 1)) << 5, 5 + extra};
}

class BitWriter {
public:
    explicit BitWriter(std::uint8_t* out) : out_(out) {}

    // At most 32 bits at once.
    void put(std::uint32_t bits, int count) {
        acc_ |= static_cast<std::uint64_t>(bits) << fill_;
        fill_ += count;
        if (fill_ >= 32) {
            for (int i = 0; i < 4; ++i) *out_++ = static_cast<std::uint8_t>(acc_ >> (8 * i));
            acc_ >>= 32;
            fill_ -= 32;
        }
    }
    std::uint8_t* finish() {
        for (; fill_ > 0; fill_ -= 8, acc_ >>= 8) *out_++ = static_cast<std::uint8_t>(acc_);
        return out_;
    }

private:
    std::uint8_t* out_;
    std::uint64_t acc_ = 0;
    int fill_ = 0;
};

std::uint32_t load32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

std::uint32_t hash4(const std::uint8_t* p) { return (load32(p) * 2654435761u) >> (32 - kHashBits); }

std::size_t match_length(const std::uint8_t* a, const std::uint8_t* b, std::size_t limit) {
    std::size_t n = 0;
    for (; n + 8 <= limit; n += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        if (x != y) return n + static_cast<std::size_t>(std::countr_zero(x ^ y) / 8);
    }
    while (n < limit && a[n] == b[n]) ++n;
    return n;
}

void put_be32(std::uint8_t*& out, std::uint32_t v) {
    for (int i = 3; i >= 0; --i) *out++ = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

std::vector<std::uint8_t> zlib_compress(std::span<const std::uint8_t> data) {
    const std::size_t n = data.size();
    // Worst case: every byte a 9-bit literal, plus header, block bits and trailer. Left
    // uninitialised: zero-filling megabytes we are about to overwrite costs more than it saves.
    const auto out = port::make_unique_for_overwrite<std::uint8_t[]>(n + n / 8 + 16);
    std::uint8_t* o = out.get();
    *o++ = 0x78;  // deflate, 32 KiB window
    *o++ = 0x01;  // fastest level, check bits
    BitWriter bits(o);
    bits.put(0b011, 3);  // final block, fixed Huffman

    // Positions are kept modulo 2^32; a candidate is only trusted after its bytes compare equal.
    std::vector<std::uint32_t> head(std::size_t{1} << kHashBits, 0);
    const std::uint8_t* p = data.data();
    std::size_t pos = 0;
    while (pos + kMinMatch <= n) {
        const std::uint32_t h = hash4(p + pos);
        const std::size_t distance = static_cast<std::uint32_t>(pos) - head[h];
        head[h] = static_cast<std::uint32_t>(pos);
        if (distance == 0 || distance > kWindow || distance > pos || load32(p + pos - distance) != load32(p + pos)) {
            const Code c = kLiterals[p[pos]];
            bits.put(c.bits, c.length);
            ++pos;
            continue;
        }
        const std::size_t length = kMinMatch + match_length(p + pos + kMinMatch, p + pos + kMinMatch - distance,
                                                            std::min(kMaxMatch, n - pos) - kMinMatch);
        const Code lc = kLengths[length];
        const Code dc = distance_code(distance);
        bits.put(lc.bits, lc.length);
        bits.put(dc.bits, dc.length);
        // Like zlib's fast level: index the inside of short matches only. Long ones are runs, and
        // the run's start, already indexed, keeps finding them.
        const std::size_t end = pos + length;
        if (length <= kMaxInsert)
            for (++pos; pos < end && pos + kMinMatch <= n; ++pos)
                head[hash4(p + pos)] = static_cast<std::uint32_t>(pos);
        pos = end;
    }
    for (; pos < n; ++pos) {
        const Code c = kLiterals[p[pos]];
        bits.put(c.bits, c.length);
    }
    const Code end_of_block = kLiterals[256];
    bits.put(end_of_block.bits, end_of_block.length);
    o = bits.finish();
    put_be32(o, adler32(data));
    return std::vector<std::uint8_t>(out.get(), o);
}

}  // namespace eng
