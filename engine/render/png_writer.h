#pragma once
// PNG output of an Image (8-bit RGBA), with our own deflate so the bytes never vary by machine.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace eng {

// Empty for an empty image, which PNG cannot represent.
std::vector<std::uint8_t> encode_png(const Image& image);
// False when the image is empty or the file could not be fully written.
bool write_png(const Image& image, const std::string& path);

}  // namespace eng
