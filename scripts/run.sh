#!/usr/bin/env bash
# Builds the suite and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

extra=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    extra=(xvfb xauth)
fi
scripts/deps.sh "${extra[@]}"

cmake --preset default
cmake --build --preset default -j "$(nproc)" --target hexaloom

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting TW Hexaloom on a virtual X display (xvfb-run)."
    exec xvfb-run -a build/default/bin/hexaloom "$@"
fi
exec build/default/bin/hexaloom "$@"
