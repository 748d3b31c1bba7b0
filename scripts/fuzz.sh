#!/usr/bin/env bash
# Fuzzes the saved reading reader with libFuzzer, AddressSanitizer and UBSan:
# builds fuzz_savedreading with clang in build/fuzz and runs it.
#   scripts/fuzz.sh                 about a minute (the CI pass)
#   scripts/fuzz.sh 600             for 600 seconds
#   scripts/fuzz.sh --runs 10000000 for that many inputs
# Further arguments go to libFuzzer. The corpus grows in build/fuzz/corpus;
# the committed test fixtures are its seeds. A crash leaves its input in
# build/fuzz/artifacts and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."

limit=(-max_total_time=60)
if [ "${1:-}" = "--runs" ]; then
    limit=(-runs="${2:?--runs needs a number}")
    shift 2
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
    limit=(-max_total_time="$1")
    shift
fi

# clang and libFuzzer come from Debian; the suite itself builds with g++.
scripts/deps.sh clang-14 libclang-rt-14-dev

cmake -S . -B build/fuzz -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 \
    -DHEXALOOM_BUILD_FUZZ=ON -DHEXALOOM_BUILD_TESTS=OFF -DHEXALOOM_BUILD_BENCH=OFF
cmake --build build/fuzz --target fuzz_savedreading -j "$(nproc)"

mkdir -p build/fuzz/corpus build/fuzz/artifacts
# Every input is written to a file: keep those writes in memory where possible.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
exec build/fuzz/bin/fuzz_savedreading \
    -max_len=16384 -timeout=10 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/artifacts/ \
    "${limit[@]}" "$@" \
    build/fuzz/corpus tests/savedreading/fixtures
