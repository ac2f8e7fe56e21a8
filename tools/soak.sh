#!/usr/bin/env bash
# The long push storm: JOBS workers for SECONDS, each running client storms (tools/storm.sh) one
# after another, each with a seed of its own, until the time is up (a storm that a fault ends is
# followed by the next seed). Prints a progress line a worker every PROGRESS_SECONDS (default 30),
# then each storm's summary and fault lines and the totals (tools/soak-summary, which reads the
# workers' output as bytes): messages sent, handled classes reached, the expected refusals by kind
# apart from the faults, seconds, workers and faults, each fault with its seed and message
# (replayed with `harness --storm SEED --storm-replay MESSAGE`).
#   tools/soak.sh build/dev 600 2 [first seed]
set -uo pipefail
# shellcheck source=tools/common/cli.sh
. "$(dirname "$0")/common/cli.sh"
cli_name=soak.sh
cli_help() {
  cat <<'EOF'
Usage: tools/soak.sh [BUILD] [SECONDS] [JOBS] [FIRST_SEED]
Runs push storms on JOBS workers for SECONDS, each storm with its own seed, and prints the totals.
  BUILD        the build folder that holds the client program (default build/dev)
  SECONDS      how long the soak runs (default 600)
  JOBS         the workers side by side (default 2)
  FIRST_SEED   the first storm's seed; worker W's storm N has FIRST_SEED + W + N * JOBS
               (default the time of the start, in seconds)
  -h, --help   prints this help
Environment (each optional):
  PROGRESS_SECONDS=N   a progress line a worker every N seconds (default 30)
EOF
}
for a in "$@"; do
  case "$a" in
    -h | --help) cli_help; exit 0 ;;
    -*) cli_refuse "unknown option $a" ;;
  esac
done
[ $# -le 4 ] || cli_refuse "unexpected argument '$5' (the arguments are BUILD SECONDS JOBS FIRST_SEED)"
build=${1:-build/dev}
seconds=${2:-600}
jobs=${3:-2}
first=${4:-$(date +%s)}
progress_seconds=${PROGRESS_SECONDS:-30}
cli_whole SECONDS "$seconds"
cli_whole JOBS "$jobs"
[ "$jobs" -gt 0 ] || cli_refuse "JOBS: at least one worker: '$jobs'"
cli_whole FIRST_SEED "$first"
cli_whole PROGRESS_SECONDS "$progress_seconds"
[ "$progress_seconds" -gt 0 ] || cli_refuse "PROGRESS_SECONDS: at least 1: '$progress_seconds'"
# The program the storms run (one place, so that a move of the program is one line).
client_program=apps/harness/harness
cli_build "$build" "$client_program"
here=$(dirname "$0")
out="$build/soak"
rm -rf "$out"
mkdir -p "$out"
start=$(date +%s)
echo "soak: $jobs workers for $seconds s from seed $first (each storm's output: $out/worker-W-N.txt)"
# Each worker's storms open the screens of the rotation from a share of their own (worker W of J
# starts at share W), each storm from where the worker's last one stopped, so that the workers
# together go round the rotation.
worker() {
  local w=$1 n=0 skip=0
  while :; do
    local left=$((start + seconds - $(date +%s)))
    [ "$left" -le 5 ] && break
    local seed=$((first + w + n * jobs)) file="$out/worker-$w-$n.txt"
    # The running storm's seed, its output file and its client's progress file, for the progress lines.
    echo "$seed $file $build/storm/$seed-*/client.err" >"$out/worker-$w.current"
    STORM_SCREEN_LINES=1 "$here/storm.sh" "$build" "$seed" --storm-seconds "$left" \
      --storm-screen-part "$w/$jobs" --storm-screen-skip "$skip" >"$file" 2>&1 ||
      echo "[Storm] fault seed $seed: the storm ended with a fault (see above)" >>"$file"
    # The openings of this storm: its summary's, else its last progress line's.
    local opened
    opened=$(LC_ALL=C sed -n 's/^\[Storm\] screens: \([0-9]*\) openings.*/\1/p' "$file" | tail -1)
    [ -z "$opened" ] && opened=$(LC_ALL=C sed -n 's/^\[Storm\] sent [0-9]*, \([0-9]*\) screen openings$/\1/p' "$file" | tail -1)
    skip=$((skip + ${opened:-0}))
    n=$((n + 1))
  done
  rm -f "$out/worker-$w.current"
}
pids=()
for w in $(seq 0 $((jobs - 1))); do
  worker "$w" &
  pids+=($!)
done
# A progress line a worker while they run.
running() {
  local p
  for p in "${pids[@]}"; do kill -0 "$p" 2>/dev/null && return 0; done
  return 1
}
last=$start
while running; do
  sleep 1
  now=$(date +%s)
  if [ $((now - last)) -ge "$progress_seconds" ]; then
    last=$now
    echo "soak: $((now - start)) s of $seconds:"
    "$here/soak-summary" progress "$out" | sed 's/^soak: /soak:   /'
  fi
done
for p in "${pids[@]}"; do wait "$p"; done
end=$(date +%s)
"$here/soak-summary" totals "$out" "$((end - start))" "$jobs"
