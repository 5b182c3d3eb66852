/*
 * Tests the PNG encoder by reading its output back with a decoder that leans on zlib, so an error
 * shared by the project's own writer, checksums and compressor cannot cancel itself out. Generated
 * images go through encode_png and decode and must come back equal. Further tests cover writing to
 * disk and its failures, and hold the checksums and zlib_compress directly against zlib.
 */
#include "engine/render/png_writer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/checksum.h"
#include "engine/render/deflate.h"

namespace eng {
namespace {

// PNG stores integers with the high byte first. Each shifted byte is widened to unsigned
// beforehand, because a byte of 0x80 or more shifted by 24 does not fit a signed int. The caller
// must have four bytes from at onward.
std::uint32_t be32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}

// Picks the neighbour closest to a + b - c, with ties going to a, then b, the order PNG
// prescribes. With a = 10, b = 20, c = 12 the estimate is 18, the distances are 8, 2 and 6, and
// the result is 20.
std::uint8_t paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<std::uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// An independent reader: chunk walk with zlib's CRC, zlib's inflate, every standard filter undone.
Image decode(const std::vector<std::uint8_t>& png) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // These are EXPECTs because GoogleTest's ASSERTs need a function returning void, and this one
    // returns an image.
    EXPECT_GE(png.size(), 8u);
    EXPECT_TRUE(std::equal(kSignature, kSignature + 8, png.begin()));
    int width = 0, height = 0;
    std::vector<std::uint8_t> idat;
    bool ended = false;
    // A chunk is a 4-byte length, a 4-byte type, the body and a 4-byte CRC, hence the step of 12 +
    // length. The first one follows the 8-byte signature.
    for (std::size_t at = 8; at < png.size() && !ended;) {
        const std::uint32_t length = be32(png, at);
        const std::string type(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8);
        const std::uint8_t* body = png.data() + at + 8;
        // The CRC covers the type and the body but not the length field, so it starts at offset 4
        // and runs for length + 4 bytes.
        const auto crc = static_cast<std::uint32_t>(::crc32(::crc32(0, nullptr, 0), png.data() + at + 4, length + 4));
        EXPECT_EQ(be32(png, at + 8 + length), crc) << type;
        if (type == "IHDR") {
            EXPECT_EQ(length, 13u);
            width = static_cast<int>(be32(png, at + 8));
            height = static_cast<int>(be32(png, at + 12));
            // Eight bits per channel, RGBA, then the standard compression and filter methods and
            // no interlacing; the unfiltering below relies on this layout.
            EXPECT_EQ(std::vector<std::uint8_t>(body + 8, body + 13), (std::vector<std::uint8_t>{8, 6, 0, 0, 0}));
        } else if (type == "IDAT") {
            // The compressed stream may be split over several IDAT chunks at arbitrary bytes, so
            // it is joined before it is inflated.
            idat.insert(idat.end(), body, body + length);
        } else if (type == "IEND") {
            ended = true;
            // Holds just when IEND has an empty body and nothing follows it.
            EXPECT_EQ(at + 12, png.size());
        }
        at += 12 + length;
    }
    EXPECT_TRUE(ended);
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // Every row carries one filter byte ahead of its pixels.
    std::vector<std::uint8_t> raw((stride + 1) * static_cast<std::size_t>(height));
    uLongf raw_size = raw.size();
    EXPECT_EQ(uncompress(raw.data(), &raw_size, idat.data(), idat.size()), Z_OK);
    EXPECT_EQ(raw_size, raw.size());
    Image img(width, height);
    // The row above the first one counts as zeros.
    std::vector<std::uint8_t> prev(stride, 0), cur(stride);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* line = raw.data() + static_cast<std::size_t>(y) * (stride + 1);
        const int filter = line[0];
        EXPECT_LE(filter, 4);
        for (std::size_t i = 0; i < stride; ++i) {
            // Left, above and upper left, taken four bytes back so that a channel is predicted
            // from the same channel of the neighbouring pixel.
            const int a = i >= 4 ? cur[i - 4] : 0, b = prev[i], c = i >= 4 ? prev[i - 4] : 0;
            const int pred = filter == 1   ? a
                             : filter == 2 ? b
                             : filter == 3 ? (a + b) / 2
                             : filter == 4 ? paeth(a, b, c)
                                           : 0;
            // The sum wraps modulo 256: a stored 200 with a prediction of 100 gives 300, which
            // becomes 44.
            cur[i] = static_cast<std::uint8_t>(line[1 + i] + pred);
        }
        std::copy(cur.begin(), cur.end(), reinterpret_cast<std::uint8_t*>(img.row(y)));
        // Prediction for the next row works on restored bytes, not on the filtered ones in raw.
        prev = cur;
    }
    return img;
}

Image pattern(int w, int h, int kind) {
    Image img(w, h);
    unsigned s = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The fixed seed and unsigned wraparound give the same image on every run.
            s = s * 1103515245u + 12345u;
            // Takes bits 16 to 23, as the low bits of such a generator repeat after short periods.
            const auto n = static_cast<std::uint8_t>(s >> 16);
            switch (kind) {
                case 0:
                    img.at(x, y) = {n, static_cast<std::uint8_t>(n * 7), static_cast<std::uint8_t>(s >> 24), n};
                    break;
                case 1: img.at(x, y) = {40, 90, 200, 255}; break;
                case 2: img.at(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128, 255}; break;
                // Flat bands with noisy seams, repeating far apart: matches near and beyond the window.
                default:
                    // A band is nine rows high and its red steps by 40, wrapping as a byte: row 63
                    // gives 7 * 40 = 280, stored as 24.
                    img.at(x, y) =
                        (x % 61 == 0) ? Rgba8{n, n, n, 255} : Rgba8{static_cast<std::uint8_t>(y / 9 * 40), 20, 60, 255};
            }
        }
    return img;
}

struct PngCase {
    const char* name;
    int width, height, kind;
};

class PngRoundTrip : public testing::TestWithParam<PngCase> {};

TEST_P(PngRoundTrip, DecodesToTheSamePixels) {
    const PngCase c = GetParam();
    const Image img = pattern(c.width, c.height, c.kind);
    EXPECT_EQ(decode(encode_png(img)), img);
}

// With its filter byte a row of WideBands takes 4321 bytes, so deflate's 32768-byte window reaches
// back about seven and a half rows, less than one band. TallBands has 29 bytes a row and 87000 in
// all, also well beyond the window.
INSTANTIATE_TEST_SUITE_P(Images, PngRoundTrip,
                         testing::Values(PngCase{"OnePixel", 1, 1, 0}, PngCase{"SmallNoise", 3, 5, 0},
                                         PngCase{"Noise", 257, 130, 0}, PngCase{"Flat", 300, 200, 1},
                                         PngCase{"Gradient", 256, 256, 2}, PngCase{"WideBands", 1080, 64, 3},
                                         PngCase{"TallBands", 7, 3000, 3}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(PngWriter, FlatFramesCompressWell) {
    const Image img = pattern(1080, 1920, 1);
    // The raw pixels take 1080 * 1920 * 4 = 8294400 bytes, so the limit asks for a ratio of about
    // 83 to 1.
    EXPECT_LT(encode_png(img).size(), 100'000u);
}

TEST(PngWriter, WritesTheFileAndReportsFailure) {
    const Image img = pattern(16, 9, 2);
    const auto path = std::filesystem::temp_directory_path() / "pounce_png_writer_test.png";
    ASSERT_TRUE(write_png(img, path.string()));
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, encode_png(img));
    // Must come before the checks below: the last one shows that a refused empty image leaves no
    // file at this path.
    std::filesystem::remove(path);

    EXPECT_FALSE(write_png(img, (path.parent_path() / "no_such_dir" / "x.png").string()));
    EXPECT_FALSE(write_png(Image(), path.string()));
    EXPECT_TRUE(encode_png(Image(0, 5)).empty());
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(PngWriter, ReportsAFullDisk) {
    // On Linux this device opens normally but fails writes for lack of space, so the writer has to
    // notice errors after opening, even ones that surface at a flush or close.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    EXPECT_FALSE(write_png(pattern(64, 64, 0), "/dev/full"));
}

TEST(Checksums, MatchTheReferenceValues) {
    const std::string text = "123456789";
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    EXPECT_EQ(crc32(bytes), 0xCBF43926u);
    // The low half is 1 plus the digits' byte values, 1 + 477 = 478 = 0x01DE; the high half sums
    // the running totals, 2334 = 0x091E.
    EXPECT_EQ(adler32(bytes), 0x091E01DEu);
    // Running sums over split input, and long input past the Adler-32 reduction step.
    EXPECT_EQ(crc32(bytes.subspan(4), crc32(bytes.first(4))), 0xCBF43926u);
    std::vector<std::uint8_t> big(100'000);
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 31 + 7);
    EXPECT_EQ(adler32(big), static_cast<std::uint32_t>(::adler32(1, big.data(), static_cast<uInt>(big.size()))));
    EXPECT_EQ(crc32(big), static_cast<std::uint32_t>(::crc32(0, big.data(), static_cast<uInt>(big.size()))));
}

TEST(Deflate, RoundTripsThroughZlib) {
    // Covers no input, a lone literal, a match that overlaps its own output, runs far longer than
    // deflate's longest match of 258 bytes, and literals after such a run.
    const std::string texts[] = {"", "a", "abcabcabcabcabcabcabcabcabc", std::string(100'000, 'z'),
                                 std::string(70'000, 'q') + "tail"};
    for (const std::string& t : texts) {
        const std::span bytes(reinterpret_cast<const std::uint8_t*>(t.data()), t.size());
        const std::vector<std::uint8_t> z = zlib_compress(bytes);
        // The spare byte gives the empty text a real buffer and lets output that is one byte too
        // long show up in the comparison.
        std::vector<std::uint8_t> back(t.size() + 1);
        uLongf n = back.size();
        ASSERT_EQ(uncompress(back.data(), &n, z.data(), z.size()), Z_OK) << t.size();
        EXPECT_EQ(std::string(back.begin(), back.begin() + static_cast<long>(n)), t);
    }
}

}  // namespace
}  // namespace eng
