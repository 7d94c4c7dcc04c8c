#!/usr/bin/env bash
# The simulator's real window on a virtual display, driven as a person drives it: a key moves the focus
# of the home screen, and a click on the soft-key bar launches the home screen's soft key 1. It runs the
# simulator with its default settings (a Slate phone of 480 x 800, its sample content, the home screen
# started), reads the registry through script commands on standard input, and fails when the home
# screen does not start or either step shows nothing.
#   window_test.sh ATRIUM-SIM
set -euo pipefail
sim=$1
if [[ -z ${ATRIUM_WINDOW_TEST_DISPLAY:-} ]]; then
  # A display of our own, whatever the caller has.
  exec env ATRIUM_WINDOW_TEST_DISPLAY=1 xvfb-run --auto-servernum --server-args="-screen 0 1024x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
sim_pid=
cleanup() {
  exec 3>&- || true
  if [[ -n $sim_pid ]] && kill -0 "$sim_pid" 2>/dev/null; then
    kill -TERM "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "window test: $*" >&2
  echo "--- the simulator's output" >&2
  cat "$work/out" >&2 || true
  echo "--- the simulator's errors" >&2
  cat "$work/err" >&2 || true
  exit 1
}

# Standard input stays open through a fifo, so that commands can be typed while the window runs.
mkfifo "$work/in"
"$sim" --data "$work/phone" <"$work/in" >"$work/out" 2>"$work/err" &
sim_pid=$!
exec 3>"$work/in"

# Polls (every 0.2 s, for at most $1 seconds) until the command in the remaining words succeeds.
within() {
  local seconds=$1
  shift
  local tries=$((seconds * 5)) i
  for ((i = 0; i < tries; ++i)); do
    "$@" && return 0
    kill -0 "$sim_pid" 2>/dev/null || fail "the simulator ended"
    grep -q "does not start" "$work/err" && fail "the home screen did not start"
    sleep 0.2
  done
  return 1
}

# The last value that a dump printed for the registry value $1 (its whole path), or nothing.
dumped() {
  grep -F "$1 = " "$work/out" | tail -n 1 | sed 's/^[^=]*= //' || true
}

# How many snapshots the dumps have printed so far.
snapshots() {
  grep -c 'QA\\ActivePlugin = ' "$work/out" || true
}
more_snapshots_than() { (($(snapshots) > $1)); }
has_dumped() { [[ -n $(dumped "$1") ]]; }

# Asks the home screen for its snapshot and dumps it; returns once the dump is out.
snapshot() {
  local before
  before=$(snapshots)
  echo "snapshot" >&3
  echo "dump HKLM\\Software\\Zerizozed\\Plaza\\QA" >&3
  within 60 more_snapshots_than "$before" || fail "no snapshot of the home screen"
}

active=HKLM\\Software\\Zerizozed\\Plaza\\QA\\ActivePlugin
window=
find_window() { window=$(xdotool search --name '^atrium-sim$' 2>/dev/null | head -n 1) && [[ -n $window ]]; }
within 30 find_window || fail "no window appeared"
within 30 grep -q "^keys:" "$work/out" || fail "the window never became ready"

snapshot
first=$(dumped "$active")
[[ -n $first ]] || fail "the snapshot names no active plug-in"

# A key moves the focus.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Down
moved() {
  snapshot
  [[ $(dumped "$active") != "$first" ]]
}
within 30 moved || fail "Down left the focus on plug-in $first"

# A click on the left half of the soft-key bar launches the command that the home screen gave soft key 1.
echo "dump HKCU\\Software\\Zerizozed\\Today\\Keys\\112" >&3
command_value=HKCU\\Software\\Zerizozed\\Today\\Keys\\112\\Open
within 30 has_dumped "$command_value" || fail "soft key 1 has no command"
command=$(dumped "$command_value")
command=${command#\"}
command=${command%\"}
target=${command%%;*}
[[ -n $target ]] || fail "soft key 1's command names no target"
eval "$(xdotool getwindowgeometry --shell "$window")"
# The soft-key bar is the screen's last 52 rows at 192 pixels per inch.
xdotool mousemove --window "$window" $((WIDTH / 4)) $((HEIGHT - 26)) click 1
within 30 grep -qF "launch \"$target\"" "$work/out" || fail "the click on soft key 1 launched nothing ($target)"

echo "window test: the focus moved from plug-in $first to $(dumped "$active"); soft key 1 launched $target"
