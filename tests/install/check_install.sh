#!/usr/bin/env bash
# Installs the built game into a fresh prefix and checks that it stands there alone: its files, its
# desktop entry and icon, its size, and that it starts and draws from the prefix with no resource path given.
set -euo pipefail
build="$1"
max_mb="${2:-40}"  # 0: no limit (a sanitizer build is larger by design)
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/velmora share/applications/velmora.desktop share/icons/hicolor/scalable/apps/velmora.svg \
         share/velmora/res/Localisation/English.xml share/doc/Velmora/font/copyright \
         share/doc/Velmora/soundfont/copyright; do
  [[ -f "$prefix/$f" ]] || { echo "missing from the install: $f" >&2; exit 1; }
done
# The desktop entry by the desktop's own rules, and an icon that draws.
desktop-file-validate "$prefix/share/applications/velmora.desktop" ||
  { echo "the desktop entry is not valid" >&2; exit 1; }
grep -qx "Exec=velmora" "$prefix/share/applications/velmora.desktop" &&
  grep -qx "Icon=velmora" "$prefix/share/applications/velmora.desktop" ||
  { echo "the desktop entry does not start velmora with its icon" >&2; exit 1; }
rsvg-convert -w 64 -h 64 -o "$prefix/icon.png" "$prefix/share/icons/hicolor/scalable/apps/velmora.svg" ||
  { echo "the icon does not draw" >&2; exit 1; }
rm -f "$prefix/icon.png"
size_mb=$(du -sm "$prefix" | cut -f1)
echo "installed size: ${size_mb} MB"
(( max_mb == 0 || size_mb < max_mb )) || { echo "the install is ${size_mb} MB, over ${max_mb}" >&2; exit 1; }
"$prefix/bin/velmora" --version
unset VELMORA_RESOURCES
log="$prefix/run.log"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 10 "$prefix/bin/velmora" --data "$prefix/data" \
  --size 270x480 >"$log" 2>&1 || true
grep -q "first frame" "$log" || { cat "$log" >&2; echo "the installed game drew no frame" >&2; exit 1; }
if grep -qi "error" "$log"; then cat "$log" >&2; echo "the installed game logged an error" >&2; exit 1; fi
echo "the installed game runs from its prefix"
