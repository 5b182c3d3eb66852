/*
 * Answers reads from a memory copy and mirrors each write to one localStorage item, under one
 * prefix for entries and another for documents. A setter changes the copy first, then goes through
 * write(); what the store refuses is also noted in an unsaved map until a later write of the same
 * item succeeds. refresh() rebuilds the copy from the store and lays the unsaved items on top, so
 * an older stored value does not replace a newer refused one.
 */
#include "engine/backend/web/web_prefs.h"

#include <charconv>

#include "engine/backend/web/browser_storage.h"
#include "engine/device/log.h"

namespace eng {

namespace {

const std::string kEntryPrefix = "pounce.entry.";
const std::string kDocumentPrefix = "pounce.document.";
// localStorage holds only strings, so a mark keeps the type: the number 5 is stored as "int:5",
// the text 5 as "text:5". Documents carry no mark.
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
    // The whole rest must be one int: "int:42" gives 42, while "int:" has no digits, "int:42x"
    // stops early and "int:99999999999" overflows, so each of these is turned down.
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
    // Taken before the read, since the first call starts the count: a change counted during or
    // after the read then makes the next refresh read again.
    seen_changes_ = browser::storage_changes();
    const Read read = read_store(cache_);
    if (read.odd_keys > 0)
        log_.warn("settings: " + std::to_string(read.odd_keys) +
                  " stored items have a key that is not this game's (a line break or other foreign form); "
                  "they are ignored");
    if (read.unreadable > 0)
        log_.warn("settings: " + std::to_string(read.unreadable) +
                  " stored entries cannot be read; they keep their defaults");
}

WebPrefs::Read WebPrefs::read_store(MemoryPrefs& into) {
    Read read;
    for (const std::string* prefix : {&kEntryPrefix, &kDocumentPrefix}) {
        const browser::StorageKeys keys = browser::storage_keys(*prefix);
        read.odd_keys += keys.unreadable;
        for (const std::string& item : keys.names) {
            // The browser said so, but a key this store cannot take apart is never trusted.
            if (!starts_with(item, *prefix)) {
                ++read.odd_keys;
                continue;
            }
            const std::string name = item.substr(prefix->size());
            const auto value = browser::storage_get(item);
            // Comparing addresses is enough, as the loop walks pointers to the two constants. A
            // document gone since the keys were listed is passed over, while an entry gone in the
            // same way counts as unreadable.
            if (prefix == &kDocumentPrefix) {
                if (value) into.save_document(name, *value);
            } else if (!value || !read_entry(into, name, *value)) {
                ++read.unreadable;
            }
        }
    }
    return read;
}

void WebPrefs::refresh() {
    if (!persistent_) return;
    const int changes = browser::storage_changes();
    if (changes == seen_changes_) return;  // no other tab wrote since
    seen_changes_ = changes;
    // Filled from empty, so items another tab removed drop out of the copy. The counts read_store
    // returns are not used here, so a refresh repeats no warning.
    MemoryPrefs now;
    read_store(now);
    // What the store refused stays this session's.
    for (const auto& [key, e] : unsaved_entries_) e.is_int ? now.set_int(key, e.number) : now.set_text(key, e.text);
    for (const auto& [name, text] : unsaved_documents_) now.save_document(name, text);
    cache_ = std::move(now);
}

bool WebPrefs::write(const std::string& item, const std::string& value) {
    // The constructor has already warned in this case. Callers take false as refused and note the
    // item as unsaved.
    if (!persistent_) return false;
    if (browser::storage_set(item, value)) return true;
    // Refused (full, most likely): this item stays in memory, and every later write still tries.
    if (!warned_refused_)
        log_.warn("settings: the browser's storage refused a write (full?); what it refuses is kept in memory "
                  "for this session");
    warned_refused_ = true;
    return false;
}

void WebPrefs::set_text(const std::string& key, const std::string& value) {
    cache_.set_text(key, value);
    // A success must clear the older note, or the next refresh would lay the refused value over
    // this newer one.
    if (write(kEntryPrefix + key, kTextMark + value))
        unsaved_entries_.erase(key);
    else
        unsaved_entries_[key] = {key, false, value, 0};
}

void WebPrefs::set_int(const std::string& key, int value) {
    cache_.set_int(key, value);
    if (write(kEntryPrefix + key, kIntMark + std::to_string(value)))
        unsaved_entries_.erase(key);
    else
        unsaved_entries_[key] = {key, true, {}, value};
}

bool WebPrefs::save_document(const std::string& name, const std::string& text) {
    cache_.save_document(name, text);
    const bool kept = write(kDocumentPrefix + name, text);
    if (kept)
        unsaved_documents_.erase(name);
    else
        unsaved_documents_[name] = text;
    return kept;
}

bool WebPrefs::update_document(const std::string& name, const DocumentChange& change) {
    // Read again just before the write: another tab may have written the document since.
    std::optional<std::string> stored = cache_.load_document(name);
    // A document the store refused is newer in memory than in the store, so the change then starts
    // from the copy. Otherwise it starts from the item as it is now, or from nothing when there is
    // none.
    if (persistent_ && !unsaved_documents_.contains(name)) stored = browser::storage_get(kDocumentPrefix + name);
    return save_document(name, change(stored));
}

}  // namespace eng
