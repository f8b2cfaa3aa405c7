#!/usr/bin/env bash
# The installed menu entry as a player meets it, with no server started by hand: the entry runs the
# launcher, which starts the local server on a free port and the game against it. Headless here:
# the first session reaches the new-character window; the second wins a dungeon step and gets
# SIGTERM, which the launcher passes on, so the game saves before the server stops; the third
# finds the step's experience. Nothing is left running.
# usage: launcher.sh BUILD_DIR
set -euo pipefail
BUILD="$(realpath "$1")"
SRC="$(cd "$(dirname "$0")/../.." && pwd)"
WORK="$(mktemp -d)"
LAUNCHER_PID=""
cleanup() {
  if [ -n "$LAUNCHER_PID" ]; then kill "$LAUNCHER_PID" 2>/dev/null || true; wait "$LAUNCHER_PID" 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$BUILD" --prefix "$WORK/prefix" >/dev/null
PREFIX="$WORK/prefix"
ENTRY="$PREFIX/share/applications/jianghu.desktop"
exec_line="$(sed -n 's/^Exec=//p' "$ENTRY")"
[ "$exec_line" = "jianghu-launch" ] || fail "the menu entry runs \"$exec_line\""
[ -x "$PREFIX/bin/jianghu-launch" ] || fail "the launcher is not installed beside the game"

mkdir -p "$WORK/config" "$WORK/data" "$WORK/tmp"
# The installed game with its own resources and example settings; nothing of the source tree.
launch() {
  (cd "$WORK" && exec env -u JH_RESOURCES -u JH_PORT XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" \
     TMPDIR="$WORK/tmp" SDL_VIDEODRIVER=dummy "$PREFIX/bin/jianghu-launch" --headless --script "$@")
}
leftovers() { pgrep -f "$PREFIX/bin/jh_server" || true; }

cat > "$WORK/new.txt" <<'EOT'
wait 1
tap Canvas/Menu/EnterGame
wait-for Canvas/PromptLayer/Window/CreatePlayerWindow
EOT
launch "$WORK/new.txt" || fail "the first session did not reach the new-character window"
[ -f "$WORK/data/jianghu/server.db" ] || fail "the server's database is not in the data folder"
[ -z "$(leftovers)" ] || fail "the server still runs after the game ended"

cp "$SRC/tests/startup/scripts/quit-1-dungeon.txt" "$WORK/dungeon.txt"
printf 'shot reached.png\nwait-real 60\n' >> "$WORK/dungeon.txt"
(cd "$WORK" && exec env -u JH_RESOURCES -u JH_PORT XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" \
   TMPDIR="$WORK/tmp" SDL_VIDEODRIVER=dummy "$PREFIX/bin/jianghu-launch" --headless --script "$WORK/dungeon.txt") \
  > "$WORK/launcher.out" 2>&1 &
LAUNCHER_PID=$!
for _ in $(seq 1 1200); do
  [ -f "$WORK/reached.png" ] && break
  kill -0 "$LAUNCHER_PID" 2>/dev/null || break
  sleep 0.1
done
[ -f "$WORK/reached.png" ] || fail "the dungeon step was not reached: $(cat "$WORK/launcher.out")"
kill -TERM "$LAUNCHER_PID"
rc=0; wait "$LAUNCHER_PID" || rc=$?
LAUNCHER_PID=""
[ "$rc" -eq 0 ] || fail "the launcher exited with $rc after SIGTERM: $(cat "$WORK/launcher.out")"
[ -z "$(leftovers)" ] || fail "the server still runs after SIGTERM"
[ -z "$(ls -A "$WORK/tmp")" ] || fail "the launcher left files behind: $(ls -A "$WORK/tmp")"

launch "$SRC/tests/startup/scripts/quit-2-check.txt" || fail "the step's gains were not saved on SIGTERM"
echo "launcher: OK"
