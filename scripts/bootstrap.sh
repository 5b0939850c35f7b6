#!/usr/bin/env bash
# Installs every Debian package the game needs to build, test and play.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

PACKAGES=(
  build-essential cmake ccache pkg-config
  libsdl2-dev libepoxy-dev libegl-dev libgl-dev libgles-dev
  libegl1-mesa-dev libgl1-mesa-dri
  libglm-dev libfreetype-dev fonts-dejavu-core
  libopenal-dev libopenal1
  nlohmann-json3-dev libsqlite3-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev libcurl4-openssl-dev libcpp-httplib-dev libdbus-1-dev dbus-daemon
  glslang-tools clang libclang-rt-14-dev clang-format
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "bootstrap: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
  else
    echo "bootstrap: these packages are missing and this user cannot install them (not root, no sudo):" >&2
    echo "  ${missing[*]}" >&2
    echo "bootstrap: ask an administrator to run: apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

export DEBIAN_FRONTEND=noninteractive
if ! $SUDO apt-get install -y --no-install-recommends "${missing[@]}" >/tmp/closecall-apt.log 2>&1; then
  $SUDO apt-get update -qq >/dev/null 2>&1 || true
  if ! $SUDO apt-get install -y --no-install-recommends "${missing[@]}" >>/tmp/closecall-apt.log 2>&1; then
    echo "bootstrap: apt-get failed; see /tmp/closecall-apt.log" >&2
    tail -20 /tmp/closecall-apt.log >&2
    exit 1
  fi
fi
echo "bootstrap: done"
