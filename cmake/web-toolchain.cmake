# The web build: Debian's Emscripten, with SDL2 and FreeType built for it into
# POUNCE_WEB_DEPS by scripts/web/build-deps.sh. Used as CMAKE_TOOLCHAIN_FILE.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(POUNCE_WEB_DEPS "${CMAKE_BINARY_DIR}/deps" CACHE PATH "Where the web build's libraries are installed")
# Ours first: Emscripten's sysroot has an SDL2 config of its own, which downloads SDL as a port.
list(PREPEND CMAKE_FIND_ROOT_PATH "${POUNCE_WEB_DEPS}")
list(PREPEND CMAKE_PREFIX_PATH "${POUNCE_WEB_DEPS}")
set(SDL2_DIR "${POUNCE_WEB_DEPS}/lib/cmake/SDL2" CACHE PATH "SDL2 built for the web" FORCE)
# The game throws and catches (routines carry their errors); Chromium runs Wasm exceptions natively.
# -sUSE_SDL=0 keeps Emscripten's own SDL 1 headers from shadowing SDL2's. Its clang warns that the
# <experimental/coroutine> its libc++ offers is going away: that is the only coroutine header there.
set(CMAKE_C_FLAGS_INIT "-sUSE_SDL=0")
set(CMAKE_CXX_FLAGS_INIT "-sUSE_SDL=0 -msimd128 -fwasm-exceptions -Wno-deprecated-experimental-coroutine")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-sUSE_SDL=0 -fwasm-exceptions")
