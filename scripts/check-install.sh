#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build as a package would, into a temporary folder: checks the desktop entry, the
# metainfo and the MIME type of lessons, starts the installed program offscreen for a moment,
# builds the Debian package and has lintian check it.
set -euo pipefail
build=${1:-build/ci}
id=org.voltaris.Voltaris
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
desktop-file-validate "$stage/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/$id.metainfo.xml"
test -s "$stage/usr/share/icons/hicolor/scalable/apps/$id.svg"
test -s "$stage/usr/share/voltaris/examples/dipole.voltaris"

# A file manager finds the lesson type from the name, and the program for it from the entry; the
# caches are what the triggers of shared-mime-info and desktop-file-utils build on a real install.
share="$stage/usr/share"
xmllint --noout "$share/mime/packages/$id.xml"
XDG_DATA_DIRS="$share:/usr/share" update-mime-database "$share/mime"
update-desktop-database "$share/applications"
in_stage=(env PATH="$stage/usr/bin:$PATH" XDG_DATA_HOME="$stage/home/.local/share"
          XDG_DATA_DIRS="$share:/usr/share")
echo '{"charges": []}' >"$stage/lesson.voltaris"
type=$("${in_stage[@]}" gio info -a standard::content-type "$stage/lesson.voltaris" |
       sed -n 's/.*content-type: //p')
[ "$type" = application/x-voltaris-lesson ] || {
    echo "A *.voltaris file is of type '$type', not application/x-voltaris-lesson" >&2
    exit 1
}
opener=$("${in_stage[@]}" gio mime application/x-voltaris-lesson | sed -n '1s/.*: //p')
[ "$opener" = "$id.desktop" ] || {
    echo "A lesson opens with '$opener', not $id.desktop" >&2
    exit 1
}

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
# An installed program keeps its options per user, even where it could write beside itself
# (this runs as root in CI): the defaults written at start land in the user's folder only.
test -s "$stage/home/.config/voltaris/voltaris.ini" ||
    { echo "The installed program wrote no settings in the user's folder." >&2; exit 1; }
if find "$stage/usr" -name 'voltaris.ini*' | grep -q .; then
    echo "The installed program wrote into its own folders:" >&2
    find "$stage/usr" -name 'voltaris.ini*' >&2
    exit 1
fi

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/voltaris_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libtbb12 qt6-qpa-plugins; do
    grep -q "$needed" <<<"$depends" || { echo "$deb lacks the dependency $needed" >&2; exit 1; }
done

# The documents name the package's version and the metainfo's release date.
version=$(dpkg-deb -f "$deb" Version)
zcat "$share/doc/voltaris/changelog.gz" >"$stage/changelog"
[ "$(dpkg-parsechangelog -l "$stage/changelog" -S Version)" = "$version" ] || {
    echo "The changelog's last entry is not version $version" >&2
    exit 1
}
released=$(sed -n 's/.*<release version="[^"]*" date="\([^"]*\)".*/\1/p' \
    "$share/metainfo/$id.metainfo.xml")
changed=$(date -u -d "@$(dpkg-parsechangelog -l "$stage/changelog" -S Timestamp)" +%F)
[ "$changed" = "$released" ] || {
    echo "The changelog's last entry is of $changed, the metainfo's release of $released" >&2
    exit 1
}
zcat "$share/man/man1/voltaris.1.gz" >"$stage/voltaris.1"
grep -q "^\.TH .*\"Voltaris $version\"" "$stage/voltaris.1" || {
    echo "The manual page is not of version $version" >&2
    exit 1
}

# The package overrides lintian's fortify tag, so the flag is checked here instead.
grep -q -- "-D_FORTIFY_SOURCE=2" "$build/compile_commands.json" || {
    echo "$build is not built with -D_FORTIFY_SOURCE=2" >&2
    exit 1
}
lintian_flags=(--fail-on error,warning)
[ "$(id -u)" -ne 0 ] || lintian_flags+=(--allow-root) # CI runs as root
status=0
report=$(lintian "${lintian_flags[@]}" "$deb" 2>&1) || status=$?
[ -z "$report" ] || echo "$report"
if [ "$status" -ne 0 ] || grep -q '^[EW]: ' <<<"$report"; then
    echo "lintian does not accept $deb" >&2
    exit 1
fi
echo "Installed program, desktop entry, icon, metainfo, lesson type, documents and package are" \
    "valid; $deb depends on: $depends"
