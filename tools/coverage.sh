#!/usr/bin/env bash
# What the headless runs execute of the client's production code (make coverage), on the coverage
# build (the `coverage` preset: gcc --coverage, no sanitizers, -O0 -g0, shared libraries, tests on).
#
# 1. Clears the build's counts (the .gcda files beside its objects), then runs, on the simulated
#    clock and against the local peers, what `make run`, `make sweep` and `make soak` run: the tour
#    and the tap sweep's four shards (tools/run-demo.sh), the screen sweep (tools/run-demo.sh
#    sweep, with the local peers serving https:// and wss://, TLS=1, as a store build's peers do,
#    so that the transport's TLS layer runs beside the plain one of the other runs) and a short
#    storm: STORM_JOBS storms side by side (tools/storm.sh), each with its seed
#    (STORM_SEED on) and its share of the screen rotation, as the soak's workers share it, each
#    ending after STORM_ROUNDS rounds (every handled class that many bodies) and STORM_SCREEN_ROUNDS
#    rounds of its share of the rotation (every screen of the share opened that many times under the
#    pushes), not after a time, so that two runs of one tree send the same pushes however busy the
#    machine is. Every process adds
#    its counts when it exits; libgcov locks each file, so the shards and storms merge side by side.
# 2. Writes the runs' report (tools/coverage-report) to build/coverage/report/runs/, from the
#    objects of the client's programs and libraries only: header template code that only a test
#    program instantiates is in no program the runs run.
# 3. Unless TESTS=0: runs the whole suite in the build (ctest, CTEST_JOBS jobs) on top of the
#    runs' counts and writes the second report, the runs and the unit tests together (every
#    object read), to
#    build/coverage/report/runs+tests/, and the failing tests' names to report/failed-tests.txt.
# Ends with both summaries. A run that fails is named and the report still written; the status
# is then 1.
#   tools/coverage.sh build/coverage
set -uo pipefail
# shellcheck source=tools/common/cli.sh
. "$(dirname "$0")/common/cli.sh"
cli_name=coverage.sh
cli_help() {
  cat <<'EOF'
Usage: tools/coverage.sh [BUILD]
Runs the tour, the sweeps and the storms on a coverage build, then writes the reports (make coverage).
  BUILD        the coverage build folder (default build/coverage)
  -h, --help   prints this help
Environment (each optional):
  STORM_ROUNDS=N          the rounds of each storm (default 3)
  STORM_JOBS=N            the storms side by side (default 4)
  STORM_SEED=N            the first storm's seed (default 190)
  STORM_SCREEN_ROUNDS=N   the rounds of each storm's share of the screens (default 1)
  STORM_LIMIT_SECONDS=N   a stalled storm is ended after this long (default 1800)
  TESTS=0|1               1: also the suite and the runs+tests report (default 1)
  CTEST_JOBS=N            the suite's jobs (default 6)
EOF
}
for a in "$@"; do
  case "$a" in
    -h | --help) cli_help; exit 0 ;;
    -*) cli_refuse "unknown option $a" ;;
  esac
done
[ $# -le 1 ] || cli_refuse "unexpected argument '$2' (the one argument is BUILD)"
build=${1:-build/coverage}
for v in STORM_ROUNDS STORM_JOBS STORM_SEED STORM_SCREEN_ROUNDS STORM_LIMIT_SECONDS CTEST_JOBS; do
  [ -z "${!v:-}" ] || cli_whole "$v" "${!v}"
done
cli_one_of TESTS "${TESTS:-1}" 0 1
# The program the runs run: the harness (one place, so that a move of the program is one line).
client_program=apps/harness/harness
cli_build "$build" "$client_program"
storm_rounds=${STORM_ROUNDS:-3}
storm_jobs=${STORM_JOBS:-4}
storm_seed=${STORM_SEED:-190}
storm_screen_rounds=${STORM_SCREEN_ROUNDS:-1}
# A storm that stalls is ended after this many seconds (a safety bound only: the storms end by
# their rounds), so that the reports are still written; it counts as a failed run.
storm_limit=${STORM_LIMIT_SECONDS:-1800}
ctest_jobs=${CTEST_JOBS:-6}
out="$build/report"
here=$(dirname "$0")
status=0
failed=()

find "$build" -name '*.gcda' -delete
rm -rf "$out"
mkdir -p "$out"

run() {
  local name=$1
  shift
  echo "coverage: $name"
  if ! "$@" >"$out/$name.log" 2>&1; then
    echo "coverage: $name failed: see $out/$name.log"
    tail -n 5 "$out/$name.log" | sed 's/^/coverage:   /'
    failed+=("$name")
    status=1
  fi
  grep -E '^run-demo: (reach|tap reach)|^soak: ' "$out/$name.log" | sed 's/^/coverage:   /'
}

# The tour and the tap sweep (make run), the screen sweep under TLS (make sweep TLS=1), the storm (make soak).
run tour-and-taps "$here/run-demo.sh" "$build"
run screen-sweep env TLS=1 "$here/run-demo.sh" "$build" sweep
# The storms, side by side, each with its share of the rotation; their summary lines in storm.log.
storms() {
  local pids=() status=0 w parameters
  for w in $(seq 0 $((storm_jobs - 1))); do
    # The second storm plays against a server that turns the newer battle HUD off (the client
    # parameter NewHudEnable), so the older HUD's floating numbers run beside the others' newer
    # ones; the third against one whose battles end on the result screen with the heroes' damage
    # (GameOverHasDamage) in place of the plain one; the fourth against one that has hidden and
    # closed screens let go of their packages' assets (UseUIMemoryOpt).
    parameters=
    if [ "$w" = 1 ]; then parameters='NewHudEnable,false'; fi
    if [ "$w" = 2 ]; then parameters='GameOverHasDamage,1'; fi
    if [ "$w" = 3 ]; then parameters='UseUIMemoryOpt,true'; fi
    STORM_PARAMETERS="$parameters" STORM_SCREEN_LINES= timeout --kill-after=30 "$storm_limit" "$here/storm.sh" "$build" $((storm_seed + w)) --storm-rounds "$storm_rounds" \
      --storm-screen-rounds "$storm_screen_rounds" --storm-screen-part "$w/$storm_jobs" >"$out/storm-$w.txt" 2>&1 &
    pids+=($!)
  done
  for w in "${!pids[@]}"; do wait "${pids[$w]}" || status=1; done
  cat "$out"/storm-*.txt
  return "$status"
}
run storm storms
grep -h '^\[Storm\] \(seed\|screens:\|battles:\)' "$out"/storm-*.txt | sed 's/^/coverage:   /'

"$here/coverage-report" --build "$build" --out "$out/runs" --objects client \
  --title "the headless runs: the tour, the tap sweep, the screen sweep, ${storm_jobs} storms of ${storm_rounds} rounds, each through its share of the screens ${storm_screen_rounds} times (seeds from ${storm_seed})" ||
  status=1

if [ "${TESTS:-1}" != 0 ]; then
  echo "coverage: the suite (ctest -j $ctest_jobs in $build)"
  ctest --test-dir "$build" -j "$ctest_jobs" --timeout 900 >"$out/ctest.log" 2>&1
  sed -n -E 's/^[[:space:]]*[0-9]+ - ([^ ]+) \((.*)\)$/\1 (\2)/p' "$out/ctest.log" >"$out/failed-tests.txt"
  grep -E 'tests passed' "$out/ctest.log" | sed 's/^/coverage:   /'
  if [ -s "$out/failed-tests.txt" ]; then
    echo "coverage:   failing in the coverage build (listed in $out/failed-tests.txt):"
    sed 's/^/coverage:     /' "$out/failed-tests.txt"
  fi
  "$here/coverage-report" --build "$build" --out "$out/runs+tests" \
    --title "the headless runs and the unit tests (ctest in the coverage build)" || status=1
fi

echo "coverage: the runs alone ($out/runs/summary.txt):"
sed -n '/^Whole/,/^$/p' "$out/runs/summary.txt" | sed 's/^/coverage:   /'
if [ -f "$out/runs+tests/summary.txt" ]; then
  echo "coverage: the runs and the unit tests ($out/runs+tests/summary.txt):"
  sed -n '/^Whole/,/^$/p' "$out/runs+tests/summary.txt" | sed 's/^/coverage:   /'
fi
echo "coverage: the HTML view of the runs: $out/runs/html/index.html"
[ -f "$out/runs+tests/html/index.html" ] && echo "coverage: the HTML view of the runs and the unit tests: $out/runs+tests/html/index.html"
if [ "${#failed[@]}" -gt 0 ]; then
  echo "coverage: failed runs: ${failed[*]}"
fi
exit "$status"
