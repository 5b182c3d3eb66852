#pragma once
// Fills memory with one value as fast as memset fills it with a byte: the value is written once,
// then copied onto the rest in growing, then cache-sized, blocks. A loop storing a 4-byte struct
// a pixel at a time stays a scalar store loop; the library's copy uses the widest stores there are.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace eng {

template <class T>
void fill_by_copies(T* first, std::size_t count, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (count == 0) return;
    first[0] = value;
    // 16 KB: the block copied from stays in the nearest cache.
    constexpr std::size_t kBlock = 16384 / sizeof(T);
    std::size_t done = 1;
    while (done < count) {
        const std::size_t n = std::min({done, kBlock, count - done});
        std::memcpy(first + done, first, n * sizeof(T));
        done += n;
    }
}

}  // namespace eng
