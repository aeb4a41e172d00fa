#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a tracked *.cpp or *.h file differs from .clang-format (clang-format 14, Debian's),
# and names each such file. Fix them with clang-format -i.
set -euo pipefail
cd "$(dirname "$0")/.."
format=clang-format
command -v clang-format-14 >/dev/null && format=clang-format-14

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "check-format: not a git checkout; the files to check are those git tracks" >&2
    exit 1
fi
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
[ ${#files[@]} -eq 0 ] && exit 0

# One diagnostic per difference, named by the file before its first ':'.
if ! report=$("$format" --dry-run -Werror "${files[@]}" 2>&1); then
    differing=$(grep -o '^[^:]*:[0-9]*:[0-9]*: error: code should be clang-formatted' <<<"$report" |
                cut -d: -f1 | sort -u || true)
    if [ -z "$differing" ]; then
        echo "$report" >&2
        echo "check-format: $format failed" >&2
    else
        echo "check-format: these files differ from .clang-format:" >&2
        echo "$differing" | sed 's/^/  /' >&2
    fi
    exit 1
fi
echo "check-format: ${#files[@]} files match .clang-format"
