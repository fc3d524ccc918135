#!/usr/bin/env bash
# Refreshes the Spanish translation sources from the marked texts of the code.
#   tools/translations.sh [main|register|forms|checks|charts|reconcile|tessafix ...]     (all when none is named)
# Each group has its own .ts file so that work on one part of the code never touches another's.
# The build compiles every translations/*_es.ts into one tessavorn_es.qm.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)

main_files=(src/register/ui/MainActions.cpp src/register/ui/MainActions.h src/register/ui/TfrmMain.cpp
            src/register/ui/TfrmMain.h src/register/ui/TessavornApp.cpp src/register/ui/TessavornApp.h
            src/app/main.cpp)

files_of() {
    case $1 in
    main) printf '%s\n' "${main_files[@]}" ;;
    register)
        find src/register src/schedule src/reports -name '*.cpp' -o -name '*.h' | sort |
            grep -vxF -f <(printf '%s\n' "${main_files[@]}")
        ;;
    forms) find src/entry src/accounts src/interchange src/ledger src/platform src/backup -name '*.cpp' -o -name '*.h' | sort ;;
    reconcile) find src/reconcile -name '*.cpp' -o -name '*.h' | sort ;;
    checks) find src/checks -name '*.cpp' -o -name '*.h' | sort ;;
    charts) find src/charts -name '*.cpp' -o -name '*.h' | sort ;;
    tessafix) find src/tessafix -name '*.cpp' -o -name '*.h' | sort ;;
    *) echo "unknown group: $1" >&2; return 1 ;;
    esac
}

groups=("$@")
[ ${#groups[@]} -eq 0 ] && groups=(main register forms checks charts reconcile)
[ -d src/tessafix ] && [ $# -eq 0 ] && groups+=(tessafix)
for g in "${groups[@]}"; do
    mapfile -t files < <(files_of "$g")
    "$lupdate" -silent -I src -locations none -no-obsolete -source-language en -target-language es \
        "${files[@]}" -ts "translations/${g}_es.ts"
done
