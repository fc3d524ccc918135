#!/usr/bin/env bash
# Installs what is missing (Debian packages only), builds, then runs the program or the tests.
#   tools/bootstrap.sh run [tessavorn arguments]   build and open tessavorn
#   tools/bootstrap.sh test [--sanitize]           build and run every test (--sanitize, and CI=true: in
#                                                  the sanitizer build only, which CI builds instead)
#   tools/bootstrap.sh fuzz [seconds]              build the fuzz targets with clang, run each for a while
#   tools/bootstrap.sh format                      check that every C++ file follows .clang-format
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build"
packages=(cmake ninja-build ccache g++ pkg-config qt6-base-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libsqlite3-dev libzip-dev zlib1g-dev
          libsodium-dev libxlsxwriter-dev libcups2-dev libgtest-dev libbenchmark-dev libgl1-mesa-dev qt6-l10n-tools
          qt6-translations-l10n clang clang-format libclang-rt-14-dev
          locales python3 poppler-utils cups cups-client printer-driver-cups-pdf desktop-file-utils appstream dpkg-dev)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_in() {
    local dir=$1; shift
    cmake -S "$here" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}

# The printing tests print to a CUPS queue named PDF (cups-pdf writes ~/PDF/*.pdf). The scheduler is
# started here when none runs (a container has no service manager); without it those tests say they
# were skipped.
start_print_queue() {
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo -n)
    if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
        "${sudo[@]}" /usr/sbin/cupsd 2>/dev/null || true
        for _ in 1 2 3 4 5; do lpstat -r 2>/dev/null | grep -q 'is running' && break; sleep 1; done
    fi
    lpstat -p PDF >/dev/null 2>&1 ||
        "${sudo[@]}" lpadmin -p PDF -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null ||
        echo "No CUPS queue PDF: the printing tests will be skipped."
}

# Users build the program as it ships and test that; CI builds once, with the sanitizers, and runs every
# test there (what ships compiles from the same sources, and the sanitizers find more).
run_tests() {
    start_print_queue
    if [ "${1:-}" = "--sanitize" ] || [ "${CI:-}" = "true" ]; then
        run_sanitized_tests
        return
    fi
    build_in "$build" -DTV_BENCH=ON
    (cd "$build" && ctest --output-on-failure --parallel "$(nproc)")
}

# Every test, the windows included (offscreen), under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer; any finding fails its test. The suppressions name only leaks inside the
# libraries below us, never our own code. Nothing is built that the tests do not run.
run_sanitized_tests() {
    local dir="$build-sanitize"
    # -O1 and line tables only: the tests run faster under the sanitizers and link sooner, and a finding
    # still names its file and line. GCC's may-be-uninitialized guesses go wrong in std::optional once
    # the sanitizers instrument it; the users' build keeps that warning.
    build_in "$dir" -DTV_SANITIZE=ON -DTV_WITH_UI=ON -DTV_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1 -Wno-maybe-uninitialized"
    local asan=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
    (cd "$dir" && ASAN_OPTIONS=$asan LSAN_OPTIONS=suppressions="$here/tools/sanitize/lsan.supp" \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure --parallel "$(nproc)")
}

# Each import reader and TCsv under libFuzzer, seeded from its corpus in fuzz/corpus/ (QIF and OFX with
# their dictionaries of headers and tags); a finding fails the run. Each run works on a copy of the
# corpus, so what it adds stays out of the repository.
run_fuzz() {
    local seconds=${1:-20}
    local dir="$build-fuzz"
    cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTV_FUZZ=ON -DTV_WITH_UI=OFF \
        -DTV_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)" --target fuzz_all
    for target in qif ofx csv tv3 tvk tcsv archive001; do
        local corpus
        corpus=$(mktemp -d)
        cp "$here/fuzz/corpus/$target"/* "$corpus"/
        local dict=()
        case $target in
        qif | ofx) dict=(-dict="$here/fuzz/dict/$target.dict") ;;
        esac
        echo "fuzz_$target: $seconds s"
        "$dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 "${dict[@]}" \
            -artifact_prefix="$dir/fuzz/" -print_final_stats=0 "$corpus" 2>"$dir/fuzz/$target.log" ||
            { tail -n 40 "$dir/fuzz/$target.log"; rm -rf "$corpus"; return 1; }
        rm -rf "$corpus"
    done
}

check_format() {
    (cd "$here" && find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 |
        xargs -0 clang-format --dry-run --Werror)
}

case "${1:-}" in
run)
    shift
    install_missing
    build_in "$build"
    exec "$build/bin/tessavorn" "$@"
    ;;
test)
    shift
    install_missing
    run_tests "$@"
    ;;
format)
    install_missing
    check_format
    ;;
fuzz)
    shift
    install_missing
    run_fuzz "$@"
    ;;
*)
    echo "usage: $0 run [arguments] | test [--sanitize] | format | fuzz [seconds]" >&2
    exit 2
    ;;
esac
