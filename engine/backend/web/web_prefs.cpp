#include "engine/backend/web/web_prefs.h"

#include <charconv>

#include "engine/backend/web/browser_storage.h"
#include "engine/device/log.h"

namespace eng {

namespace {

const std::string kEntryPrefix = "pounce.entry.";
const std::string kDocumentPrefix = "pounce.document.";
const std::string kIntMark = "int:";
const std::string kTextMark = "text:";

bool starts_with(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Fills `into` from one stored entry; false when the value is not one this store writes.
bool read_entry(MemoryPrefs& into, const std::string& key, const std::string& value) {
    if (starts_with(value, kTextMark)) {
        into.set_text(key, value.substr(kTextMark.size()));
        return true;
    }
    if (!starts_with(value, kIntMark)) return false;
    int number = 0;
    const char* first = value.data() + kIntMark.size();
    const char* last = value.data() + value.size();
    const auto [end, ec] = std::from_chars(first, last, number);
    if (ec != std::errc() || end != last || first == last) return false;
    into.set_int(key, number);
    return true;
}

}  // namespace

WebPrefs::WebPrefs(Log& log) : log_(log) {
    if (!browser::storage_available()) {
        log_.warn("settings: the browser refuses its storage; this session keeps settings in memory only");
        return;
    }
    persistent_ = true;
    int unreadable = 0;
    for (const std::string& item : browser::storage_keys(kEntryPrefix)) {
        const auto value = browser::storage_get(item);
        if (!value || !read_entry(cache_, item.substr(kEntryPrefix.size()), *value)) ++unreadable;
    }
    for (const std::string& item : browser::storage_keys(kDocumentPrefix)) {
        if (const auto text = browser::storage_get(item))
            cache_.save_document(item.substr(kDocumentPrefix.size()), *text);
    }
    if (unreadable > 0)
        log_.warn("settings: " + std::to_string(unreadable) +
                  " stored entries cannot be read; they keep their defaults");
}

bool WebPrefs::write(const std::string& item, const std::string& value) {
    if (!persistent_) return false;
    if (browser::storage_set(item, value)) return true;
    persistent_ = false;
    log_.warn("settings: the browser's storage refused a write (full?); this session keeps settings in memory only");
    return false;
}

void WebPrefs::set_text(const std::string& key, const std::string& value) {
    write(kEntryPrefix + key, kTextMark + value);
    cache_.set_text(key, value);
}

void WebPrefs::set_int(const std::string& key, int value) {
    write(kEntryPrefix + key, kIntMark + std::to_string(value));
    cache_.set_int(key, value);
}

bool WebPrefs::save_document(const std::string& name, const std::string& text) {
    const bool kept = write(kDocumentPrefix + name, text);
    cache_.save_document(name, text);
    return kept;
}

}  // namespace eng
