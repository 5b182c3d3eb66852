#pragma once
// A small, fast zlib stream writer: greedy LZ77 over a 32 KiB window, one fixed-Huffman block.
// Ours rather than zlib's so the bytes are the same with every build and platform.
#include <cstdint>
#include <span>
#include <vector>

namespace eng {

std::vector<std::uint8_t> zlib_compress(std::span<const std::uint8_t> data);

}  // namespace eng
