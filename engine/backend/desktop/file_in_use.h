#pragma once
// Whether another process holds a file open with a lock on it, as SQLite does for as long as a
// connection has a database in write-ahead-log mode open.
#include <string>

namespace eng {

// True when a process other than this one holds a lock on `path` or on its -shm companion. Never
// opens the files: closing any descriptor of a file drops every POSIX lock this process holds on
// it, SQLite's own included. False where the system does not say (outside Linux).
bool locked_by_another_process(const std::string& path);

// Who that process is, for a log line: "sqlite3 (pid 4242)"; empty when no other process holds a lock
// or the system does not say.
std::string lock_holder(const std::string& path);

}  // namespace eng
