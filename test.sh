#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing (the program's packages and the tools of the tests), checks the
# formatting, builds everything (warnings are errors) and runs every test: clang-tidy, the
# translations' check and the suite in the release build, the suite again under AddressSanitizer
# and UBSan and under ThreadSanitizer, each fuzz target for 30 seconds, and the install (desktop
# files, the installed program started offscreen, the Debian package).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh tests
export QT_QPA_PLATFORM=offscreen

echo "== format"
scripts/check-format.sh
echo "== include circles"
scripts/check-include-circles.py

for preset in ci asan tsan fuzz; do
    echo "== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    if [ "$preset" = ci ]; then
        echo "== tidy"
        scripts/check-tidy.sh build/ci
        echo "== translations"
        scripts/check-translations.sh build/ci
    fi
    ctest --preset "$preset"
done

echo "== install"
scripts/check-install.sh build/ci
