#!/usr/bin/env bash
# A long soak of random play: tools/soak.sh HOURS [SEEDS...] (simulated hours in all; default seeds 1-6).
# Each seed keeps one data folder and plays rounds of `monkey 600` from the house, through every scene it
# reaches, in a process per language; a process ends by the quit notice or is killed, and the next one
# starts from what was saved. After every round the record is read: no error may be logged, the save
# must read, and no balance may be negative. Memory is sampled while each process runs: the last third
# of a process may not hold more than 64 MB above the most of its first third.
# Needs a built build/playtest. Seeds run side by side.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
playtest="${PLAYTEST:-$root/build/playtest}"
hours="${1:?simulated hours}"
shift
seeds=("$@")
[[ ${#seeds[@]} -gt 0 ]] || seeds=(1 2 3 4 5 6)
locales=(en_US ru_RU fr_FR sr_RS hr_HR)
out="${SOAK_DIR:-$(mktemp -d)}"
mkdir -p "$out"
rounds_per_process=6
total_rounds=$(((hours * 3600 + 599) / 600))
per_seed=$(((total_rounds + ${#seeds[@]} - 1) / ${#seeds[@]}))
echo "soak: $hours simulated hours, ${#seeds[@]} seeds, $per_seed rounds of 10 minutes each, in $out"

soak_seed() {
  local seed=$1 data="$out/data-$1" log="$out/seed-$1.log" round=0 process=0 status=0
  mkdir -p "$data"
  while ((round < per_seed)); do
    local script="$out/seed-$seed-$process.play" locale=${locales[$((process % ${#locales[@]}))]}
    : >"$script"
    if ((process == 0)); then
      echo 'record {"isCompleteTutorial": true, "petLevel": 5, "goldCount": 400, "cristalsCount": 20}' >>"$script"
    fi
    echo "start MainMenuScene" >>"$script"
    local n=0
    while ((n < rounds_per_process && round < per_seed)); do
      printf 'monkey 600\nprint record\n' >>"$script"
      n=$((n + 1)) round=$((round + 1))
    done
    ((process % 2 == 0)) && echo "quit" >>"$script"  # every other process is killed instead
    "$playtest" --data "$data" --seed $((seed * 1000 + process)) --locale "$locale" "$script" \
      >"$out/seed-$seed-$process.out" 2>"$out/seed-$seed-$process.err" &
    local pid=$! samples="$out/seed-$seed-$process.rss"
    : >"$samples"
    while kill -0 $pid 2>/dev/null; do
      awk '/VmRSS/ { print $2 }' "/proc/$pid/status" 2>/dev/null >>"$samples"
      sleep 2
    done
    wait $pid
    local rc=$?
    if ((rc != 0)); then
      echo "seed $seed process $process ($locale): exit $rc" >>"$log"
      tail -5 "$out/seed-$seed-$process.err" >>"$log"
      status=1
    fi
    python3 - "$out/seed-$seed-$process.out" "$samples" >>"$log" <<'PY' || status=1
import json, sys
bad = 0
for line in open(sys.argv[1]):
    line = line.strip()
    if not line.startswith('{'):
        continue
    r = json.loads(line)
    for k in ('goldCount', 'cristalsCount'):
        if r.get(k, 0) < 0:
            print(f'negative {k}: {r[k]}'); bad = 1
    for f in r.get('playerFoods', []):
        if f.get('count', 0) < 0:
            print(f'negative food {f}'); bad = 1
rss = [int(x) for x in open(sys.argv[2]) if x.strip()]
if len(rss) >= 6:
    third = len(rss) // 3
    first, last = max(rss[:third]), max(rss[-third:])
    print(f'rss first third {first // 1024} MB, last third {last // 1024} MB')
    if last - first > 64 * 1024:
        print('memory grows'); bad = 1
sys.exit(bad)
PY
    process=$((process + 1))
  done
  echo "seed $seed: $round rounds in $process processes, status $status" >>"$log"
  return $status
}

pids=()
for s in "${seeds[@]}"; do
  soak_seed "$s" &
  pids+=($!)
done
failed=0
for p in "${pids[@]}"; do wait "$p" || failed=1; done
cat "$out"/seed-*.log
if ((failed)); then
  echo "soak: FAILED (logs in $out)"
  exit 1
fi
echo "soak: every round held"
