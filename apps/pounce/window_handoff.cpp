/*
 * Finds a sibling executable through the kernel's link to the running one, then replaces the
 * process image with it.
 */
#include "apps/pounce/window_handoff.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace pounce {

namespace {

// `name` in the folder of the running program.
std::string sibling_program(const std::string& name) {
    std::error_code ec;
    // The link holds the executable's full path, whatever the working directory: /opt/bin/pounce
    // leads to /opt/bin/pounce-window.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return (self.parent_path() / name).string();
}

}  // namespace

int hand_to_window(const std::vector<std::string>& args) {
    const std::string program = sibling_program("pounce-window");
    if (program.empty()) {
        std::cerr << "pounce: cannot find the window's program: /proc/self/exe cannot be read\n";
        return 1;
    }
    // Borrowed pointers: execv changes none of the strings, and needs the null that ends the list.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // A successful execv discards this process's memory, and any output still buffered with it.
    std::cout.flush();
    execv(program.c_str(), argv.data());
    std::cerr << "pounce: cannot start the window's program " << program << ": " << std::strerror(errno) << "\n";
    return 1;
}

}  // namespace pounce
