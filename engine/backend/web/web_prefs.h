#pragma once
// The page's settings store: every entry and document is one localStorage item, written before
// set_* returns. Reads come from a copy loaded at open. Whatever the browser does, the store never
// throws: a refused store gives one warning and the session runs in memory on the defaults; a
// write the store refuses later (full) gives one warning, then memory only for the session; an
// item this store cannot read is skipped with one warning.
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

    // True while writes reach the browser's store.
    bool persistent() const { return persistent_; }

private:
    bool write(const std::string& item, const std::string& value);

    Log& log_;
    MemoryPrefs cache_;
    bool persistent_ = false;
};

}  // namespace eng
