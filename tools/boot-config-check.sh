#!/usr/bin/env bash
# Starts the client with each kind of broken boot configuration and checks that it stops at once:
# exit code 2, one line on its output naming the file and the field, and no connection to the
# addresses the configuration names (a listener on a free port stands where the peers would be).
#
#   tools/boot-config-check.sh build/dev
set -euo pipefail
# shellcheck source=tools/common/cli.sh
. "$(dirname "$0")/common/cli.sh"
cli_name=boot-config-check
cli_help() {
  cat <<'EOF'
Usage: tools/boot-config-check.sh [BUILD]
Starts the client with each kind of broken boot configuration and checks it stops at once, naming the field.
  BUILD        the build folder that holds the client program (default build/dev)
  -h, --help   prints this help
EOF
}
for a in "$@"; do
  case "$a" in
    -h | --help) cli_help; exit 0 ;;
    -*) cli_refuse "unknown option $a" ;;
  esac
done
[ $# -le 1 ] || cli_refuse "unexpected argument '$2' (the one argument is BUILD)"
build=${1:-build/dev}
# The program checked: the client a player runs (one place, so that a move of the program is one line).
client_program=apps/client/client
cli_build "$build" "$client_program"
work="$build/boot-config-check"
rm -rf "$work"
mkdir -p "$work"

# Counts the connections made to it; prints its port first.
python3 -u - "$work/connections" >"$work/listener.out" 2>&1 <<'PY' &
import socket, sys
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(16)
print(s.getsockname()[1], flush=True)
count = 0
while True:
    c, _ = s.accept()
    count += 1
    open(sys.argv[1], "w").write(str(count))
    c.close()
PY
listener=$!
trap 'kill "$listener" 2>/dev/null || true; wait "$listener" 2>/dev/null || true' EXIT
for _ in $(seq 1 50); do
  [ -s "$work/listener.out" ] && break
  sleep 0.1
done
port=$(head -n 1 "$work/listener.out")
peer="http://127.0.0.1:$port"
# The truncated configuration's length: {"url":"<peer>",
peer_cut="{\"url\":\"$peer\","
good="\"CodeName\":\"Dev\",\"appVersion\":{\"buildVersion\":\"1.0.0\",\"buildNum\":1}"

# name | configuration text | what its one line must hold
cases=(
  "empty||the boot configuration is not valid JSON: it ends at byte 0 before its value is complete"
  "list|[1,2]|the boot configuration is not a JSON object"
  "typo|{\"url\":\"$peer\",|the boot configuration is not valid JSON: it ends at byte ${#peer_cut} before its value is complete"
  "url-kind|{$good,\"url\":9101,\"assetCDNUri\":\"$peer\"}|url is not a text"
  "flag-kind|{$good,\"url\":\"$peer\",\"assetCDNUri\":\"$peer\",\"flag\":\"AndroidApp\"}|flag is neither a number nor a list of names"
  "code-name|{\"CodeName\":\"Beta\",\"url\":\"$peer\",\"assetCDNUri\":\"$peer\"}|CodeName is not one of its names"
  "no-front|{$good,\"assetCDNUri\":\"$peer\"}|url (the front-server address) is missing"
  "front-no-scheme|{$good,\"url\":\"127.0.0.1:$port\",\"assetCDNUri\":\"$peer\"}|url (the front-server address) is not an http:// or https:// address"
  "no-asset-host|{$good,\"url\":\"$peer\"}|assetCDNUri (the asset-host address) is missing"
)

failed=0
for c in "${cases[@]}"; do
  IFS='|' read -r name text want <<<"$c"
  file="$work/$name.json"
  printf '%s' "$text" >"$file"
  status=0
  "$build/$client_program" --boot-config "$file" --data "$work/data-$name" --frames 300 >"$work/$name.out" 2>&1 || status=$?
  lines=$(wc -l <"$work/$name.out")
  if [ "$status" -ne 2 ] || [ "$lines" -ne 1 ] || ! grep -qF "client: $file: $want" "$work/$name.out"; then
    echo "boot-config-check: $name: exit $status, $lines lines, expected exit 2 and \"client: $file: $want\":"
    cat "$work/$name.out"
    failed=1
  fi
done
# The client may have started a request just before it stopped: give it a moment to arrive.
sleep 0.3
if [ -s "$work/connections" ]; then
  echo "boot-config-check: $(cat "$work/connections") connections reached the configured addresses"
  failed=1
fi
if [ "$failed" -ne 0 ]; then exit 1; fi
echo "boot-config-check: ${#cases[@]} broken configurations, each refused with its field and exit 2, no request sent"
