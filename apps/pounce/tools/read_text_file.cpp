#include "apps/pounce/tools/read_text_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pounce {

std::optional<std::string> read_text_file(const std::string& path, std::string& why) {
    std::error_code ec;
    // A folder opens as a file and reads as empty: it would pass for an empty table.
    if (std::filesystem::is_directory(path, ec)) {
        why = "it is a folder";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        why = "it cannot be opened";
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        why = "reading it failed";
        return std::nullopt;
    }
    return text.str();
}

}  // namespace pounce
