#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build as a package would, into a temporary folder: checks the desktop entry and the
# metainfo, starts the installed program offscreen for a moment, and builds the Debian package.
set -euo pipefail
build=${1:-build/ci}
id=org.voltaris.Voltaris
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
desktop-file-validate "$stage/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/$id.metainfo.xml"
test -s "$stage/usr/share/icons/hicolor/scalable/apps/$id.svg"

# The About box shows for 3 seconds, then the program waits for the user.
mkdir "$stage/home"
HOME="$stage/home" XDG_CONFIG_HOME="$stage/home/.config" QT_QPA_PLATFORM=offscreen \
    "$stage/usr/bin/voltaris" >"$stage/voltaris.log" 2>&1 &
pid=$!
sleep 4
if ! kill -0 "$pid" 2>/dev/null; then
    cat "$stage/voltaris.log"
    echo "The installed program did not stay up." >&2
    exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null || true

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/voltaris_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libtbb12 qt6-qpa-plugins; do
    grep -q "$needed" <<<"$depends" || { echo "$deb lacks the dependency $needed" >&2; exit 1; }
done
echo "Installed program, desktop entry, icon and metainfo are valid; $deb depends on: $depends"
