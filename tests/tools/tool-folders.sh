#!/usr/bin/env bash
# The tools keep out of the game's own files: a data folder inside the resource folder or the
# tables folder is refused before anything is written, and ordinary runs leave both untouched.
# battle_sim's climb from a new hero runs too (it once read a freed save).
# usage: tool-folders.sh AUTOPLAY BATTLE_SIM RESOURCES
set -euo pipefail
AUTOPLAY="$1"
SIM="$2"
RESOURCES="$(realpath "$3")"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The game's files as they were, to compare with at the end.
snapshot() { (cd "$1" && find . -type f -printf '%p %s %T@\n' | sort); }
before="$(snapshot "$RESOURCES")"
cp -r "$RESOURCES/Datas/Csv" "$WORK/tables"
tablesBefore="$(snapshot "$WORK/tables")"

refused() {
  local name="$1"; shift
  set +e
  out="$("$@" 2>&1)"; rc=$?
  set -e
  [ "$rc" -eq 2 ] || fail "$name: exit code $rc, not 2: $out"
  grep -q "holds the game's own files" <<<"$out" || fail "$name: $out"
}
refused "autoplay into the resource tables" "$AUTOPLAY" --hours 0.01 --data "$RESOURCES/Datas/Csv"
refused "autoplay into the resource folder" "$AUTOPLAY" --hours 0.01 --data "$RESOURCES/"
refused "autoplay below the tables given" "$AUTOPLAY" --hours 0.01 --tables "$WORK/tables" --data "$WORK/tables/../tables/saves"
refused "battle_sim into the resource tables" "$SIM" --area 110 --hero new --seeds 1 --data "$RESOURCES/Datas/Csv"
refused "battle_sim into the tables given" "$SIM" --area 110 --hero new --seeds 1 --tables "$WORK/tables" --data "$WORK/tables"

# Ordinary runs: the saves go to the folder given, or to a temporary one.
"$AUTOPLAY" --hours 0.05 --tables "$WORK/tables" --data "$WORK/saves" >/dev/null
[ -f "$WORK/saves/System.data" ] || fail "autoplay wrote no save into its data folder"
"$AUTOPLAY" --hours 0.05 --tables "$WORK/tables" >/dev/null
out="$("$SIM" --area 110 --hero new --seeds 2 --tables "$WORK/tables")"
grep -q "won [0-9]* of 2" <<<"$out" || fail "battle_sim --hero new: $out"
out="$("$SIM" --area 110 --party auto --level 3 --seed 1 --seeds 1 --data "$WORK/sim-saves")"
grep -q "won [0-9]* of 1" <<<"$out" || fail "battle_sim --party auto: $out"

[ "$(snapshot "$RESOURCES")" = "$before" ] || fail "a tool changed the resource folder"
[ "$(snapshot "$WORK/tables")" = "$tablesBefore" ] || fail "a tool changed the tables folder"
echo "tool folders: refused inside the game's files, which stay unchanged"
