#include "engine/core/object.h"

#include <stdexcept>

namespace eng {

void throw_missing(const char* what) { throw std::runtime_error(what); }

namespace detail {
RefFixups*& active_fixups() {
    thread_local RefFixups* fixups = nullptr;
    return fixups;
}
}  // namespace detail

}  // namespace eng
