#pragma once
// Reads a file the tools were given, telling a folder or a read error from an empty file.
#include <optional>
#include <string>

namespace pounce {

// The file's bytes; nothing, with why in `why`, when `path` is a folder or cannot be read.
std::optional<std::string> read_text_file(const std::string& path, std::string& why);

}  // namespace pounce
