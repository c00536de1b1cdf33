#!/usr/bin/env bash
# Runs the installed program as a user does, under a virtual X display.
#   installed_program.sh <build dir> <click_points> read-only
#       installed where the user may not write: one counter step is kept in the
#       user's data folder ($XDG_DATA_HOME/Dhivoro/user.data)
#   installed_program.sh <build dir> <click_points> writable
#       unpacked where the user may write: the step is kept beside the executable
#   installed_program.sh <build dir> <click_points> system
#       installed under /opt and run as root, who may write there: the step is
#       kept in the user's data folder and nothing is written under the prefix
#       (skipped unless run as root)
#   installed_program.sh <build dir> <click_points> settings
#       refused service settings from the environment are named on standard
#       error, and the key never appears anywhere
# As root, read-only runs the program as nobody, since permission bits do not
# stop root.
set -u
build=$1
click_points=$2
mode=$3
if [ "$mode" = system ] && [ "$(id -u)" -ne 0 ]; then
    echo "skipped: only root may install under /opt"; exit 77
fi
work=$(mktemp -d)
chmod 755 "$work"
prefix=$work/usr
[ "$mode" = system ] && prefix=$(mktemp -d /opt/dhivoro-test.XXXXXX)
pid=""
display_pid=""
cleanup() {
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
    [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null
    chmod -R u+w "$work" 2>/dev/null
    rm -rf "$work"
    [ "$mode" = system ] && rm -rf "$prefix"
}
trap cleanup EXIT

if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1
fi
program=$prefix/bin/dhivoro
(cd "$prefix" && find . | sort) >"$work/installed"
mkdir -p "$work/home" "$work/data"
as_user=()
if [ "$mode" = read-only ]; then
    if [ "$(id -u)" -eq 0 ]; then
        chown -R nobody "$work/home" "$work/data"
        # setpriv runs the program itself, so that signals and status are its own.
        as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    else
        chmod a-w "$prefix/bin"
    fi
fi

# Nothing listens on port 1 of the loopback: the start-up place-name request
# fails at once instead of reaching out to the network.
service=https://127.0.0.1:1

# Starts the program in the background; its output goes to $work/log.
start() {
    rm -f "$work/log" # not to read the previous run's output
    "${as_user[@]}" env -i PATH="$PATH" DISPLAY="${DISPLAY:-}" HOME="$work/home" XDG_DATA_HOME="$work/data" \
        "$@" "$program" >"$work/log" 2>&1 &
    pid=$!
}

stop() {
    kill -TERM "$pid"
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then echo "FAIL: the program did not end on request"; exit 1; fi
    wait "$pid"; local status=$?
    pid=""
    if [ "$status" -ne 0 ]; then echo "FAIL: exit status $status"; cat "$work/log"; exit 1; fi
}

if [ "$mode" = settings ]; then
    key=AIzaSyDhivoroSecretKey_0123456789-abcd
    for url in http://127.0.0.1:1 https://127.0.0.1:1/maps/api; do
        start QT_QPA_PLATFORM=offscreen DHIVORO_GEOCODING_URL=$url DHIVORO_GEOCODING_KEY=$key
        for _ in $(seq 1 100); do grep -q DHIVORO_GEOCODING_URL "$work/log" && break; sleep 0.1; done
        stop
        grep -q 'DHIVORO_GEOCODING_URL trebuie să fie de forma https://gazdă' "$work/log" \
            || { echo "FAIL: $url was not refused with a message:"; cat "$work/log"; exit 1; }
        echo "refused $url: $(head -n 1 "$work/log")"
    done
    # A refused key is not repeated either.
    start QT_QPA_PLATFORM=offscreen DHIVORO_GEOCODING_URL=$service "DHIVORO_GEOCODING_KEY=$key&x=1"
    for _ in $(seq 1 100); do grep -q DHIVORO_GEOCODING_KEY "$work/log" && break; sleep 0.1; done
    stop
    grep -q 'DHIVORO_GEOCODING_KEY poate conține doar' "$work/log" \
        || { echo "FAIL: the key was not refused with a message:"; cat "$work/log"; exit 1; }
    if grep -rqa "$key" "$work/log" "$work/home" "$work/data"; then
        echo "FAIL: the key was printed or written"; exit 1
    fi
    echo "ok: refused settings are named, the key never shown"
    exit 0
fi

# A virtual display of our own: Xvfb picks a free number itself (xvfb-run -a
# can race with others starting at the same moment), and -ac lets nobody in.
# -noreset: by default the server resets whenever its last client leaves (the
# readiness probe, the click-point walk) and refuses whoever connects meanwhile.
Xvfb -displayfd 3 -ac -noreset -nolisten tcp -screen 0 800x900x24 3>"$work/display" 2>"$work/xvfb.log" &
display_pid=$!
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")
for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Where a person clicks, found by walking through the same window.
if ! DHIVORO_GEOCODING_URL=$service QT_QPA_PLATFORM=xcb "$click_points" >"$work/points" 2>"$work/points.log"; then
    echo "FAIL: no click points"; cat "$work/points.log"; exit 1
fi

start QT_QPA_PLATFORM=xcb DHIVORO_GEOCODING_URL=$service
window=""
for _ in $(seq 1 100); do
    window=$(xdotool search --name '^Dhivoro$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; echo "FAIL: the program ended with status $?:"; cat "$work/log"; exit 1; }
    sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no window named Dhivoro"; exit 1; }
sleep 0.5
while read -r x y; do
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 0.7
done <"$work/points"

if [ "$mode" = writable ]; then
    kept=$prefix/bin/user.data
    elsewhere=$work/data/Dhivoro/user.data
else
    kept=$work/data/Dhivoro/user.data
    elsewhere=$prefix/bin/user.data
fi
for _ in $(seq 1 50); do grep -q '^Contor=1' "$kept" 2>/dev/null && break; sleep 0.1; done
stop
if ! grep -q '^Contor=1' "$kept" 2>/dev/null; then
    echo "FAIL: the counter step is not in $kept"; cat "$work/log"; ls -lR "$prefix/bin" "$work/data"; exit 1
fi
if [ -e "$elsewhere" ]; then echo "FAIL: user.data was also written to $elsewhere"; exit 1; fi
if [ "$mode" = system ]; then
    (cd "$prefix" && find . | sort) >"$work/after"
    diff -u "$work/installed" "$work/after" >"$work/diff" \
        || { echo "FAIL: the program wrote under $prefix:"; cat "$work/diff"; exit 1; }
fi
if grep -q 'Nu se poate scrie' "$work/log"; then echo "FAIL: a write was refused:"; cat "$work/log"; exit 1; fi
echo "ok: the counter step is kept in $kept"
