#!/usr/bin/env bash
# Builds the suite and runs every test (Release with tests; "asan" as first argument
# runs the same suite under AddressSanitizer and UndefinedBehaviorSanitizer).
set -euo pipefail
cd "$(dirname "$0")/.."

preset="${1:-default}"
scripts/deps.sh

cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --preset "$preset" -j "$(nproc)"
