#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that are missing: `program` those that building and running
# Voltaris need (run.sh), `tests` those too and what testing, checking and packaging it need
# (test.sh). As root it installs them, else through sudo; without sudo it prints the one command
# to run as root, and fails.
set -euo pipefail
need=${1:?"usage: $0 program|tests"}

# qt6-svg-dev draws the About pictures; qt6-qpa-plugins puts the window on the screen.
program=(cmake ninja-build g++ qt6-base-dev qt6-tools-dev qt6-svg-dev libqt6opengl6-dev libgl-dev
         libtbb-dev qt6-qpa-plugins
         # the interface's translations (lupdate, lrelease) and Qt's own German texts
         qt6-l10n-tools qt6-translations-l10n)
# poppler-utils renders a printed page and a PDF picture, librsvg2-bin an SVG picture, for their
# tests; locales makes the German locale of the locale tests.
tests=(libgtest-dev libgmock-dev libbenchmark-dev locales poppler-utils librsvg2-bin
       # the sanitizers' and the fuzz targets' clang, with libFuzzer
       clang-14 clang libclang-rt-14-dev
       # the checks of formatting (of the files git tracks) and clang-tidy
       git clang-format clang-tidy python3
       # checking the installed desktop files, the lesson type, and the Debian package
       desktop-file-utils appstream shared-mime-info libxml2-utils libglib2.0-bin dpkg-dev lintian)
case $need in
program) packages=("${program[@]}") ;;
tests) packages=("${program[@]}" "${tests[@]}") ;;
*) echo "usage: $0 program|tests" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "Voltaris needs Debian packages that are missing. Run as root, then start again:" >&2
        echo "apt-get install --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
