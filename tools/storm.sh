#!/usr/bin/env bash
# Runs the client's push storm against the local server: publishes the packed data bundle as the
# asset package "main", starts the local peers on free ports (the demo's scripts, so that the
# login reaches home), writes a Dev boot configuration that points at them and runs
#   client --storm SEED [more client arguments]
# in a folder of its own. Prints the storm's summary line and its fault lines; exits with the
# client's status (0: home reached after the last login and no Error line).
#   tools/storm.sh build/dev 7 --storm-rounds 3
set -euo pipefail
build=${1:-build/dev}
seed=${2:-1}
shift 2 || true
work="$build/storm/$seed-$$"
rm -rf "$work"
mkdir -p "$work"

tools/publish-package.py "$work/host" main "2026-01-01-1" "data_data=$build/testdata/data_data" \
  "data_SlbMap=testdata/gridlib/sample.grid" >/dev/null

"$build/apps/devserver/devserver" --port 0 --script testdata/server/session.json --script testdata/server/combat.json \
  --script testdata/server/summon.json --script testdata/server/minigame-run.json \
  --script testdata/server/activity-run.json --script testdata/server/welfare-run.json \
  --script testdata/server/draws.json --script testdata/server/idle-run.json \
  --script testdata/server/arena-run.json --script testdata/server/arena.json \
  --world-map testdata/server/worldmap-area.json \
  --front testdata/server/front.json --front-port 0 \
  --asset-root "$work/host" --asset-port 0 --log-port 0 >"$work/devserver.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT

for _ in $(seq 1 100); do
  grep -q "log endpoint on" "$work/devserver.log" && break
  kill -0 "$server" 2>/dev/null || { cat "$work/devserver.log"; echo "storm: the local server did not start"; exit 1; }
  sleep 0.1
done
front=$(sed -n 's/^devserver: front server on //p' "$work/devserver.log")
assets=$(sed -n 's/^devserver: asset host on \([^ ]*\) serving .*/\1/p' "$work/devserver.log")
logs=$(sed -n 's/^devserver: log endpoint on //p' "$work/devserver.log")
if [ -z "$front" ] || [ -z "$assets" ] || [ -z "$logs" ]; then
  cat "$work/devserver.log"
  echo "storm: the local server did not report its addresses"
  exit 1
fi
cat >"$work/BootConfig.json" <<JSON
{"CodeName":"Dev","appVersion":{"buildVersion":"1.0.0","buildNum":1},
 "url":"$front","urlType":"Front","assetPackageNames":"main","assetCDNUri":"$assets"}
JSON

status=0
"$build/apps/client/client" --boot-config "$work/BootConfig.json" --data "$work/data" --account ann \
  --remote-log "$logs" --storm "$seed" "$@" >"$work/client.log" 2>"$work/client.err" || status=$?
grep -h "^\[Storm\]" "$work/client.log" "$work/client.err" || true
if [ "$status" -ne 0 ]; then
  echo "storm: seed $seed failed (exit $status); the client's output is in $work"
  grep -h -m 20 -E "ERROR|Sanitizer|runtime error" "$work/client.err" "$work/client.log" || true
  exit 1
fi
rm -rf "$work"
