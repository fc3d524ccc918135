#!/usr/bin/env bash
# Makes the Debian package into a folder of its own and checks it: its name, every file under /usr,
# no library of its own inside, and the Debian packages of the linked libraries as dependencies.
#   tools/check_package.sh BUILD_FOLDER VERSION [PACKAGE_NEEDED ...]
# Exits 77 (skipped) when the Debian tools are missing.
set -euo pipefail

build=$1
version=$2
shift 2
for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-architecture; do
    if ! command -v "$tool" >/dev/null; then
        echo "skip: $tool is not installed"
        exit 77
    fi
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
deb="$out/tessavorn_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
if [ ! -f "$deb" ]; then
    echo "no $deb; made: $(ls "$out")"
    exit 1
fi

failed=0
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
if grep -v '^\./usr/' <<<"$files"; then
    echo "^ files outside /usr"
    failed=1
fi
if grep -E '\.so(\.|$)' <<<"$files"; then
    echo "^ libraries bundled into the package"
    failed=1
fi
depends=$(dpkg-deb -f "$deb" Depends)
for needed in "$@"; do
    if ! grep -qE "(^|, )$needed( |,|$)" <<<"$depends"; then
        echo "Depends lacks $needed: $depends"
        failed=1
    fi
done
exit $failed
