#!/usr/bin/env bash
# The built program under a file-size limit smaller than its user data file.
# A step of the repetition counter rewrites the file, which the system refuses:
# the program must show its error box and keep running, the file must stay as
# it was, and once the limit is lifted the next step must be written.
set -u
binary=$1
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cp "$binary" "$work/dhivoro"

# About 9 KiB, written as Windows would: every rewrite goes past 4 KiB.
{
    printf '[Current]\r\nContor=7\r\n[TapasName___Vara]\r\nDetails='
    head -c 9000 /dev/zero | tr '\0' 'a'
    printf '\r\n'
} >"$work/user.data"
cp "$work/user.data" "$work/expected"

(ulimit -S -f 4 && exec env QT_QPA_PLATFORM=xcb "$work/dhivoro") >"$work/log" 2>&1 &
pid=$!

fail() { echo "$1"; cat "$work/log"; exit 1; }

# Waits until a top-level window whose line in the X tree matches the pattern
# exists, and prints that line.
wait_for_window() {
    local line=""
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || fail "the program ended (waiting for $1)"
        line=$(xwininfo -root -tree 2>/dev/null | grep -E "$1" | head -n 1)
        [ -n "$line" ] && { echo "$line"; return 0; }
        sleep 0.1
    done
    return 1
}

# A press and a release as a hand gives them, at a point of the window.
click() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep 0.5
}

line=$(wait_for_window '"Dhivoro": .* 386x748\+') || fail "no 386x748 window named Dhivoro appeared"
window=$(echo "$line" | awk '{print $1}')

click 80 447   # "UDDHIYANA BANDHA", a counted exercise: the reminder overlay
click 192 481  # "Desigur": the session screen
click 325 342  # the counter's right arrow: 8 is written, past the limit

wait_for_window '"Eroare": ' >/dev/null || fail "no error box after the refused write"
kill -0 "$pid" 2>/dev/null || fail "the program ended at the refused write"
cmp -s "$work/user.data" "$work/expected" || fail "the refused write changed user.data"

# The next step, without the limit, is written.
prlimit --pid "$pid" --fsize=unlimited: || fail "could not lift the limit"
# OK by the keyboard; the box is gone before the key's release reaches it.
box=$(xwininfo -root -tree | grep -E '"Eroare": ' | head -n 1 | awk '{print $1}')
xdotool key --window "$box" Return 2>/dev/null
sleep 0.5
xwininfo -root -tree | grep -q '"Eroare": ' && fail "the error box did not close"
click 325 342
grep -q $'^Contor=9\r$' "$work/user.data" || fail "the step after the limit was lifted was not written"
grep -q $'^Details=a\\{9000\\}\r$' "$work/user.data" || fail "the stored description was not kept"

kill -TERM "$pid"
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the program did not end on request"
wait "$pid"
status=$?
pid=""
[ "$status" -eq 0 ] || fail "exit status $status"
echo "a refused write past the file-size limit was reported and the program went on"
