#!/usr/bin/env bash
# Kills each writer of the case library at every rename, write and flush
# (strace --inject), then starts the library again and imports whatever
# folder the killed writer left. Every library afterwards must be its old
# self or the whole new one: never one with fewer reports.
# Usage: kill_sweep.sh MARIVO_CLI LIBRARY_PROBE
set -u
cli=$1
probe=$2
command -v strace >/dev/null || { echo "strace is not installed"; exit 77; }
strace -f -qq -o /dev/null true 2>/dev/null || { echo "strace cannot trace here"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
syscall_sets=(rename write,pwrite64 fsync,fdatasync,syncfs)
passed=0
failed=0

state() { "$probe" state "$1"; }
fresh() { rm -rf "$2"; cp -a "$1" "$2"; }

"$probe" make "$work/P" 甲 8 && "$probe" make "$work/Q" 乙 3 || { echo "cannot build the libraries"; exit 1; }
"$cli" cases --dir "$work/P" export "$work/P_export" >/dev/null
"$cli" cases --dir "$work/Q" export "$work/Q_export" >/dev/null
P_state=$(state "$work/P")
Q_state=$(state "$work/Q")
# A save writes the record, then the report: cut off between the two, the
# case is there and its report (the old one, or none for a new case) stays
# for the window to show or compute again; no report that was saved is lost.
P_saved=$(printf '%s\n8 新 new report ' "$P_state")
P_saved_without_report=$(printf '%s\n8 新 <no report>' "$P_state")
P_resaved=$(printf '%s\n' "$P_state" | sed 's/^3 .*/3 改 edited report /')
P_resaved_record_only=$(printf '%s\n' "$P_state" | sed 's/^3 甲3/3 改/')

# Runs the command under strace, killed at the Nth call of the set; true
# when it was killed, false when it ran to its end first.
killed_at() {
    local set=$1 n=$2
    shift 2
    # In a shell of its own, whose word of the kill goes nowhere.
    local status
    status=$( (strace -f -qq -o /dev/null -e trace="$set" -e inject="$set":signal=SIGKILL:when="$n" "$@" >/dev/null 2>&1)
        echo $?) 2>/dev/null
    [ "$status" -eq 137 ]
}

# One finding: the library is one of the states given.
expect() {
    local what=$1 actual=$2
    shift 2
    for wanted in "$@"; do
        [ "$actual" == "$wanted" ] && { passed=$((passed + 1)); return 0; }
    done
    failed=$((failed + 1))
    echo "FAILED: $what"
    printf '%s\n' "$actual" | head -20 | sed 's/^/    /'
    return 1
}

# Imports every library folder a killed writer left into a copy of the
# library `base`, which must then be its old self or one of `wholes`.
import_leftovers() {
    local what=$1 where=$2 base=$3 base_state=$4
    shift 4
    local folder
    for folder in "$where"/bazi_backup_*; do
        [ -e "$folder/bazi0.dat" ] || continue
        fresh "$base" "$work/S"
        "$cli" cases --dir "$work/S" import "$folder/bazi0.dat" >/dev/null 2>&1
        expect "$what: import of $(basename "$folder")" "$(state "$work/S")" "$base_state" "$@"
    done
}

# Sweeps one writer over every kill point of every set of calls.
#   sweep NAME PREPARE CHECK -- COMMAND...
sweep() {
    local name=$1 prepare=$2 check=$3
    shift 4
    local set n kills=0 before=$failed
    for set in "${syscall_sets[@]}"; do
        for ((n = 1; ; n++)); do
            $prepare
            killed_at "$set" "$n" "$@" || break
            kills=$((kills + 1))
            $check "$name killed at $set #$n"
        done
    done
    echo "$name: $((failed - before)) of $kills kill points lost data"
}

prepare_export() { fresh "$work/Q_export" "$work/OUT"; }
check_export() {
    fresh "$work/Q" "$work/R"
    "$cli" cases --dir "$work/R" import "$work/OUT/bazi0.dat" >/dev/null 2>&1
    expect "$1" "$(state "$work/R")" "$Q_state" "$P_state"
}
prepare_import() { fresh "$work/Q" "$work/R"; }
check_import() {
    expect "$1" "$(state "$work/R")" "$Q_state" "$P_state"
    import_leftovers "$1" "$work/R" "$work/P" "$P_state" "$Q_state"
}
prepare_p() { fresh "$work/P" "$work/R"; }
check_clear() {
    expect "$1" "$(state "$work/R")" "$P_state" ""
    import_leftovers "$1" "$work/R" "$work/Q" "$Q_state" "$P_state"
}
check_save() { expect "$1" "$(state "$work/R")" "$P_state" "$P_saved" "$P_saved_without_report"; }
check_resave() { expect "$1" "$(state "$work/R")" "$P_state" "$P_resaved" "$P_resaved_record_only"; }

sweep export prepare_export check_export -- "$cli" cases --dir "$work/P" export "$work/OUT"
sweep import prepare_import check_import -- "$cli" cases --dir "$work/R" import "$work/P_export/bazi0.dat"
sweep clear prepare_p check_clear -- "$probe" clear "$work/R"
sweep save prepare_p check_save -- "$probe" save "$work/R"
sweep resave prepare_p check_resave -- "$probe" resave "$work/R" 3

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
