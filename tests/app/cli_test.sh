#!/bin/sh
# build/velmora refuses what it cannot do in one clear line on standard error, with a non-zero status.
set -u
velmora=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

# refuses NAME PATTERN COMMAND...: COMMAND exits non-zero with one line on stderr that holds PATTERN.
refuses() {
  name=$1 pattern=$2
  shift 2
  "$@" >"$tmp/out" 2>"$tmp/err"
  status=$?
  lines=$(grep -c . "$tmp/err")
  if [ "$status" -ne 0 ] && [ "$lines" -eq 1 ] && grep -qF -- "$pattern" "$tmp/err"; then
    echo "ok   $name (status $status): $(cat "$tmp/err")"
  else
    echo "FAIL $name: status $status, $lines lines on stderr:"
    cat "$tmp/err"
    failed=1
  fi
}

mkdir -p "$tmp/res/atlases" "$tmp/no-atlas"
for atlas in splash ui standin; do echo '{}' >"$tmp/res/atlases/$atlas.json"; done
refuses "unknown option" "--frobnicate" "$velmora" --frobnicate
refuses "bad size" "--size wants" "$velmora" --size big
refuses "no resources" "cannot find its resources" env VELMORA_RESOURCES="$tmp/none" "$velmora"
refuses "missing atlas" 'atlas "splash"' env VELMORA_RESOURCES="$tmp/no-atlas" "$velmora"
refuses "no display" "Velmora needs a display" \
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER VELMORA_RESOURCES="$tmp/res" "$velmora" --data "$tmp/data"
exit $failed
