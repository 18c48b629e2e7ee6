#!/usr/bin/env bash
# Installs the Debian packages of tools/packages.txt that are missing. When all are there it installs
# nothing and touches no package list; it runs apt-get update only when apt does not know a package.
set -euo pipefail

list="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/packages.txt"
mapfile -t wanted < <(sed -e 's/#.*//' "$list" | awk 'NF { print $1 }')

if ! command -v dpkg-query >/dev/null; then
  echo "velmora: this is not a Debian system; install the packages in tools/packages.txt by hand" >&2
  exit 0
fi

# One query for all; a package dpkg has never heard of prints nothing on stdout.
declare -A installed=()
while read -r name status; do
  [[ $status == "install ok installed" ]] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${wanted[@]}" 2>/dev/null || true)

missing=()
for p in "${wanted[@]}"; do
  [[ -n ${installed[$p]:-} ]] || missing+=("$p")
done
if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "velmora: missing packages (${missing[*]}) and no sudo to install them; run as root: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  sudo=(sudo)
fi

export DEBIAN_FRONTEND=noninteractive
# Only refresh the lists when apt has no candidate for one of the missing packages.
for p in "${missing[@]}"; do
  if ! apt-cache policy "$p" 2>/dev/null | grep -q 'Candidate: [^(]'; then
    echo "velmora: updating the package lists"
    "${sudo[@]}" apt-get update -q
    break
  fi
done
echo "velmora: installing ${#missing[@]} packages: ${missing[*]}"
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
