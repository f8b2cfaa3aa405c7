#!/usr/bin/env bash
# Installs what is missing, builds the release preset, starts the local game server on
# 127.0.0.1 and then the game in a window. The server stops when the game closes.
set -euo pipefail
cd "$(dirname "$0")/.."
# The game opens a window, which needs a display server (X11 or Wayland).
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "play.sh: no display found (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  echo "Run it from a desktop session, or play a scripted session headless:" >&2
  echo "  build/release/app/jianghu --headless --script FILE" >&2
  exit 1
fi
bash tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target jianghu jh_server

PORT="${JH_PORT:-18790}"
DATA="${XDG_DATA_HOME:-$HOME/.local/share}/jianghu"
mkdir -p "$DATA"
build/release/server/jh_server --port "$PORT" --db "$DATA/server.db" &
SERVER=$!
trap 'kill "$SERVER" 2>/dev/null || true' EXIT
# Wait until the server answers before the game logs in.
for _ in $(seq 1 50); do
  curl -s -o /dev/null -d '' "http://127.0.0.1:$PORT/Morvane/VersionCode" && break
  sleep 0.1
done
# The game's settings: the example values, pointed at this server.
SETTINGS="$DATA/play-settings.json"
sed "s#\"domain\": *\"[^\"]*\"#\"domain\": \"http://127.0.0.1:$PORT\"#" config/settings.example.json > "$SETTINGS"
build/release/app/jianghu --settings "$SETTINGS" "$@"
