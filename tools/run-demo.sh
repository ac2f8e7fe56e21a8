#!/usr/bin/env bash
# Runs the client against the local server: publishes the packed data bundle as
# the asset package "main" and runs the client with the local peers (game server, front server,
# asset host, log endpoint) on free ports inside its own process (client --peers), on the
# client's simulated clock: frames run back to back, each a fixed step of the frame pace, and the
# device's and the server's clocks move with them, so a wait costs frames, not wall time
# (CLOCK=realtime paces them to the frame rate). The client writes a Dev boot configuration that
# points at the peers; its demo script plays the login screens
# (agreement, server selection, start) as a player would, reaches the main screen and the idle
# battle behind it (its world "Idle-" and the map id),
# lists its feature buttons and home tabs, logs the dialog stack, then tours the hero
# list, a hero's detail and level-up page, the star-up page, the altar, the hero bag and
# an item's use dialog over what the server pushed at login (heroes, items, equipment,
# the chapter), logging what each shows, goes back home, taps the Building tab to open the
# base screen over its map (the package's "data_SlbMap"), levels the hall from its detail screen
# (answered by building.json) and goes back home again, taps the world-map tab
# to open the world screen over the world map the server opened (the area feed of worldmap-area.json),
# logs its position label and goes back home, where the main-task
# tip's quest has started its tutorial group and the demo taps the overlay's mask through its steps, opens
# the summoning screen, draws once and skips through the draw results, opens the mini-game entrance
# and plays game 13 at level 1 up to the server's progress push, asks the server for the demo
# activity's season, taps its main-screen entry and logs the season's page under its tab bar, asks for
# the team adventure's season (in its exploration phase), taps its entry and logs its main page, opens the
# welfare screen and claims the month sign-in's first day, opens the dream-tree season's butterfly screen and
# draws once up to its reward dialog, then types a Lobby line in the chat screen,
# waits for its echo on the main screen's ticker and opens the mailbox (the two mails of the login),
# logging the ticker rows, the mails and the dialog stack, then opens the arena screen, challenges the
# first opponent of its challenge list and watches the replay to the arena result dialog (the turn and
# ranking of arena-run.json, the opponents and the fight of arena.json), logging the dialog stack at each,
# checks that the home music ("bgm_home") plays, opens the detail page of the pushed equipment, claims
# the complete daily quest on the quest screen (answered by quest-run.json), lists the world map's marks
# from the world screen's mark button, opens the friend invite and temple achievement screens and plays
# the merge defence's first wave, enters the battle-experience scene, logs its set-up screen and taps fight,
# logging the rows each screen shows;
# logged in as the test account; the VIP service's QR images are asked of the asset host (--qr-server). A failed login, an Error line, a screen showing nothing or a crash fails the run.
# With TLS=1 every peer serves https:// and wss:// with a certificate the local server makes at
# start, and the boot configuration names its authority as "tlsCaFile".
# The loops the tour plays past their first move (the hall levelled on the base screen, game 13
# played to its result panel, the demo season's pages turned from its tab bar, its shop's first
# goods bought, the travel board walked round its ring, a camp part composed) each log a reach
# line; the run fails when one is missing (docs/reach.md).
# The last line gives the tour's reach: how many registered screens it opened.
# Then the tour's player comes back (build/dev/demo-return): the client starts again on the device
# store the tour left and checks the settings the tour changed were read at start-up, with the
# tables read from their CSV sources in testdata/tables (harness --tables) instead of the bundle,
# and opens the base and the temple, whose block tables build their indexes from those rows.
# The sweep logs in and opens every registered screen (game::ScreenSweep: each opened by name,
# stepped, looked at and closed back to home); its last lines give how many it opened and how many
# of those showed content.
#
#   tools/run-demo.sh build/dev              the tour (make run)
#   tools/run-demo.sh build/dev sweep        the sweep of every screen, with its figures (make sweep)
#   tools/run-demo.sh build/dev --sweep I/N  only the sweep of shard I of N (the screen_sweep tests)
#   SWEEP_ONLY=A,B tools/run-demo.sh build/dev --sweep 0/1   only those screens
#   tools/run-demo.sh build/bench framecost  every screen's mean and worst frame (build/bench/frame-report.txt)
#   tools/run-demo.sh build/dev views        the taps whose screens are filled through their views
#   tools/run-demo.sh build/dev --taps I/N   the tap sweep of shard I of N:
#                                            every control of each screen tapped (game::TapSweep)
# The game server's clock runs from DEMO_START_HOUR (default 20) o'clock of DEMO_START_DATE
# (default 2027-01-04, a Monday) in the server zone (UTC+8) on, so that the daily windows the
# screens follow (the 2048 board's new games before 22:00, the rescue's play hours) and the
# weekday's activities (the temple of the day) stand alike whenever and wherever a run starts.
# The engine's random generator starts from DEMO_RANDOM_SEED (default 20270104), so that the draws
# of the views, effects and screens (a shake, a picked sound, a drawn position) are those of the
# last run of the same build, and with them the lines the runs execute.
# With UI_MEMORY_OPT=1 the shards (--sweep I/N, --taps I/N) run with the client parameter
# UseUIMemoryOpt on, which the sample leaves off (hidden and closed screens let go of their
# packages' assets): the sample tables are packed again with that row added, and the shard's
# folder is named ...-uimem-I, so that these runs stand beside the plain ones.
# The taps are strict unless TAPS_STRICT=0: they fail on a control whose tap did nothing unlisted
# and on any fault.
# With TAP_SHARDS=N (default 4; 0 leaves the taps out),
# after the tour make run taps every control of every registered screen in N shards side
# by side ( build/dev/taps-I/client.log, what each tap did in build/dev/tap-report.txt)
# and ends with the tap reach: the controls tapped (among them those dragged or held, where a
# screen reads a drag or a long press), those that did what they are for, those listed in
# docs/wiring.md as doing nothing by design.
set -euo pipefail
# shellcheck source=tools/common/cli.sh
. "$(dirname "$0")/common/cli.sh"
cli_name=run-demo
cli_help() {
  cat <<'EOF'
Usage: tools/run-demo.sh [BUILD] [MODE] [SHARD]
Runs the client against the local peers: the tour and the tap sweep (make run), or one of the modes.
  BUILD        the build folder that holds the client program (default build/dev)
  MODE         what to run (default tour):
                 tour       the tour, the returning player, then the tap sweep in TAP_SHARDS shards
                 sweep      the screen sweep of every registered screen (make sweep)
                 --sweep    the screen sweep of shard SHARD only (the screen_sweep tests)
                 --taps     the tap sweep of shard SHARD only (the tap_sweep tests)
                 views      the taps whose screens are filled through their views
                 framecost  every screen's mean and worst frame (make bench, on build/bench)
  SHARD        I/N: shard I of N, for --sweep and --taps (default 0/1)
  -h, --help   prints this help
Environment (each optional):
  TAP_SHARDS=N           the tour's tap sweep in N shards side by side; 0 leaves it out (default 4)
  TAPS_STRICT=0|1        1: a tap that did nothing unlisted, or a fault, fails the taps (default 1)
  SWEEP_ONLY=A,B         only these screens in --sweep and --taps; a name that fits none is refused
  UI_MEMORY_OPT=1        the shards with the client parameter UseUIMemoryOpt on (default off)
  CLOCK=simulated|realtime  the client's clock (default simulated: frames back to back)
  TLS=1                  the local peers serve https:// and wss:// (default off)
  DEMO_START_DATE=Y-M-D  the server clock's day (default 2027-01-04)
  DEMO_START_HOUR=H      the server clock's hour in UTC+8 (default 20)
  DEMO_RANDOM_SEED=N     the engine's random seed (default 20270104)
  DEVICE_STORE_FROM=DIR  the client starts on the device store of an earlier run (default none)
EOF
}
for a in "$@"; do
  case "$a" in
    -h | --help) cli_help; exit 0 ;;
  esac
done
[ $# -le 3 ] || cli_refuse "unexpected argument '$4' (the arguments are BUILD MODE SHARD)"
build=${1:-build/dev}
mode=${2:-tour}
shard=${3:-0/1}
case "$build" in
  -*) cli_refuse "unknown option $build" ;;
esac
cli_one_of mode "$mode" tour sweep --sweep --taps views framecost
if [ $# -ge 3 ] && [ "$mode" != --sweep ] && [ "$mode" != --taps ]; then
  cli_refuse "mode $mode takes no shard (given '$shard'); --sweep and --taps do"
fi
if ! [[ "$shard" =~ ^[0-9]+/[0-9]+$ ]] || [ "${shard#*/}" -eq 0 ] || [ "${shard%/*}" -ge "${shard#*/}" ]; then
  cli_refuse "SHARD: not I/N with I below N: '$shard'"
fi
cli_whole TAP_SHARDS "${TAP_SHARDS:-4}"
cli_one_of TAPS_STRICT "${TAPS_STRICT:-1}" 0 1
cli_one_of CLOCK "${CLOCK:-simulated}" simulated realtime
cli_whole DEMO_START_HOUR "${DEMO_START_HOUR:-20}"
cli_whole DEMO_RANDOM_SEED "${DEMO_RANDOM_SEED:-20270104}"
if ! [[ "${DEMO_START_DATE:-2027-01-04}" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]]; then
  cli_refuse "DEMO_START_DATE: not a date YYYY-MM-DD: '${DEMO_START_DATE}'"
fi
# The program every mode runs: the harness (the client with the tour, the sweeps and the local
# peers; one place, so that a move of the program is one line).
client_program=apps/harness/harness
cli_build "$build" "$client_program"
client="$build/$client_program"
run_tag=
if [ "${UI_MEMORY_OPT:-}" = 1 ]; then run_tag=-uimem; fi
# shellcheck source=tools/local-peers.sh
. "$(dirname "$0")/local-peers.sh"

# The tour and the taps log in as the local test account; the screen sweep through the platform
# SDK's login, as a store build does (the desktop module's account, which the front server's
# fixture gives the same player).
login_args=(--account ann)
if [ "$mode" = sweep ] || [ "$mode" = --sweep ]; then login_args=(); fi

# Runs the client against freshly started local peers in folder $1 with the client arguments after it.
run_client() {
  local demo=$1
  shift
  rm -rf "$demo"
  mkdir -p "$demo"
  # DEVICE_STORE_FROM: the client starts on the device store (the application folder) of an earlier run.
  if [ -n "${DEVICE_STORE_FROM:-}" ]; then cp -r "$DEVICE_STORE_FROM" "$demo/data"; fi
  if [ "${UI_MEMORY_OPT:-}" = 1 ]; then
    mkdir -p "$demo/tables-src"
    cp -r testdata/tables/. "$demo/tables-src"
    printf 'UseUIMemoryOpt,true,\n' >>"$demo/tables-src/ClientParameter.csv"
    "$build/tools/tablepack/tablepack" "$demo/tables-src" "$demo/packed" >/dev/null
    data_bundle="$demo/packed/data_data"
  fi
  local tls_args=()
  if [ "${TLS:-}" = 1 ]; then
    mkdir -p "$demo/tls"
    tls_args=(--tls "$demo/tls")
  fi

  publish_main_package "$demo/host" "${DEMO_START_DATE:-2027-01-04}-1" "data_GridEvilMap=testdata/gridlib/evil.grid"
  # The VIP service's QR image, asked of the asset host by platform (--qr-server below).
  mkdir -p "$demo/host/qr/png"
  cp testdata/shared-dialogs/qr-service.png "$demo/host/qr/png/linux.png"

  # The feature scripts answer what the screens ask for when they open (ranks, records, shops,
  # rounds); after the tour's own scripts, so the tour's requests keep their answers.
  local features=()
  for f in \
    account activity battle boardstates building-screens building buildingboard camp camp-flags camp-parts camp-skins champ chat \
    chicken clan clan-rank combat-records cookingrecords diceboard dicedialogs digtreasure dungeon \
    equip-screens events7 feed friends game2048 gems glacier goldencarrot guide halidom relic headbox help housekeeper-figure pets housekeeper-outputs artifact-contract artifact \
    hero-collection hero herolist home housekeeper-missions housekeeper-skins housekeeper invite \
    items lode login mail mailbox minigame modes-screens babel-tower msgboard newhero pawnshop pay player profile quest \
    rank-screens rank redpacket-screens redpacket rename saveaqiu-screens saveaqiu season-gifts \
    season-hunting season-pages season-pass season-signin seasons-screens social talent team-screens teamadv \
    teamadv-screens trade-screens training travel wall welfare worldmap worldmap-scenes worldmap-self live-screens season-target first-bonus achievements student-marry social-login pass-login \
    shop gear-run companion-run modes-run activity-state clan-state worldmap-union worldmap-march teamadv-layers account-state sweep-cues worldmap-marks account-holdings; do
    features+=(--script "testdata/server/$f.json")
  done

  local_peer_args "$demo" --start-hour "${DEMO_START_HOUR:-20}" --script testdata/server/session.json --script testdata/server/combat.json \
    --script testdata/server/summon.json --script testdata/server/minigame-run.json --script testdata/server/rank-run.json --script testdata/server/champ-run.json \
    --script testdata/server/activity-run.json --script testdata/server/welfare-run.json \
    --script testdata/server/draws.json --script testdata/server/idle-run.json \
    --script testdata/server/arena-run.json --script testdata/server/arena.json --script testdata/server/quest-run.json \
    --script testdata/server/worldmap-run.json --script testdata/server/worldmap-commendation.json \
    --script testdata/server/diceboard-run.json --script testdata/server/beauty-skill.json --script testdata/server/beauty-gift.json --script testdata/server/student-study.json \
    --script testdata/server/saveaqiu-run.json --script testdata/server/teamadv-run.json --script testdata/server/digtreasure-run.json \
    --script testdata/server/bag-run.json --script testdata/server/friends-run.json \
    --script testdata/server/goldencarrot-run.json --script testdata/server/cooking-run.json --script testdata/server/trade-run.json \
    "${features[@]}" "${tls_args[@]}"

  # The peers run inside the client, on its simulated clock (CLOCK=realtime paces the frames to
  # the frame rate instead).
  # The client's lines go to its log, and to the console as well unless quiet_client=1 (the tour's
  # console shows the script's own lines and the log's path).
  set +e
  "$client" --data "$demo/data" "${login_args[@]}" --clock "${CLOCK:-simulated}" \
    --start-date "${DEMO_START_DATE:-2027-01-04}" --random-seed "${DEMO_RANDOM_SEED:-20270104}" "$@" \
    --peers "${peer_args[@]}" 2>&1 | if [ "${quiet_client:-0}" = 1 ]; then cat >"$demo/client.log"; else tee "$demo/client.log"; fi
  local status=${PIPESTATUS[0]}
  set -e
  return "$status"
}

# The screens whose sweep logs errors, each listed with its reason in docs/wiring.md.
known=$(awk '/^## /{on=($0 ~ /Screens the sweep sees logging errors/)} on && /^- `/{s=$0; sub(/^- `/,"",s); sub(/`.*/,"",s); printf "%s%s", sep, s; sep=","}' docs/wiring.md)

# The controls whose tap does nothing by design ("Screen/control"), each listed with its reason in
# docs/wiring.md.
display_only=$(awk '/^## /{on=($0 ~ /Controls whose tap does nothing by design/)} on && /^- `/{s=$0; sub(/^- `/,"",s); sub(/`.*/,"",s); printf "%s%s", sep, s; sep=","}' docs/wiring.md)

# Runs the tap sweep of shard $1 (I/N) into $build/taps-I; the client's arguments after it.
run_taps() {
  local part=$1
  shift
  local only=()
  if [ -n "${SWEEP_ONLY:-}" ]; then only=(--sweep-only "$SWEEP_ONLY"); fi
  run_client "$build/taps${run_tag}-${part%/*}" --taps "$part" --taps-display-only "$display_only" "${only[@]}" --frames 2000000 "$@"
}

# Strict taps (on unless TAPS_STRICT=0): a tap run fails on every control whose tap did
# nothing and that docs/wiring.md does not list display-only, on every fault of a tap ("[Taps] fault
# of") and on every Error line logged outside a tap. Prints one line for each of those in the logs
# $@ (nothing when there is none); the listed lines naming a control the sweep never met are
# printed as warnings, which fail nothing.
taps_unsettled() {
  grep -h '\[Taps\] listed display-only, never met by the sweep: ' "$@" | sed 's/.*\[Taps\] /run-demo: Warn: /' >&2 || true
  grep -h -E '\[Taps\] (did nothing, not listed display-only: |fault of |error line outside a tap: )' "$@" |
    sed 's/.*\[Taps\] //' |
    awk '/^did nothing, not listed display-only: / {
           sub(/^did nothing, not listed display-only: /, "")
           if ($0 == "(none)") next
           n = split($0, names, ", ")
           for (i = 1; i <= n; i++) print "did nothing, not listed display-only: " names[i]
           next
         }
         { print }' || true
}

# With TAPS_STRICT=1, fails (status 1) when the logs $@ name an unsettled control or a fault.
taps_strict() {
  [ "${TAPS_STRICT:-1}" = 1 ] || { taps_unsettled "$@" >/dev/null; return 0; }
  local lines
  lines=$(taps_unsettled "$@")
  [ -z "$lines" ] && return 0
  echo "$lines" | sed 's/^/run-demo: unsettled: /'
  echo "run-demo: strict taps: $(echo "$lines" | grep -c '^did nothing') controls did nothing unlisted, $(echo "$lines" | grep -vc '^did nothing') faults"
  return 1
}

if [ "$mode" = "--taps" ]; then
  status=0
  run_taps "$shard" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "run-demo: the tap sweep of shard $shard failed (exit $status)"
    exit 1
  fi
  "$(dirname "$0")/sweep-report" taps --out "$build/taps${run_tag}-${shard%/*}/tap-report.html" \
    "$build/taps${run_tag}-${shard%/*}/client.log" | sed 's/^sweep-report: /run-demo: the tap report: /' ||
    echo "run-demo: Warn: the report page could not be written (tools/sweep-report)"
  if ! taps_strict "$build/taps${run_tag}-${shard%/*}/client.log"; then
    echo "run-demo: the tap sweep of shard $shard failed in strict mode (TAPS_STRICT=1): see $build/taps${run_tag}-${shard%/*}/client.log and docs/wiring.md"
    exit 1
  fi
  exit 0
fi

if [ "$mode" = "--sweep" ]; then
  status=0
  only=()
  # SWEEP_ONLY=A,B: only those screens of the shard (a quick look while filling their data).
  if [ -n "${SWEEP_ONLY:-}" ]; then only=(--sweep-only "$SWEEP_ONLY"); fi
  run_client "$build/sweep${run_tag}-${shard%/*}" --sweep "$shard" --sweep-known "$known" "${only[@]}" --frames 200000 || status=$?
  "$(dirname "$0")/sweep-report" screens --out "$build/sweep${run_tag}-${shard%/*}/sweep-report.html" \
    "$build/sweep${run_tag}-${shard%/*}/client.log" | sed 's/^sweep-report: /run-demo: the sweep report: /' ||
    echo "run-demo: Warn: the report page could not be written (tools/sweep-report)"
  if [ "$status" -ne 0 ]; then
    echo "run-demo: the sweep of shard $shard failed (exit $status)"
    exit 1
  fi
  exit 0
fi

# The taps whose screens their openers fill through the screens' own views (DemoScript::PlayViews).
if [ "$mode" = "views" ]; then
  status=0
  run_client "$build/views" --views on --frames 40000 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "run-demo: the views run failed (exit $status): see $build/views/client.log"
    exit 1
  fi
  exit 0
fi

# Every screen's frame cost (make bench, on the Release build): the sweep of every registered screen
# with 30 frames of each shown screen (and of home first) measured after its opening frames; each
# one's mean and worst frame processor time go to $build/frame-report.txt, the dearest first, which
# the frame benchmark (bench/client_frames_bench) reads against bench/goals.tsv.
if [ "$mode" = "framecost" ]; then
  status=0
  echo "run-demo: measuring every registered screen's frames (log: $build/framecost.log)"
  run_client "$build/framecost" --sweep 0/1 --sweep-known "$known" --frame-cost 30 --frames 400000 \
    >"$build/framecost.log" 2>&1 || status=$?
  sed -n 's/.*\[Sweep\] frame cost: \(.*\)/\1/p' "$build/framecost.log" >"$build/frame-report.txt"
  sed -n 's/.*\[Sweep\] swept \(.*\)/run-demo: reach: the sweep swept \1/p' "$build/framecost.log"
  echo "run-demo: frame costs of $(grep -c . "$build/frame-report.txt") screens and home in $build/frame-report.txt; the dearest:"
  head -n 5 "$build/frame-report.txt" | sed 's/^/run-demo:   /'
  "$(dirname "$0")/sweep-report" screens --out "$build/sweep-report.html" "$build/framecost.log" |
    sed 's/^sweep-report: /run-demo: the sweep report: /' ||
    echo "run-demo: Warn: the report page could not be written (tools/sweep-report)"
  if [ "$status" -ne 0 ]; then
    echo "run-demo: the frame-cost sweep failed (exit $status): see $build/framecost.log"
    exit 1
  fi
  exit 0
fi

# The full sweep (about three minutes under the sanitizers). A screen that logs an Error line (but
# those listed in docs/wiring.md with their reason), throws out of a frame or leaves the stack away
# from home fails the run.
if [ "$mode" = "sweep" ]; then
  status=0
  echo "run-demo: sweeping every registered screen (log: $build/sweep.log)"
  run_client "$build/sweep" --sweep 0/1 --sweep-known "$known" --frames 200000 >"$build/sweep.log" 2>&1 || status=$?
  sed -n 's/.*\(\[Sweep\] opened with nothing shown: .*\)/\1/p' "$build/sweep.log"
  sed -n 's/.*\[Sweep\] swept \(.*\)/run-demo: reach: the sweep swept \1/p' "$build/sweep.log"
  sed -n 's/.*\[Data\] \([0-9].*\)/run-demo: data: \1/p' "$build/sweep.log"
  "$(dirname "$0")/sweep-report" screens --out "$build/sweep-report.html" "$build/sweep.log" |
    sed 's/^sweep-report: /run-demo: the sweep report: /' ||
    echo "run-demo: Warn: the report page could not be written (tools/sweep-report)"
  if [ "$status" -ne 0 ]; then
    grep -E '\[Sweep\] (stack not back at home after|error line of|still opening)|\[Data\] (parameter without|text key not)|ERROR: AddressSanitizer|runtime error' "$build/sweep.log" | head -n 20
    echo "run-demo: the screen sweep failed (exit $status): see $build/sweep.log and docs/wiring.md"
    exit 1
  fi
  exit 0
fi

status=0
# The tour plays two battles to their end at the speed the player has: more frames than the default.
echo "run-demo: the tour (the client's log: $build/demo/client.log)"
quiet_client=1 run_client "$build/demo" --frames 90000 || status=$?
if [ "$status" -ne 0 ]; then
  # The log's own account of the stop: any sanitizer report, then its last lines (the client's
  # summary and the errors it repeats under it).
  grep -a -m 5 -E 'ERROR: AddressSanitizer|runtime error' "$build/demo/client.log" | sed 's/^/run-demo:   /' || true
  tail -n 15 "$build/demo/client.log" | sed 's/^/run-demo:   /'
  echo "run-demo: the client failed (exit $status): see $build/demo/client.log"
  exit 1
fi
echo "run-demo: the client booted, went through the login screens to the main screen, toured the hero and item screens, won the chapter battle and lost the losing map by the battles' own result checks, saw the idle battle's heroes shoot, replayed the test fight, opened the base screen from the Building tab, levelled the hall and opened the camp buildings' screens from their HUD items, opened the world screen from the world-map tab, drew once on the summoning screen, played mini-game 13 at level 1 to its result, opened the demo season's pages from its entry and tab bar and bought in its shop, opened the team adventure's main page from its entry, claimed a month sign-in day on the welfare screen, drew once on the dream-tree screen, sent a Lobby line from the chat screen, opened the mailbox, fought the first opponent of the arena's challenge list to its result, heard the home music, opened the equipment detail page, claimed a daily quest, listed the world map's marks, opened the friend invite and temple achievement screens, played the merge defence's first wave, reached the grid room's first stage and walked its player along the map's wall, opened the battle-experience scene's set-up screen, tapped its fight and saw the battle start, and exited cleanly"
sed -n 's/.*\[Demo\] reach: \(.*\)/run-demo: reach: \1/p' "$build/demo/client.log"
# The loops the tour plays past their first move, each of which ends with its reach line.
missing=0
for loop in "building 1 levelled from 3 to 4" "mini-game 13 played to its result: won" \
  "the research building's detail, browsed to by the right arrow, lists its prerequisite" \
  "the granary's build confirmation opened from its HUD item: " \
  "mini-game 67 played to its result: four pipes laid" "mini-game 75 played to its result" \
  "mini-game 38 played to its result: tomato and meat" "mini-game 64 played to its result: the figure steered" \
  "mini-game 41 played from the player's aim: the paddle dragged, the ball launched" "mini-game 77 played to its result" "mini-game 69 played to its result: the gun aimed" \
  "mini-game 33 played to its result: the ring turned by the finger" \
  "seven-day ranking's target and gift pages opened from its page tabs" "welfare screen's top-up tabs tapped: DayPriceDialog, TotalPriceDialog, TotalPriceSeasonDialog" "mini-games played by themselves to their results" \
  "mini-game 1 played to its result" "mini-game 37 played past its first level" "mini-game 36 played past its first level" "the grid room's map moved by the mouse's drag" "mini-game 68 played past its first level: level 1 won" "mini-game 55 played to its result" "mini-game 63 played to its result" \
  "mini-game 50 played to its result" "mini-game 70 played past its first level" "mini-game 25 played from the finger's aim" "mini-game 19 played to its result" "mini-game 6 played to its result: the cart driven up by the held button" "mini-game 7 played to its result: the maze walked" "mini-game 78 played to its result: the match board's swaps" "mini-game 4 played to its result: the hero steered under the chain" "mini-game 92 played to its result: the mixed puzzles" "mini-game 44 played to its result: the drill fired" "mini-game 54 played to its result" "mini-game 24 played to its result" "mini-game 14 played to its result: the like tiles swiped together" "mini-game 62 played to its result: the five number tiles dragged onto their slots" "mini-game 45 played to its result" "mini-game 29 played to its result: the shooter steered" "mini-game 22 played to its result: the figure run down lane" "mini-game 21 played to its result: the runner taken through the gates" "mini-game 90 played to its goal: two alike items merged" "mini-game 26 played by the finger's stick" "mini-game 1's block hop played by its buttons" "mini-game 79 played by the hammer's taps" "mini-game 32 played by the finger's stick" "mini-game 9 played by the finger's drag" "the grid room's boss walked to the door" \
  "season 7's pages opened from its tab bar: QuestTemplate, RankTemplate and QuestTemplate again" \
  "season 7's shop used: goods 1 bought through its buy button, the server's shop push counts 1 bought" \
  "sawpit's output collected from its HUD item's bubble on the base screen" "hero piece and relic piece boxes opened from the bag: 2 hero pieces drawn with their progress 4/10, 0/10, 2 relics" "camp buff item asked before its use from the bag: its buff still runs" "tile details opened from the world map: the castle's" \
  "travel board walked to its end: 10 throws from grid 1 round the ring of 10 grids back to grid 1" \
  "camp part composed: part a1 of coach camp 10901 strengthened from row 1 to row 2" \
  "camp part's compose panel: the case showed row 1 becoming row 2" \
  "wall exchange made from the wall screen's exchange button: recipe 1" \
  "wall shard recipe chosen on the exchange, surplus" \
  "base research column unfolded from its more button" \
  "beast trainer's upgrade bar on the base screen" \
  "housekeeper shop card set: discount 2" \
  "message board of a visited base: Cid's board" "march-team skins dressed from the own camp's decoration button" \
  "decorate screen's owned skins listed from the base screen's decoration button" \
  "housekeeper figure let go in the middle of the main screen flew and walked back to its home spot" \
  "dice board of season 4 walked to its end" \
  "draw seasons played from their main pages: the treasure pot's boxes opened" \
  "bag pages used: the one-key use spent the gift boxes" \
  "lucky wheel spun from its main page: grand prize 101 chosen" \
  "new-hero draw played from the harvest's tab bar: skill tabs turned" \
  "card board of the harvest flipped once: its reward shown, the first row completed and its line played" \
  "summoning screen's pool tabs turned from the main screen: race pool 1000 chosen, previewed and drawn once" \
  "other players' tile details opened from the world map" "the world map pinched outward level by level" \
  "a resource field's tile detail opened from the world map" \
  "a moving team followed from its icon on the world screen" \
  "a followed march's option buttons tapped on the world map" \
  "a monster's attack order opened from its tile detail" "the central castle's titles commended from its tile detail" \
  "camps' buttons tapped from their tile details" \
  "a world-map mark edited from the mark list" "world-map marks tended from the mark list" "a resource tile's detail opened from the world map: the quarry's" "a resource tile's collection sent from the world map: the first team's seat soldiers" \
  "the grid room's player walked by its joystick into the wall above it and slid along it" "the grid room's player pushed head-on into the wall's left half slid left along it" "the grid room's player pushed head-on into the wall's right half slid right along it" "the grid room's player walked down and to the left away from the wall" "the grid room's player walked to the left on its row" \
  "battle-experience hero 8 seated from the offered list, its editor's attribute rows" \
  "battle-experience clan boss fight on map 105, season 2" \
  "camp buildings' screens opened from their HUD items on the base screen" \
  "camp building upgrade started from its screen's limit widget: first-aid post 11201 from level 1" \
  "camp HUD bubbles tapped on the base screen" "camp building upgrade finished from its HUD item's finish bubble: first-aid post 11201 from level 1 to 2" "town gate's flag slots tapped on the base screen" \
  "base scene moved by the player's input" \
  "hero selection box opened from the bag: its use dialog and its tip list 2 hero choices" \
  "hero card 7101 picked from the selection box 2002" \
  "selection box choices tapped in their use dialogs: the relic piece box's first relic opened RelicDetailDialog" \
  "time gift 2005 claimed from the bag's use dialog: day 2 of the days shown as 2,1,1" \
  "time gift 2005's use dialog listed 3 days, the first day's item tip opened" \
  "grand housekeeper's world missions planned" \
  "gem strengthened: g1 fed g2 from level 2 to 3, with item 5301 x3 from the one-key fill" \
  "gem stage raised: g1 from row 1 to 2 with 1 grade stone and g3 (asked first)" \
  "gem inherited: g1 (row 2) took g4's level 4 and grade quality 3" \
  "altar cell 1 seated h3 from the hero choice and took it off again" \
  "altar cells tended: cell 1's cool-down sped up, cell 2 unlocked" \
  "hero h4 broken from the hero bag's break screen" \
  "hero h7 risen from the high star-up page from star 14 to 15, its awakening page shown" \
  "hero h7 awakened from its awakening page: awakening 0 to 1" \
  "the championship's records replayed from its world entry: qualifier fight q1 (of 1 records) to its result screen, a fresh fight's result on page 2 with its award, the score ranking of 5 places and the bet ranking of 5, 2 lines on the bets' chat, Bob's last-sixteen match of 2 rounds from the schedule's record, 2 round cards" \
  "the rankings opened from the main screen's rank button: pet (challenge): 4 places, 1 after the podium, the first place's display page 0, power (challenge): 4 places, 1 after the podium, the first place's display page 0, water race (race): 5 places, 2 after the podium" \
  "equipment e2 enchanted from its enchantment screen: word 1 on slot 1" \
  "equipment e1 forged from its forge screen with a: experience 0 to 10" \
  "equipment e2 awakened from its awakening screen: step 1, 4 essences to step 1 level 1, then 4 essences to step 2 level 0" \
  "pet p1 trained from its training screen: level 3 to 4, skill group 3 trained and kept, then trained automatically for 10 pet treats and stopped, the overview showing -10" \
  "pet p1 of h1 opened from the hero detail's pet slot" \
  "artifact contract 1 arranged from its formation screen: follower h3 taken off" \
  "artifact contract 1 appointed from the contracts' captain cell: captain h1 taken off, h1 seated again" \
  "artifact of h1 awakened to its step's top from the awakening screen, the breakthrough offered" \
  "artifact of h7 at star 10 shown on its stage page" \
  "hero h7's high star-up page turned to its arena skills: Shield Bash II shown for the next star, its detail opened" \
  "the Ember Coat's adult model tapped, its tap effect" \
  "hero h1's skin screen showed the Ash Coat, its activation short of shards opened their sources" \
  "halidom 1 engraved by the advanced engraving after the warning about halidom 2's unsaved engraving (given up) and its question: 2 attributes rolled, then given up" \
  "forge stones smelted from the smelting screen: recipe 4 chosen, 5 forge stones for its first tier, smelted once" \
  "hero h3 risen from the star-up page from star 4 to 5 with h8 chosen for its material card" \
  "hero h5's star-up page showed its same-race card (1 of race 4 at star 6), whose choice offered 0 heroes" \
  "hero h8 bonded with h7 from the bond screen's partner choice and the bond undone" \
  "companion 1's skill 1 upgraded from its skill screen from level 1 to 2" "student studied from the students' screen: study slot 1 from progress 40 to 340, counted up in steps" "student energy added from the students' screen" "glacier board's frost shrine taken: cell 10002" \
  "companion 1's gifts picked and sent from the cultivation screen: intimacy 45 to 55, knowledge 20 to 30" \
  "glacier board's column walked: cells 20001" "glacier board's crossroads taken: cell 50001" "glacier line-up edited from its list" \
  "glacier battle fought from the ice guard's line-up: map 101 won" \
  "mining pit fought from the world screen's mining entry" "mining gift shop listed its pay-store packs" \
  "mining gift shop's free crate claimed from its get button" \
  "war college research's speed-up screen opened from the tree's state button: skill 1, " \
  "hospital's healing speed-up screen opened from its heal button with nobody chosen" \
  "daily dungeon played from the assist tab's entry: map 101 won, back at the dungeon's detail" \
  "daily dungeon's levels turned on its detail" \
  "trial tower played from the assist tab's entry: floor 1 on map 101 won" \
  "trial tower tended after its floor: award 1 claimed from the award button" \
  "chapter auto-battle button tapped on the main screen without the cards: it stays off" \
  "the pass screen's tabs turned from the trial tower's pass button: kinds 1 (pass 11, 2 levels), 2 (pass 1204001001, 2 levels)" \
  "achievements climbed from the quest screen's achievement tab: level 0 to 2 claimed from the level bar (its rewards shown), achievement 6001 claimed from its row" \
  "a player reported from the chat's player card: " \
  "a private conversation deleted from the chat's partner list: " \
  "the ten draw's reveal skipped from its results screen: at result " \
  "temple fought from its level screen: Fire temple on map 101 won" \
  "mini-game 74's hero trial fought from its line-up: level 1 on map 101 won" \
  "new-hero diary's trial fought from its tab: trial 2" \
  "third coach camp's build confirmation lacking gold opened the resource-use screen for 8000 gold" "third coach camp built from its build confirmation and finished from its HUD item: camp 10903 at level 1" "war college research learned from the recommended skill's tree and collected from the HUD item: skill 1 from level 0 to 1" "war college one-click research from the skill's tree: skill 1 from level 1 to 2" "bag's pieces tab drew" "bag's equipment tab listed its sub-tabs' records" "seven-day ranking's reward tab listed" \
  "the connection lost three ways and back each time" \
  "the settings page's customer service and user centre opened from the own profile" \
  "the decoration box opened from the own profile's head button: 5 pages turned" \
  "the chat opened from the main screen's lobby ticker: 5 channels turned by their tabs, the private conversation with 1002" \
  "the player renamed from the own profile's rename screen: Ann to Ann the Bold and back, the profile shows Ann" \
  "the lobby's history read from the chat's history button: 15 lines, then 21, and back to the newest line by its button" \
  "the main screen's feed tapped: the finished buildings pointed the base at 1 then 4, the research at 1, the scout alarm opened the warnings and was read" \
  "the friends screen opened from the main screen's button: a point drawn and one given" \
  "the world mails opened from the mailbox's world-map tab, each on its screen: wm-battle on SlgMailBattleReportDialog" \
  "the test fight's info opened from the combat screen: the attacker's buffs listed" \
  "the developer console opened by its corner gesture: its log, test and command pages turned by their tabs, 2 pickers" \
  "the developer console's battle rows used over a running battle" \
  "the console's resolution report shown and closed: UseRT" \
  "the main screen's left column folded by its more button to its first 13 buttons" \
  "the hero's attack range shown while its bar on the battle HUD was held (the chapter battle)" \
  "the battle's damage statistics opened and closed from their button" \
  "the pause panel's picked-up items shown in their item cells" \
  "the trade hub's ticket count shown in its currency cell" "the gold mine's reward box shows its reward in its item cell" \
  "the slime den's awards shown in their item cells" \
  "the battle's first buff shown and folded from its list" "the first floor's auto battle refused before the opening cards" \
  "the choose-several offer looked at: its OK refused with no card chosen, a card chosen and put back, its cards drawn again by its advert" \
  "the choose-several offer's advert found no fill: its cards not drawn again" \
  "chapter 1 finished by the chapter battle's win" \
  "the choose-several offer's advert loaded and failed to show: its cards not drawn again" \
  "tutorial group 1 followed by the mask's taps: steps 1 normal on \"chest\", 2 strong on \"mainTask\"" \
  "rescue path walked" "team adventure explored" "treasure dig's chosen treasure dug" "treasure dig's second floor auto-dug" "golden carrot hunt's floor searched" "cooking contest's dish finished from its cut button" "dream tree's galaxy, archer and fish pages drawn from its tab bar" "archer dream tree's power shot fired by the grand prize of its five" "stadium's latest record read from its records button" "stadium's dish seated from its join button" "carrot board opened from the harvest's tab bar" "celebration box's open button tapped from the harvest's tab bar" "the harvest's pass page from its tab bar: pass 1204001004 free level 2 and paid levels 1 and 2 claimed" "carrot board reordered from its reorder button's question" "carrot board's finished game of cost 4 from its four-stamina button" "team adventure event beaten and its reward claimed from the exploration screen" "team adventure promoted to the next layer from the regional map" "farm hen bought, grown and sold from the farm's screens" "team adventure chest opened from the chest store" "commendation reward allocated by the lord" "trade voyage's sea map rolled" "the pawn shop's round" "building board's shop card built and merged" "the pawn shop's start with the automatic stamina switch on used a stamina item" "harvest gift packs bought from the new-hero draw's gift button" "celebration box opened from its chooser"; do
  if ! grep -q "\[Demo\] reach: $loop" "$build/demo/client.log"; then
    echo "run-demo: the tour logged no reach line \"$loop\""
    missing=1
  fi
done
# The tour ran on its fixed day, whatever the machine's date.
if ! grep -qF "devserver: the server clock runs from ${DEMO_START_DATE:-2027-01-04} $(printf %02d "${DEMO_START_HOUR:-20}"):00 " "$build/demo/client.log"; then
  echo "run-demo: the server clock did not start on ${DEMO_START_DATE:-2027-01-04}"
  missing=1
fi
# ... and with the engine's random generator from its fixed seed.
if ! grep -qF "[Client] the engine's random generator starts from seed ${DEMO_RANDOM_SEED:-20270104} " "$build/demo/client.log"; then
  echo "run-demo: the engine's random generator did not start from seed ${DEMO_RANDOM_SEED:-20270104}"
  missing=1
fi
if [ "$missing" -ne 0 ]; then exit 1; fi

# The tour's player comes back: the client starts again on the device store the tour left and finds
# the settings the tour changed read at start-up. This run reads the tables from their CSV sources
# (--tables: the development stand-in of the editor's loose-folder mode), the others the bundle.
DEVICE_STORE_FROM="$build/demo/data" run_client "$build/demo-return" --returning on --frames 20000 --tables testdata/tables \
  >"$build/demo-return.log" 2>&1 ||
  status=$?
if [ "$status" -ne 0 ] || ! grep -q "\[Demo\] reach: the returning player's stored settings read at start-up" "$build/demo-return/client.log" ||
  ! grep -q "\[Demo\] reach: the returning player's try of the new server refused" "$build/demo-return/client.log" ||
  ! grep -q "\[Demo\] reach: the login screen's account input asked the front server" "$build/demo-return/client.log" ||
  ! grep -q "\[Demo\] reach: the login screen's repair asked" "$build/demo-return/client.log" ||
  ! grep -q "\[Demo\] reach: the returning player's base opened from the Building tab" "$build/demo-return/client.log" ||
  ! grep -q "\[Demo\] reach: the returning player's temple opened from the assist tab" "$build/demo-return/client.log"; then
  echo "run-demo: the returning run failed (exit $status): see $build/demo-return/client.log"
  exit 1
fi
sed -n 's/.*\[Demo\] reach: \(.*\)/run-demo: reach: \1/p' "$build/demo-return/client.log"

# The tap sweep, its shards side by side, each against its own local peers.
shards=${TAP_SHARDS:-4}
if [ "$shards" -gt 0 ]; then
echo "run-demo: tapping every control of every registered screen in $shards shards (logs: $build/taps-[0-9]*/client.log)"
pids=()
for i in $(seq 0 $((shards - 1))); do
  (run_taps "$i/$shards" >"$build/taps-$i.out" 2>&1) &
  pids+=($!)
done
status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done
grep -a -h '\[Taps\] [^ ]*: .* -> ' "$build"/taps-[0-9]*/client.log | sed 's/.*\[Taps\] //' >"$build/tap-report.txt" || true
"$(dirname "$0")/sweep-report" taps --out "$build/tap-report.html" "$build"/taps-[0-9]*/client.log |
  sed 's/^sweep-report: /run-demo: the tap report: /' ||
    echo "run-demo: Warn: the report page could not be written (tools/sweep-report)"
if [ "$status" -ne 0 ]; then
  grep -h -E '\[Taps\] (fault of|stack not back)|ERROR: AddressSanitizer|runtime error|\[Client\] Stopped' "$build"/taps-[0-9]*/client.log | head -n 20
  echo "run-demo: the tap sweep failed: see $build/taps-[0-9]*/client.log"
  exit 1
fi
# The figures of each shard's reach line; the drags and holds are among the controls tapped.
sed -n 's/.*\[Taps\] reach: \([0-9]*\) controls tapped on \([0-9]*\) screens, \([0-9]*\) did what they are for, \([0-9]*\) listed display-only, \([0-9]*\) did nothing unlisted, [0-9]* hidden when their turn came; \([0-9]*\) of the controls dragged, \([0-9]*\) held.*/\1 \2 \3 \4 \5 \6 \7/p' \
  "$build"/taps-[0-9]*/client.log | awk '{t+=$1; s+=$2; w+=$3; d+=$4; n+=$5; g+=$6; h+=$7} END {printf "run-demo: tap reach: %d controls tapped on %d screens (%d of them dragged, %d held), %d did what they are for, %d listed display-only, %d did nothing unlisted (what each did: %s)\n", t, s, g, h, w, d, n, "'"$build/tap-report.txt"'"}'
if ! taps_strict "$build"/taps-[0-9]*/client.log; then
  echo "run-demo: the tap sweep failed in strict mode (TAPS_STRICT=1): see $build/taps-[0-9]*/client.log and docs/wiring.md"
  exit 1
fi
fi
sed -n 's/.*\[Data\] \([0-9].*\)/run-demo: data: \1/p' "$build/demo/client.log"
logs="$build/demo/client.log (the tour), $build/demo-return/client.log (the returning player)"
if [ "$shards" -gt 0 ]; then
  logs+=", $build/taps-[0-9]*/client.log (the tap sweep's shards); the tap report: $build/tap-report.html"
fi
echo "run-demo: the full logs: $logs"
