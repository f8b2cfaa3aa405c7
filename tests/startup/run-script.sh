#!/usr/bin/env bash
# Runs the game headless on driver scripts in a fresh data folder, against a local server on a
# free loopback port (or, with --offline, against a closed one). Several scripts, separated by
# commas, run one after the other as separate sessions of the game on the same data folder and
# server. Arguments after "--" go to the server (fault injection: --fault PATH=stall:MS).
# Pictures land in OUT_DIR. With --save DIR the data folder starts with the files of DIR (a saved game).
# usage: run-script.sh JIANGHU JH_SERVER SCRIPT[,SCRIPT...] OUT_DIR [--offline] [--size WxH] [--save DIR]
#        [-- SERVER_ARGS...]
set -euo pipefail
GAME="$(realpath "$1")"; SERVER="$(realpath "$2")"; SCRIPTS="$3"; OUT="$4"; shift 4
MODE=""; GAME_ARGS=(); SERVER_ARGS=(); SAVE=""
while [ $# -gt 0 ]; do
  case "$1" in
    --offline) MODE="--offline" ;;
    --size) [ $# -ge 2 ] || { echo "--size needs WxH"; exit 2; }; GAME_ARGS+=(--size "$2"); shift ;;
    --save) [ $# -ge 2 ] || { echo "--save needs a folder"; exit 2; }; SAVE="$2"; shift ;;
    --) shift; SERVER_ARGS=("$@"); break ;;
    *) echo "unknown option $1"; exit 2 ;;
  esac
  shift
done
SRC="$(cd "$(dirname "$0")/../.." && pwd)"
. "$SRC/tests/startup/local-server.sh"
WORK="$(mktemp -d)"
SERVER_PID=""
cleanup() {
  if [ -n "$SERVER_PID" ]; then kill "$SERVER_PID" 2>/dev/null || true; wait "$SERVER_PID" 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT
mkdir -p "$OUT" "$WORK/data"
if [ -n "$SAVE" ]; then
  [ -d "$SAVE" ] || { echo "no saved game in $SAVE"; exit 2; }
  cp -R "$SAVE/." "$WORK/data/"
fi
if [ "$MODE" = "--offline" ]; then
  PORT=9
else
  start_server "$WORK" ${SERVER_ARGS[@]+"${SERVER_ARGS[@]}"}
fi
write_settings "$WORK/settings.json" "$WORK/data"
IFS=',' read -r -a SCRIPT_LIST <<< "$SCRIPTS"
for SCRIPT in "${SCRIPT_LIST[@]}"; do
  SCRIPT="$(realpath "$SCRIPT")"
  (cd "$OUT" && JH_RESOURCES="${JH_RESOURCES:-$SRC/Resources}" "$GAME" --headless --settings "$WORK/settings.json" \
    --script "$SCRIPT" ${GAME_ARGS[@]+"${GAME_ARGS[@]}"})
done
