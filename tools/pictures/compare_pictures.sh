#!/usr/bin/env bash
# Draws every picture the build draws (the 78 tarot cards, the coin at each size, the
# coin faces and the program icons) from two source trees and compares them pixel for
# pixel, to show that a change to the drawing code changed no picture:
#
#   tools/pictures/compare_pictures.sh [--work <folder>] <before> <after>
#
# <before> and <after> are each a git revision (its committed tree, e.g. main or HEAD)
# or a folder holding a source tree (e.g. . for the working tree with its uncommitted
# change). Each side is configured in a release build of its own under the work folder
# (build/pictures by default) and only the targets that draw pictures are built, at
# most six jobs at a time. It prints the pictures that differ and how many matched,
# and exits 1 when any picture differs, 2 when it cannot build or draw them.
set -euo pipefail

usage() {
    echo "usage: $0 [--work <folder>] <before: revision or folder> <after: revision or folder>" >&2
    exit 2
}

here=$(cd "$(dirname "$0")" && pwd)
repo=$(git -C "$here" rev-parse --show-toplevel)
work=$repo/build/pictures
if [[ ${1:-} == --work ]]; then
    [[ $# -ge 2 ]] || usage
    work=$2
    shift 2
fi
[[ $# -eq 2 ]] || usage
mkdir -p "$work"
work=$(cd "$work" && pwd)
jobs=6

# Puts the source tree of side $1 (a revision or a folder) in $work/$2/src, or names
# the folder, and prints the path of the source tree.
source_of() {
    local side=$1 label=$2
    if [[ -d $side && -f $side/CMakeLists.txt ]]; then
        (cd "$side" && pwd)
        return
    fi
    local commit
    if ! commit=$(git -C "$repo" rev-parse --verify --quiet "$side^{commit}"); then
        echo "$side: neither a revision nor a source folder" >&2
        exit 2
    fi
    local src=$work/$label/src
    rm -rf "$src"
    mkdir -p "$src"
    git -C "$repo" archive "$commit" | tar -x -C "$src"
    echo "$label: $side is $commit" >&2
    echo "$src"
}

# Builds the pictures of the source tree $1 in $work/$2/build and copies them, under
# their paths in the build folder, into $work/$2/pictures.
draw_pictures() {
    local src=$1 label=$2
    local build=$work/$label/build pictures=$work/$label/pictures
    # A build folder made from another source tree starts again.
    if [[ -f $build/CMakeCache.txt ]] &&
        ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$src" "$build/CMakeCache.txt"; then
        rm -rf "$build"
    fi
    cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DHEXALOOM_BUILD_TESTS=OFF -DHEXALOOM_BUILD_BENCH=OFF >"$work/$label/configure.log" 2>&1 || {
        echo "$label: configuring failed, see $work/$label/configure.log" >&2
        exit 2
    }
    # Every picture is the output of a build step: the files named *.jpg, *.png and
    # *.gif among the build's outputs, each once, relative to the build folder.
    local -a files
    mapfile -t files < <(ninja -C "$build" -t targets all | sed -n 's/^\(.*\.\(jpg\|png\|gif\)\): .*/\1/p' |
        sed "s#^$build/##" | sort -u)
    if [[ ${#files[@]} -eq 0 ]]; then
        echo "$label: the build draws no pictures" >&2
        exit 2
    fi
    # Drawn afresh: the steps that draw them run again even when nothing changed.
    (cd "$build" && rm -f "${files[@]}")
    ninja -C "$build" -j "$jobs" "${files[@]}" >"$work/$label/build.log" 2>&1 || {
        echo "$label: building the pictures failed, see $work/$label/build.log" >&2
        exit 2
    }
    rm -rf "$pictures"
    local file
    for file in "${files[@]}"; do
        mkdir -p "$pictures/$(dirname "$file")"
        cp "$build/$file" "$pictures/$file"
    done
    echo "$label: ${#files[@]} pictures drawn from $src" >&2
}

before_src=$(source_of "$1" before)
after_src=$(source_of "$2" after)
draw_pictures "$before_src" before
draw_pictures "$after_src" after

# The comparer, from this script's own folder.
cmake -S "$here" -B "$work/comparer" -G Ninja -DCMAKE_BUILD_TYPE=Release >"$work/comparer.log" 2>&1 &&
    cmake --build "$work/comparer" -j "$jobs" >>"$work/comparer.log" 2>&1 || {
    echo "building the comparer failed, see $work/comparer.log" >&2
    exit 2
}
"$work/comparer/compare_pictures" "$work/before/pictures" "$work/after/pictures"
