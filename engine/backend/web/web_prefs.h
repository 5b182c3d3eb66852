#pragma once
// The page's settings store: every entry and document is one localStorage item, written before
// set_* returns. Reads come from a copy loaded at open, read again by refresh once another tab has
// written (the `storage` event); a document update reads its item again just before it writes.
// Whatever the browser does, the store never throws: a refused store gives one warning and the
// session runs in memory on the defaults; a write the store refuses later (full) gives one warning
// and keeps that item in memory, while every other write still goes to the store; an item this
// store cannot read, or with a key it cannot take apart, is skipped with one warning.
#include <map>
#include <string>

#include "engine/prefs/memory_prefs.h"

namespace eng {

class Log;

class WebPrefs : public Prefs {
public:
    explicit WebPrefs(Log& log);

    std::optional<std::string> get_text(const std::string& key) const override { return cache_.get_text(key); }
    std::optional<int> get_int(const std::string& key) const override { return cache_.get_int(key); }
    void set_text(const std::string& key, const std::string& value) override;
    void set_int(const std::string& key, int value) override;
    std::vector<PrefEntry> entries() const override { return cache_.entries(); }
    std::optional<std::string> load_document(const std::string& name) const override {
        return cache_.load_document(name);
    }
    bool save_document(const std::string& name, const std::string& text) override;
    bool update_document(const std::string& name, const DocumentChange& change) override;
    void refresh() override;

    // True while writes reach the browser's store.
    bool persistent() const { return persistent_; }

private:
    struct Read {
        int odd_keys = 0;    // keys this store cannot take apart
        int unreadable = 0;  // entries with values it does not write
    };
    Read read_store(MemoryPrefs& into);
    bool write(const std::string& item, const std::string& value);

    Log& log_;
    MemoryPrefs cache_;
    bool persistent_ = false;
    bool warned_refused_ = false;
    int seen_changes_ = 0;
    // What the store refused, kept over what it holds when it is read again.
    std::map<std::string, PrefEntry> unsaved_entries_;
    std::map<std::string, std::string> unsaved_documents_;
};

}  // namespace eng
