#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: release build, then the
# AddressSanitizer + UBSan debug build, then the data check on the shipped tables.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
JOBS="$(nproc)"
for preset in release debug; do
  echo "=== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$JOBS"
  echo "=== $preset: tests"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --preset "$preset" -j "$JOBS"
done
if [ -x build/release/tools/datacheck/datacheck ]; then
  echo "=== data check of the shipped tables"
  build/release/tools/datacheck/datacheck Resources
  python3 tools/datagen/report.py Resources > /dev/null && echo "content report: every item obtainable"
fi
