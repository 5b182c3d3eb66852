#pragma once
// What the standard libraries we build with do not all have yet. The web toolchain's libc++ lacks
// <coroutine>, std::bit_cast, std::make_unique_for_overwrite and floating-point std::to_chars, and
// cannot constant-initialise a std::vector; everything else uses the standard directly.
#include <charconv>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <version>

#if __has_include(<coroutine>)
#include <coroutine>
namespace eng::port::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace eng::port::coro
#else
#include <experimental/coroutine>
namespace eng::port::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace eng::port::coro
#endif

#if defined(__cpp_lib_bit_cast)
#include <bit>
#endif

// A global that objects made during static initialisation already need: constinit where the
// library allows it, else first among the dynamic initialisers.
#if defined(__cpp_lib_constexpr_vector)
#define POUNCE_EARLY_GLOBAL constinit
#else
#define POUNCE_EARLY_GLOBAL __attribute__((init_priority(101)))
#endif

namespace eng::port {

template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

// An array whose elements the caller writes before reading.
template <class T>
std::unique_ptr<T> make_unique_for_overwrite(std::size_t n) {
#if defined(__cpp_lib_smart_ptr_for_overwrite)
    return std::make_unique_for_overwrite<T>(n);
#else
    return std::unique_ptr<T>(new std::remove_extent_t<T>[n]);
#endif
}

// The shortest text that reads back as the same value, as std::to_chars writes it; also built
// where std::to_chars has it, so the two can be compared.
char* shortest_chars_fallback(char* first, char* last, float v);
char* shortest_chars_fallback(char* first, char* last, double v);
// `precision` decimals, as std::to_chars with chars_format::fixed writes them.
char* fixed_chars_fallback(char* first, char* last, double v, int precision);

// Reads a number as std::from_chars does in its general format: no leading space or '+', no hex.
std::from_chars_result from_chars_fallback(const char* first, const char* last, float& value);

template <class F>
char* shortest_chars(char* first, char* last, F v) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, v).ptr;
#else
    return shortest_chars_fallback(first, last, v);
#endif
}

inline char* fixed_chars(char* first, char* last, double v, int precision) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, v, std::chars_format::fixed, precision).ptr;
#else
    return fixed_chars_fallback(first, last, v, precision);
#endif
}

inline std::from_chars_result from_chars(const char* first, const char* last, float& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    return from_chars_fallback(first, last, value);
#endif
}

}  // namespace eng::port
