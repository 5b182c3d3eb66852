#!/usr/bin/env bash
# Builds the web page and serves it: on 127.0.0.1 by default, or with --lan on every address of
# this machine, to open on a phone on the same network. --port N picks the port (8080).
set -euo pipefail
cd "$(dirname "$0")/.."
host=127.0.0.1
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --lan) host=0.0.0.0 ;;
    --port) port=${2:?--port needs a number}; shift ;;
    *) echo "usage: scripts/serve-web.sh [--lan] [--port N]" >&2; exit 2 ;;
  esac
  shift
done
scripts/build-web.sh
if [ "$host" = 0.0.0.0 ]; then
  echo "Open http://<this machine's address>:$port/ on the phone (addresses: $(hostname -I 2>/dev/null || echo unknown))."
  echo "Over plain http on a network address the browser runs the game but will not install it or keep it offline."
fi
exec node tests/web/static_server.js build-web/dist "$host" "$port"
