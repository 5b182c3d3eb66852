#!/usr/bin/env bash
# Installs the Debian packages Pounce builds with, when any is missing; extra package names given
# as arguments (a fuzz build's compiler, say) are installed along with them.
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config libsdl2-dev libfreetype-dev libsdl2-image-dev
          libgles-dev libglm-dev libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev fonts-wqy-microhei
          clang-format)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "These Debian packages are missing: ${missing[*]}" >&2
  echo "Install them as root (apt-get install ${missing[*]}), or install sudo, then run again." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -qq
"${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
