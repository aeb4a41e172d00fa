#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when the modules of the program or the kit (src/app, src/platform) include each other in
a circle. A module is a header and its
source (app/model/charge.h and .cpp); it depends on every module whose header it includes. The
rooms' direction is the build's to check (cmake/check_includes.cmake); this finds circles within
a room, which would tie its files into one."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent / "src"
include = re.compile(r'#include "((?:app|platform)/[a-z_/]+)\.h"')
edges = {}
for path in [*(root / "app").glob("**/*"), *(root / "platform").glob("**/*")]:
    if path.suffix not in (".h", ".cpp"):
        continue
    module = str(path.relative_to(root).with_suffix(""))
    for named in include.findall(path.read_text(encoding="utf-8")):
        if named != module:
            edges.setdefault(module, set()).add(named)

state, path_, circles = {}, [], []


def walk(module):
    state[module] = "open"
    path_.append(module)
    for other in sorted(edges.get(module, ())):
        if state.get(other) == "open":
            circles.append(path_[path_.index(other):] + [other])
        elif other not in state:
            walk(other)
    path_.pop()
    state[module] = "done"


for module in sorted(edges):
    if module not in state:
        walk(module)
for circle in circles:
    print("check-include-circles: " + " -> ".join(circle), file=sys.stderr)
if circles:
    sys.exit(1)
print(f"check-include-circles: {len(edges)} modules, no circle")
