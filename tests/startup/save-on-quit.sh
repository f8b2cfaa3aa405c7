#!/usr/bin/env bash
# The end of a session saves the game: a hero wins a dungeon step (no boss kill, so nothing else
# saves it), then the session ends by the script's quit step (the path a closed window takes), by
# SIGTERM or by SIGINT; the next session finds the step's experience. Each way on a fresh data
# folder and server.
# usage: save-on-quit.sh JIANGHU JH_SERVER
set -euo pipefail
GAME="$(realpath "$1")"; SERVER="$(realpath "$2")"
SRC="$(cd "$(dirname "$0")/../.." && pwd)"
. "$SRC/tests/startup/local-server.sh"
SCRIPTS="$SRC/tests/startup/scripts"
WORK="$(mktemp -d)"
SERVER_PID=""; GAME_PID=""
cleanup() {
  for pid in "$GAME_PID" "$SERVER_PID"; do
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  done
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
export JH_RESOURCES="${JH_RESOURCES:-$SRC/Resources}"

for way in quit TERM INT; do
  RUN="$WORK/$way"; mkdir -p "$RUN/data"
  start_server "$RUN"
  write_settings "$RUN/settings.json" "$RUN/data"
  play() { (cd "$RUN" && exec "$GAME" --headless --settings "$RUN/settings.json" --script "$1"); }

  cp "$SCRIPTS/quit-1-dungeon.txt" "$RUN/session.txt"
  if [ "$way" = quit ]; then
    echo "quit" >> "$RUN/session.txt"
    play "$RUN/session.txt" || fail "$way: the session failed"
  else
    # The step is won once the picture exists; the game then idles until the signal comes.
    printf 'shot reached.png\nwait-real 60\n' >> "$RUN/session.txt"
    (cd "$RUN" && exec "$GAME" --headless --settings "$RUN/settings.json" --script "$RUN/session.txt") \
      > "$RUN/game.out" 2>&1 &
    GAME_PID=$!
    for _ in $(seq 1 1200); do
      [ -f "$RUN/reached.png" ] && break
      kill -0 "$GAME_PID" 2>/dev/null || break
      sleep 0.1
    done
    [ -f "$RUN/reached.png" ] || fail "$way: the step was not reached: $(cat "$RUN/game.out")"
    kill "-$way" "$GAME_PID"
    rc=0; wait "$GAME_PID" || rc=$?
    GAME_PID=""
    [ "$rc" -eq 0 ] || fail "$way: the game exited with $rc after the signal: $(cat "$RUN/game.out")"
  fi
  play "$SCRIPTS/quit-2-check.txt" || fail "$way: the next session did not find the step's gains"
  kill "$SERVER_PID"; wait "$SERVER_PID" 2>/dev/null || true; SERVER_PID=""
  echo "save on quit ($way): OK"
done
