#!/usr/bin/env bash
# Benches every scene of the game at 540x960 and prints one markdown table (docs/bench.md holds the last).
# A scene starts from a stocked record, plays at random for a while to fill up, then `bench SECONDS`
# plays on in it. `rss MB` is the scene's own peak (the one judged), `process rss MB` the whole run's.
# Usage: tools/bench_all.sh [SECONDS] (default 20). Needs a built
# build/playtest; run it on a quiet machine, since times are judged as multiples of the floor.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
playtest="${PLAYTEST:-$root/build/playtest}"
seconds="${1:-20}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
scenes=(Splash Tutorial MainMenuScene LandscapeLoading TicTacToe TapTheColor ColoringBook ChainPop ConnectPairs
        23.Connect3 TerritoryGrid TerritoryArena StackJump SwipeJumper VerticalJumper SideRunner)
record='{"isCompleteTutorial": true, "petLevel": 30, "goldCount": 5000, "cristalsCount": 200, "hungryCurrent": 60, "sleepCurrent": 80}'
echo "| scene | floor ms | logic p99 ms (x floor) | frame p50 ms (x floor) | load ms (x floor) | draw calls | rss MB | process rss MB | textures MB |"
echo "|---|---|---|---|---|---|---|---|---|"
status=0
for scene in "${scenes[@]}"; do
  script="$work/$scene.play"
  if [[ $scene == LandscapeLoading ]]; then
    # The loading scene hands over to the house after about 1.5 s: bench it from its first frame, while
    # it loads the next scene behind its backdrop.
    printf 'record %s\nstart %s\nbench 1.2\n' "$record" "$scene" >"$script"
  else
    printf 'record %s\nstart %s\nwait 3\nbench %s\n' "$record" "$scene" "$seconds" >"$script"
  fi
  line=$("$playtest" --size 540x960 --seed 7 "$script" 2>"$work/$scene.err" | grep '^{' | tail -1)
  if [[ -z $line ]]; then
    echo "| $scene | bench failed: $(tail -1 "$work/$scene.err") | | | | | | | |"
    status=1
    continue
  fi
  python3 - "$scene" "$line" <<'PY' || status=1
import json, sys
scene, b = sys.argv[1], json.loads(sys.argv[2])
f = b['floor_ms']
ok = b['logic_p99_ms'] <= 2 * f and b['frame_p50_ms'] <= 12 * f and b['load_ms'] <= 500 * f \
     and b['draw_calls'] <= 60 and b['rss_mb'] <= 300
mark = '' if ok else ' **over budget**'
if b['scene'] != scene:
    mark += f" (benched in {b['scene']})"
print(f"| {scene}{mark} | {f:.3f} | {b['logic_p99_ms']:.3f} ({b['logic_p99_ms']/f:.1f}) | "
      f"{b['frame_p50_ms']:.3f} ({b['frame_p50_ms']/f:.1f}) | {b['load_ms']:.0f} ({b['load_ms']/f:.0f}) | "
      f"{b['draw_calls']} | {b['rss_mb']:.0f} | {b['process_rss_mb']:.0f} | {b['texture_mb']:.0f} |")
sys.exit(0 if ok else 1)
PY
done
exit $status
