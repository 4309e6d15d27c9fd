#!/usr/bin/env bash
# Prints every speed and memory figure: the benchmarks under bench/ (trigger step against a
# general collision library, renderer, popup UI, idle frame loop, settings commits, the battle's
# logic step and drawn frame at its peak, ten battles' memory), then the time from process start
# to the first drawn splash frame and the resident memory after the hand-over, in a window and in
# the test driver, and the drawn driver's during a fight and in a backward defence. Figures are
# compared within one run.
# Every figure is tried even when one before it fails; the script exits 1 only when a figure
# could not be measured, and names each such figure at its end.
set -uo pipefail
cd "$(dirname "$0")/.."
# Without a build nothing can be measured: say so and stop.
cannot_build() {
  echo "NOT MEASURED: every figure ($1)"
  exit 1
}
tools/setup.sh || cannot_build "tools/setup.sh failed"
cmake --preset release >/dev/null || cannot_build "the release build could not be configured"
cmake --build --preset release || cannot_build "the release build failed"
build=build/release
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
missing=()
# Notes a figure that could not be measured, with why.
unmeasured() {
  echo "NOT MEASURED: $1 ($2)"
  missing+=("$1")
}

echo "== benchmarks"
# A benchmark that cannot measure reports "ERROR OCCURRED" on its line and the run goes on.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/muster-bench" --benchmark_min_time=0.5 \
  | tee "$work/bench.out"
[ "${PIPESTATUS[0]}" -eq 0 ] || unmeasured "benchmarks" "muster-bench exited with ${PIPESTATUS[0]}"
while read -r name; do
  unmeasured "$name" "$(grep -F "$name" "$work/bench.out" | grep -o "ERROR OCCURRED.*" | head -n 1)"
done < <(awk '/ERROR OCCURRED/ {print $1}' "$work/bench.out" | sort -u)

echo "== play 10 on fresh data (the driver, seed 1)"
printf 'play 10\nstats\n' >"$work/play.txt"
start=$(date +%s%3N)
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/muster-drive" --seed 1 "$work/play.txt" >"$work/play.out"
code=$?
wall=$(($(date +%s%3N) - start))
simulated=$(tail -n 1 "$work/play.out" | sed -n 's/^{"t":\([0-9.]*\).*/\1/p')
echo "play 10: exit code $code, ${simulated:-?} s simulated in $wall ms of wall time (process start included)"
[ "$code" -eq 0 ] && [ -n "$simulated" ] || unmeasured "play 10" "the driver exited with $code"

# A virtual screen for the window figures.
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1024x1280x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
export DISPLAY="$display" SDL_AUDIODRIVER=dummy

echo "== launch to the first drawn splash frame (warm disk, median of 7)"
"$build/muster" --data-dir "$work/warm" >/dev/null 2>&1 &
sleep 2
kill $! 2>/dev/null || true
times=()
for i in 1 2 3 4 5 6 7; do
  start=$(date +%s%3N)
  shown=$(MUSTER_REPORT_FIRST_FRAME=1 "$build/muster" --data-dir "$work/launch$i" 2>/dev/null |
            awk '/^first-frame-utc-ms/ {print $2}')
  [ -n "$shown" ] && times+=($((shown - start)))
done
if [ "${#times[@]}" -eq 7 ]; then
  printf '%s\n' "${times[@]}" | sort -n |
    awk '{a[NR]=$1} END {printf "first frame after %d ms (runs: %d..%d ms)\n", a[int((NR+1)/2)], a[1], a[NR]}'
else
  unmeasured "launch to the first drawn splash frame" "$((7 - ${#times[@]})) of 7 launches showed no frame"
fi

echo "== resident memory after the hand-over"
"$build/muster" --data-dir "$work/window" >/dev/null 2>&1 &
app=$!
sleep 9
if [ -r "/proc/$app/status" ]; then
  awk '/^VmRSS|^RssAnon|^RssFile/ {printf "window %s %d MB\n", $1, $2 / 1024}' "/proc/$app/status"
  kill "$app"
else
  unmeasured "window resident memory after the hand-over" "the window had ended"
fi
printf 'until analytics finish_loading 20\nwait 1\nstats\n' >"$work/plain.txt"
printf 'until analytics finish_loading 20\nwait 1\nscreenshot %s/shot.png\nstats\n' "$work" >"$work/drawn.txt"
# During a fight: the first level's board, drawn every half second of its fight. The bot plays
# up to the fight, finding the controls as it always does.
printf 'play until audio Fight 120\n' >"$work/fight.txt"
for i in 1 2 3 4; do printf 'wait 0.5\nscreenshot %s/fight%d.png\n' "$work" "$i" >>"$work/fight.txt"; done
printf 'stats\n' >>"$work/fight.txt"
# In a backward level's defence at its peak, drawn: the launch's interstitial is closed first,
# as it covers the menu's controls.
printf 'setting first_time 1\nsetting check_firstplay 1\nsetting current_game_mode 1\nsetting game_res_lv_backward 3\nuntil ad shown 20\nwait 1.5\ntap TestAdClose\nwait 2\ntap startButton\nwait 26\nscreenshot %s/defence.png\nstats\n' "$work" >"$work/defence.txt"
for script in plain drawn fight defence; do
  SDL_VIDEODRIVER=offscreen "$build/muster-drive" "$work/$script.txt" >"$work/$script.out"
  code=$?
  mb=$(sed -n 's/.*"kind":"stats".*"memory_mb":\([0-9]*\).*/\1/p' "$work/$script.out")
  if [ "$code" -eq 0 ] && [ -n "$mb" ]; then
    echo "driver ($script) memory_mb $mb"
  else
    unmeasured "driver ($script) memory" "exit code $code: $(grep -o '"kind":"driver","name":"failed".*' "$work/$script.out" | head -n 1)"
  fi
done

# ---- twenty drawn levels ----
# The drawn driver over twenty levels of the bot's play from fresh data, backward ones among them:
# each level drawn as it starts, four times in its fight or chase, and at the next menu, where the
# resident memory is read. The figure: the most after the third
# level against the third's.
: >"$work/levels.txt"
for level in $(seq 1 20); do
  # The game's own turns bring a backward level every fourth: its chase is drawn at its first hits.
  heard=Fight
  [ $((level % 4)) -eq 3 ] && heard=impact
  printf 'play until audio running 600\nscreenshot %s/level.png\nplay until audio %s 600\n' "$work" "$heard" >>"$work/levels.txt"
  for i in 1 2 3 4; do printf 'screenshot %s/level.png\nwait 0.5\n' "$work" >>"$work/levels.txt"; done
  printf 'play 1\nscreenshot %s/level.png\nstats\n' "$work" >>"$work/levels.txt"
done
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/muster-drive" --seed 1 "$work/levels.txt" >"$work/levels.out"
code=$?
levels_mb=$(sed -n 's/.*"kind":"stats".*"memory_mb":\([0-9]*\).*/\1/p' "$work/levels.out" | tr '\n' ' ')
if [ "$code" -eq 0 ] && [ "$(echo "$levels_mb" | wc -w)" -eq 20 ]; then
  echo "driver, twenty drawn levels, memory_mb at each next menu: $levels_mb"
  echo "$levels_mb" | awk '{m = 0; for (i = 4; i <= NF; i++) if ($i > m) m = $i;
    printf "driver, twenty drawn levels: third %d MB, most after it %d MB (%+d MB)\n", $3, m, m - $3}'
else
  unmeasured "driver, twenty drawn levels" "exit code $code: $(grep -o '"kind":"driver","name":"failed".*' "$work/levels.out" | head -n 1)"
fi
# ---- end of twenty drawn levels ----

if [ "${#missing[@]}" -gt 0 ]; then
  echo "== not measured: ${#missing[@]}"
  printf '  %s\n' "${missing[@]}"
  exit 1
fi
echo "== every figure measured"
