// In a file of its own, so that no caller sees these bodies inlined beside the standard ones.
#include "tests/engine/backend/allocation_count.h"

#include <cstdlib>
#include <new>

namespace allocation_count {

bool counting = false;
int allocations = 0;
int frees = 0;

}  // namespace allocation_count

void* operator new(std::size_t size) {
    if (allocation_count::counting) ++allocation_count::allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    if (allocation_count::counting && p) ++allocation_count::frees;
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
