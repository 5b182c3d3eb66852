/*
 * Keeps entries and documents in two maps in memory. Text and integers share one set of keys, so
 * writing either kind replaces the other, and is_int decides which getter sees the entry.
 */
#include "engine/prefs/memory_prefs.h"

namespace eng {

std::optional<std::string> MemoryPrefs::get_text(const std::string& key) const {
    auto it = entries_.find(key);
    // An integer under this key reads as absent, so get_text_or gives its fallback.
    if (it == entries_.end() || it->second.is_int) return std::nullopt;
    return it->second.text;
}

std::optional<int> MemoryPrefs::get_int(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end() || !it->second.is_int) return std::nullopt;
    return it->second.number;
}

// The key is repeated inside the entry because entries() returns the values without their map
// keys.
void MemoryPrefs::set_text(const std::string& key, const std::string& value) { entries_[key] = {key, false, value, 0}; }

void MemoryPrefs::set_int(const std::string& key, int value) { entries_[key] = {key, true, {}, value}; }

std::vector<PrefEntry> MemoryPrefs::entries() const {
    std::vector<PrefEntry> out;
    // The map's own order supplies the ordering by key.
    for (const auto& [k, e] : entries_) out.push_back(e);
    return out;
}

std::optional<std::string> MemoryPrefs::load_document(const std::string& name) const {
    auto it = documents_.find(name);
    if (it == documents_.end()) return std::nullopt;
    return it->second;
}

bool MemoryPrefs::save_document(const std::string& name, const std::string& text) {
    documents_[name] = text;
    // Documents last as long as the entries here, so the answer is true.
    return true;
}

}  // namespace eng
