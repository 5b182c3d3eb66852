#pragma once
// The page's localStorage, as plain calls. Each write reaches the browser's store before it
// returns, so a tab closed right after a change keeps it.
#include <optional>
#include <string>
#include <vector>

namespace eng::browser {

// False when the browser refuses the store (private mode, storage turned off, a sandboxed frame).
bool storage_available();
struct StorageKeys {
    std::vector<std::string> names;
    int unreadable = 0;  // keys with the prefix that hold a line break or a NUL: left out of names
};
// Every key that starts with `prefix`.
StorageKeys storage_keys(const std::string& prefix);
// How many times another tab of the page has written to the store since the page opened; the first
// call starts counting.
int storage_changes();
std::optional<std::string> storage_get(const std::string& key);
// False when the store refused the write (full, or refused since the page opened).
bool storage_set(const std::string& key, const std::string& value);

}  // namespace eng::browser
