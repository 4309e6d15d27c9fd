#!/usr/bin/env bash
# The window's resident memory, sampled every half second under a virtual screen: the game
# (build/release/muster, or the program given) runs on fresh data for SECONDS (20), past the
# splash and the hand-over to the menu. Prints each sample (resident, anonymous, file-backed and
# proportional MB: pages shared with other programs, such as the GL driver's libraries, count in
# full in the resident figure and shared out in the proportional one), then where the last
# sample's memory lies, by mapping, largest first.
#   tools/window_memory.sh [SECONDS] [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
program="${2:-build/release/muster}"
work="$(mktemp -d)"
xvfb_pid=""
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

display=":$((200 + RANDOM % 100))"
Xvfb "$display" -screen 0 1024x1280x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
DISPLAY="$display" SDL_AUDIODRIVER=dummy "$program" --data-dir "$work/data" >/dev/null 2>&1 &
app=$!
for ((i = 0; i < seconds * 2; i++)); do
  [ -r "/proc/$app/status" ] || break
  pss=$(awk '/^Pss:/ {print int($2 / 1024)}' "/proc/$app/smaps_rollup" 2>/dev/null || echo "?")
  awk -v t="$i" -v pss="$pss" '/^VmRSS|^RssAnon|^RssFile/ {v[$1] = $2}
    END {printf "%5.1f s  resident %4d MB  anonymous %4d MB  file %4d MB  proportional %4s MB\n", t / 2,
         v["VmRSS:"] / 1024, v["RssAnon:"] / 1024, v["RssFile:"] / 1024, pss}' "/proc/$app/status"
  sleep 0.5
done
echo "== by mapping, at the last sample"
awk '/^[0-9a-f]+-[0-9a-f]+ / {name = NF >= 6 ? $6 : "[anonymous]"; next}
     /^Rss:/ {rss[name] += $2}
     /^Anonymous:/ {anon[name] += $2}
     END {for (n in rss) if (rss[n] >= 1024) printf "%7.1f MB (anonymous %6.1f)  %s\n", rss[n] / 1024, anon[n] / 1024, n}' \
  "/proc/$app/smaps" | sort -rn
