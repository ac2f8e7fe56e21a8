#!/usr/bin/env bash
# Plays the client by hand against the local server (make play). Publishes the packed data bundle
# as the asset package "main", starts the local server's program (devserver) with the sample scripts
# on free ports, writes a boot configuration that points at it, and starts the client a player runs
# (no tour, on the machine's clock) as the local account, in a fresh application folder. The first
# line commands are typed for the player: wait for the login screen's start button, tick the
# agreement, press start, wait for the main screen. From then on each line typed on standard input
# is one of the client's commands (`help` lists them: the shown screens, their buttons, a tap by
# name, a screen opened by name), and the client steps at home until it is stopped: Ctrl-C or
# `quit` ends the client and the server. Prints the addresses and the paths of both logs.
#
#   tools/play.sh [BUILD]                  BUILD: the build folder (default build/dev)
#   PLAY_ACCOUNT=NAME tools/play.sh        log in as NAME (default ann, the sample player)
#   printf 'screens\nquit\n' | tools/play.sh   commands from a pipe: ends when they do
set -euo pipefail
usage="usage: tools/play.sh [BUILD]  (BUILD: the build folder, default build/dev; PLAY_ACCOUNT=NAME: the account, default ann)"
case "${1:-}" in
  --help | -h)
    echo "$usage"
    exit 0
    ;;
  -*)
    echo "play: unknown option $1" >&2
    echo "$usage" >&2
    exit 2
    ;;
esac
if [ $# -gt 1 ]; then
  echo "play: one build folder at most, not: $*" >&2
  exit 2
fi
build=${1:-build/dev}
# The programs: the client a player runs and the local server's program.
client="$build/apps/client/client"
devserver="$build/apps/devserver/devserver"
for program in "$client" "$devserver"; do
  if [ ! -x "$program" ]; then
    echo "play: no program at $program: build first (make build), or name the build folder (tools/play.sh build/dev)" >&2
    exit 2
  fi
done
account=${PLAY_ACCOUNT:-ann}
work="$build/play"
rm -rf "$work"
mkdir -p "$work"
# shellcheck source=tools/local-peers.sh
. "$(dirname "$0")/local-peers.sh"

publish_main_package "$work/host" "2027-01-04-1" "data_GridEvilMap=testdata/gridlib/evil.grid"
# The VIP service's QR image, asked of the asset host (--qr-server below).
mkdir -p "$work/host/qr/png"
cp testdata/shared-dialogs/qr-service.png "$work/host/qr/png/linux.png"

# The sample scripts: the session and the runs' answers first, then each feature's, so that the
# screens a player opens find what they ask for.
scripts=()
for f in session combat summon minigame-run rank-run champ-run activity-run welfare-run draws idle-run arena-run arena \
  quest-run worldmap-run worldmap-commendation diceboard-run beauty-skill beauty-gift student-study saveaqiu-run teamadv-run \
  digtreasure-run bag-run friends-run goldencarrot-run cooking-run trade-run \
  account activity battle boardstates building-screens building buildingboard camp camp-flags camp-parts camp-skins champ chat \
  chicken clan clan-rank combat-records cookingrecords diceboard dicedialogs digtreasure dungeon \
  equip-screens events7 feed friends game2048 gems glacier goldencarrot guide halidom relic headbox help housekeeper-figure pets \
  housekeeper-outputs artifact-contract artifact hero-collection hero herolist home housekeeper-missions housekeeper-skins \
  housekeeper invite items lode login mail mailbox minigame modes-screens babel-tower msgboard newhero pawnshop pay player \
  profile quest rank-screens rank redpacket-screens redpacket rename saveaqiu-screens saveaqiu season-gifts season-hunting \
  season-pages season-pass season-signin seasons-screens social talent team-screens teamadv teamadv-screens trade-screens \
  training travel wall welfare worldmap worldmap-scenes worldmap-self live-screens season-target first-bonus achievements \
  student-marry social-login pass-login account-holdings; do
  scripts+=(--script "testdata/server/$f.json")
done

"$devserver" --port 0 --front testdata/server/front.json --front-port 0 --asset-root "$work/host" --asset-port 0 \
  --log-port 0 --world-map testdata/server/worldmap-area.json "${scripts[@]}" >"$work/devserver.log" 2>&1 &
server=$!
echo "$server" >"$work/devserver.pid"
stop_server() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
}
trap stop_server EXIT
for _ in $(seq 1 100); do
  grep -q '^devserver: log endpoint on ' "$work/devserver.log" 2>/dev/null && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "play: the local server did not start:" >&2
    cat "$work/devserver.log" >&2
    exit 1
  fi
  sleep 0.1
done
game=$(sed -n 's/^devserver: game server on //p' "$work/devserver.log")
front=$(sed -n 's/^devserver: front server on //p' "$work/devserver.log")
assets=$(sed -n 's/^devserver: asset host on \([^ ]*\) serving .*/\1/p' "$work/devserver.log")
logs=$(sed -n 's/^devserver: log endpoint on //p' "$work/devserver.log")
if [ -z "$front" ] || [ -z "$assets" ] || [ -z "$logs" ]; then
  echo "play: the local server did not name its addresses in time: see $work/devserver.log" >&2
  exit 1
fi
printf '{"CodeName":"Dev","appVersion":{"buildVersion":"1.0.0-202701010000","buildNum":1},"url":"%s","urlType":"Front","assetPackageNames":"main","assetCDNUri":"%s","flag":[]}\n' \
  "$front" "$assets" >"$work/boot.json"

echo "play: the local server: game server $game, front server $front, asset host $assets, log endpoint $logs"
echo "play: its log: $work/devserver.log; the client's log: $work/client.log; the boot configuration: $work/boot.json"
echo "play: logging in as $account; then type a command a line (help lists them); Ctrl-C or quit ends both"
# Ctrl-C reaches the client (which stops at the end of its frame) and the line reader; this script
# goes on to stop the server and say so. tee -i: the client's last lines (its summary) still reach
# the log after a Ctrl-C.
trap ':' INT
set +e
{
  printf 'wait LoginDialog okBtn\ntap LoginDialog saveBtn\ntap LoginDialog okBtn\nwait MainDialog\nscreens\n'
  cat
} | "$client" --boot-config "$work/boot.json" --data "$work/data" --account "$account" --remote-log "$logs" \
  --qr-server "$assets" 2>&1 | tee -i "$work/client.log"
codes=("${PIPESTATUS[@]}")
set -e
status=${codes[1]}
echo "play: stopped (client exit $status); logs: $work/client.log, $work/devserver.log"
exit "$status"
