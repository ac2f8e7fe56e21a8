#!/usr/bin/env bash
# Runs every libFuzzer program of a build for a while: make fuzz.
#
#   tools/fuzz.sh build/dev 60 8                 # each program for 60 s, 8 workers in all
#   tools/fuzz.sh build/dev 60 8 'data_|front'   # only the programs whose names match
#
# The programs are those client_fuzz_test registered (the build tree's
# fuzz-targets.txt). They run side by side, the workers shared among them (at
# least one each, -fork when a program gets more); with more programs than
# workers, a program starts when another ends, so the run takes the seconds
# once per round. New inputs go to each program's corpus in the build tree, a
# crash, leak or memory overrun to fuzz-artifacts/<name>/ there. Prints the
# executions of each program and fails when any program found a fault.
set -uo pipefail
# shellcheck source=tools/common/cli.sh
. "$(dirname "$0")/common/cli.sh"
cli_name=fuzz
cli_help() {
  cat <<'EOF'
Usage: tools/fuzz.sh BUILD [SECONDS] [JOBS] [ONLY]
Runs every libFuzzer program of the build side by side, with a progress line a program every
PROGRESS_SECONDS while they run, and a table of their executions at the end.
  BUILD        the build folder whose fuzz-targets.txt lists the programs (no default; make fuzz: build/dev)
  SECONDS      how long each program runs (default 60)
  JOBS         the workers shared among the programs (default the machine's cores)
  ONLY         a regular expression: only the programs whose names match (default all)
  -h, --help   prints this help
Environment (each optional):
  PROGRESS_SECONDS=N   a progress line a running program every N seconds (default 30)
EOF
}
for a in "$@"; do
  case "$a" in
    -h | --help) cli_help; exit 0 ;;
    -*) cli_refuse "unknown option $a" ;;
  esac
done
[ $# -ge 1 ] || cli_refuse "BUILD: missing (the build folder, e.g. build/dev)"
[ $# -le 4 ] || cli_refuse "unexpected argument '$5' (the arguments are BUILD SECONDS JOBS ONLY)"
build=$1
seconds=${2:-60}
jobs=${3:-$(nproc)}
only=${4:-}
progress_seconds=${PROGRESS_SECONDS:-30}
cli_whole SECONDS "$seconds"
cli_whole JOBS "$jobs"
[ "$jobs" -gt 0 ] || cli_refuse "JOBS: at least one worker: '$jobs'"
cli_whole PROGRESS_SECONDS "$progress_seconds"
[ "$progress_seconds" -gt 0 ] || cli_refuse "PROGRESS_SECONDS: at least 1: '$progress_seconds'"
[ -d "$build" ] || cli_refuse "BUILD: no build folder $build"
list="$build/fuzz-targets.txt"
if [[ ! -s "$list" ]]; then
  echo "[fuzz] no fuzz programs in $build (is clang with libFuzzer installed?)" >&2
  exit 1
fi
build=$(cd "$build" && pwd)
mapfile -t targets < <(grep -E "^[^|]*(${only:-.})[^|]*\|" "$list")
count=${#targets[@]}
if (( count == 0 )); then
  echo "[fuzz] no fuzz program matches '$only'" >&2
  exit 1
fi
workers=$(( jobs / count ))
(( workers < 1 )) && workers=1
parallel=$(( count < jobs ? count : jobs ))
logs="$build/fuzz-logs"
mkdir -p "$logs"
echo "[fuzz] ${count} programs, ${seconds} s each, ${jobs} workers (${workers} per program, ${parallel} at a time)"

run_one() {
  local line=$1 seconds=$2 workers=$3 build=$4 logs=$5
  IFS='|' read -r name program corpus options seeds <<< "$line"
  local artifacts="$build/fuzz-artifacts/$name/"
  mkdir -p "$artifacts" "$corpus"
  local fork=()
  (( workers > 1 )) && fork=(-fork="$workers" -ignore_crashes=0)
  # shellcheck disable=SC2086  # options and seeds are word lists
  "$program" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts" "${fork[@]}" \
      $options "$corpus" $seeds > "$logs/$name.log" 2>&1
  local rc=$?
  local execs
  execs=$(grep -oE '^#[0-9]+' "$logs/$name.log" | tr -d '#' | sort -n | tail -1)
  local stat
  stat=$(grep -oE 'stat::number_of_executed_units: [0-9]+' "$logs/$name.log" | grep -oE '[0-9]+$' | tail -1)
  [[ -n "$stat" ]] && execs=$stat
  printf '%s %s %s\n' "$name" "${execs:-0}" "$rc" > "$logs/$name.result"
}
export -f run_one

rm -f "$logs"/*.result "$logs"/*.log
printf '%s\n' "${targets[@]}" | xargs -d '\n' -P "$parallel" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$workers" "$build" "$logs" &
runner=$!
# A progress line a running program (its log started, no result yet) every PROGRESS_SECONDS: the
# executions its last status line gave.
start=$(date +%s)
last=$start
while kill -0 "$runner" 2>/dev/null; do
  sleep 1
  now=$(date +%s)
  [ $((now - last)) -ge "$progress_seconds" ] || continue
  last=$now
  done_count=$(find "$logs" -name '*.result' | wc -l)
  echo "[fuzz] $((now - start)) s: $done_count of $count programs done"
  for line in "${targets[@]}"; do
    name=${line%%|*}
    [ -f "$logs/$name.log" ] && [ ! -f "$logs/$name.result" ] || continue
    execs=$(grep -a -oE '^#[0-9]+' "$logs/$name.log" | tail -1 | tr -d '#')
    echo "[fuzz]   $name: running, ${execs:-0} executions so far"
  done
done
wait "$runner"

total=0
failed=0
printf '%-26s %14s  %s\n' program executions result
for line in "${targets[@]}"; do
  name=${line%%|*}
  read -r _ execs rc < "$logs/$name.result" || { execs=0; rc=1; }
  total=$(( total + execs ))
  result=ok
  if [[ "$rc" != 0 ]]; then
    result="FAILED (exit $rc; see $logs/$name.log and $build/fuzz-artifacts/$name/)"
    failed=1
  fi
  printf '%-26s %14s  %s\n' "$name" "$execs" "$result"
done
printf '%-26s %14s\n' total "$total"
exit $failed
