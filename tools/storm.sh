#!/usr/bin/env bash
# Runs the client's push storm against the local server: publishes the packed data bundle as the
# asset package "main" and runs
#   client --storm SEED [more client arguments] --peers <the local peers' arguments>
# with the local peers inside the client, on its simulated clock (the demo's scripts, so that the
# login reaches home)
# in a folder of its own. Prints the storm's summary line and its fault lines; exits with the
# client's status (0: home reached after the last login and no Error line).
#   tools/storm.sh build/dev 7 --storm-rounds 3
set -euo pipefail
build=${1:-build/dev}
seed=${2:-1}
shift 2 || true
# shellcheck source=tools/local-peers.sh
. "$(dirname "$0")/local-peers.sh"
work="$build/storm/$seed-$$"
rm -rf "$work"
mkdir -p "$work"

publish_main_package "$work/host" "2026-01-01-1"
local_peer_args "$work" --script testdata/server/session.json --script testdata/server/combat.json \
  --script testdata/server/summon.json --script testdata/server/minigame-run.json \
  --script testdata/server/activity-run.json --script testdata/server/welfare-run.json \
  --script testdata/server/draws.json --script testdata/server/idle-run.json \
  --script testdata/server/arena-run.json --script testdata/server/arena.json

status=0
"$build/apps/client/client" --data "$work/data" --account ann --storm "$seed" "$@" \
  --peers "${peer_args[@]}" >"$work/client.log" 2>"$work/client.err" || status=$?
grep -h "^\[Storm\]" "$work/client.log" "$work/client.err" || true
if [ "$status" -ne 0 ]; then
  echo "storm: seed $seed failed (exit $status); the client's output is in $work"
  grep -h -m 20 -E "ERROR|Sanitizer|runtime error" "$work/client.err" "$work/client.log" || true
  exit 1
fi
rm -rf "$work"
