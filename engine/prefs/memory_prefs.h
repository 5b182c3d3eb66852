/*
 * Implements the Prefs interface with two ordered maps, one for entries and one for documents, so
 * a document never turns up among the entries.
 */
#pragma once
#include <map>

#include "engine/prefs/prefs.h"

namespace eng {

// A store that lives as long as the process: the simulator's default.
class MemoryPrefs : public Prefs {
public:
    std::optional<std::string> get_text(const std::string& key) const override;
    std::optional<int> get_int(const std::string& key) const override;
    void set_text(const std::string& key, const std::string& value) override;
    void set_int(const std::string& key, int value) override;
    std::vector<PrefEntry> entries() const override;
    std::optional<std::string> load_document(const std::string& name) const override;
    bool save_document(const std::string& name, const std::string& text) override;
    // A reference to the live map, not a copy: it reflects later saves and must not outlast this
    // object.
    const std::map<std::string, std::string>& documents() const { return documents_; }

private:
    // entries() relies on this being ordered.
    std::map<std::string, PrefEntry> entries_;
    std::map<std::string, std::string> documents_;
};

}  // namespace eng
