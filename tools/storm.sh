#!/usr/bin/env bash
# Runs the client's push storm against the local server: publishes the packed data bundle as the
# asset package "main" and runs
#   harness --storm SEED [more harness arguments] --peers <the local peers' arguments>
# with the local peers inside the client, on its simulated clock (the demo's scripts, so that the
# login reaches home), in a folder of its own. Prints the storm's summary lines and its fault lines;
# exits with the client's status (0: home reached after the last login and no fault).
#   tools/storm.sh build/dev 7 --storm-rounds 3
# SEED may be a list, "20261230,commit": the storms run side by side, each with its own peers,
# and "commit" stands for a seed made from the checkout's commit (its hash's first 12 hex digits),
# so that each commit meets a seed no one tuned it to. A fault line prints how to replay it.
# The engine's random generator starts from the storm's seed too (client --random-seed), so that
# a replay of a fault meets the draws of the run that found it.
# STORM_HEAP_PROFILE=1 prints the address sanitizer's heap profile (the 25 largest allocation
# contexts of 90 % of the live heap) with each minute's live-heap line, =N the N largest of all
# of it, and keeps the run's folder (the profiles are in its client.err).
set -euo pipefail
# shellcheck source=tools/common/cli.sh
. "$(dirname "$0")/common/cli.sh"
cli_name=storm.sh
cli_help() {
  cat <<'EOF'
Usage: tools/storm.sh [BUILD] [SEEDS] [CLIENT ARGUMENTS...]
Runs the client's push storm against the local peers and prints its summary and fault lines.
  BUILD              the build folder that holds the client program (default build/dev)
  SEEDS              the storm's seed, or a list run side by side, "commit" a seed made from
                     the checkout's commit (default 1)
  CLIENT ARGUMENTS   passed on to the client after --storm SEED (default none), e.g.
                     --storm-rounds 3, --storm-seconds 60, --storm-screen-part 0/2
  -h, --help         prints this help
Environment (each optional):
  STORM_RSS_MB=N         the memory bound past which an allocation fails (default 6000)
  STORM_SCREEN_LINES=1   also the per-screen figures "[Storm] screen ..." (default off)
  STORM_HEAP_PROFILE=1|N the sanitizer's heap profile with each minute's heap line (default off)
  STORM_PARAMETERS='NAME,VALUE;...'  client parameters that stand in the published tables in place
                         of the sample's (default none), e.g. 'NewHudEnable,false'
  DEMO_START_DATE=Y-M-D  the server clock's day (default 2027-01-04)
EOF
}
for a in "$@"; do
  case "$a" in
    -h | --help) cli_help; exit 0 ;;
  esac
done
build=${1:-build/dev}
seeds=${2:-1}
case "$build" in
  -*) cli_refuse "unknown option $build (the first argument is the build folder)" ;;
esac
# The arguments after BUILD and SEEDS go to the client; with fewer, there are none.
if [ $# -ge 2 ]; then shift 2; else shift $#; fi
case "$seeds" in
  -*) cli_refuse "SEEDS: not a seed: '$seeds' (a client argument comes after BUILD and SEEDS)" ;;
esac
IFS=, read -r -a seed_list <<<"$seeds"
for s in "${seed_list[@]}"; do
  [ "$s" = commit ] || cli_whole SEEDS "$s"
done
cli_whole STORM_RSS_MB "${STORM_RSS_MB:-6000}"
IFS=';' read -r -a parameter_rows <<<"${STORM_PARAMETERS:-}"
for row in "${parameter_rows[@]}"; do
  [[ "$row" =~ ^[A-Za-z][A-Za-z0-9_]*,[^,]*$ ]] || cli_refuse "STORM_PARAMETERS: not NAME,VALUE: '$row'"
done
# The program the storm runs in: the harness (the client with the storm and the local peers; one
# place, so that a move of the program is one line).
client_program=apps/harness/harness
cli_build "$build" "$client_program"

if [ "${seeds#*,}" != "$seeds" ] || [ "$seeds" = commit ]; then
  IFS=, read -r -a list <<<"$seeds"
  mkdir -p "$build/storm"
  pids=()
  outs=()
  for seed in "${list[@]}"; do
    if [ "$seed" = commit ]; then
      hash=$(git -C "$(dirname "$0")/.." rev-parse HEAD 2>/dev/null || echo 0)
      seed=$((16#${hash:0:12}))
      echo "[Storm] seed $seed is made from commit $hash"
    fi
    # Side by side, each with its own peers; their lines are printed seed by seed.
    outs+=("$build/storm/seed-$seed-$$.txt")
    "$0" "$build" "$seed" "$@" >"${outs[-1]}" 2>&1 &
    pids+=($!)
  done
  status=0
  for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || status=1
    cat "${outs[$i]}"
    rm -f "${outs[$i]}"
  done
  exit "$status"
fi
seed=$seeds
# shellcheck source=tools/local-peers.sh
. "$(dirname "$0")/local-peers.sh"
work="$build/storm/$seed-$$"
rm -rf "$work"
mkdir -p "$work"

# STORM_PARAMETERS: the storm plays against a server whose client parameters differ from the
# sample's in those rows (the older battle HUD, say): the sample tables are packed again with each
# named row replaced, and that bundle is published.
if [ ${#parameter_rows[@]} -gt 0 ]; then
  mkdir -p "$work/tables-src"
  cp -r testdata/tables/. "$work/tables-src"
  for row in "${parameter_rows[@]}"; do
    grep -v "^${row%%,*}," "$work/tables-src/ClientParameter.csv" >"$work/tables-src/ClientParameter.new" || true
    printf '%s,\n' "$row" >>"$work/tables-src/ClientParameter.new"
    mv "$work/tables-src/ClientParameter.new" "$work/tables-src/ClientParameter.csv"
  done
  "$build/tools/tablepack/tablepack" "$work/tables-src" "$work/packed" >/dev/null
  data_bundle="$work/packed/data_data"
  echo "[Storm] seed $seed plays with the client parameters ${STORM_PARAMETERS}"
fi
publish_main_package "$work/host" "2026-01-01-1"
# The VIP service's QR image (the client asks the asset host for it): here as an image tool writes
# a QR code with the service's logo over its middle, in full colour with alpha.
mkdir -p "$work/host/qr/png"
cp testdata/shared-dialogs/qr-service-rgba.png "$work/host/qr/png/linux.png"
local_peer_args "$work" --script testdata/server/session.json --script testdata/server/combat.json \
  --script testdata/server/summon.json --script testdata/server/minigame-run.json \
  --script testdata/server/activity-run.json --script testdata/server/welfare-run.json \
  --script testdata/server/draws.json --script testdata/server/idle-run.json \
  --script testdata/server/arena-run.json --script testdata/server/arena.json --script testdata/server/sweep-cues.json \
  --script testdata/server/account-holdings.json

status=0
# A storm's memory is held: past STORM_RSS_MB (6000 MB unless set) the next allocation fails with
# the sanitizer's report and its stack, so that a pushed number that grows memory without bound is
# a fault of its own instead of a process the system's memory killer ends.
export ASAN_OPTIONS="soft_rss_limit_mb=${STORM_RSS_MB:-6000}:allocator_may_return_null=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
"$build/$client_program" --data "$work/data" --account ann --storm "$seed" \
  --start-date "${DEMO_START_DATE:-2027-01-04}" --random-seed "$seed" "$@" \
  --peers "${peer_args[@]}" >"$work/client.log" 2>"$work/client.err" || status=$?
# The storm's lines: its own ("[Storm] ...") and those it logged through the client's log, which
# carry their level first ("[Error] [Storm] ..."). The per-screen figures ("[Storm] screen NAME:
# opened ...") only when asked (the soak's totals).
storm_lines='^(\[(Error|Warning|Info)\] )?\[Storm\]'
if [ -n "${STORM_SCREEN_LINES:-}" ]; then
  grep -a -h -E "$storm_lines" "$work/client.log" "$work/client.err" || true
else
  grep -a -h -E "$storm_lines" "$work/client.log" "$work/client.err" | grep -a -v "^\[Storm\] screen " || true
fi
if [ "$status" -ne 0 ]; then
  echo "storm: seed $seed failed (exit $status); the client's output is in $work"
  grep -a -h -m 20 -E "ERROR|Sanitizer|runtime error" "$work/client.err" "$work/client.log" || true
  # The first fault's input: its message of the seed, under the screen that was open.
  fault=$(grep -a -h -m 1 "^\[Storm\] fault seed $seed message [0-9]" "$work/client.err" || true)
  if [ -n "$fault" ]; then
    message=$(sed -n 's/^\[Storm\] fault seed [0-9]* message \([0-9]*\) .*/\1/p' <<<"$fault")
    screen=$(sed -n 's/^[^(]*([^)]*, screen \([A-Za-z0-9_]*\)).*/\1/p' <<<"$fault")
    echo "storm: replay with harness --storm $seed --random-seed $seed --storm-replay $message${screen:+ --storm-screen $screen}"
  fi
  exit 1
fi
# A heap-profile run keeps its folder: the profiles are in client.err.
if [ -n "${STORM_HEAP_PROFILE:-}" ]; then
  echo "storm: the heap profiles are in $work/client.err"
else
  rm -rf "$work"
fi
