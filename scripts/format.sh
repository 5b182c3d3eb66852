#!/usr/bin/env bash
# Lays out C++ files as .clang-format says: the files named, or with none every .cpp and .h file of
# the checkout (tracked ones and new ones git does not ignore). With --check, changes nothing and
# exits 1 listing the files whose layout differs; exits 77 (a skip for CTest) without clang-format.
# CLANG_FORMAT names another clang-format; the layout is clang-format 14's.
set -euo pipefail
check=false
if [ "${1:-}" = "--check" ]; then
  check=true
  shift
fi
case "${1:-}" in
  -*) echo "usage: scripts/format.sh [--check] [FILE...]" >&2; exit 2 ;;
esac

tool=${CLANG_FORMAT:-clang-format}
if ! command -v "$tool" >/dev/null 2>&1; then
  echo "format: $tool not found; scripts/install-deps.sh installs clang-format" >&2
  exit 77
fi

# Named files are taken as given from where the script was called; the rest from the root.
files=("$@")
if [ ${#files[@]} -eq 0 ]; then
  cd "$(dirname "$0")/.."
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' | sort -u)
  else
    mapfile -t files < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
  fi
fi
for f in "${files[@]}"; do
  [ -f "$f" ] || { echo "format: no such file: $f" >&2; exit 2; }
done

if ! $check; then
  printf '%s\0' "${files[@]}" | xargs -0 -r -n 32 -P 4 "$tool" -i --style=file
  exit 0
fi

# The files whose layout differs, one a line.
unformatted=$(printf '%s\0' "${files[@]}" | xargs -0 -r -n 1 -P 4 sh -c \
  '"$0" --style=file "$1" | cmp -s - "$1" || echo "$1"' "$tool" | sort)
if [ -n "$unformatted" ]; then
  echo "format: these files differ from .clang-format's layout (scripts/format.sh FILE... lays them out):" >&2
  echo "$unformatted" >&2
  exit 1
fi
