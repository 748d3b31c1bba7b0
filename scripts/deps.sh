#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build and run, when any is missing.
set -euo pipefail

# The fonts letter the drawn pictures (coin legend, program icons); the build names their files.
# The reading journal keeps its readings in SQLite through Qt SQL's driver (qt6-base-dev holds
# Qt6Sql's CMake package; the driver plugin is its own package). The full reading shows the
# hexagrams' Chinese names, in the windows and in print: WenQuanYi Micro Hei has every character.
# python3 runs the check that no two folders include each other's headers. clang-format and
# clang-tidy (version 14) are the format check and the lint of scripts/lint.sh.
packages=(g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev fonts-dejavu-core
          fonts-arphic-bkai00mp fonts-dancingscript fonts-wqy-microhei libqt6sql6-sqlite python3
          clang-format clang-tidy "$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
