# Sourced by play.sh and test.sh: installs what is missing, configures once, builds what changed.
# Quiet when nothing is to be done, apart from its progress lines.

velmora_prepare() {
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  "$root/tools/setup.sh"
  if [[ ! -f "$root/build/build.ninja" ]]; then
    echo "velmora: configuring"
    mkdir -p "$root/build"
    if ! (cd "$root" && cmake --preset default) >"$root/build/configure.log" 2>&1; then
      cat "$root/build/configure.log" >&2
      echo "velmora: configuring failed (log above, also in build/configure.log)" >&2
      return 1
    fi
  fi
  echo "velmora: building"
  cmake --build "$root/build"
}
