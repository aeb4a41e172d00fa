#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that building, testing and running Voltaris need, if missing.
set -euo pipefail

# qt6-svg-dev draws the About pictures; poppler-utils renders a printed page for its test.
packages=(cmake ninja-build g++ qt6-base-dev qt6-tools-dev qt6-svg-dev libqt6opengl6-dev libgl-dev
          libtbb-dev libgtest-dev libgmock-dev libbenchmark-dev locales poppler-utils
          # the interface's translations (lupdate, lrelease) and Qt's own German texts
          qt6-l10n-tools qt6-translations-l10n
          # the fuzz targets: clang with libFuzzer and its sanitizers
          clang-14 clang libclang-rt-14-dev
          # the checks of formatting (of the files git tracks) and clang-tidy
          git clang-format clang-tidy python3
          # checking the installed desktop files, the lesson type, and the Debian package
          desktop-file-utils appstream shared-mime-info libxml2-utils libglib2.0-bin dpkg-dev
          lintian)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
