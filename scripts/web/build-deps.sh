#!/usr/bin/env bash
# Builds SDL2 and FreeType for WebAssembly from Debian's source packages into PREFIX,
# once: a later run finds the stamp of this script and its FreeType configuration and returns at
# once; a changed script builds them afresh. Emscripten's own ports would download their sources,
# which cannot work here. Each library keeps only what the page calls: the download is the page's
# first cost on a phone.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prefix=$(realpath -m "$1")
stamp="$prefix/.built"
recipe=$(cat "$here/build-deps.sh" "$here"/freetype/* | sha256sum | cut -d' ' -f1)
[ "$(cat "$stamp" 2>/dev/null)" = "$recipe" ] && exit 0
rm -rf "$prefix"/{bin,include,lib,share} "$prefix"/src/build-* "$stamp"

src="$prefix/src"
mkdir -p "$src"
cd "$src"
for package in libsdl2 freetype; do
  ls -d "$package"-[0-9]*/ >/dev/null 2>&1 || apt-get source -qq "$package" >/dev/null
done
sdl=$(ls -d libsdl2-[0-9]*/ | head -1)
freetype=$(ls -d freetype-[0-9]*/ | head -1)

jobs=${POUNCE_JOBS:-8}
common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
        -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF)
failed() { tail -30 "build-$1.log" >&2; echo "Building $1 failed: see $src/build-$1.log" >&2; exit 1; }
configure() {
  local name=$1 dir=$2
  shift 2
  echo "Building $name for the web"
  emcmake cmake -S "$dir" -B "build-$name" "${common[@]}" "$@" >"build-$name.log" 2>&1 || failed "$name"
}
make_and_install() {
  cmake --build "build-$1" -j"$jobs" >>"build-$1.log" 2>&1 &&
    cmake --install "build-$1" >>"build-$1.log" 2>&1 || failed "$1"
}
build() {
  configure "$@"
  make_and_install "$1"
}

# SDL2: video with WebGL, events, audio, timers, reading files and the browser's languages. No
# joysticks, haptics, sensors, power or paths; no software renderer, YUV, RLE or the generated
# blitters (the blend and copy blitters of 32-bit pictures stay: the page without WebGL blits).
# SDL's renderer stays: it shows the frames where WebGL starts but the game's GL renderer cannot.
sdl_lean="-DSDL_HAVE_BLIT_0=0 -DSDL_HAVE_BLIT_1=0 -DSDL_HAVE_BLIT_N_RGB565=0 -DSDL_HAVE_BLIT_AUTO=0"
sdl_lean+=" -DSDL_HAVE_RLE=0 -DSDL_VIDEO_RENDER_SW=0 -DSDL_HAVE_YUV=0"
build sdl2 "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF \
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
  -DSDL_FILESYSTEM=OFF -DSDL_MISC=OFF -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF -DSDL_DUMMYVIDEO=OFF \
  -DSDL_OFFSCREEN=OFF -DCMAKE_C_FLAGS="$sdl_lean"

# FreeType: the modules of freetype/ftmodule.h, and none of the options for other formats,
# compressed fonts, variable fonts, colour glyphs or glyph names. The generated options file is
# edited between configuring and building, and installed with the headers the engine's font builds with.
# Built for size: it draws the texts once each, and the first frame comes as soon at -Os.
configure freetype "$freetype" -DCMAKE_BUILD_TYPE=MinSizeRel -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
config="build-freetype/include/freetype/config"
cp "$here/freetype/ftmodule.h" "$config/ftmodule.h"
for option in FT_CONFIG_OPTION_USE_LZW FT_CONFIG_OPTION_USE_ZLIB FT_CONFIG_OPTION_POSTSCRIPT_NAMES \
    FT_CONFIG_OPTION_ADOBE_GLYPH_LIST FT_CONFIG_OPTION_MAC_FONTS FT_CONFIG_OPTION_GUESSING_EMBEDDED_RFORK \
    FT_CONFIG_OPTION_INCREMENTAL FT_CONFIG_OPTION_SVG TT_CONFIG_OPTION_EMBEDDED_BITMAPS \
    TT_CONFIG_OPTION_COLOR_LAYERS TT_CONFIG_OPTION_POSTSCRIPT_NAMES TT_CONFIG_OPTION_GX_VAR_SUPPORT \
    TT_CONFIG_OPTION_BDF; do
  grep -q "^#define $option\b" "$config/ftoption.h" || { echo "FreeType has no option $option" >&2; exit 1; }
  sed -i -E "s|^#define $option\b.*|/* $option: not in the page */|" "$config/ftoption.h"
done
make_and_install freetype
# glm is headers only: a copy of Debian's, so the build never looks into the host's /usr/include.
mkdir -p "$prefix/include" "$prefix/share/cmake"
cp -r /usr/include/glm "$prefix/include/"
cp -r /usr/share/cmake/glm "$prefix/share/cmake/"
echo "$recipe" >"$stamp"
