#!/usr/bin/env bash
# Starts tools/play.sh with a few commands on its standard input and checks that the client a player
# runs logged in to the main screen, answered the commands, ended on `quit` with its summary line,
# and that the local server was stopped with it. The client's exit may be 1: with the sample package
# it logs the art the package lacks (the harness registers stand-ins for it); its Error lines are
# printed under its summary and here.
#
#   tools/play-check.sh build/dev
set -euo pipefail
case "${1:-}" in
  --help | -h)
    echo "usage: tools/play-check.sh [BUILD]  (BUILD: the build folder, default build/dev)"
    exit 0
    ;;
esac
build=${1:-build/dev}
out="$build/play-check.out"
status=0
printf 'controls MainDialog\nfrobnicate\nquit\n' | "$(dirname "$0")/play.sh" "$build" >"$out" 2>&1 || status=$?
failed=0
expect() {
  if ! grep -qF -- "$1" "$out"; then
    echo "play-check: no line \"$1\""
    failed=1
  fi
}
expect "play: the local server: game server ws://127.0.0.1:"
expect "MainDialog is shown"
expect "unknown command frobnicate"
expect "quitting"
expect "[Client] Stopped after"
expect "stopped by the player"
if [ "$status" -ne 0 ] && [ "$status" -ne 1 ]; then
  echo "play-check: tools/play.sh exited $status"
  failed=1
fi
server=$(cat "$build/play/devserver.pid" 2>/dev/null || true)
if [ -n "$server" ] && kill -0 "$server" 2>/dev/null; then
  echo "play-check: the local server ($server) still runs"
  failed=1
fi
if [ "$failed" -ne 0 ]; then
  echo "play-check: failed; the run's output:"
  tail -n 60 "$out"
  exit 1
fi
echo "play-check: logged in to the main screen, answered the commands, ended on quit, the server stopped (client exit $status)"
sed -n 's/^\[Client\]   /play-check: the client logged: /p' "$out"
