/*
 * Encodes an image as a PNG in memory and writes it to disk. The pixel rows are filtered into one
 * buffer, compressed as a single stream and wrapped in chunks, each with its length and checksum,
 * between the header and end chunks. The whole file is built before the disk is touched, so an
 * image that cannot be encoded leaves the path alone.
 */
#include "engine/render/png_writer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/core/portability.h"
#include "engine/render/checksum.h"
#include "engine/render/deflate.h"

namespace eng {

namespace {

// Highest byte first, as PNG stores its numbers: 258 becomes 0, 0, 1, 2.
void append_be32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void append_chunk(std::vector<std::uint8_t>& out, const char type[4], std::span<const std::uint8_t> body) {
    append_be32(out, static_cast<std::uint32_t>(body.size()));
    // The checksum covers the type and body but not the length, so its start is marked once the
    // length is in place.
    const std::size_t type_at = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    append_be32(out, crc32(std::span(out).subspan(type_at)));
}

// Up filter: unchanged rows and vertical runs, common in our frames, become zero runs.
void filter_rows(const Image& image, std::uint8_t* o) {
    const std::size_t stride = static_cast<std::size_t>(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint8_t*>(image.row(y));
        *o++ = y == 0 ? 0 : 2;
        if (y == 0) {
            std::memcpy(o, row, stride);
        } else {
            const auto* above = reinterpret_cast<const std::uint8_t*>(image.row(y - 1));
            // Differences wrap modulo 256, and a reader undoes them by adding the row above: 4
            // below 250 is stored as 10.
            for (std::size_t i = 0; i < stride; ++i) o[i] = static_cast<std::uint8_t>(row[i] - above[i]);
        }
        o += stride;
    }
}

// The filtered rows are overwritten in full, so they skip the zero-fill a vector would do.
std::vector<std::uint8_t> compressed_rows(const Image& image) {
    // Each row carries one filter byte ahead of its pixels, so 100 x 50 pixels take 401 * 50 =
    // 20050 bytes. filter_rows writes exactly this many, so the two must change together.
    const std::size_t size =
        (static_cast<std::size_t>(image.width()) * 4 + 1) * static_cast<std::size_t>(image.height());
    const auto raw = port::make_unique_for_overwrite<std::uint8_t[]>(size);
    filter_rows(image, raw.get());
    return zlib_compress(std::span(raw.get(), size));
}

}  // namespace

std::vector<std::uint8_t> encode_png(const Image& image) {
    // An empty result stands for failure, and write_png relies on it to stop before opening the
    // file.
    if (image.empty()) return {};
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> out(kSignature, kSignature + 8);

    std::vector<std::uint8_t> header;
    append_be32(header, static_cast<std::uint32_t>(image.width()));
    append_be32(header, static_cast<std::uint32_t>(image.height()));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, standard filters, no interlace
    append_chunk(out, "IHDR", header);

    const std::vector<std::uint8_t> compressed = compressed_rows(image);
    // A chunk length must stay below 2^31.
    constexpr std::size_t kMaxChunk = std::size_t{1} << 30;
    // Readers join consecutive IDAT bodies into one stream, so a cut may fall anywhere in the
    // compressed data.
    for (std::size_t at = 0; at < compressed.size(); at += kMaxChunk)
        append_chunk(out, "IDAT", std::span(compressed).subspan(at, std::min(kMaxChunk, compressed.size() - at)));
    append_chunk(out, "IEND", {});
    return out;
}

bool write_png(const Image& image, const std::string& path) {
    const std::vector<std::uint8_t> bytes = encode_png(image);
    if (bytes.empty()) return false;
    // Opening for writing empties an existing file, so an earlier picture at this path is lost
    // even when the write then fails.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Runs even after a short write, so the file is always closed. The result counts because
    // buffered bytes may reach the disk only here, which is where a full disk can first show.
    const bool closed = std::fclose(file) == 0;
    // A truncated PNG would pass for a screenshot; leave nothing rather than that (devices stay).
    std::error_code ec;
    if (!(written && closed) && std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
    return written && closed;
}

}  // namespace eng
