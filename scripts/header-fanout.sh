#!/usr/bin/env bash
# Prints how far the project's headers reach, from the dependency lists of the last build in
# BUILD (default build/): translation units, the project headers each pulls (median, most), and
# for each HEADER given, how many translation units include it and how many project headers it
# pulls in itself.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build=${1:-"$root/build"}
shift || true
headers=("$@")
[ ${#headers[@]} -eq 0 ] && headers=(engine/core/world.h)

units=$(ninja -C "$build" -t deps | awk -v root="$root/" -v wanted="${headers[*]}" '
  function flush() { if (unit != "") print "unit", n; unit = "" }
  /^[^ ].*: #deps/ { flush(); unit = $1; n = 0; split("", seen); next }
  /^    / {
    path = $1
    sub(/^(\.\.\/)+/, root, path)
    if (index(path, root) != 1 || path ~ /\.cpp$/ || index(path, root "build/") == 1) next
    rel = substr(path, length(root) + 1)
    if (rel in seen) next
    seen[rel] = 1; n++
    if (index(" " wanted " ", " " rel " ")) print "user", rel
  }
  END { flush() }')
counts=$(awk '$1 == "unit" { print $2 }' <<<"$units" | sort -n)
total=$(wc -l <<<"$counts")
echo "translation units: $total"
echo "project headers per unit: median $(sed -n "$(((total + 1) / 2))p" <<<"$counts"), most $(tail -n1 <<<"$counts")"
for h in "${headers[@]}"; do
  echo "$h: in $(grep -cxF "user $h" <<<"$units" || true) units"
done

# What a header pulls in itself: its project includes, followed through.
for h in "${headers[@]}"; do
  declare -A reached=()
  todo=("$h")
  while [ ${#todo[@]} -gt 0 ]; do
    f=${todo[0]}; todo=("${todo[@]:1}")
    while read -r inc; do
      [ -f "$root/$inc" ] || continue
      [ -n "${reached[$inc]:-}" ] && continue
      reached[$inc]=1; todo+=("$inc")
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$root/$f")
  done
  echo "$h reaches ${#reached[@]} project headers"
  unset reached
done
