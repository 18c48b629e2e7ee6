#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source tools/prepare.sh
velmora_prepare
echo "velmora: running tests"
cd build && ctest --output-on-failure -j"$(nproc)"
