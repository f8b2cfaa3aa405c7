#!/usr/bin/env bash
# The end of a session saves the game: a hero wins a dungeon step (no boss kill, so nothing else
# saves it), then the session ends by the script's quit step (the path a closed window takes), by
# SIGTERM or by SIGINT; the next session finds the step's experience. Each way on a fresh data
# folder and server.
# usage: save-on-quit.sh JIANGHU JH_SERVER
set -euo pipefail
GAME="$(realpath "$1")"; SERVER="$(realpath "$2")"
SRC="$(cd "$(dirname "$0")/../.." && pwd)"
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
  : > "$RUN/server.out"
  "$SERVER" --port 0 --db "$RUN/server.db" > "$RUN/server.out" 2>&1 &
  SERVER_PID=$!
  PORT=""
  for _ in $(seq 1 100); do
    PORT="$(sed -n 's/^jh_server listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$RUN/server.out" | head -1)"
    [ -n "$PORT" ] && break
    sleep 0.05
  done
  [ -n "$PORT" ] || fail "jh_server did not start: $(cat "$RUN/server.out")"
  sed -e "s#\"domain\": *\"[^\"]*\"#\"domain\": \"http://127.0.0.1:$PORT\"#" \
      -e "s#\"data_folder\": *\"[^\"]*\"#\"data_folder\": \"$RUN/data\"#" \
      "$SRC/config/settings.example.json" > "$RUN/settings.json"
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
