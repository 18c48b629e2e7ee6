#!/usr/bin/env bash
# The include rules of docs/architecture.md, checked on every build: the engine knows nothing of the
# game, the core knows neither the house nor a mini-game, a mini-game knows only the core and the engine,
# the house knows no mini-game, and only the engine includes the platform's libraries.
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
exit $status
