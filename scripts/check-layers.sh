#!/usr/bin/env bash
# Fails when an include crosses a forbidden layer edge in the tree at ROOT (default: this
# checkout): the engine knows nothing of the game, the content or the front ends and reaches its
# backends only through their interfaces; only the engine's backends and the front ends (apps/)
# include SDL or SQLite; the game never includes the content; nothing but apps/ includes apps/;
# engine tests include only the engine; an engine folder includes only the folders below it in
# the order below; a game subsystem includes game/core and only the subsystems its row names.
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# Folder, then the include prefixes its files must not use; the first folder that matches counts.
rules='
engine/backend/ game/ content/ apps/
engine/ game/ content/ apps/ engine/backend/ SDL sqlite3
game/ content/ apps/ engine/backend/ SDL sqlite3
content/ apps/ engine/backend/ SDL sqlite3
tests/engine/ game/ content/ apps/
'

# The engine's folders from the bottom up: each includes only those before it. The services the
# platform hands the world come first, then the world itself, then what is built on nodes; the
# renderer draws the UI, and the colour tweens reach both. The backends implement them all.
engine_order='time device prefs ads core anim audio physics ui render tween'

# Game subsystem, then the subsystems it may include besides game/core. The services of a play
# (ads, texts, the screen) include none; a play shows ads; the play's overlay reads the scare's
# creatures; the observers of a play (the catch log, the session) read its creatures and texts.
# game/core includes no subsystem. A folder missing here crosses with every include it makes.
subsystems='
core
ads
localization
screen
chase ads
scare ads
birds ads
play_ui scare
catch_log chase scare localization
session chase scare catch_log localization
menu ads
'

folders=()
for f in engine game content tests/engine; do [ -d "$f" ] && folders+=("$f"); done
[ ${#folders[@]} -eq 0 ] && exit 0

{ grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "${folders[@]}" || true; } |
  sort | awk -v rules="$rules" -v subsystems="$subsystems" -v engine_order="$engine_order" '
    BEGIN {
      n = split(engine_order, words, " ")
      for (i = 1; i <= n; ++i) rank[words[i]] = i
      n = split(rules, lines, "\n")
      for (i = 1; i <= n; ++i) {
        if (split(lines[i], words, " ") < 2) continue
        folder[++count] = words[1]
        banned[count] = substr(lines[i], length(words[1]) + 2)
      }
      n = split(subsystems, lines, "\n")
      for (i = 1; i <= n; ++i) {
        m = split(lines[i], words, " ")
        if (m < 1) continue
        known[words[1]] = 1
        for (w = 2; w <= m; ++w) may[words[1] " " words[w]] = 1
      }
    }
    {
      file = $0; sub(/:.*/, "", file)
      rest = substr($0, length(file) + 2); line = rest; sub(/:.*/, "", line)
      target = rest; sub(/^[^<"]*[<"]/, "", target)
      for (r = 1; r <= count; ++r) {
        if (index(file, folder[r]) != 1) continue
        m = split(banned[r], words, " ")
        for (w = 1; w <= m; ++w)
          if (index(target, words[w]) == 1) {
            print file ":" line ": " folder[r] " must not include " words[w]
            ++crossings
          }
        break
      }
      if (split(file, from, "/") > 2 && from[1] == "engine" && from[2] != "backend" &&
          split(target, to, "/") > 2 && to[1] == "engine" && to[2] != from[2]) {
        if (!rank[from[2]]) {
          print file ":" line ": engine/" from[2] "/ is not in the engine order of scripts/check-layers.sh"
          ++crossings
        } else if (to[2] != "backend" && rank[to[2]] > rank[from[2]]) {
          print file ":" line ": engine/" from[2] "/ must not include engine/" to[2] "/, above it"
          ++crossings
        }
      }
      if (split(file, from, "/") > 2 && from[1] == "game" && split(target, to, "/") > 2 && to[1] == "game" &&
          to[2] != from[2] && to[2] != "core" && !may[from[2] " " to[2]]) {
        if (known[from[2]])
          print file ":" line ": game/" from[2] "/ must not include game/" to[2] "/"
        else
          print file ":" line ": game/" from[2] "/ is not in the subsystem table of scripts/check-layers.sh"
        ++crossings
      }
    }
    END {
      if (crossings) { print crossings " include(s) cross a layer edge" > "/dev/stderr"; exit 1 }
    }'
