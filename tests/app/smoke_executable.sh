#!/usr/bin/env bash
# Starts the built program from a temporary folder on an X display, waits for its
# 386 x 748 window "Dhivoro", then asks it to end as a session manager would and
# expects a clean exit that left no user data behind (start-up writes nothing).
set -u
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$binary" "$work/dhivoro"

QT_QPA_PLATFORM=xcb "$work/dhivoro" >"$work/log" 2>&1 &
pid=$!

shown=""
for _ in $(seq 1 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "the program ended before showing its window:"; cat "$work/log"; exit 1
    fi
    shown=$(xwininfo -root -tree 2>/dev/null | grep -E '"Dhivoro": .* 386x748\+' || true)
    [ -n "$shown" ] && break
    sleep 0.1
done
if [ -z "$shown" ]; then
    echo "no 386x748 window named Dhivoro appeared"; kill -9 "$pid"; exit 1
fi
echo "window: $shown"

kill -TERM "$pid"
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
    echo "the program did not end on request"; kill -9 "$pid"; exit 1
fi
wait "$pid"; status=$?
if [ "$status" -ne 0 ]; then
    echo "exit status $status"; cat "$work/log"; exit 1
fi
if [ -e "$work/user.data" ]; then
    echo "start-up wrote user.data"; exit 1
fi
echo "started, showed its window and closed cleanly"
