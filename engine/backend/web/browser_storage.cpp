#include "engine/backend/web/browser_storage.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// The bodies are JavaScript, which clang-format would break apart.
// clang-format off
// Strings handed from the page to the game are allocated with malloc; the caller frees them.
EM_JS(int, js_storage_available, (), {
    try {
        // A real write is tried, because a browser may expose localStorage and still throw when it
        // is used.
        const probe = "pounce.probe";
        localStorage.setItem(probe, "1");
        localStorage.removeItem(probe);
        return 1;
    } catch (e) {
        return 0;
    }
});

// The first line counts the keys left out: any page of the same origin may write a key with a line
// break or a NUL in it, which the lines below, or a C string, cannot carry.
EM_JS(char*, js_storage_keys, (const char* prefix), {
    const wanted = UTF8ToString(prefix);
    let keys = [];
    let odd = 0;
    try {
        for (let i = 0; i < localStorage.length; ++i) {
            const key = localStorage.key(i);
            if (key === null || !key.startsWith(wanted)) continue;
            // Line feed, carriage return, NUL, by their codes: a backslash escape does not survive the
            // way from this file into the page's script.
            if ([10, 13, 0].some((c) => key.includes(String.fromCharCode(c)))) ++odd;
            else keys.push(key);
        }
    } catch (e) {
        keys = [];
    }
    const text = [String(odd)].concat(keys).join("\n");
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

EM_JS(char*, js_storage_get, (const char* key), {
    let value = null;
    try {
        // getItem gives null for a missing key, which is returned as a null pointer; a stored
        // empty string still gets its one-byte buffer, so the two stay distinct.
        value = localStorage.getItem(UTF8ToString(key));
    } catch (e) {
        value = null;
    }
    if (value === null) return 0;
    const size = lengthBytesUTF8(value) + 1;
    const out = _malloc(size);
    stringToUTF8(value, out, size);
    return out;
});

// Counts the `storage` events: another tab of the page wrote to the store.
EM_JS(int, js_storage_changes, (), {
    if (globalThis.pounceStorageChanges === undefined) {
        globalThis.pounceStorageChanges = 0;
        addEventListener("storage", () => { ++globalThis.pounceStorageChanges; });
    }
    return globalThis.pounceStorageChanges;
});

EM_JS(int, js_storage_set, (const char* key, const char* value), {
    try {
        // setItem throws when the quota is used up.
        localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

std::string take(char* text) {
    std::string out = text;
    std::free(text);
    return out;
}

}  // namespace

namespace eng::browser {

bool storage_available() { return js_storage_available() != 0; }

StorageKeys storage_keys(const std::string& prefix) {
    const std::string joined = take(js_storage_keys(prefix.c_str()));
    StorageKeys keys;
    std::size_t start = joined.find('\n');
    keys.unreadable = std::atoi(joined.substr(0, start).c_str());
    start = start == std::string::npos ? joined.size() : start + 1;
    while (start < joined.size()) {
        std::size_t end = joined.find('\n', start);
        if (end == std::string::npos) end = joined.size();
        keys.names.push_back(joined.substr(start, end - start));
        start = end + 1;
    }
    return keys;
}

std::optional<std::string> storage_get(const std::string& key) {
    char* value = js_storage_get(key.c_str());
    if (!value) return std::nullopt;
    return take(value);
}

int storage_changes() { return js_storage_changes(); }

bool storage_set(const std::string& key, const std::string& value) {
    return js_storage_set(key.c_str(), value.c_str()) != 0;
}

}  // namespace eng::browser
