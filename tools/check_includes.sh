#!/usr/bin/env bash
# The include rules of docs/architecture.md, checked on every build: the engine knows nothing of the
# game, the core knows neither the house nor a mini-game, a mini-game knows only the core, the engine and
# itself, the house knows no mini-game, and only the engine includes the platform's libraries or a header
# that exposes them.
set -uo pipefail
root="${1:?the source folder}"
cd "$root" || exit 2
status=0
breach() {  # breach FOLDERS PATTERN WHAT
  local found
  found=$(grep -rnE --include='*.cpp' --include='*.h' "$2" $1 2>/dev/null)
  if [[ -n $found ]]; then
    echo "include rule broken: $3" >&2
    echo "$found" >&2
    status=1
  fi
}
folders() { for f in "$@"; do [[ -d $f ]] && echo "$f"; done; }
breach "$(folders engine)" '#include *"(core|pet|rooms|economy|minigames|app|tools)/' "the engine includes the game"
core_dirs=$(find core -mindepth 1 -maxdepth 1 -type d ! -name shell 2>/dev/null)
breach "$core_dirs $(find core -maxdepth 1 -type f 2>/dev/null)" \
  '#include *"(core/shell|pet|rooms|economy|minigames|app)/' "the core includes the house, a mini-game or the app"
breach "$(folders minigames)" '#include *"(core/shell|pet|rooms|economy|app)/' "a mini-game includes the house or the app"
breach "$(folders pet rooms economy core/shell)" '#include *"(minigames|app)/' "the house includes a mini-game or the app"
breach "$(folders core pet rooms economy minigames app)" '#include *[<"](SDL|GLES|EGL|box2d|mbedtls)' \
  "a platform library is included outside the engine"

# The engine's public headers do not expose those libraries: a header that includes one, itself or
# through another engine header, is the engine's own.
platform='#include *[<"](SDL|GLES|EGL|box2d|mbedtls)'
alternation() { sed 's/[.]/\\./g' <<<"$1" | paste -sd'|'; }  # file names as one regex
private=$(grep -rlE --include='*.h' "$platform" engine 2>/dev/null)
while [[ -n $private ]]; do
  more=$(grep -rlE --include='*.h' "#include *\"($(alternation "$private"))\"" engine 2>/dev/null | grep -vxF "$private")
  [[ -z $more ]] && break
  private=$(printf '%s\n%s' "$private" "$more")
done
if [[ -n $private ]]; then
  breach "$(folders core pet rooms economy minigames app)" "#include *\"($(alternation "$private"))\"" \
    "an engine header that exposes a platform library is included outside the engine"
fi

# A mini-game knows no other: below minigames/, a file includes only its own game's folder, and in a
# folder of several games, the shared files above them and its own sub-folder.
while IFS= read -r hit; do
  file=${hit%%:*}
  include=$(sed -E 's/.*#include *"([^"]*)".*/\1/' <<<"${hit#*:*:}")
  IFS=/ read -r _ game sub _ <<<"$file"
  IFS=/ read -r _ includedGame includedSub rest <<<"$include"
  [[ $file == */*/*/* ]] || sub=""
  [[ -n $rest ]] || includedSub=""
  if [[ $includedGame != "$game" || (-n $sub && -n $includedSub && $includedSub != "$sub") ]]; then
    echo "include rule broken: a mini-game includes another" >&2
    echo "$hit" >&2
    status=1
  fi
done < <(grep -rnE --include='*.cpp' --include='*.h' '#include *"minigames/' $(folders minigames) 2>/dev/null)
exit $status
