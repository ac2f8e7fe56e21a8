# The local peers for the scripts that run the client against them (tools/run-demo.sh,
# tools/storm.sh): sourced, not run. The caller sets `build` (the build folder) before calling these.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  case "${1:-}" in
    -h | --help)
      echo "Usage: . tools/local-peers.sh   (sourced by tools/run-demo.sh and tools/storm.sh, not run)"
      echo "Defines publish_main_package HOST VERSION [NAME=FILE...] and local_peer_args WORK [DEVSERVER ARGUMENTS...]."
      echo "  -h, --help   prints this help"
      exit 0 ;;
  esac
  echo "local-peers.sh: sourced, not run (see tools/local-peers.sh --help)" >&2
  exit 2
fi

# Publishes the packed data bundle ($data_bundle when set, else the build's) as the asset package "main" in folder $1 with version $2, with
# the behaviour-graph bundles the battles load ("data_Common", "data_Wall1", "data_Hero07", ...,
# packed beside it by tools/graphpack), the grid maps the screens read, the login screen's age-rating
# text ("ageTip") and any further
# "name=file" entries after them.
publish_main_package() {
  local host=$1 version=$2
  shift 2
  local graphs=() bundle
  for bundle in "$build"/testdata/data_*; do
    [ "$bundle" = "$build/testdata/data_data" ] || graphs+=("$(basename "$bundle")=$bundle")
  done
  tools/publish-package.py "$host" main "$version" "data_data=${data_bundle:-$build/testdata/data_data}" \
    "${graphs[@]}" "data_SlbMap=testdata/gridlib/base.grid" "ageTip=testdata/login/ageTip.txt" "$@" >/dev/null
}

# The local server's arguments (game server, front server, asset host, log endpoint on free ports,
# the asset host serving $1/host) with the devserver arguments after $1 (its scripts and any more),
# into the array `peer_args`: the harness runs these peers inside its own process (harness ... --peers
# "${peer_args[@]}"), on its own network service and its simulated clock, so that the server's
# answers, times and countdowns follow the client's frames. The client then writes the boot
# configuration, the remote log's address and the QR server itself, and prints the peers'
# addresses ("devserver: front server on ...") at the top of its log.
local_peer_args() {
  local work=$1
  shift
  peer_args=(--port 0 "$@"
    --world-map testdata/server/worldmap-area.json
    --front testdata/server/front.json --front-port 0
    --asset-root "$work/host" --asset-port 0 --log-port 0)
}
