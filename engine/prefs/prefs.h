#pragma once
// The settings store: text and integer entries under string keys, kept across restarts, and named
// documents (whole texts that a subsystem reads and writes as one) kept apart from the entries.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct PrefEntry {
    std::string key;
    bool is_int = false;
    std::string text;
    int number = 0;
};

class Prefs {
public:
    virtual ~Prefs() = default;
    virtual std::optional<std::string> get_text(const std::string& key) const = 0;
    virtual std::optional<int> get_int(const std::string& key) const = 0;
    virtual void set_text(const std::string& key, const std::string& value) = 0;
    virtual void set_int(const std::string& key, int value) = 0;
    // Every entry, ordered by key; documents are not entries.
    virtual std::vector<PrefEntry> entries() const = 0;
    virtual std::optional<std::string> load_document(const std::string& name) const = 0;
    // Replaces the whole document at once. False when it could not be kept as durably as the entries
    // are (the store then still holds it for this session).
    virtual bool save_document(const std::string& name, const std::string& text) = 0;

    // What a document becomes, given what the store holds of it now (nothing when it holds none).
    using DocumentChange = std::function<std::string(const std::optional<std::string>& stored)>;
    // Reads the document as the store holds it at this moment (another instance on the same store
    // may have changed it) and replaces it with what `change` makes of it, in one step; the result
    // as for save_document.
    virtual bool update_document(const std::string& name, const DocumentChange& change) {
        return save_document(name, change(load_document(name)));
    }
    // Takes in what other instances on the same store wrote since this one read it. What this one
    // changed and has not saved yet stays over it.
    virtual void refresh() {}

    std::string get_text_or(const std::string& key, const std::string& fallback) const {
        return get_text(key).value_or(fallback);
    }
    int get_int_or(const std::string& key, int fallback) const { return get_int(key).value_or(fallback); }
};

}  // namespace eng
