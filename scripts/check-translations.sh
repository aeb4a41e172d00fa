#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a translation in translations/ is not what lupdate makes of the sources now (a text
# added, changed or gone), or when one of its entries is unfinished or empty. Runs lupdate through
# the build folder's target (default build/ci) and leaves the files as they were.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/ci}
kept=$(mktemp -d)
trap 'cp "$kept"/*.ts translations/; rm -rf "$kept"' EXIT
cp translations/*.ts "$kept"/

# lupdate's notes on headers it cannot parse (TBB's) are not findings.
cmake --build "$build" --target voltaris_app_lupdate >/dev/null 2>&1
status=0
for ts in translations/*.ts; do
    if ! diff -u "$kept/$(basename "$ts")" "$ts"; then
        echo "check-translations: $ts is not current: build voltaris_app_lupdate and translate" >&2
        status=1
    fi
    if grep -q 'type="unfinished"\|<translation></translation>\|<translation/>\|<numerusform></numerusform>' "$ts"; then
        echo "check-translations: $ts has unfinished entries" >&2
        grep -n -B3 'type="unfinished"\|<translation></translation>\|<translation/>' "$ts" >&2
        status=1
    fi
done
[ $status -eq 0 ] && echo "check-translations: $(ls translations/*.ts | wc -l) file(s) current and complete"
exit $status
