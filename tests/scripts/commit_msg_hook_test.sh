#!/usr/bin/env bash
# The commit-msg hook takes subjects of up to 72 characters (not bytes) and refuses longer ones,
# whatever comments and blank lines stand before them.
set -euo pipefail
hook="$(dirname "$0")/../../scripts/git-hooks/commit-msg"
msg=$(mktemp)
trap 'rm -f "$msg"' EXIT
failures=0
expect() {  # expect STATUS MESSAGE
  printf '%b' "$2" > "$msg"
  status=0
  "$hook" "$msg" 2>/dev/null || status=$?
  if [ "$status" -ne "$1" ]; then
    echo "expected status $1, got $status, for: $2"
    failures=$((failures + 1))
  fi
}
s72=$(printf 'x%.0s' $(seq 72))
s73=$(printf 'x%.0s' $(seq 73))
e72=$(printf 'é%.0s' $(seq 72))
expect 0 "$s72\n"
expect 1 "$s73\n"
expect 0 "$e72\n"
expect 0 "Short subject\n\n$s73 $s73 in the body\n"
expect 1 "# a comment\n\n$s73\n"
expect 0 "# $s73\nShort subject\n"
expect 0 ""
[ "$failures" -eq 0 ]
