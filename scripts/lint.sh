#!/usr/bin/env bash
# The format check and clang-tidy; scripts/test.sh runs both, and either one's
# finding fails it.
#   scripts/lint.sh           both
#   scripts/lint.sh format    the format check only: every tracked .cpp and .h
#                             (suite, tests, bench, tools) as .clang-format has it
#   scripts/lint.sh tidy      clang-tidy only, with .clang-tidy's checks, over the
#                             suite's sources (every tracked .cpp outside tests/ and
#                             bench/) and the headers they include; it uses the
#                             release build's compile_commands.json and generated
#                             headers, and brings build/default up to date first
#   scripts/lint.sh --fix     reformats the files the format check names, in place
# Options: -j N runs N clang-tidy processes at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

usage() {
    echo "usage: scripts/lint.sh [format|tidy] [--fix] [-j N]" >&2
    exit 2
}

what=all
fix=0
jobs=$(nproc)
while [ $# -gt 0 ]; do
    case "$1" in
        format | tidy) what=$1 ;;
        --fix) fix=1 ;;
        -j) [ $# -ge 2 ] || usage; jobs=$2; shift ;;
        -j*) jobs=${1#-j} ;;
        *) usage ;;
    esac
    shift
done
# Formatting is all --fix mends; clang-tidy's findings are fixed by hand.
if [ "$fix" = 1 ]; then
    [ "$what" = tidy ] && usage
    what=format
fi

# Debian 12 names the version-14 tools without a suffix too; the suffixed names
# come first so that a newer default version elsewhere is not picked by mistake.
tool() {
    local name
    for name in "$1-14" "$1"; do
        if command -v "$name" >/dev/null; then
            echo "$name"
            return
        fi
    done
    echo "lint: $1 is missing (scripts/deps.sh installs it)" >&2
    exit 1
}

failed=0
logs=""

check_format() {
    local format
    format=$(tool clang-format)
    local files=()
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
    if [ "$fix" = 1 ]; then
        "$format" -i -- "${files[@]}"
        echo "clang-format: ${#files[@]} files formatted"
        return
    fi
    local out
    if out=$("$format" --dry-run --Werror -- "${files[@]}" 2>&1); then
        echo "clang-format: ${#files[@]} files, all formatted"
    else
        # The first places that differ, each with its line as it stands.
        printf '%s\n' "$out" | head -n 60
        echo "clang-format: these files differ from .clang-format (scripts/lint.sh --fix reformats them):"
        printf '%s\n' "$out" | grep -E '^[^ ].*:[0-9]+:[0-9]+: (error|warning): ' | cut -d: -f1 | sort -u | sed 's/^/    /'
        failed=1
    fi
}

check_tidy() {
    local tidy
    tidy=$(tool clang-tidy)
    # The compile commands and the headers moc, uic and configure_file write.
    if [ ! -f build/default/compile_commands.json ]; then
        cmake --preset default
    fi
    cmake --build --preset default -j "$jobs"

    # The tracked sources outside tests/ and bench/ that the release build compiles.
    local files=()
    mapfile -t files < <(
        python3 - "$root" <<'EOF'
import json, os, subprocess, sys
root = sys.argv[1]
tracked = set(subprocess.run(["git", "ls-files", "--", "*.cpp"], check=True, capture_output=True,
                             text=True).stdout.split())
with open(os.path.join(root, "build/default/compile_commands.json")) as db:
    entries = json.load(db)
files = set()
for entry in entries:
    path = os.path.relpath(os.path.join(entry["directory"], entry["file"]), root)
    if path in tracked and not path.startswith(("tests/", "bench/")):
        files.add(path)
print("\n".join(sorted(files)))
EOF
    )
    if [ ${#files[@]} -eq 0 ]; then
        echo "clang-tidy: no source found in build/default/compile_commands.json" >&2
        failed=1
        return
    fi

    # The headers of the same folders, anchored at this checkout (so that nothing
    # under build/ matches): a new program's folder counts without an edit here.
    local folders escaped filter
    folders=$(printf '%s\n' "${files[@]}" | cut -d/ -f1 | sort -u | paste -sd'|')
    # shellcheck disable=SC2016
    escaped=$(printf '%s' "$root" | sed 's/[][\.*^$()+?{}|]/\\&/g')
    filter="^$escaped/($folders)/.*\.h$"

    logs=$(mktemp -d)
    trap 'rm -rf "$logs"' EXIT
    echo "clang-tidy: ${#files[@]} files, $jobs at a time"
    # Each file's findings go to a log of its own, shown whole once all are done.
    # shellcheck disable=SC2016
    printf '%s\0' "${files[@]}" |
        xargs -0 -n 1 -P "$jobs" sh -c '"$0" -p build/default --quiet --header-filter="$2" "$3" >"$1/$(echo "$3" | tr / _).log" 2>&1 ||
                                        echo "$3" >>"$1/failed"' "$tidy" "$logs" "$filter"
    if [ -f "$logs/failed" ]; then
        local file
        while read -r file; do
            # Clang's count of the warnings it generated (and silenced) is noise here.
            grep -vE '^[0-9]+ warnings? (generated|treated as errors)\.$' "$logs/$(echo "$file" | tr / _).log" || true
        done < <(sort "$logs/failed")
        echo "clang-tidy: findings in $(wc -l <"$logs/failed") of ${#files[@]} files:"
        sort "$logs/failed" | sed 's/^/    /'
        failed=1
    else
        echo "clang-tidy: ${#files[@]} files, no finding"
    fi
}

case "$what" in
    all) check_format; check_tidy ;;
    format) check_format ;;
    tidy) check_tidy ;;
esac
exit "$failed"
