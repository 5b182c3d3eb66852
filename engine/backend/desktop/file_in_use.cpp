#include "engine/backend/desktop/file_in_use.h"

#ifdef __linux__
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <vector>
#endif

namespace eng {

#ifdef __linux__

namespace {

// "00:1f:7410" and "0:1f:7410" name the same file: compare the numbers, not the text.
bool same_file(const std::string& listed, const struct stat& st) {
    unsigned long maj = 0, min = 0, ino = 0;
    char colon1 = 0, colon2 = 0;
    std::istringstream in(listed);
    in >> std::hex >> maj >> colon1 >> min >> colon2 >> std::dec >> ino;
    // Major and minor are read as hex, the inode as decimal: "fe:00:10969649" gives 254, 0 and
    // 10969649. A field that does not parse fails the stream, so nothing matches.
    return in && colon1 == ':' && colon2 == ':' && maj == major(st.st_dev) && min == minor(st.st_dev) &&
           ino == st.st_ino;
}

// The process id of one other process holding a lock on the file or its -shm, or empty.
std::string holder_pid(const std::string& path) {
    std::vector<struct stat> files;
    for (const std::string& name : {path, path + "-shm"}) {
        struct stat st {};
        if (stat(name.c_str(), &st) == 0) files.push_back(st);
    }
    if (files.empty()) return {};
    std::ifstream locks("/proc/locks");
    const long self = static_cast<long>(getpid());
    for (std::string line; std::getline(locks, line);) {
        // "1: POSIX  ADVISORY  READ 24400 fe:00:10969649 128 128"; a blocked waiter's line has "->" first.
        std::istringstream fields(line);
        std::string number, kind, mode, access, pid, file;
        fields >> number >> kind;
        if (kind == "->") fields >> kind;
        fields >> mode >> access >> pid >> file;
        if (!fields || pid == std::to_string(self)) continue;
        for (const struct stat& st : files)
            if (same_file(file, st)) return pid;
    }
    return {};
}

}  // namespace

bool locked_by_another_process(const std::string& path) { return !holder_pid(path).empty(); }

std::string lock_holder(const std::string& path) {
    const std::string pid = holder_pid(path);
    if (pid.empty()) return {};
    std::string name;
    std::getline(std::ifstream("/proc/" + pid + "/comm"), name);
    return (name.empty() ? "process" : name) + " (pid " + pid + ")";
}

#else

bool locked_by_another_process(const std::string&) { return false; }

std::string lock_holder(const std::string&) { return {}; }

#endif

}  // namespace eng
