#!/usr/bin/env bash
# The long push storm: JOBS workers, each one client storm (tools/storm.sh) of its own seed for
# SECONDS, started together. Prints each worker's summary and fault lines, then the totals:
# messages sent, handled classes reached, seconds, workers and faults (each with its seed and
# message, to be replayed with `client --storm SEED --storm-replay MESSAGE`).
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
pids=()
for w in $(seq 0 $((jobs - 1))); do
  seed=$((first + w))
  tools/storm.sh "$build" "$seed" --storm-seconds "$seconds" >"$out/worker-$w.txt" 2>&1 &
  pids+=($!)
done
failed=0
for p in "${pids[@]}"; do wait "$p" || failed=$((failed + 1)); done
end=$(date +%s)
cat "$out"/worker-*.txt
messages=$(grep -h "^\[Storm\] seed .* messages" "$out"/worker-*.txt | sed -n 's/.*: \([0-9]*\) messages.*/\1/p' |
  awk '{s += $1} END {print s + 0}')
classes=$(grep -h "^\[Storm\] seed .* messages" "$out"/worker-*.txt | sed -n 's/.* over \([0-9]*\) of.*/\1/p' |
  sort -n | tail -1)
faults=$(grep -h -c "^\[Storm\] fault" "$out"/worker-*.txt | awk '{s += $1} END {print s + 0}')
echo "soak: $messages messages, ${classes:-0} handled classes reached, $((end - start)) s, $jobs workers," \
  "$faults fault lines, $failed failed workers"
[ "$failed" -eq 0 ] && [ "$faults" -eq 0 ]
