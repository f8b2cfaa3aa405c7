#!/usr/bin/env bash
# A first run as a user meets it: without a display the game says so plainly; an installed copy
# (cmake --install) carries its menu entry and icon, finds its own Resources/ and settings, and
# is quiet unless --verbose.
# usage: first-run.sh BUILD_DIR
set -euo pipefail
BUILD="$(realpath "$1")"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# No display: a clear message and exit code 2, not an SDL error.
set +e
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$BUILD/app/jianghu" 2>&1)"; rc=$?
set -e
[ "$rc" -eq 2 ] || fail "without a display the exit code is $rc: $out"
grep -q "no display" <<<"$out" || fail "without a display: $out"

cmake --install "$BUILD" --prefix "$WORK/prefix" >/dev/null
for f in bin/jianghu bin/jh_server bin/jianghu-launch share/applications/jianghu.desktop share/icons/hicolor/scalable/apps/jianghu.svg \
         share/jianghu/settings.example.json share/jianghu/Resources/Textures/SpriteAtlas.json; do
  [ -e "$WORK/prefix/$f" ] || fail "not installed: $f"
done
grep -q '^Exec=jianghu-launch$' "$WORK/prefix/share/applications/jianghu.desktop" || fail "the menu entry does not start the launcher"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$WORK/prefix/share/applications/jianghu.desktop"; fi

# The installed game, with no resource folder given, uses its own copy.
mkdir -p "$WORK/config" "$WORK/data"
run() { (cd "$WORK" && env -u JH_RESOURCES XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" \
           SDL_VIDEODRIVER=dummy "$WORK/prefix/bin/jianghu" --headless --size 540x960 --frames 60 "$@" 2>&1); }
quiet="$(run)" || fail "the installed game failed: $quiet"
[ -z "$quiet" ] || fail "a plain run prints: $quiet"
verbose="$(run --verbose)" || fail "the installed game failed: $verbose"
grep -q "resources: $WORK/prefix/share/jianghu/Resources" <<<"$verbose" || fail "resources not taken from the install: $verbose"
# Even the verbose log never names the store account the run created.
account="$WORK/data/jianghu/storo_account.json"
[ -f "$account" ] || fail "no store account in XDG_DATA_HOME"
for id in $(python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); print(d["openId"], d["unionId"])' "$account"); do
  if grep -qF "$id" <<<"$verbose"; then fail "the log names the account ($id): $verbose"; fi
done
echo "first run: OK"
