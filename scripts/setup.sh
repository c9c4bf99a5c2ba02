#!/usr/bin/env bash
# Installs the Debian packages the project builds, tests and runs with.
# Skips everything already installed, so a second run takes a moment.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # Qt Charts' CMake package needs Qt's OpenGL one, which qt6-charts-dev does not pull in
  qt6-charts-dev libqt6opengl6-dev
  libcli11-dev nlohmann-json3-dev
  clang libclang-rt-14-dev
  fonts-texgyre fontconfig
  xvfb xauth x11-utils
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
