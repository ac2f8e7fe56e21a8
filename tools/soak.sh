#!/usr/bin/env bash
# The long push storm: JOBS workers for SECONDS, each running client storms (tools/storm.sh) one
# after another, each with a seed of its own, until the time is up (a storm that a fault ends is
# followed by the next seed). Prints each storm's summary and fault lines, then the totals:
# messages sent, handled classes reached, seconds, workers and faults, each fault with its seed and
# message (replayed with `client --storm SEED --storm-replay MESSAGE`).
#   tools/soak.sh build/dev 600 2 [first seed]
set -uo pipefail
build=${1:-build/dev}
seconds=${2:-600}
jobs=${3:-2}
first=${4:-$(date +%s)}
out="$build/soak"
rm -rf "$out"
mkdir -p "$out"
start=$(date +%s)
worker() {
  local w=$1 n=0
  while :; do
    local left=$((start + seconds - $(date +%s)))
    [ "$left" -le 5 ] && break
    local seed=$((first + w + n * jobs))
    tools/storm.sh "$build" "$seed" --storm-seconds "$left" >"$out/worker-$w-$n.txt" 2>&1 ||
      echo "[Storm] fault seed $seed: the storm ended with a fault (see above)" >>"$out/worker-$w-$n.txt"
    n=$((n + 1))
  done
}
pids=()
for w in $(seq 0 $((jobs - 1))); do
  worker "$w" &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p"; done
end=$(date +%s)
cat "$out"/worker-*.txt | grep -v "^\[Storm\] sent "
# Each storm's messages: its summary's count, or for one a fault ended the number of the message
# its first fault names (bodies are numbered from 0 in the order sent), else its last progress line.
messages=0
runs=0
for f in "$out"/worker-*.txt; do
  n=$(sed -n 's/^\[Storm\] seed .*: \([0-9]*\) messages.*/\1/p' "$f" | tail -1)
  [ -z "$n" ] && n=$(sed -n 's/^\[Storm\] fault seed [0-9]* message \([0-9]*\) .*/\1/p' "$f" | head -1)
  [ -z "$n" ] && n=$(sed -n 's/^\[Storm\] sent \([0-9]*\)$/\1/p' "$f" | tail -1)
  messages=$((messages + ${n:-0}))
  runs=$((runs + 1))
done
classes=$(sed -n 's/^\[Storm\] seed .* over \([0-9]*\) of.*/\1/p' "$out"/worker-*.txt | sort -n | tail -1)
faults=$(cat "$out"/worker-*.txt | grep -c "^\[Storm\] fault")
echo "soak: $messages messages, ${classes:-0} handled classes reached, $((end - start)) s, $jobs workers," \
  "$runs storms, $faults fault lines"
[ "$faults" -eq 0 ]
