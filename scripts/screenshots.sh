#!/usr/bin/env bash
# Renders the screenshots in docs/screenshots again (offscreen). The printed journal
# page goes through a PDF, which pdftoppm of poppler-utils turns into a picture.
# Names of shots ("journal", "reading", ...) as arguments render only those.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh poppler-utils

cmake --preset default
cmake --build --preset default -j "$(nproc)" --target hexaloom_screenshots hexaloom_pics_files
QT_QPA_PLATFORM=offscreen build/default/bin/hexaloom_screenshots docs/screenshots "$@"
