#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy (.clang-tidy) over the program's sources in src/, with the compile commands of
# a build folder: the one given, else build/ci, else build/dev. The folder must have been built,
# so that the generated headers exist. Generated sources (moc) are left out. Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

build=${1:-}
if [ -z "$build" ]; then
    for candidate in build/ci build/dev; do
        [ -f "$candidate/compile_commands.json" ] && build=$candidate && break
    done
fi
if [ -z "$build" ] || [ ! -f "$build/compile_commands.json" ]; then
    echo "check-tidy: no compile_commands.json; configure and build the ci or dev preset" >&2
    exit 1
fi

# The compile commands name files by absolute path: only those under the sources' src/.
sources="^$(printf '%s' "$root" | sed 's/[][\.*^$+?(){}|]/\\&/g')/src/"
# The compiler's own warnings are g++'s to judge in the build: -Wno-error keeps the ci build's
# -Werror from making clang's warnings findings (.clang-tidy leaves them out).
run-clang-tidy -p "$build" -quiet -j "$(nproc)" -extra-arg=-Wno-error "$sources"
