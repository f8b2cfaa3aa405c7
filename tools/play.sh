#!/usr/bin/env bash
# Installs what is missing, builds the release preset and plays from the source tree the way the
# installed menu entry does: the launcher starts the local game server on a free loopback port
# (JH_PORT to choose one) with its database in the data folder, then the game in a window; the
# server stops after the game has closed, and a signal reaches the game, which saves first.
# Arguments go to the game.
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
exec env JH_GAME="$PWD/build/release/app/jianghu" JH_SERVER="$PWD/build/release/server/jh_server" \
  bash app/desktop/jianghu-launch "$@"
