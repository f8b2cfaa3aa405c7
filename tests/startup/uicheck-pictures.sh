#!/usr/bin/env bash
# Takes the battle screen's pictures at both sizes beside those of every screen, then measures
# every text in all of them against the pixels under it.
# usage: uicheck-pictures.sh BATTLE_SCREEN_TESTS SHOTS_DIR
set -euo pipefail
TESTS="$1"; SHOTS="$2"
HERE="$(cd "$(dirname "$0")" && pwd)"
for size in 540x960 1080x1920; do
  rm -rf "$SHOTS/battle-$size"
  JH_SHOT_DIR="$SHOTS/battle-$size" JH_SHOT_SIZE="$size" "$TESTS" --gtest_filter='BattleScreenShots.ABattle*' > /dev/null
done
python3 "$HERE/../../tools/uicheck/uicheck.py" --pictures "$SHOTS/540x960" "$SHOTS/1080x1920" "$SHOTS/battle-540x960" "$SHOTS/battle-1080x1920"
