#!/usr/bin/env bash
# Lets apt-get source reach Debian's source packages: adds deb-src beside the Debian sources the
# machine already uses, once.
set -euo pipefail
if grep -rqs "deb-src" /etc/apt/sources.list /etc/apt/sources.list.d/; then exit 0; fi
run=()
[ "$(id -u)" -eq 0 ] || run=(sudo)
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
    "${run[@]}" tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
elif [ -f /etc/apt/sources.list ]; then
  grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
    "${run[@]}" tee /etc/apt/sources.list.d/debian-src.list >/dev/null
else
  echo "No Debian sources found to add deb-src to" >&2
  exit 1
fi
"${run[@]}" apt-get update -qq
