#!/usr/bin/env bash
# The long push storm: JOBS workers for SECONDS, each running client storms (tools/storm.sh) one
# after another, each with a seed of its own, until the time is up (a storm that a fault ends is
# followed by the next seed). Prints each storm's summary and fault lines, then the totals:
# messages sent, handled classes reached, seconds, workers and faults, each fault with its seed and
# message (replayed with `harness --storm SEED --storm-replay MESSAGE`).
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
# Each worker's storms open the screens of the rotation from a share of their own (worker W of J
# starts at share W), each storm from where the worker's last one stopped, so that the workers
# together go round the rotation.
worker() {
  local w=$1 n=0 skip=0
  while :; do
    local left=$((start + seconds - $(date +%s)))
    [ "$left" -le 5 ] && break
    local seed=$((first + w + n * jobs)) file="$out/worker-$w-$n.txt"
    STORM_SCREEN_LINES=1 tools/storm.sh "$build" "$seed" --storm-seconds "$left" \
      --storm-screen-part "$w/$jobs" --storm-screen-skip "$skip" >"$file" 2>&1 ||
      echo "[Storm] fault seed $seed: the storm ended with a fault (see above)" >>"$file"
    # The openings of this storm: its summary's, else its last progress line's.
    local opened
    opened=$(sed -n 's/^\[Storm\] screens: \([0-9]*\) openings.*/\1/p' "$file" | tail -1)
    [ -z "$opened" ] && opened=$(sed -n 's/^\[Storm\] sent [0-9]*, \([0-9]*\) screen openings$/\1/p' "$file" | tail -1)
    skip=$((skip + ${opened:-0}))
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
cat "$out"/worker-*.txt | grep -v -e "^\[Storm\] sent " -e "^\[Storm\] screen "
# Each storm's messages: its summary's count, or for one a fault ended the number of the message
# its first fault names (bodies are numbered from 0 in the order sent), else its last progress line.
messages=0
runs=0
for f in "$out"/worker-*.txt; do
  n=$(sed -n 's/^\[Storm\] seed .*: \([0-9]*\) messages.*/\1/p' "$f" | tail -1)
  [ -z "$n" ] && n=$(sed -n 's/^\[Storm\] fault seed [0-9]* message \([0-9]*\) .*/\1/p' "$f" | head -1)
  [ -z "$n" ] && n=$(sed -n 's/^\[Storm\] sent \([0-9]*\),.*/\1/p' "$f" | tail -1)
  messages=$((messages + ${n:-0}))
  runs=$((runs + 1))
done
classes=$(sed -n 's/^\[Storm\] seed .* over \([0-9]*\) of.*/\1/p' "$out"/worker-*.txt | sort -n | tail -1)
faults=$(cat "$out"/worker-*.txt | grep -c "^\[Storm\] fault")
# The screens over every storm: how often each registered screen of the rotation was opened, and
# how many of those that open (shown at least once) were shown three times or more.
cat "$out"/worker-*.txt | sed -n 's/^\[Storm\] screen \([^:]*\): opened \([0-9]*\), shown \([0-9]*\), with its argument \([0-9]*\), with content \([0-9]*\)$/\1 \2 \3 \4 \5/p' |
  awk '{o[$1]+=$2; s[$1]+=$3; a[$1]+=$4; c[$1]+=$5}
       END {n=0; shown=0; three=0; arg=0; content=0; least=""; min=-1;
            for (k in o) {n++; if (s[k]>0) {shown++; if (s[k]>=3) three++; else if (min<0 || s[k]<min) {min=s[k]; least=k}}
                          if (a[k]>0) arg++; if (c[k]>0) content++}
            printf "soak: screens: %d opened, %d shown, %d of them three times or more, %d opened with their argument, %d showed content%s\n",
                   n, shown, three, arg, content, (least=="" ? "" : sprintf("; fewest shown: %s, %d times", least, min))}'
# The battles over every storm.
cat "$out"/worker-*.txt | sed -n 's/^\[Storm\] battles: \([0-9]*\) played (maps [^)]*): \([0-9]*\) won and \([0-9]*\) lost by their own rules, \([0-9]*\) ended otherwise, \([0-9]*\) past their time; \([0-9]*\) refused at their start.*, \([0-9]*\) left for another battle a push entered, \([0-9]*\) without the main screen after them$/\1 \2 \3 \4 \5 \6 \7 \8/p' |
  awk '{p+=$1; w+=$2; l+=$3; g+=$4; t+=$5; r+=$6; o+=$7; h+=$8}
       END {printf "soak: battles: %d played, %d won and %d lost by their own rules, %d ended otherwise, %d past their time, %d refused at their start, %d left for another battle a push entered, %d without the main screen after them (each a fault)\n", p, w, l, g, t, r, o, h}'
# The live heap of each storm of two minutes or more: its second minute's and its last minute's
# (the storm samples it at the end of every minute), and the largest growth between them.
cat "$out"/worker-*.txt | sed -n 's/^\[Storm\] live heap: minute 2 \([0-9.]*\) MB, minute \([0-9]*\) \([0-9.]*\) MB (\([-+0-9.]*\) %)$/\1 \2 \3 \4/p' |
  awk '{n++; if (n==1 || $4>g) {g=$4; a=$1; m=$2; b=$3}}
       END {if (n==0) print "soak: live heap: no storm ran two minutes";
            else printf "soak: live heap: %d storms of two minutes or more; the largest growth %+.1f %% (minute 2 %.1f MB, minute %d %.1f MB)\n", n, g, a, m, b}'
echo "soak: $messages messages, ${classes:-0} handled classes reached, $((end - start)) s, $jobs workers," \
  "$runs storms, $faults fault lines"
[ "$faults" -eq 0 ]
