#!/usr/bin/env bash
# Builds SDL2, FreeType and SDL2_ttf for WebAssembly from Debian's source packages into PREFIX,
# once: a later run finds the stamp and returns at once. Emscripten's own ports would download
# their sources, which cannot work here.
set -euo pipefail
prefix=$(realpath -m "$1")
stamp="$prefix/.built"
[ -f "$stamp" ] && exit 0

src="$prefix/src"
mkdir -p "$src"
cd "$src"
for package in libsdl2 freetype libsdl2-ttf; do
  ls -d "$package"-[0-9]*/ >/dev/null 2>&1 || apt-get source -qq "$package" >/dev/null
done
sdl=$(ls -d libsdl2-[0-9]*/ | head -1)
freetype=$(ls -d freetype-[0-9]*/ | head -1)
ttf=$(ls -d libsdl2-ttf-[0-9]*/ | head -1)

jobs=${POUNCE_JOBS:-8}
common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
        -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF)
build() {
  local name=$1 dir=$2
  shift 2
  echo "Building $name for the web"
  emcmake cmake -S "$dir" -B "build-$name" "${common[@]}" "$@" >"build-$name.log" 2>&1 &&
    cmake --build "build-$name" -j"$jobs" >>"build-$name.log" 2>&1 &&
    cmake --install "build-$name" >>"build-$name.log" 2>&1 ||
    { tail -30 "build-$name.log" >&2; echo "Building $name failed: see $src/build-$name.log" >&2; exit 1; }
}
build sdl2 "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF
build freetype "$freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2_ttf "$ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
  -DSDL2_DIR="$prefix/lib/cmake/SDL2"
# glm is headers only: a copy of Debian's, so the build never looks into the host's /usr/include.
mkdir -p "$prefix/include" "$prefix/share/cmake"
cp -r /usr/include/glm "$prefix/include/"
cp -r /usr/share/cmake/glm "$prefix/share/cmake/"
touch "$stamp"
