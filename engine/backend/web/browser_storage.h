#pragma once
// The page's localStorage, as plain calls. Each write reaches the browser's store before it
// returns, so a tab closed right after a change keeps it.
#include <optional>
#include <string>
#include <vector>

namespace eng::browser {

// False when the browser refuses the store (private mode, storage turned off, a sandboxed frame).
bool storage_available();
// Every key that starts with `prefix`.
std::vector<std::string> storage_keys(const std::string& prefix);
std::optional<std::string> storage_get(const std::string& key);
// False when the store refused the write (full, or refused since the page opened).
bool storage_set(const std::string& key, const std::string& value);

}  // namespace eng::browser
