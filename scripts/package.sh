#!/usr/bin/env bash
# Builds the Debian package of the suite (a release build without the tests, in
# build/package) and checks it: the desktop entry and AppStream metainfo validate,
# everything stands in its place, lintian finds no error, and the unpacked package
# runs: offscreen for a few seconds with nothing on its error output, on a virtual
# X display where the I Ching program opens, and, with its pictures removed, where
# the I Ching program says they are missing and the suite ends.
# Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."

started=$SECONDS
# dpkg-dev: dpkg-shlibdeps and the hardening flags; file: cpack finds the executables;
# the rest checks the package and runs it on a virtual display through the
# accessibility bus.
scripts/deps.sh dpkg-dev file desktop-file-utils appstream lintian xvfb xauth dbus-daemon \
    at-spi2-core gir1.2-atspi-2.0 python3-gi

build=build/package
step() { printf '\n== %s\n' "$*"; }
fail() { echo "FAILED: $*" >&2; exit 1; }

step "Configure and build (release, no tests)"
# Debian's hardening flags, as a package built by the distribution gets them
# (the build type sets the optimisation).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP="-g -O2"
cmake --preset package \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build --preset package -j "$(nproc)"
built=$SECONDS

step "Package"
rm -f "$build"/*.deb
cpack --preset package
debs=("$build"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
dpkg-deb --info "$deb"
# What the library scan cannot see: the fonts (the Chinese names among them) and the SQLite driver.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-dejavu-core fonts-wqy-microhei libqt6sql6-sqlite; do
    grep -qE "(^|, )$needed(,|$| )" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
mkdir "$root"
dpkg-deb -x "$deb" "$root"

step "Contents"
dpkg-deb -c "$deb" | tee "$work/contents"
# Paths as "usr/...", and the files with any execute bit.
awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' "$work/contents" | sort > "$work/files"
awk '$1 !~ /^d/ && $1 ~ /x/ { sub(/^\.\//, "", $6); print $6 }' "$work/contents" | sort > "$work/executables"

desktops=("$root"/usr/share/applications/*.desktop)
[ ${#desktops[@]} -eq 1 ] && [ -f "${desktops[0]}" ] || fail "not exactly one desktop entry"
id=$(basename "${desktops[0]}" .desktop)
echo "Desktop id: $id"
expected=(usr/bin/hexaloom
          usr/share/applications/$id.desktop
          usr/share/metainfo/$id.metainfo.xml
          usr/share/doc/hexaloom/copyright
          usr/share/doc/hexaloom/changelog.Debian.gz)
for face in heads.gif tails.gif heads.jpg tails.jpg; do
    expected+=(usr/share/hexaloom/pics/$face)
done
# The icon sizes are those the build draws, listed in tools/art/icon-sizes.txt.
sizes=$(grep -E '^[0-9]+$' tools/art/icon-sizes.txt || true)
[ -n "$sizes" ] || fail "no icon sizes in tools/art/icon-sizes.txt"
for size in $sizes; do
    icon=usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    expected+=("$icon")
    if [ -f "$root/$icon" ]; then
        file "$root/$icon" | grep -q "PNG image data, $size x $size," || fail "$icon is not a $size px PNG"
    fi
done
for path in "${expected[@]}"; do
    grep -qxF "$path" "$work/files" || fail "missing from the package: $path"
done
# Only the suite itself is executable, and no test or tool binary comes along.
[ "$(cat "$work/executables")" = "usr/bin/hexaloom" ] \
    || fail "executables other than usr/bin/hexaloom: $(tr '\n' ' ' < "$work/executables")"
if grep -E '(^|/)(tst_|bench_|lock_holder|hexaloom_)' "$work/files"; then
    fail "test or tool files in the package"
fi
file "$root/usr/bin/hexaloom" | grep -q ', stripped' || fail "usr/bin/hexaloom is not stripped"
grep -qxF "Icon=$id" "${desktops[0]}" || fail "the desktop entry's icon is not $id"
grep -qF "<id>$id</id>" "$root/usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo's id is not $id"
echo "Everything in its place."

step "desktop-file-validate"
desktop-file-validate "${desktops[0]}"
echo "valid"

step "appstreamcli validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"

step "lintian"
lintian --fail-on error --display-info "$deb"
echo "no errors"

step "Runs offscreen from the unpacked package"
# New, empty settings and runtime folders: the check touches no user settings,
# shows no update reminder and meets no lock of another copy.
XDG_CONFIG_HOME=$(mktemp -d -p "$work") XDG_RUNTIME_DIR=$(mktemp -d -p "$work") QT_QPA_PLATFORM=offscreen \
    "$root/usr/bin/hexaloom" </dev/null >/dev/null 2>"$work/offscreen.err" &
pid=$!
for _ in $(seq 30); do
    sleep 0.1
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" && code=0 || code=$?
        cat "$work/offscreen.err"
        fail "it ended within 3 seconds (exit code $code)"
    fi
done
kill "$pid"
wait "$pid" || true
if [ -s "$work/offscreen.err" ]; then
    cat "$work/offscreen.err"
    fail "it printed on its error output"
fi
echo "ran for 3 seconds with nothing on its error output; ended"

# On a virtual X display with its own D-Bus session, driven through the
# accessibility bus as a user would (scripts/package-ui.py).
ui() {
    local log=$work/ui.log
    if xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
        dbus-run-session -- /usr/bin/python3 scripts/package-ui.py "$@" >"$log" 2>&1; then
        grep '^ui: ' "$log"
    else
        cat "$log"
        fail "the run on the virtual display"
    fi
}

step "Opens the I Ching program, which finds its pictures"
ui "$root/usr/bin/hexaloom" "press:IChing Software" "see:Next"

step "Without its pictures: the missing-pictures message, then the suite ends"
rm -r "$root/usr/share/hexaloom/pics"
ui --ends "$root/usr/bin/hexaloom" "press:IChing Software" "alert:TW Free I Ching Software:OK"

step "Done"
echo "$deb: $(stat -c %s "$deb") bytes"
echo "build $((built - started)) s, package and checks $((SECONDS - built)) s, all $((SECONDS - started)) s"
