#!/bin/bash
# build/velmora in a real window under Xvfb, driven from outside: it opens at the asked size, draws with its icon,
# a click arrives at the right logical point at two window shapes, it runs on with no sound device,
# it sleeps without focus, and closing the window or SIGTERM ends it with status 0.
# Then playtest: the same seed and script end in the same state and the same picture.
set -u
velmora=$1 playtest=$2 res=$3
here=$(cd "$(dirname "$0")" && pwd)
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "skipped: Xvfb or xdotool is missing"; exit 77; }
tmp=$(mktemp -d)
failed=0
fail() { echo "FAIL $*"; failed=1; }
ok() { echo "ok   $*"; }

# The baked resources if there are any; else a stand-in, and what is drawn is not judged.
draws=1
if [ ! -f "$res/atlases/splash.json" ]; then
  draws=0
  res=$tmp/res
  mkdir -p "$res/atlases" && echo '{}' >"$res/atlases/splash.json"
  echo "note: no baked resources; the picture is not judged"
fi
export VELMORA_RESOURCES=$res
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
export SDL_AUDIODRIVER=no_such_device  # with no sound device the game runs on

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "FAIL Xvfb did not start: $(cat "$tmp/xvfb.log")"; exit 1; }
export DISPLAY=":$(head -1 "$tmp/display")"

# wait_for PATTERN: waits up to 5 s for the game's log to hold PATTERN.
wait_for() {
  for _ in $(seq 50); do
    grep -q "$1" "$log" && return 0
    sleep 0.1
  done
  return 1
}

# launch LOG ARGS...: starts the game and sets $game and $window.
launch() {
  local log=$1
  shift
  "$velmora" --developer --data "$tmp/data" "$@" 2>"$log" &
  game=$!
  window=$(timeout 10 xdotool search --sync --name '^Velmora$' | head -1)
  [ -n "$window" ] || { fail "no window appeared"; cat "$log"; exit 1; }
  sleep 0.5
}

# click X Y EXPECTED: clicks the window at X,Y and expects the game to log a touch at EXPECTED.
click() {
  local before got=
  before=$(grep -c "touch 0 down" "$log")
  xdotool mousemove --window "$window" "$1" "$2" click 1
  for _ in $(seq 50); do
    got=$(grep "touch 0 down" "$log" | tail -n +$((before + 1)) | head -1 | sed 's/.* at //')
    [ -n "$got" ] && break
    sleep 0.1
  done
  [ "$got" = "$3" ] && ok "click at $1,$2 of a ${shape} window arrives at $3" || fail "click at $1,$2: expected $3, got '$got'"
}

# cpu_ticks PID: user + system time so far, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

log=$tmp/run1.log
launch "$log" --size 540x960
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
wait_for "first frame"
[ "$geometry" = "540x960" ] && ok "the window opens at 540x960" || fail "window geometry $geometry"
grep -q "first frame" "$log" && ok "$(grep -o 'first frame.*' "$log")" || fail "no first frame logged"

command -v import >/dev/null || { draws=0; echo "note: no ImageMagick; the picture is not judged"; }
import -window "$window" "$tmp/window.png" 2>/dev/null
[ -n "${WINDOW_SHOTS:-}" ] && cp "$tmp/window.png" "$WINDOW_SHOTS/window_portrait.png"
if [ "$draws" = 1 ]; then
  spread=$(identify -format '%[fx:standard_deviation]' "$tmp/window.png" 2>/dev/null)
  awk -v s="${spread:-0}" 'BEGIN { exit !(s > 0.02) }' && ok "it draws (spread $spread)" || fail "the window is one flat colour"
  icon=$(python3 "$here/xwindow.py" icon "$window")
  [ "$icon" = "128x128" ] && ok "the window shows its own icon ($icon)" || fail "the window's icon: $icon"
fi

shape=portrait
click 270 480 "540,960"
click 54 96 "108,1728"
# A window too wide for the screen is letterboxed: 800x600 shows the logical screen at 0.3125.
xdotool windowsize "$window" 800 600
sleep 0.6
shape=wide
[ -n "${WINDOW_SHOTS:-}" ] && import -window "$window" "$WINDOW_SHOTS/window_wide.png" 2>/dev/null
click 400 300 "540,960"
click 265 300 "108,960"

# Without focus the process sleeps.
python3 "$here/xwindow.py" focus "$window"
sleep 0.3
start=$(cpu_ticks "$game")
sleep 3
focusedUse=$(( $(cpu_ticks "$game") - start ))
python3 "$here/xwindow.py" unfocus
wait_for "focus lost" && ok "the game saw the focus go" || fail "no focus change arrived"
start=$(cpu_ticks "$game")
sleep 3
used=$(( $(cpu_ticks "$game") - start ))
[ "$used" -le 6 ] && ok "without focus it used $used ticks of CPU in 3 s (with focus: $focusedUse)" || fail "without focus it used $used ticks in 3 s"
python3 "$here/xwindow.py" focus "$window"

kill -TERM "$game"
wait "$game"
status=$?
game=
[ "$status" = 0 ] && ok "SIGTERM ends it with status 0" || fail "SIGTERM: status $status"

log=$tmp/run2.log
launch "$log"
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "489x870" ] && ok "with no size it fits the desktop: $geometry" || fail "fitted geometry $geometry (want 489x870 on 1280x1024)"
python3 "$here/xwindow.py" close "$window"
timeout 5 tail --pid="$game" -f /dev/null
wait "$game"
status=$?
game=
[ "$status" = 0 ] && ok "closing the window ends it with status 0" || fail "closing: status $status"

# The same seed and script end in the same state and the same picture.
script="start
wait 2
monkey 20
print scene
shot $tmp/SHOT.png"
for run in a b; do
  echo "${script//SHOT/$run}" | SDL_VIDEODRIVER=offscreen "$playtest" --seed 3 --data "$tmp/pt-$run" >"$tmp/$run.out" 2>"$tmp/$run.err" ||
    fail "playtest run $run: $(cat "$tmp/$run.out")"
done
cmp -s "$tmp/a.out" "$tmp/b.out" && cmp -s "$tmp/a.png" "$tmp/b.png" && ok "the same seed and script end alike" ||
  fail "two runs of one script differ"

exit $failed
