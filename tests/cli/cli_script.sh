#!/usr/bin/env bash
# tessavorn-cli end to end, as a script would use it: a new data folder, two bank downloads imported,
# the register read back, an export, reports, checks, a backup (also into a FIFO and to a full disk), the
# downloads imported again without adding anything, a restore, the completion, and the inputs it must
# refuse, each with its exit status, one line on standard error, nothing on standard output and the
# register as it was.
#   tests/cli/cli_script.sh TESSAVORN_CLI FIXTURES_FOLDER COMPLETION
# Exits 77 (skipped) when python3 is missing.
set -uo pipefail

cli=$1
fixtures=$2
completion=$3
if ! command -v python3 >/dev/null; then
    echo "skip: python3 is not installed"
    exit 77
fi

work=$(mktemp -d)
sleeper=''
cleanup() {
    if [ -n "$sleeper" ]; then
        kill "$sleeper" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Settings and default folders inside the test's own folder, and no display, as under cron. Each
# download's dates settle their own order (bank.qif's are month first), whatever the locale.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 2>/dev/null
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"
data=$work/data

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# run ARGS...: the program on $data, after the words of $prefix; its status in $status, its output in
# $work/out and $work/err.
prefix=()
run() {
    "${prefix[@]}" "$cli" --data "$data" "$@" >"$work/out" 2>"$work/err"
    status=$?
}

# expect STATUS WHAT ARGS...: the command ends with STATUS.
expect() {
    local wanted=$1 what=$2
    shift 2
    run "$@"
    if [ "$status" -ne "$wanted" ]; then
        fail "$what: status $status, not $wanted ($*): $(head -c 500 "$work/err")"
        return 1
    fi
}

# The register of Checking as JSON: what a refused command must leave as it was.
state() {
    "$cli" --data "$data" --json register Checking 2>&1
}

# refused STATUS WHAT ARGS...: ends with STATUS, says why in one line on standard error, prints no
# result and changes nothing.
refused() {
    local wanted=$1 what=$2 before
    shift 2
    before=$(state)
    expect "$wanted" "$what" "$@" || return
    if [ "$(wc -l <"$work/err")" -ne 1 ] || ! grep -q '[^[:space:]]' "$work/err"; then
        fail "$what: not one line on standard error: $(head -c 500 "$work/err")"
    fi
    if [ -s "$work/out" ]; then
        fail "$what: printed a result: $(head -c 500 "$work/out")"
    fi
    if [ "$(state)" != "$before" ]; then
        fail "$what: the register changed"
    fi
}

# py CODE ARGS...: a check in Python; a failed assert says why on standard error.
py() {
    local code=$1
    shift
    python3 -c "import sys, json, re, csv
from decimal import Decimal
$code" "$@"
}

# imported WHAT COUNT ARGS...: an import that says, as JSON, that it added COUNT transactions.
imported() {
    local what=$1 count=$2 got
    shift 2
    expect 0 "$what" --json import "$@" || return
    got=$(py 'print(json.load(open(sys.argv[1], encoding="utf-8"))["added"])' "$work/out")
    [ "$got" = "$count" ] || fail "$what: added $got, not $count"
}

# A new data folder: one user without a password and one empty checkbook file, Checking.
expect 0 "create" --create files || exit 1
grep -q Checking "$work/out" || fail "files does not list Checking: $(cat "$work/out")"
expect 0 "check of a new folder" check

# Nothing is added by a dry run.
before=$(state)
if expect 0 "dry run" import "$fixtures/bank.qif" --into Checking --dry-run; then
    grep -q Landlord "$work/out" || fail "a dry run does not say what it would add: $(head -c 300 "$work/out")"
fi
[ "$(state)" = "$before" ] || fail "a dry run changed the register"

imported "import OFX" 3 "$fixtures/bank-sgml.ofx" --into Checking
imported "import QIF, the file named in other letter case" 4 "$fixtures/bank.qif" --into checking

# The register: the seven amounts exactly, a running balance that is their sum, the payee of a
# Windows-1252 download in UTF-8.
if expect 0 "register as JSON" --json register Checking; then
    python3 -m json.tool "$work/out" >/dev/null || fail "register --json is not JSON: $(head -c 500 "$work/out")"
    cp "$work/out" "$work/register.json"
    py '
rows = json.load(open(sys.argv[1], encoding="utf-8"))
money = re.compile(r"-?[0-9]+\.[0-9]{2,}")
day = re.compile(r"[0-9]{4}-[0-9]{2}-[0-9]{2}")
keys = {"id", "date", "number", "payType", "payee", "memo", "amount", "cleared", "balance", "bank"}
total = Decimal(0)
for row in rows:
    assert set(row) == keys, sorted(row)
    for key in ("amount", "balance", "bank"):
        assert isinstance(row[key], str) and money.fullmatch(row[key]), (key, row[key])
    assert day.fullmatch(row["date"]), row["date"]
    assert row["cleared"] is None or day.fullmatch(row["cleared"]), row["cleared"]
    total += Decimal(row["amount"])
    assert Decimal(row["balance"]) == total, (row, total)
amounts = sorted(Decimal(row["amount"]) for row in rows)
assert amounts == sorted(map(Decimal, ["-125", "1500.5", "20", "-1234.56", "-50", "0.5", "-75"])), amounts
assert total == Decimal("36.44"), total
assert "Café Rouge" in [row["payee"] for row in rows], [row["payee"] for row in rows]
' "$work/register.json" || fail "register --json"
fi

# The same JSON under a locale whose decimal mark is the comma.
LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 "$cli" --data "$data" --json register Checking >"$work/out" 2>"$work/err"
cmp -s "$work/out" "$work/register.json" || fail "register --json differs under de_DE: $(head -c 300 "$work/out")"

if expect 0 "register as text" register Checking --from 2004-01-06 --to 2024-01-06; then
    py '
rows = list(csv.reader(open(sys.argv[1], newline="", encoding="utf-8")))
assert rows[0] == ["Date", "Number", "Pay Type", "Payee", "Memo", "Deposit", "Withdrawal", "Cleared", "Balance",
                   "Bank"], rows[0]
assert all(len(row) == 10 for row in rows), rows
assert sorted(row[3] for row in rows[1:]) == ["Café Rouge", "Cash machine", "Grocer", "Interest", "Payroll"], rows
' "$work/out" || fail "register as text from 2004-01-06 to 2024-01-06"
fi

if expect 0 "export" export Checking --layout comma --out "$work/export.csv"; then
    for payee in Landlord Payroll "Café Rouge"; do
        grep -q "$payee" "$work/export.csv" || fail "the export lacks $payee"
    done
fi

# The beginning balance, when asked for, is one line more.
if expect 0 "export with the beginning balance" export Checking --layout comma --out "$work/begin.csv" \
    --beginning-balance; then
    [ "$(wc -l <"$work/begin.csv")" -eq "$(($(wc -l <"$work/export.csv") + 1))" ] ||
        fail "the beginning balance is not the one line more"
fi

if expect 0 "report" report category --pdf "$work/category.pdf" --from 2004-01-01 --to 2024-12-31; then
    [ "$(head -c 5 "$work/category.pdf")" = "%PDF-" ] || fail "the report is no PDF"
fi

if expect 0 "backup" backup --out "$work/backup.zip"; then
    python3 -m zipfile -l "$work/backup.zip" | grep -qw tessavorn.db || fail "the backup lacks tessavorn.db"
    mkdir "$work/unzipped"
    python3 -m zipfile -e "$work/backup.zip" "$work/unzipped"
    [ "$(head -c 15 "$work/unzipped/tessavorn.db")" = "SQLite format 3" ] || fail "the backup's database is no SQLite file"
fi

# The bank numbers the checks' MICR line prints: none at first, so checks are refused with where to set
# them; a routing number whose check digit does not fit is refused and changes nothing.
refused 1 "checks without bank numbers" checks print Checking --pdf "$work/never.pdf"
grep -q "Bank Details" "$work/err" || fail "checks without bank numbers say: $(cat "$work/err")"
refused 1 "a wrong routing number" bank Checking --routing 021000022 --account 123456789
grep -q "021000022" "$work/err" || fail "a wrong routing number says: $(cat "$work/err")"
refused 1 "a bank of no file" bank Nowhere
if expect 0 "bank numbers set" --json bank Checking --routing 021000021 --account 12-3456789; then
    py 'd = json.load(open(sys.argv[1])); assert (d["routing"], d["account"]) == ("021000021", "12-3456789"), d' \
        "$work/out" || fail "bank numbers set: $(cat "$work/out")"
fi
if expect 0 "bank numbers shown" bank Checking --account 123456789; then
    grep -q "routing number 021000021, account number 123456789" "$work/out" ||
        fail "bank numbers shown: $(cat "$work/out")"
fi

# Outputs that are not regular files: a FIFO is written in place and stays a FIFO, "-" is the standard
# output, and a folder that is not there is refused as input for every command that writes a file.
mkfifo "$work/fifo"
range=(--from 2004-01-01 --to 2024-12-31)
for command in "export Checking --layout comma --out" "backup --out" "report category ${range[*]} --pdf" \
    "checks print Checking --pdf"; do
    timeout 120 cat "$work/fifo" >"$work/fifo.out" &
    reader=$!
    # shellcheck disable=SC2086
    expect 0 "$command into a FIFO" $command "$work/fifo"
    wait "$reader"
    [ -p "$work/fifo" ] || fail "$command replaced the FIFO"
    [ -s "$work/fifo.out" ] || fail "$command wrote nothing into the FIFO"
    # shellcheck disable=SC2086
    refused 1 "$command into a folder that is not there" $command "$work/nowhere/out"
    grep -q "The folder $work/nowhere does not exist" "$work/err" || fail "$command into no folder says: $(cat "$work/err")"
done
refused 1 "a report with no records into no folder" report category --from 1990-01-01 --to 1990-12-31 \
    --pdf "$work/nowhere/out"
grep -q "does not exist" "$work/err" || fail "a report into no folder says: $(cat "$work/err")"
if expect 0 "export to the standard output" export Checking --layout comma --out -; then
    cmp -s "$work/out" "$work/export.csv" || fail "export --out - differs from the file: $(head -c 300 "$work/out")"
fi

# A write that fails is a failure, with its reason, not a silent success.
for command in "register Checking" "export Checking --layout comma --out -" \
    "export Checking --layout comma --out /dev/stdout"; do
    # shellcheck disable=SC2086
    "$cli" --data "$data" $command >/dev/full 2>"$work/err"
    status=$?
    [ "$status" -eq 1 ] || fail "$command to a full disk: status $status, not 1"
    grep -q 'could not be written' "$work/err" || fail "$command to a full disk says: $(cat "$work/err")"
done
"$cli" --data "$data" files >&- 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "files with the standard output closed: status $status, not 1"

# The options spelt as GNU tools take them.
if expect 0 "--data=FOLDER" --json --data="$data" register -- Checking; then
    cmp -s "$work/out" "$work/register.json" || fail "--data=FOLDER and -- read another register"
fi

# Every criterion of the report wizard.
for criteria in "payee --level detail --payee grocer" "payee --level summary --income-or-expense expense" \
    "category --level detail --cleared uncleared --tax no-tax" "memo --level summary" \
    "register --show category --cleared cleared" "subcategory --file Checking"; do
    rm -f "$work/criteria.pdf"
    # shellcheck disable=SC2086
    if expect 0 "report $criteria" report $criteria "${range[@]}" --pdf "$work/criteria.pdf"; then
        [ "$(head -c 5 "$work/criteria.pdf")" = "%PDF-" ] || fail "report $criteria is no PDF"
    fi
done
expect 0 "a memo's report" report memo --memo "January rent" "${range[@]}" --pdf "$work/criteria.pdf"
refused 1 "a report with no records" report category --from 1990-01-01 --to 1990-12-31 --pdf "$work/empty.pdf"
[ -e "$work/empty.pdf" ] && fail "a report with no records wrote its file"
refused 1 "a criterion of another report" report category --payee Grocer --pdf "$work/never.pdf"
refused 1 "a payee that is not there" report payee --payee Nobody --pdf "$work/never.pdf"
refused 1 "an unknown level" report payee --level deep --pdf "$work/never.pdf"

# Print Checks: the file's checks (1001 and 1002 among them), chosen by number or as not yet printed, and
# marked printed after their PDF was written.
checks=0
if expect 0 "checks print" --json checks print Checking --pdf "$work/checks.pdf"; then
    [ "$(head -c 5 "$work/checks.pdf")" = "%PDF-" ] || fail "the checks are no PDF"
    checks=$(py 'print(json.load(open(sys.argv[1]))["checks"])' "$work/out")
    [ "$checks" -ge 2 ] || fail "checks print printed $checks checks, not 1001 and 1002"
fi
expect 0 "checks print and mark" checks print Checking --numbers 1001..1001 --mark-printed --pdf "$work/checks.pdf"
if expect 0 "unprinted checks" --json checks print Checking --unprinted --pdf="$work/checks.pdf"; then
    [ "$(py 'print(json.load(open(sys.argv[1]))["checks"])' "$work/out")" -eq $((checks - 1)) ] ||
        fail "--mark-printed did not mark 1001 alone: $(cat "$work/out")"
fi
refused 1 "no checks of those numbers" checks print Checking --numbers 5000..6000 --pdf "$work/never.pdf"
refused 1 "two ways of choosing checks" checks print Checking --numbers 1..9 --unprinted --pdf "$work/never.pdf"
refused 1 "an unknown check template" checks print Checking --template Nope --pdf "$work/never.pdf"
refused 1 "checks without print" checks frobnicate Checking --pdf "$work/never.pdf"
[ -e "$work/never.pdf" ] && fail "a refused report or check printing wrote its file"

# What the register holds is not added again.
imported "import OFX again" 0 "$fixtures/bank-sgml.ofx" --into Checking
imported "import QIF again" 0 "$fixtures/bank.qif" --into Checking
[ "$(state)" = "$(cat "$work/register.json")" ] || fail "importing again changed the register"

# Refused inputs.
printf '%%PDF-1.4\n%%\xe2\xe3\xcf\xd3\n1 0 obj << >> endobj\n' >"$work/statement.pdf"
printf 'this is no bank download\n\x01\x02\x03 at all\n' >"$work/garbage.qif"
refused 1 "unknown command" frobnicate
refused 1 "unknown global option" --frobnicate files
refused 1 "unknown option of a command" register Checking --frobnicate
refused 1 "missing argument" export Checking --layout comma
refused 1 "missing file" import "$work/missing.qif" --into Checking
refused 1 "a PDF" import "$work/statement.pdf" --into Checking
refused 1 "garbage named .qif" import "$work/garbage.qif" --into Checking
refused 1 "unknown checkbook file" register Savings
refused 1 "import into an unknown checkbook file" import "$fixtures/bank.qif" --into Savings
refused 1 "unknown user" --user Nobody files
refused 1 "impossible date" register Checking --from 2024-02-30
refused 1 "unknown layout" export Checking --layout tvk-amiga --out "$work/never.csv"
[ -e "$work/never.csv" ] && fail "an unknown layout wrote its file"
refused 1 "unknown report" report forecast --pdf "$work/never.pdf"

# A running tessavorn holds the data folder's lock: commands that write wait for it (--wait) and are then
# refused, reading ones work beside it. flock(1) holds it here as the window holds it, with the lock file
# naming the window.
lock=$("$cli" --data "$data" --lock-path)
case $lock in
"$data"/*)
    # The sleeper itself holds the descriptor, so that killing it frees the lock.
    (
        exec 9>"$lock"
        flock 9
        printf '%s\n%s\n%s\n' "$BASHPID" "$(uname -n)" tessavorn >&9
        exec sleep 300 >/dev/null 2>&1
    ) &
    sleeper=$!
    until ! flock -n "$lock" true; do sleep 0.05; done
    refused 2 "import beside tessavorn" --wait 1 import "$fixtures/card-xml.ofx" --into Checking
    grep -q 'Tessavorn is running with the data open' "$work/err" || fail "the holder is not named: $(cat "$work/err")"
    refused 2 "repair beside tessavorn" --wait 0 check --repair
    expect 0 "reading beside tessavorn" --json register Checking
    expect 0 "dry run beside tessavorn" import "$fixtures/card-xml.ofx" --into Checking --dry-run
    expect 0 "backup beside tessavorn" backup --out "$work/beside.zip"
    # As cron starts it: no runtime folder, no locale; the lock is the data folder's all the same.
    prefix=(env -i HOME="$HOME" PATH="$PATH")
    refused 2 "import from cron beside tessavorn" --wait 1 import "$fixtures/card-xml.ofx" --into Checking
    prefix=()
    expect 0 "checks printed beside tessavorn" checks print Checking --pdf "$work/beside.pdf"
    refused 2 "checks marked printed beside tessavorn" --wait 0 checks print Checking --mark-printed --pdf "$work/beside.pdf"
    refused 2 "restore beside tessavorn" --wait 0 restore "$work/beside.zip"
    kill "$sleeper"
    wait "$sleeper" 2>/dev/null
    sleeper=''
    # The lock is free once its holder has gone, whatever the file still says.
    expect 0 "repair after tessavorn ended" check --repair
    ;;
*)
    fail "--lock-path is not in the data folder: $lock"
    ;;
esac

# The real window holds it too, and a command from cron is refused beside it.
window=$(dirname "$cli")/tessavorn
if [ -x "$window" ]; then
    QT_QPA_PLATFORM=offscreen "$window" "$data" </dev/null >/dev/null 2>&1 &
    sleeper=$!
    # Under the sanitizers the window takes some seconds to start.
    for _ in $(seq 1200); do
        flock -n "$lock" true || break
        kill -0 "$sleeper" 2>/dev/null || break
        sleep 0.05
    done
    prefix=(env -i HOME="$HOME" PATH="$PATH")
    refused 2 "import from cron beside the window" --wait 1 import "$fixtures/card-xml.ofx" --into Checking
    prefix=()
    kill "$sleeper"
    wait "$sleeper" 2>/dev/null
    sleeper=''
fi

# Writers started together: one waits for the other, and no row is lost or added twice (the same
# download twice, and another beside it), ten times in a row.
count_rows() {
    "$cli" --data "$1" --json register Checking | python3 -c 'import json,sys; print(len(json.load(sys.stdin)))'
}
race=$work/race
"$cli" --data "$race" --create files >/dev/null 2>&1
for f in card-xml.ofx bank-sgml.ofx card-xml.ofx; do
    "$cli" --data "$race" import "$fixtures/$f" --into Checking >/dev/null 2>&1
done
one_by_one=$(count_rows "$race")
for round in $(seq 10); do
    rm -rf "$race"
    "$cli" --data "$race" --create files >/dev/null 2>&1
    pids=()
    for f in card-xml.ofx bank-sgml.ofx card-xml.ofx; do
        "$cli" --data "$race" import "$fixtures/$f" --into Checking >"$work/race-$f-$round.out" 2>&1 &
        pids+=($!)
    done
    for p in "${pids[@]}"; do
        wait "$p" || fail "round $round: a writer started beside another failed: $(cat "$work"/race-*-"$round".out)"
    done
    n=$(count_rows "$race")
    [ "$n" = "$one_by_one" ] || fail "round $round: $n rows, not $one_by_one as one after the other"
done
# Restore: the register as the archive holds it, whatever was changed since.
if expect 0 "backup before a change" backup --out "$work/before-change.zip"; then
    before=$(state)
    expect 0 "a change to undo" import "$fixtures/card-xml.ofx" --into Checking
    [ "$(state)" != "$before" ] || fail "the import to undo changed nothing"
    expect 0 "restore" restore "$work/before-change.zip"
    [ "$(state)" = "$before" ] || fail "restore did not bring back the register of the archive"
fi
refused 1 "restore of a folder" restore "$work"
grep -q 'is not a plain file' "$work/err" || fail "restore of a folder says: $(cat "$work/err")"
refused 1 "restore of a FIFO" restore "$work/fifo"
grep -q 'is not a plain file' "$work/err" || fail "restore of a FIFO says: $(cat "$work/err")"
refused 1 "restore of no archive" restore "$work/garbage.qif"
refused 1 "restore of a missing archive" restore "$work/missing.zip"
grep -q 'does not exist' "$work/err" || fail "restore of a missing archive says: $(cat "$work/err")"

# Fields that would split a line: quoted in the CSV, escaped in the tab-separated dry run.
cp -a "$data" "$work/odd"
python3 -c '
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("UPDATE payee SET Payee = ? WHERE Payee = ?", ("Grocer\r\"Deli\", Inc", "Grocer"))
db.commit()
' "$work/odd/tessavorn.db" || fail "the payee could not be changed"
if "$cli" --data "$work/odd" register Checking >"$work/out" 2>"$work/err"; then
    py '
rows = list(csv.reader(open(sys.argv[1], newline="", encoding="utf-8")))
assert all(len(row) == 10 for row in rows), rows
assert "Grocer\r\"Deli\", Inc" in [row[3] for row in rows], rows
' "$work/out" || fail "a payee with a carriage return, quotes and a comma"
else
    fail "register of the odd payee: $(cat "$work/err")"
fi
printf '!Type:Bank\nD01/19/2004\nT-1.00\nPTab\there C:\\new\n^\n' >"$work/odd.qif"
if "$cli" --data "$work/odd" import "$work/odd.qif" --into Checking --dry-run >"$work/out" 2>"$work/err"; then
    grep -qxF "$(printf '2004-01-19\t-1.00\tTab\\there C:\\\\new')" "$work/out" ||
        fail "the dry run's tab and backslash: $(od -c "$work/out" | head -5)"
else
    fail "dry run of the odd payee: $(cat "$work/err")"
fi

# The completion, in a bash without the bash-completion package: commands, options typed after a
# command, layouts, and the user's files for --into, read from the data folder on the line.
completes() {
    local wanted=$1 got
    shift
    got=$(bash --norc --noprofile -c 'source "$1" && shift && COMP_WORDS=("$@") && COMP_CWORD=$(($# - 1)) &&
        _tessavorn_cli && printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" "$cli" "$@" </dev/null 2>/dev/null)
    grep -qxF -- "$wanted" <<<"$got" || fail "completing $*: not $wanted but $(tr '\n' ' ' <<<"$got")"
}
completes report rep
completes --level --data "$data" report category --le
completes --data --data "$data" report category --da
completes tvk-mac --data "$data" export Checking --layout tvk
completes Checking --data "$data" import x.qif --into ''
completes Checking --data "$data" import x.qif --into = Ch
completes Checking --data = "$data" register C
completes print --data "$data" checks ''

# A damaged database.
mkdir -m 700 "$work/damaged"
head -c 8192 /dev/urandom >"$work/damaged/tessavorn.db"
chmod 600 "$work/damaged/tessavorn.db"
saved=$data
data=$work/damaged
state() { sha256sum <"$data/tessavorn.db"; }
refused 3 "damaged database" files
grep -q 'could not be saved' "$work/err" && fail "reading a damaged database speaks of saving: $(cat "$work/err")"
refused 3 "check of a damaged database" check
grep -q 'could not be saved' "$work/err" && fail "check of a damaged database speaks of saving: $(cat "$work/err")"

# A wrong password, on a folder whose user has one. Without a terminal (setsid) and without
# --password-fd, such a user is refused; a user opened that way has no password and the case is skipped.
data=$work/secret
password='correct horse battery'
state() { "$cli" --data "$data" --password-fd 3 --json register Checking 3<<<"$password" 2>&1; }
run --create --password-fd 3 files 3<<<"$password"
created=$status
prefix=(setsid -w)
run files </dev/null
prefix=()
if [ "$created" -eq 0 ] && [ "$status" -ne 0 ]; then
    expect 0 "the right password" --password-fd 3 files 3<<<"$password"
    refused 1 "wrong password" --password-fd 3 files 3<<<"wrong horse"
    refused 1 "a closed password descriptor" --password-fd 9 files 9<&-
    grep -q 'descriptor 9' "$work/err" || fail "a closed password descriptor says: $(cat "$work/err")"
    refused 1 "a write-only password descriptor" --password-fd 9 files 9>/dev/null
    grep -q 'descriptor 9' "$work/err" || fail "a write-only password descriptor says: $(cat "$work/err")"
    completes '' --data "$data" import x.qif --into ''
    refused 1 "wrong password of a command that writes" --password-fd 3 \
        import "$fixtures/bank.qif" --into Checking 3<<<"wrong horse"
    prefix=(setsid -w)
    refused 1 "no password and no terminal" files </dev/null
    prefix=()
else
    echo "skip: a wrong password; --create --password-fd gave its user no password"
fi
data=$saved

# What one locale exports, another imports with the same dates, amounts and payees: every layout
# written under C.UTF-8, de_DE.UTF-8 and en_US.UTF-8 and read back (a dry run of every row) under each.
# The locales are generated when the machine lacks them; without them the section is skipped.
locales=(C.UTF-8 de_DE.UTF-8 en_US.UTF-8)
has_locale() { locale -a 2>/dev/null | grep -qix "${1%%.*}.utf-\?8"; }
generated=1
for l in "${locales[@]}"; do
    if ! has_locale "$l"; then
        sudo=()
        [ "$(id -u)" -ne 0 ] && sudo=(sudo -n)
        "${sudo[@]}" localedef -i "${l%%.*}" -c -f UTF-8 "$l" >/dev/null 2>&1
        has_locale "$l" || generated=0
    fi
done
if [ "$generated" -eq 0 ]; then
    echo "skip: exports read back under other locales; ${locales[*]} could not all be generated" \
        "(localedef needs root and the Debian package locales)"
else
    data=$work/locales
    state() { "$cli" --data "$data" --json register Checking 2>&1; }
    expect 0 "create for the locales" --create files || exit 1
    # The QIF's dates read both ways: the import says which order to take.
    printf '!Type:Bank\nD1/2/2024\nT-5\n^\n' >"$work/open.qif"
    if refused 1 "dates that read both ways" import "$work/open.qif" --into Checking; then
        grep -q -- '--date-order mdy|dmy|ymd' "$work/err" || fail "the refusal names no --date-order: $(cat "$work/err")"
    fi
    expect 0 "--date-order" import "$work/open.qif" --into Checking --date-order dmy
    imported "the QIF for the locales" 4 "$fixtures/bank.qif" --into Checking
    # The rows a dry run of --all lists: date, amount and payee.
    rows() { grep -P '\t' "$work/out" | sort; }
    reference=''
    for layout in tv3 comma allfields tvk-mac tvk-windows; do
        for written in "${locales[@]}"; do
            prefix=(env LANG="$written" LC_ALL="$written")
            file=$work/locale-$written.$layout
            case $layout in tv3) file+=.tv3 ;; tvk-*) file+=.tvk ;; *) file+=.csv ;; esac
            expect 0 "export $layout under $written" export Checking --layout "$layout" --out "$file" || continue
            for read in "${locales[@]}"; do
                prefix=(env LANG="$read" LC_ALL="$read")
                expect 0 "$layout written under $written, read under $read" \
                    import "$file" --into Checking --dry-run --all || continue
                if [ -z "$reference" ]; then
                    reference=$(rows)
                    [ "$(wc -l <<<"$reference")" -eq 5 ] && grep -q $'2004-01-05\t-1234.56\tLandlord' <<<"$reference" &&
                        grep -q $'2024-02-01\t-5.00' <<<"$reference" ||
                        fail "the first export read back is not the register: $reference"
                elif [ "$(rows)" != "$reference" ]; then
                    fail "$layout written under $written, read under $read: $(rows | head -c 500)"
                fi
            done
        done
    done
    prefix=()
fi

# Lines an older layout cannot read are counted and quoted; a file of which none reads is refused, and
# so is a QIF cut off inside its last amount.
data=$work/dropped
state() { "$cli" --data "$data" --json register Checking 2>&1; }
expect 0 "create for the dropped lines" --create files || exit 1
printf 'Date\aPay Type\aCheck No.\aPayee\aMemo\aAmount\aCleared\a\r\n2024-01-02\a\a\aShop\a\a5\a0\a\a\r\njunk\r\n' \
    >"$work/dropped.tv3"
if expect 0 "a line left out" import "$work/dropped.tv3" --into Checking --dry-run; then
    grep -qF "1 line could not be read and was left out: line 3 'junk'." "$work/out" ||
        fail "the line left out is not said: $(head -c 300 "$work/out")"
fi
if expect 0 "a line left out, as JSON" --json import "$work/dropped.tv3" --into Checking; then
    py 'o = json.load(open(sys.argv[1], encoding="utf-8"))
assert o["added"] == 1 and o["droppedLines"] == 1 and o["firstDropped"] == [{"line": 3, "text": "junk"}], o
' "$work/out" || fail "the JSON of a line left out: $(head -c 300 "$work/out")"
fi
printf 'Date\aPay Type\aCheck No.\aPayee\aMemo\aAmount\aCleared\a\r\njunk\r\n' >"$work/junk.tv3"
refused 1 "no line read" import "$work/junk.tv3" --into Checking
printf '!Type:Bank\nD2024-01-02\nPShop\nT-98' >"$work/cut.qif"
refused 1 "a QIF cut inside its amount" import "$work/cut.qif" --into Checking

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "all passed"
