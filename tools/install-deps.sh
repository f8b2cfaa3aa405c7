#!/usr/bin/env bash
# Installs the Debian packages the game, its server and its tests need (only the missing ones);
# mono-mcs and mono-runtime build and run the C# side of the save interop test; the X server,
# window manager and X tools run the game in a real window for the window pictures test;
# fonts-lxgw-wenkai is the brush face of titles, names, buttons and tabs.
set -euo pipefail
PKGS=(
  cmake ninja-build g++ pkg-config git curl
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-wqy-microhei fonts-lxgw-wenkai
  nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libcpp-httplib-dev libsqlite3-dev sqlite3
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev python3 gnuplot-nox
  mono-mcs mono-runtime
  xvfb x11-utils x11-apps xdotool openbox wmctrl
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
