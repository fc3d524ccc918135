#!/usr/bin/env bash
# Checks the menu entries and the AppStream description with the freedesktop tools, and that each
# entry's icon is there and the description's newest release is the program's version.
#   tools/check_desktop_files.sh PACKAGING_FOLDER VERSION
# Exits 77 (skipped) when a tool is missing; tools/bootstrap.sh installs both.
set -euo pipefail

dir=$1
version=$2
for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "skip: $tool is not installed"
        exit 77
    fi
done

failed=0
for entry in "$dir"/*.desktop; do
    # Hints (such as two main categories) are advice; errors and warnings fail.
    out=$(desktop-file-validate "$entry" 2>&1) || failed=1
    if grep -E ': (error|warning):' <<<"$out"; then
        failed=1
    fi
    icon=$(sed -n 's/^Icon=//p' "$entry")
    if [ ! -f "$dir/icons/$icon.svg" ]; then
        echo "$entry: no icon $dir/icons/$icon.svg"
        failed=1
    fi
done
for info in "$dir"/*.metainfo.xml; do
    appstreamcli validate --no-net "$info" || failed=1
    newest=$(grep -o '<release version="[^"]*"' "$info" | head -1 | cut -d'"' -f2)
    if [ "$newest" != "$version" ]; then
        echo "$info: the newest release is $newest, the program is $version"
        failed=1
    fi
done
exit $failed
