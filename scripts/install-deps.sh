#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the game and the tests need and
# this machine does not have yet. Does nothing when everything is already there.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  qt6-wayland weston           # the window's tests again on a real, headless, compositor
  libwayland-dev               # one question to a Wayland compositor: who draws the frame
  libsdl2-dev                  # the gamepad and the sound: SDL's game controllers and audio only
  libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev                 # the tools' command lines
  libarchive-dev nlohmann-json3-dev nettle-dev  # level packs: zip, pack.json, SHA-256
  fonts-dejavu-core fonts-dejavu-extra fonts-urw-base35 fontconfig
  # the Debian package: made by CPack, then checked
  dpkg-dev file lintian desktop-file-utils appstream shared-mime-info
  clang-14 libclang-rt-14-dev  # the fuzzers: clang with libFuzzer and the sanitizers
  python3                      # the level designs, checked against the shipped files
)
# The tools the scripts use to look at the game on a virtual screen.
if [[ "${1:-}" == "--with-screen-tools" ]]; then
  packages+=(xvfb xauth imagemagick xdotool)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Please install as root: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
