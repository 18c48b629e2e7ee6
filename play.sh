#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it; arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")"
source tools/prepare.sh
velmora_prepare
if [[ ! -x build/velmora ]]; then
  echo "velmora: build/velmora was not built" >&2
  exit 1
fi
echo "velmora: starting"
exec build/velmora "$@"
