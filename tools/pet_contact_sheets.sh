#!/usr/bin/env bash
# Contact sheets of the pet, to look over by eye (they are not kept in the repository):
#   tools/pet_contact_sheets.sh [OUT]        (default OUT: build/contact_sheets)
# clips_<size>_<page>.png   six frames of every clip at each size
# items_<size>_<view>_<page>.png   every item on each size from the front, the side and behind
# hats_<size>_<page>.png    every hat on every mane
# looks_<size>_<page>.png   dirt on every coat and outfit, scratch and nausea
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/contact_sheets}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
playtest="$PWD/build/playtest"
test -x "$playtest" || { echo "build playtest first: cmake --build build --target playtest" >&2; exit 1; }
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
pages() {
  case "$1" in clips) echo 16 ;; items) echo 3 ;; hats) echo 3 ;; looks) echo 2 ;; esac
}
script="$out/.sheet.play"
sheet() {  # kind size view page name
  printf 'pref petSheet.kind %s\npref petSheet.size %s\npref petSheet.view %s\npref petSheet.page %s\nstart PetSheet\nwait 0.2\nshot %s\n' \
    "$1" "$2" "$3" "$4" "$out/$5.png" >"$script"
  "$playtest" "$script" >/dev/null 2>"$out/.log" || { cat "$out/.log" >&2; exit 1; }
}
sizes=(baby teenager adult)
views=(front side back)
for s in 0 1 2; do
  for kind in clips hats looks; do
    for ((p = 0; p < $(pages $kind); ++p)); do sheet "$kind" "$s" 0 "$p" "${kind}_${sizes[$s]}_$p"; done
  done
  for v in 0 1 2; do
    for ((p = 0; p < $(pages items); ++p)); do sheet items "$s" "$v" "$p" "items_${sizes[$s]}_${views[$v]}_$p"; done
  done
done
rm -f "$script" "$out/.log"
echo "contact sheets in $out"
