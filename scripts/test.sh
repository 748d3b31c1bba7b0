#!/usr/bin/env bash
# The README's test command, and CI's (.ci/run). In order, each under its own
# header and with the time it took:
#   1. the release build, the format check and clang-tidy (scripts/lint.sh),
#      then the release tests ("default" preset), the monkey test at 2,000
#      actions;
#   2. the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer
#      with leak detection on ("asan" preset; the leaks of the toolkit's and the
#      font library's own start-up are silenced by tests/sanitizer/lsan.supp),
#      the monkey test at 20,000 actions;
#   3. the saved-reading fuzz pass (scripts/fuzz.sh, about a minute);
#   4. the Debian package and its checks (scripts/package.sh).
# It stops at the first step that fails, with a non-zero exit code.
#   scripts/test.sh           everything, as CI runs it
#   scripts/test.sh default   the release build, the lint and the tests only
#   scripts/test.sh lint      the release build and the lint only
#   scripts/test.sh asan      the sanitizer build and tests only
# HEXALOOM_MONKEY_SEED replays a monkey run; by default each run draws a new seed.
set -euo pipefail
cd "$(dirname "$0")/.."

what="${1:-all}"
case "$what" in
    all | default | lint | asan) ;;
    *) echo "usage: scripts/test.sh [all|default|lint|asan]" >&2; exit 2 ;;
esac

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

timings=()
current=""
step_started=$SECONDS
all_started=$SECONDS

minutes() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }

step() {
    current=$*
    step_started=$SECONDS
    printf '\n======== %s\n' "$current"
}

step_done() {
    local took=$((SECONDS - step_started))
    timings+=("$(printf '%-62s %6s' "$current" "$(minutes "$took")")")
    printf '======== %s: %s\n' "$current" "$(minutes "$took")"
    current=""
}

summary() {
    local code=$?
    if [ -n "$current" ]; then
        timings+=("$(printf '%-62s %6s  FAILED' "$current" "$(minutes $((SECONDS - step_started)))")")
    fi
    printf '\n======== Steps and their times (load average at the end: %s)\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
    printf '%s\n' "${timings[@]}"
    printf '%-62s %6s\n' "All" "$(minutes $((SECONDS - all_started)))"
    exit "$code"
}
trap summary EXIT

step "Debian packages the build and the tests need"
# xvfb and xauth: the keyboard tests run once more on a virtual X display.
scripts/deps.sh xvfb xauth
step_done

if [ "$what" = all ] || [ "$what" = default ] || [ "$what" = lint ]; then
    step "Release: configure and build"
    cmake --preset default
    cmake --build --preset default -j "$jobs"
    step_done

    # clang-tidy reads the release build's compile commands and generated headers.
    step "Format check and clang-tidy (scripts/lint.sh)"
    scripts/lint.sh -j "$jobs"
    step_done
fi

if [ "$what" = all ] || [ "$what" = default ]; then
    step "Release: tests"
    ctest --preset default -j "$jobs" -E '^tst_monkey$'
    step_done

    step "Release: monkey test, 2,000 actions"
    HEXALOOM_MONKEY_ACTIONS=2000 ctest --preset default -R '^tst_monkey$' --verbose
    step_done
fi

if [ "$what" = all ] || [ "$what" = asan ]; then
    step "Sanitizers: configure and build"
    cmake --preset asan
    cmake --build --preset asan -j "$jobs"
    step_done

    step "Sanitizers: tests, leak detection on"
    echo "Leak suppressions in use (tests/sanitizer/lsan.supp):"
    sed 's/^/    /' tests/sanitizer/lsan.supp
    ctest --preset asan -j "$jobs" -E '^tst_monkey$'
    step_done

    step "Sanitizers: monkey test, 20,000 actions"
    HEXALOOM_MONKEY_ACTIONS=20000 ctest --preset asan -R '^tst_monkey$' --verbose
    step_done
fi

if [ "$what" = all ]; then
    step "Fuzz pass of the saved-reading reader (scripts/fuzz.sh)"
    scripts/fuzz.sh
    step_done

    step "Debian package and its checks (scripts/package.sh)"
    scripts/package.sh
    step_done
fi
