#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program's own packages that are missing, builds an optimised Voltaris and starts
# it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh program
cmake --preset release >/dev/null
cmake --build --preset release --target voltaris
exec build/release/src/app/voltaris
