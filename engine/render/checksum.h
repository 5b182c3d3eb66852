#pragma once
// The two checksums a PNG file carries: CRC-32 on each chunk, Adler-32 on the zlib stream.
#include <cstdint>
#include <span>

namespace eng {

// Pass the previous result to continue a running checksum; start from the default.
std::uint32_t crc32(std::span<const std::uint8_t> data, std::uint32_t crc = 0);
std::uint32_t adler32(std::span<const std::uint8_t> data, std::uint32_t adler = 1);

}  // namespace eng
