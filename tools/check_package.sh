#!/usr/bin/env bash
# Makes the Debian package into a folder of its own and checks it: its name, every file under /usr,
# no library of its own inside, and as dependencies the Debian package of every library its programs
# link, besides those named on the command line, and each file named with --file (a path under /usr); a
# manual page among them must read without warnings, a bash completion must parse.
#   tools/check_package.sh [--file /usr/PATH ...] BUILD_FOLDER VERSION [PACKAGE_NEEDED ...]
# Exits 77 (skipped) when the Debian tools are missing.
set -euo pipefail

expected=()
while [ "${1:-}" = --file ]; do
    expected+=("$2")
    shift 2
done
build=$1
version=$2
shift 2
for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-architecture readelf ldconfig; do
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
dpkg-deb -x "$deb" "$out/root"
for path in "${expected[@]}"; do
    if ! grep -qxF ".$path" <<<"$files"; then
        echo "the package lacks $path"
        failed=1
        continue
    fi
    case $path in
        */man/*.gz)
            if command -v groff >/dev/null; then
                warnings=$(gzip -dc "$out/root$path" | groff -man -Tutf8 -ww -z 2>&1) || warnings=${warnings:-unreadable}
                if [ -n "$warnings" ]; then
                    echo "$path: $warnings"
                    failed=1
                fi
            fi
            ;;
        */bash-completion/*)
            if ! bash -n "$out/root$path"; then
                failed=1
            fi
            ;;
    esac
done
linked=()
for program in "$out"/root/usr/bin/*; do
    for soname in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        path=$(ldconfig -p | awk -v n="$soname" '$1 == n && !found {print $NF; found = 1}')
        owner=$({ dpkg -S "$path" || dpkg -S "$(readlink -f "$path")"; } 2>/dev/null | sed -n '1s/:.*//p')
        if [ -n "$owner" ]; then
            linked+=("$owner")
        fi
    done
done
echo "linked: $(printf '%s\n' "${linked[@]}" | sort -u | tr '\n' ' ')"
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for needed in "$@" "${linked[@]}"; do
    if ! grep -qxF "$needed" <<<"$names"; then
        echo "Depends lacks $needed: $depends"
        failed=1
    fi
done
exit $failed
