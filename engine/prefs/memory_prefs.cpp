#include "engine/prefs/memory_prefs.h"

namespace eng {

std::optional<std::string> MemoryPrefs::get_text(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end() || it->second.is_int) return std::nullopt;
    return it->second.text;
}

std::optional<int> MemoryPrefs::get_int(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end() || !it->second.is_int) return std::nullopt;
    return it->second.number;
}

void MemoryPrefs::set_text(const std::string& key, const std::string& value) { entries_[key] = {key, false, value, 0}; }

void MemoryPrefs::set_int(const std::string& key, int value) { entries_[key] = {key, true, {}, value}; }

std::vector<PrefEntry> MemoryPrefs::entries() const {
    std::vector<PrefEntry> out;
    for (const auto& [k, e] : entries_) out.push_back(e);
    return out;
}

}  // namespace eng
