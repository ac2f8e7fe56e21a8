# Start-up of the local peers for the scripts that run the client against them (tools/run-demo.sh,
# tools/storm.sh): sourced, not run. The caller sets `build` (the build folder) and `peers_name`
# (the prefix of its messages) before calling these.

# Publishes the packed data bundle as the asset package "main" in folder $1 with version $2, with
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
  tools/publish-package.py "$host" main "$version" "data_data=$build/testdata/data_data" \
    "${graphs[@]}" "data_SlbMap=testdata/gridlib/sample.grid" "ageTip=testdata/login/ageTip.txt" "$@" >/dev/null
}

# Starts the local server (game server, front server, asset host, log endpoint) on free ports for
# work folder $1, serving the asset host from $1/host, with the devserver arguments after it (its
# scripts and any more), logging to $1/devserver.log. Waits until it reports its addresses and sets
# `server` (its process), `front`, `assets` and `logs`; a trap stops it when the caller exits.
start_local_peers() {
  local work=$1
  shift
  "$build/apps/devserver/devserver" --port 0 "$@" \
    --world-map testdata/server/worldmap-area.json \
    --front testdata/server/front.json --front-port 0 \
    --asset-root "$work/host" --asset-port 0 --log-port 0 >"$work/devserver.log" 2>&1 &
  server=$!
  trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT

  for _ in $(seq 1 100); do
    grep -q "log endpoint on" "$work/devserver.log" && break
    kill -0 "$server" 2>/dev/null || { cat "$work/devserver.log"; echo "$peers_name: the local server did not start"; exit 1; }
    sleep 0.1
  done
  front=$(sed -n 's/^devserver: front server on //p' "$work/devserver.log")
  assets=$(sed -n 's/^devserver: asset host on \([^ ]*\) serving .*/\1/p' "$work/devserver.log")
  logs=$(sed -n 's/^devserver: log endpoint on //p' "$work/devserver.log")
  if [ -z "$front" ] || [ -z "$assets" ] || [ -z "$logs" ]; then
    cat "$work/devserver.log"
    echo "$peers_name: the local server did not report its addresses"
    exit 1
  fi
}

# Writes $1/BootConfig.json: a Dev boot configuration pointing at the started peers, with the JSON
# entries of $2 (empty, or beginning with a comma) after the others.
write_boot_config() {
  cat >"$1/BootConfig.json" <<JSON
{"CodeName":"Dev","appVersion":{"buildVersion":"1.0.0","buildNum":1},
 "url":"$front","urlType":"Front","assetPackageNames":"main","assetCDNUri":"$assets"${2:-}}
JSON
}

# Stops the started local server and takes back the trap.
stop_local_peers() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  trap - EXIT
}
